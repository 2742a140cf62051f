// The rasteriser's threads (sdl_rasteriser.h).
//
// Mesa 22.3's llvmpipe has a rasteriser thread count a batch's fence done,
// then wake the waiters and unlock; the main thread reads that count without
// the lock, sees the batch done and frees the fence, so a rasteriser
// preempted between the two writes into freed memory (the heap corruption
// seen once in a few complete games on a loaded machine, which a preloaded
// delay of those threads' wake-ups reproduces: tests/demos). Without
// rasteriser threads there is no such race: the main thread draws each batch
// itself. Frames put in the window as images (X11's, or Wayland's shared
// buffers) make one batch a frame,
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
constexpr unsigned kImageRasteriserThreads = 0;

}  // namespace

unsigned openGlRasteriserThreads() {
    return std::min(std::max(1u, std::thread::hardware_concurrency()), kOpenGlRasteriserThreads);
}

bool framesThroughX11Wanted() {
    const std::optional<std::string> asked = os::environmentValue("TESSIL_PRESENT");
    return !asked || *asked != "opengl";
}

void chooseRasteriserThreads(const char* videoDriver) {
    if (os::environmentValue("LP_NUM_THREADS")) return;
    // Wayland's shared-memory buffers take the frame as X11 images do: one
    // batch a frame.
    const bool asImages = videoDriver != nullptr &&
                          (SDL_strcasecmp(videoDriver, "x11") == 0 || SDL_strcasecmp(videoDriver, "wayland") == 0);
    const unsigned threads = asImages && framesThroughX11Wanted() ? kImageRasteriserThreads : openGlRasteriserThreads();
    os::setEnvironmentValue("LP_NUM_THREADS", std::to_string(threads), false);
}

}  // namespace tessil::sdl
