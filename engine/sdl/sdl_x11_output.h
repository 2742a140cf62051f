// The window's pixels put by the X server's shared-memory images, bypassing
// OpenGL for the last step: on a software rasteriser every OpenGL copy into
// the window is a shaded pass over its pixels, while this is one memory copy
// on each side (what the buffer swap itself would cost). Used when the window
// is an X11 window of a 24-bit TrueColor visual; elsewhere (Wayland, another
// visual) the frame goes through OpenGL and the swap.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <SDL2/SDL.h>

namespace tessil::sdl {

class X11Output {
public:
    X11Output();
    ~X11Output();

    // Binds to the window; false when its pixels cannot be put this way.
    bool open(SDL_Window* window);
    bool ready() const;

    // The pixels to fill for an output of width x height (0x00RRGGBB words,
    // rows of `stride` words, the top row first), black when `fresh` (a new
    // size). Null when no image can be made.
    std::uint32_t* pixels(int width, int height, int& stride, bool& fresh);
    // Puts them in the window and waits until the server has them: all of
    // them, or only the rectangle at x, y of width x height (the frame, when
    // the bars around it are already on the screen).
    void show();
    void show(int x, int y, int width, int height);
    // The same rectangle filled and put in bands of rows: `fill(top, bottom)`
    // writes the image's rows top to bottom - 1, and the server copies each
    // band while the next is filled (a band just written is still in the
    // cache when the server reads it).
    void show(int x, int y, int width, int height, const std::function<void(int, int)>& fill);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tessil::sdl
