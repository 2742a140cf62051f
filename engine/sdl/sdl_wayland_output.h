// The window's pixels put by Wayland shared-memory buffers, the way
// sdl_x11_output.h does it on X11: the frame scaled on the CPU into a buffer
// the compositor reads, in place of OpenGL's scaling blits and the buffer
// swap (on a software rasteriser each blit is a shaded pass over every
// pixel). Two buffers take turns; one is written only once the compositor
// has let it go.
#pragma once

#include <cstdint>
#include <memory>

#include <SDL2/SDL.h>

namespace tessil::sdl {

class WaylandOutput {
public:
    WaylandOutput();
    ~WaylandOutput();

    // Binds to the window; false when it is not a Wayland window or the
    // compositor offers no shared memory.
    bool open(SDL_Window* window);

    // The pixels to fill for an output of width x height (0x00RRGGBB words,
    // rows of `stride` words, the top row first): a buffer the compositor
    // is done with. `fresh` when it is new (black); null when none can be had.
    std::uint32_t* pixels(int width, int height, int& stride, bool& fresh);
    // Hands those pixels to the compositor; the rectangle at x, y of
    // width x height is what changed (all of it on a fresh buffer).
    void show(int x, int y, int width, int height);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tessil::sdl
