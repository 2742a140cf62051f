// The lost display (sdl_display_loss.h).
#include "engine/sdl/sdl_display_loss.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/errors.h"
#include "engine/key_feed.h"
#include "engine/system.h"

// Last: its macros (KeyPress, ...) would clash with the engine's names.
#include <X11/Xlib.h>

namespace tessil::sdl {

namespace {

std::atomic<bool> ending{false};
std::int64_t game = 0;

int onDisplayLost(Display*) {
    // A process forked from the game (SDL's message box) only ends: the game
    // itself says it and does the rest.
    if (os::processId() != game) os::endProcessNow(kExitAfterError);
    if (ending.exchange(true)) {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    try {
        std::string failure;
        if (!finishKeyRecording(failure)) std::fprintf(stderr, "%s\n", failure.c_str());
    } catch (...) {}
    std::fputs("fenvoral: the connection to the display was lost; the game cannot go on\n", stderr);
    std::fflush(stderr);
    os::endProcessNow(kExitAfterError);
}

}  // namespace

void endOnDisplayLoss() {
    game = os::processId();
    // A write to the dead server's socket would otherwise end the game
    // before Xlib can see the loss.
    os::ignoreBrokenPipes();
    XSetIOErrorHandler(onDisplayLost);
}

}  // namespace tessil::sdl
