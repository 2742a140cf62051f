// The rasteriser's threads (sdl_rasteriser.h).
//
// Mesa 22.3's llvmpipe has a rasteriser thread count a batch's fence done,
// then wake the waiters and unlock; the main thread reads that count without
// the lock, sees the batch done and frees the fence, so a rasteriser
// preempted between the two writes into freed memory (the heap corruption
// seen once in a few complete games on a loaded machine, which a preloaded
// delay of those threads' wake-ups reproduces: tests/demos). Without
// rasteriser threads there is no such race: the main thread draws each batch
// itself. Frames put in the window as X11 images make one batch a frame,
// which the main thread draws at the CPU two threads cost (bench/play), so
// they get none. Frames shown through OpenGL make hundreds of batches a
// frame, which one thread alone does not draw in time: they keep 2 (for two
// thirds of the CPU Mesa's default of a thread per core costs; 3 and 4 fall
// between), fewer on a machine with fewer cores.
#include "engine/sdl/sdl_rasteriser.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace tessil::sdl {

namespace {

constexpr unsigned kOpenGlRasteriserThreads = 2;
constexpr unsigned kX11RasteriserThreads = 0;

}  // namespace

bool framesThroughX11Wanted() {
    const char* asked = std::getenv("TESSIL_PRESENT");
    return asked == nullptr || std::strcmp(asked, "opengl") != 0;
}

void chooseRasteriserThreads(const char* videoDriver) {
    if (std::getenv("LP_NUM_THREADS") != nullptr) return;
    const bool x11 = videoDriver != nullptr && SDL_strcasecmp(videoDriver, "x11") == 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads =
        x11 && framesThroughX11Wanted() ? kX11RasteriserThreads : std::min(cores, kOpenGlRasteriserThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace tessil::sdl
