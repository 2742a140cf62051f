// The real clock: steady_clock, timed sleeps and yields.
//
// Waiting for a frame's slot sleeps until shortly before it and yields for the
// rest (engine/frame_timer.cpp). The margin covers how late a timed sleep wakes
// up; with the timer slack cut to 1 ns a sleep on Linux wakes within some tens
// of microseconds when the machine is not saturated.
#include "engine/platform.h"

#include <sched.h>
#include <sys/prctl.h>

#include <chrono>
#include <thread>

namespace tessil {

namespace {

constexpr std::int64_t kNanosPerSecond = 1000000000;
constexpr std::int64_t kSleepMarginMicros = 1000;
constexpr unsigned long kTimerSlackNanos = 1;

void cutTimerSlackOnce() {
    thread_local bool done = false;
    if (!done) {
        prctl(PR_SET_TIMERSLACK, kTimerSlackNanos, 0, 0, 0);
        done = true;
    }
}

}  // namespace

std::int64_t SteadyClock::ticks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t SteadyClock::ticksPerSecond() { return kNanosPerSecond; }

void SteadyClock::sleepMicros(std::int64_t micros) {
    if (micros <= 0) return;
    cutTimerSlackOnce();
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
}

void SteadyClock::yield() { sched_yield(); }

std::int64_t SteadyClock::sleepMarginMicros() { return kSleepMarginMicros; }

}  // namespace tessil
