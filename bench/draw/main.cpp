// Drawing benchmark: the busiest frame of play at 960 x 544, drawn by the
// engine on Mesa's llvmpipe with two rasteriser threads and with Mesa's
// default, and by SDL2's software renderer for comparison; then the same on
// the path a player's frame takes, a GLX window under this benchmark's own
// Xvfb, against SDL's opengl renderer there (draw-window, window_main.cpp);
// then the frame drawn into the framebuffer of the OpenGL way of showing it
// (TESSIL_PRESENT=opengl), and the scaled presentation. Mesa reads
// LP_NUM_THREADS when it starts, so each figure comes from a child run with
// its own environment.
//
//   draw            runs everything, prints the figures; the last line is
//                   ms_2threads=... ms_default=... ratio_sdl=...
//                   ratio_sdl_gl=... ratio_sdl_gl_default=...
//                   present_x2_ms=... present_4k_ms=...
//                   present_gl_x2_ms=... present_gl_4k_ms=...
//                   gl_frame_0threads_ms=... gl_frame_2threads_ms=...
//                   present_gl_x2_0threads_ms=... present_gl_4k_0threads_ms=...
//                   (ratio_sdl: the two-thread time over SDL's software
//                   renderer's; ratio_sdl_gl and _default: the engine's time
//                   in a window over SDL's opengl renderer's in a window, 2
//                   threads and Mesa's default; each figure of a ratio the
//                   median of five children run in turns; present_*: one
//                   presentation of the frame scaled to 1920 x 1088 and to
//                   3840 x 2160, 2 threads, the platform's way on X11 (the
//                   frame read back, scaled on the CPU, put as a shared-memory
//                   image); present_gl_*: through OpenGL instead;
//                   gl_frame_*: the engine's frame into the framebuffer of
//                   the OpenGL way, no thread and 2, medians of children
//                   taken in turns; *_0threads: with no rasteriser thread)
//   draw --engine   one engine measurement, prints median_ms=...
//   draw --plain    the same with the drawing shortcuts off
//   draw --sdl      one SDL measurement, prints median_ms=...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "../common/xvfb.h"
#include "engine_frame.h"
#include "sdl_frame.h"
#include "timing.h"

namespace {

std::string selfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) throw std::runtime_error("cannot find this program");
    path[n] = 0;
    return path;
}

// The window half, beside this program.
std::string windowProgram() {
    const std::string self = selfPath();
    return self.substr(0, self.rfind('/') + 1) + "draw-window";
}

// Runs `env` + `program` with `mode` and reads its median_ms line.
double child(const std::string& env, const std::string& program, const char* mode) {
    const std::string command = env + " '" + program + "' " + mode;
    FILE* out = popen(command.c_str(), "r");
    if (!out) throw std::runtime_error("cannot run " + command);
    double ms = -1;
    char line[256];
    while (std::fgets(line, sizeof line, out))
        if (std::sscanf(line, "median_ms=%lf", &ms) == 1) break;
    while (std::fgets(line, sizeof line, out)) {}
    if (pclose(out) != 0 || ms < 0) throw std::runtime_error("failed: " + command);
    return ms;
}

// Rounds of the engine (2 threads) and SDL children, taken in turns.
constexpr int ROUNDS = 5;
constexpr int PRESENT_ROUNDS = 3;

double child(const std::string& env, const char* mode) { return child(env, selfPath(), mode); }

struct WindowFigures {
    double engine2, sdl2, engineDefault, sdlDefault, presentX2, present4k, presentGlX2, presentGl4k;
    double glFrame0, glFrame2, presentGlX2None, presentGl4kNone;
};

// The window path, under a private X server big enough for the 4K window.
WindowFigures windowFigures() {
    const bench::Xvfb server("3840x2160x24");
    const std::string display = "DISPLAY=" + server.display();
    const std::string two = "env " + display + " LP_NUM_THREADS=2", standard = "env -u LP_NUM_THREADS " + display;
    const std::string program = windowProgram();
    std::vector<double> engine2, sdl2, engineDefault, sdlDefault;
    for (int round = 0; round < ROUNDS; ++round) {
        engine2.push_back(child(two, program, "--engine"));
        sdl2.push_back(child(two, program, "--sdl-gl"));
        engineDefault.push_back(child(standard, program, "--engine"));
        sdlDefault.push_back(child(standard, program, "--sdl-gl"));
        std::printf(
            "window round %d: engine %.3f ms, SDL opengl %.3f ms (2 threads); "
            "engine %.3f ms, SDL opengl %.3f ms (default)\n",
            round + 1, engine2.back(), sdl2.back(), engineDefault.back(), sdlDefault.back());
    }
    // The OpenGL way: the frame goes into the presenter's framebuffer.
    const std::string glNone = "env " + display + " TESSIL_PRESENT=opengl LP_NUM_THREADS=0";
    const std::string glTwo = "env " + display + " TESSIL_PRESENT=opengl LP_NUM_THREADS=2";
    std::vector<double> glFrame0, glFrame2;
    for (int round = 0; round < ROUNDS; ++round) {
        glFrame0.push_back(child(glNone, program, "--engine"));
        glFrame2.push_back(child(glTwo, program, "--engine"));
        std::printf("window round %d through OpenGL: engine %.3f ms (no thread), %.3f ms (2 threads)\n", round + 1,
                    glFrame0.back(), glFrame2.back());
    }
    const std::string none = "env " + display + " LP_NUM_THREADS=0";
    std::vector<double> x2, k4, glX2, gl4k, glX2None, gl4kNone;
    for (int round = 0; round < PRESENT_ROUNDS; ++round) {
        x2.push_back(child(two, program, "--present 1920 1088"));
        k4.push_back(child(two, program, "--present 3840 2160"));
        glX2.push_back(child(two, program, "--present-gl 1920 1088"));
        gl4k.push_back(child(two, program, "--present-gl 3840 2160"));
        glX2None.push_back(child(none, program, "--present-gl 1920 1088"));
        gl4kNone.push_back(child(none, program, "--present-gl 3840 2160"));
    }
    return WindowFigures{bench::median(engine2),    bench::median(sdl2),     bench::median(engineDefault),
                         bench::median(sdlDefault), bench::median(x2),       bench::median(k4),
                         bench::median(glX2),       bench::median(gl4k),     bench::median(glFrame0),
                         bench::median(glFrame2),   bench::median(glX2None), bench::median(gl4kNone)};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::strcmp(argv[1], "--engine") == 0) {
            std::printf("median_ms=%.3f\n", bench::engineFrameMillis());
            return 0;
        }
        if (argc > 1 && std::strcmp(argv[1], "--plain") == 0) {
            std::printf("median_ms=%.3f\n", bench::engineFrameMillis(false));
            return 0;
        }
        if (argc > 1 && std::strcmp(argv[1], "--sdl") == 0) {
            std::printf("median_ms=%.3f\n", bench::sdlFrameMillis());
            return 0;
        }
        // The figures move with what else the machine runs; say how busy it was.
        if (FILE* load = std::fopen("/proc/loadavg", "r")) {
            double busy = 0;
            if (std::fscanf(load, "%lf", &busy) == 1) std::printf("load average when started: %.2f\n", busy);
            std::fclose(load);
        }
        // The two figures of the ratio come from children taken in turns,
        // each the median of its rounds: a single child of either can land
        // on a core that is, for the while, half as fast as the others.
        std::vector<double> twos, sdls;
        for (int round = 0; round < ROUNDS; ++round) {
            twos.push_back(child("env LP_NUM_THREADS=2", "--engine"));
            sdls.push_back(child("env", "--sdl"));
            std::printf("round %d: engine (2 threads) %.3f ms, SDL2 %.3f ms\n", round + 1, twos.back(), sdls.back());
        }
        const double two = bench::median(twos), sdl = bench::median(sdls);
        std::printf("engine on llvmpipe, LP_NUM_THREADS=2:  %.3f ms per frame (median)\n", two);
        const double standard = child("env -u LP_NUM_THREADS", "--engine");
        std::printf("engine on llvmpipe, Mesa's default:    %.3f ms per frame (median)\n", standard);
        const double plain = child("env LP_NUM_THREADS=2", "--plain");
        std::printf("the same, 2 threads, drawing shortcuts off: %.3f ms per frame (median)\n", plain);
        std::printf("SDL2 software renderer, same frame:    %.3f ms per frame (median)\n", sdl);
        const WindowFigures w = windowFigures();
        std::printf("GLX window, 2 threads: engine %.3f ms, SDL opengl renderer %.3f ms (medians)\n", w.engine2,
                    w.sdl2);
        std::printf("GLX window, Mesa's default: engine %.3f ms, SDL opengl renderer %.3f ms (medians)\n",
                    w.engineDefault, w.sdlDefault);
        std::printf(
            "presentation scaled through X11 images, 2 threads: 1920 x 1088 %.3f ms, 3840 x 2160 %.3f ms "
            "(medians)\n",
            w.presentX2, w.present4k);
        std::printf(
            "the same through OpenGL (TESSIL_PRESENT=opengl): 1920 x 1088 %.3f ms, 3840 x 2160 %.3f ms; "
            "with no rasteriser thread %.3f ms and %.3f ms\n",
            w.presentGlX2, w.presentGl4k, w.presentGlX2None, w.presentGl4kNone);
        std::printf(
            "the engine's frame into the OpenGL way's framebuffer: %.3f ms with no rasteriser thread, %.3f ms with "
            "2 (medians)\n",
            w.glFrame0, w.glFrame2);
        std::printf(
            "ms_2threads=%.3f ms_default=%.3f ratio_sdl=%.3f ratio_sdl_gl=%.3f "
            "ratio_sdl_gl_default=%.3f present_x2_ms=%.3f present_4k_ms=%.3f present_gl_x2_ms=%.3f "
            "present_gl_4k_ms=%.3f gl_frame_0threads_ms=%.3f gl_frame_2threads_ms=%.3f "
            "present_gl_x2_0threads_ms=%.3f present_gl_4k_0threads_ms=%.3f\n",
            two, standard, two / sdl, w.engine2 / w.sdl2, w.engineDefault / w.sdlDefault, w.presentX2, w.present4k,
            w.presentGlX2, w.presentGl4k, w.glFrame0, w.glFrame2, w.presentGlX2None, w.presentGl4kNone);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw: %s\n", e.what());
        return 1;
    }
}
