// The message thread parked before the exit handlers of the libraries (see
// sdl_exit.h). An exit handler registered after the program has started runs
// before those of the shared libraries, which the C library runs last.
#include "engine/sdl/sdl_exit.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL2/SDL.h>

namespace tessil::sdl {

namespace {

// Long enough for an X call in flight to finish on a loaded machine; a thread
// that still does not park is left as it was before.
constexpr auto kParkTimeout = std::chrono::seconds(2);
constexpr auto kParkPoll = std::chrono::milliseconds(1);

std::atomic<bool> exiting{false};
std::atomic<bool> parked{false};
std::thread::id messageThread;

void parkMessageThread() {
    // The forced end never runs exit handlers; an exit on the message thread
    // itself has no X call in flight.
    if (std::this_thread::get_id() == messageThread) return;
    exiting = true;
    // Wakes the thread from its wait for events.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    const auto giveUp = std::chrono::steady_clock::now() + kParkTimeout;
    while (!parked && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(kParkPoll);
}

}  // namespace

void parkAtExit() {
    messageThread = std::this_thread::get_id();
    std::atexit(parkMessageThread);
}

void parkIfExiting() {
    if (!exiting) return;
    parked = true;
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace tessil::sdl
