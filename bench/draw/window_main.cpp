// The drawing benchmark's window half: the figures on the path a player's
// frame takes, a GLX window on Mesa through its X11 winsys. A separate
// program from `draw`, since libGL and OSMesa cannot share one; `draw` runs
// it under its own Xvfb with the environment of each figure.
//
//   draw-window --engine         the benchmark frame through the engine
//   draw-window --plain          the same with the drawing shortcuts off
//   draw-window --sdl-gl         the same frame through SDL's opengl renderer
//   draw-window --present W H    the scaled presentation into a W x H window,
//                                through the X server's shared-memory images
//   draw-window --present-gl W H the same through OpenGL
// Each prints median_ms=...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine_frame.h"
#include "present_frame.h"
#include "sdl_frame.h"

int main(int argc, char** argv) {
    try {
        double ms = -1;
        if (argc == 2 && std::strcmp(argv[1], "--engine") == 0)
            ms = bench::engineFrameMillis();
        else if (argc == 2 && std::strcmp(argv[1], "--plain") == 0)
            ms = bench::engineFrameMillis(false);
        else if (argc == 2 && std::strcmp(argv[1], "--sdl-gl") == 0)
            ms = bench::sdlGlFrameMillis();
        else if (argc == 4 && std::strcmp(argv[1], "--present") == 0)
            ms = bench::presentMillis(std::atoi(argv[2]), std::atoi(argv[3]), bench::Presentation::X11);
        else if (argc == 4 && std::strcmp(argv[1], "--present-gl") == 0)
            ms = bench::presentMillis(std::atoi(argv[2]), std::atoi(argv[3]), bench::Presentation::OpenGl);
        else
            throw std::runtime_error(
                "usage: draw-window --engine | --plain | --sdl-gl | --present W H | --present-gl W H");
        std::printf("median_ms=%.3f\n", ms);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw-window: %s\n", e.what());
        return 1;
    }
}
