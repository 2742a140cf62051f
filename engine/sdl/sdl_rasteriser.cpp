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

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/system.h"

namespace tessil::sdl {

namespace {

constexpr unsigned kOpenGlRasteriserThreads = 2;
constexpr unsigned kX11RasteriserThreads = 0;

}  // namespace

bool framesThroughX11Wanted() {
    const std::optional<std::string> asked = os::environmentValue("TESSIL_PRESENT");
    return !asked || *asked != "opengl";
}

void chooseRasteriserThreads(const char* videoDriver) {
    if (os::environmentValue("LP_NUM_THREADS")) return;
    const bool x11 = videoDriver != nullptr && SDL_strcasecmp(videoDriver, "x11") == 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads =
        x11 && framesThroughX11Wanted() ? kX11RasteriserThreads : std::min(cores, kOpenGlRasteriserThreads);
    os::setEnvironmentValue("LP_NUM_THREADS", std::to_string(threads), false);
}

}  // namespace tessil::sdl
