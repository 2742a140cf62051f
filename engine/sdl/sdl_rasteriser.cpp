// The rasteriser's threads (sdl_rasteriser.h).
//
// Mesa 22.3's llvmpipe has a rasteriser thread count a batch's fence done,
// then wake the waiters and unlock; the main thread reads that count without
// the lock, sees the batch done and frees the fence, so a rasteriser
// preempted between the two writes into freed memory (the heap corruption
// seen once in a few complete games on a loaded machine, which a preloaded
// delay of those threads' wake-ups reproduces: tests/demos). Without
// rasteriser threads there is no such race: the main thread draws each batch
// itself. Either way of showing frames makes a few batches a frame: one when
// they are put in the window as images (X11's, or Wayland's shared buffers),
// two through OpenGL (the frame, then its copy to the window; the frame
// queue copies no quad into a framebuffer object, frame_queue.h). Without
// threads both draw their 60 frames a second at factors 1 and 2, for no more
// CPU than two threads cost (bench/play; through OpenGL a 4K full screen
// falls to about 40), while with two the race killed runs of the benchmark:
// so none, on every path.
#include "engine/sdl/sdl_rasteriser.h"

#include <optional>
#include <string>

#include "engine/system.h"

namespace tessil::sdl {

unsigned rasteriserThreads() { return 0; }

bool framesThroughX11Wanted() {
    const std::optional<std::string> asked = os::environmentValue("TESSIL_PRESENT");
    return !asked || *asked != "opengl";
}

void chooseRasteriserThreads() {
    if (os::environmentValue("LP_NUM_THREADS")) return;
    os::setEnvironmentValue("LP_NUM_THREADS", std::to_string(rasteriserThreads()), false);
}

}  // namespace tessil::sdl
