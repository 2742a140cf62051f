// The presentation measured with the platform's own pieces: the engine's
// FramePresenter holds the frame (a cleared one: what it holds does not change
// what copying it costs), then either it is read back, scaled by FrameScaler
// and put by X11Output (the whole image once, then the frame's rectangle), or FramePresenter::present blits it over the window's
// back buffer. The swap that the OpenGL way ends with is left untimed, as in
// the drawing figures.
#include "present_frame.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/frame_layout.h"
#include "engine/frame_presenter.h"
#include "engine/frame_scaling.h"
#include "engine/gl_api.h"
#include "engine/sdl/sdl_x11_output.h"
#include "scene.h"
#include "timing.h"

namespace bench {

double presentMillis(int width, int height, Presentation way) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("present", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) throw std::runtime_error(SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(0);
    if (!tessil::loadGl(SDL_GL_GetProcAddress).empty()) throw std::runtime_error("OpenGL functions missing");

    tessil::FramePresenter presenter;
    if (!presenter.start(WIDTH, HEIGHT)) throw std::runtime_error("no framebuffer for the frame");
    tessil::gl.ClearColor(0.25f, 0.5f, 0.75f, 1);
    tessil::gl.Clear(GL_COLOR_BUFFER_BIT);
    const tessil::FrameLayout layout = tessil::layOutFrame(WIDTH, HEIGHT, width, height);

    double ms = 0;
    if (way == Presentation::X11) {
        tessil::sdl::X11Output x11;
        if (!x11.open(window)) throw std::runtime_error("the window's pixels cannot be put through X11");
        tessil::FrameScaler scaler;
        std::vector<std::uint32_t> frame(static_cast<std::size_t>(WIDTH) * HEIGHT);
        ms = medianMillis(
            [&] {
                presenter.readFrame(frame.data());
                int stride = 0;
                bool fresh = false;
                std::uint32_t* pixels = x11.pixels(width, height, stride, fresh);
                if (!pixels) throw std::runtime_error("no shared image");
                // As in the game: the bars once, then only the frame's rectangle, band by band.
                if (fresh) {
                    scaler.scale(frame.data(), WIDTH, HEIGHT, layout, pixels, width, height, stride);
                    x11.show();
                    return;
                }
                x11.show(layout.x, layout.y, layout.width, layout.height, [&](int top, int bottom) {
                    scaler.scaleRows(frame.data(), WIDTH, HEIGHT, layout, pixels, width, top, bottom, stride);
                });
            },
            [] {});
    } else {
        ms = medianMillis(
            [&] {
                presenter.present(width, height, layout);
                tessil::gl.Finish();
            },
            [&] { SDL_GL_SwapWindow(window); });
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return ms;
}

}  // namespace bench
