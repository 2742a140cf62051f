// The real clock: steady_clock, timed sleeps, and the short spin that ends a
// wait.
//
// Waiting for a frame's slot sleeps until shortly before it and spins on the
// clock for the rest (engine/frame_timer.cpp). The margin follows how late
// this thread's recent sleeps woke up: on a quiet machine a sleep with the
// timer slack cut to 1 ns wakes within some tens of microseconds, so little
// time is spun; on a busy one the margin grows, up to a cap, and frames still
// start on time. The spin does not call sched_yield: on a loaded machine that
// hands the core to another task for a whole scheduler slice (milliseconds),
// and the frame starts that much late.
#ifndef _WIN32
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "engine/platform.h"

namespace tessil {

namespace {

constexpr std::int64_t kNanosPerSecond = 1000000000;
constexpr std::int64_t kNanosPerMicro = 1000;
constexpr unsigned long kTimerSlackNanos = 1;

// The margin is a multiple of a high percentile of the last few oversleeps,
// within fixed bounds.
constexpr std::size_t kOversleepHistory = 32;
constexpr std::size_t kOversleepRank = kOversleepHistory * 9 / 10;
constexpr std::int64_t kMarginFactor = 2;
constexpr std::int64_t kMinMarginMicros = 300;
constexpr std::int64_t kMaxMarginMicros = 1000;

struct SleepRecord {
    bool slackCut = false;
    std::array<std::int64_t, kOversleepHistory> oversleep{};  // microseconds
    std::size_t next = 0;
    std::int64_t margin = kMaxMarginMicros;
};

// Per thread: the margin is about this thread's wake-ups.
SleepRecord& record() {
    thread_local SleepRecord r;
    return r;
}

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace

std::int64_t SteadyClock::ticks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t SteadyClock::ticksPerSecond() { return kNanosPerSecond; }

void SteadyClock::sleepMicros(std::int64_t micros) {
    if (micros <= 0) return;
    SleepRecord& r = record();
    if (!r.slackCut) {
#ifndef _WIN32
        prctl(PR_SET_TIMERSLACK, kTimerSlackNanos, 0, 0, 0);
#endif
        r.slackCut = true;
    }
    const std::int64_t before = ticks();
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
    const std::int64_t late = (ticks() - before) / kNanosPerMicro - micros;

    r.oversleep[r.next] = std::max<std::int64_t>(late, 0);
    r.next = (r.next + 1) % kOversleepHistory;
    std::array<std::int64_t, kOversleepHistory> sorted = r.oversleep;
    std::nth_element(sorted.begin(), sorted.begin() + kOversleepRank, sorted.end());
    r.margin = std::clamp(sorted[kOversleepRank] * kMarginFactor, kMinMarginMicros, kMaxMarginMicros);
}

void SteadyClock::yield() { relax(); }

std::int64_t SteadyClock::sleepMarginMicros() { return record().margin; }

}  // namespace tessil
