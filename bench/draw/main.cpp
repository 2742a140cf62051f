// Drawing benchmark: the busiest frame of play at 960 x 544, drawn by the
// engine on Mesa's llvmpipe with two rasteriser threads and with Mesa's
// default, and by SDL2's software renderer for comparison. Mesa reads
// LP_NUM_THREADS when it starts, so each engine figure comes from a child run
// of this program with its own environment.
//
//   draw            runs everything, prints the figures; the last line is
//                   ms_2threads=... ms_default=... ratio_sdl=...
//                   (ratio_sdl: the two-thread time over SDL's time, each
//                   the median of five children run in turns)
//   draw --engine   one engine measurement, prints median_ms=...
//   draw --plain    the same with the drawing shortcuts off
//   draw --sdl      one SDL measurement, prints median_ms=...
#include "engine_frame.h"
#include "sdl_frame.h"
#include "timing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string selfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) throw std::runtime_error("cannot find this program");
    path[n] = 0;
    return path;
}

// Runs `env` + this program with `mode` and reads its median_ms line.
double child(const std::string& env, const char* mode) {
    const std::string command = env + " '" + selfPath() + "' " + mode;
    FILE* out = popen(command.c_str(), "r");
    if (!out) throw std::runtime_error("cannot run " + command);
    double ms = -1;
    char line[256];
    while (std::fgets(line, sizeof line, out))
        if (std::sscanf(line, "median_ms=%lf", &ms) == 1) break;
    while (std::fgets(line, sizeof line, out)) {
    }
    if (pclose(out) != 0 || ms < 0) throw std::runtime_error("failed: " + command);
    return ms;
}

// Rounds of the engine (2 threads) and SDL children, taken in turns.
constexpr int ROUNDS = 5;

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
            if (std::fscanf(load, "%lf", &busy) == 1)
                std::printf("load average when started: %.2f\n", busy);
            std::fclose(load);
        }
        // The two figures of the ratio come from children taken in turns,
        // each the median of its rounds: a single child of either can land
        // on a core that is, for the while, half as fast as the others.
        std::vector<double> twos, sdls;
        for (int round = 0; round < ROUNDS; ++round) {
            twos.push_back(child("env LP_NUM_THREADS=2", "--engine"));
            sdls.push_back(child("env", "--sdl"));
            std::printf("round %d: engine (2 threads) %.3f ms, SDL2 %.3f ms\n", round + 1, twos.back(),
                        sdls.back());
        }
        const double two = bench::median(twos), sdl = bench::median(sdls);
        std::printf("engine on llvmpipe, LP_NUM_THREADS=2:  %.3f ms per frame (median)\n", two);
        const double standard = child("env -u LP_NUM_THREADS", "--engine");
        std::printf("engine on llvmpipe, Mesa's default:    %.3f ms per frame (median)\n", standard);
        const double plain = child("env LP_NUM_THREADS=2", "--plain");
        std::printf("the same, 2 threads, drawing shortcuts off: %.3f ms per frame (median)\n", plain);
        std::printf("SDL2 software renderer, same frame:    %.3f ms per frame (median)\n", sdl);
        std::printf("ms_2threads=%.3f ms_default=%.3f ratio_sdl=%.3f\n", two, standard, two / sdl);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw: %s\n", e.what());
        return 1;
    }
}
