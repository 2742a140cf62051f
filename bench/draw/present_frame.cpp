// The presentation measured as the platform does it: a 960 x 544 colour
// texture attached to a framebuffer object, blitted with GL_NEAREST over the
// whole back buffer of a window of the scaled size, then swapped (untimed).
#include "present_frame.h"

#include "scene.h"
#include "timing.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <stdexcept>
#include <vector>

namespace bench {

namespace {

template <typename F>
F function(const char* name) {
    auto f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    if (!f) throw std::runtime_error(std::string("no ") + name);
    return f;
}

}  // namespace

double presentMillis(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("present", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) throw std::runtime_error(SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(0);

    const auto genFramebuffers = function<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    const auto bindFramebuffer = function<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    const auto attach = function<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D");
    const auto status = function<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
    const auto blit = function<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer");

    // The game's frame: the benchmark's background stands for it, stored blue
    // first as the engine stores its pictures.
    const Pictures pictures = makePictures();
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, WIDTH, HEIGHT, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 pictures.background.pixels.data());
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (status(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the frame's framebuffer is not complete");
    bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);

    const double ms = medianMillis(
        [&] {
            blit(0, 0, WIDTH, HEIGHT, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glFinish();
        },
        [&] { SDL_GL_SwapWindow(window); });
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return ms;
}

}  // namespace bench
