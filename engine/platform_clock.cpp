// The real clock: steady_clock, timed sleeps, and the short spin that ends a
// wait.
//
// Waiting for a frame's slot sleeps until shortly before it and spins on the
// clock for the rest (engine/frame_timer.cpp). The margin follows how late
// this thread's recent sleeps woke up: on a quiet machine the system's precise
// sleep (engine/system.h) wakes within some tens of microseconds, so little
// time is spun; on a busy one the margin grows, up to the system's cap, and
// frames still start on time. The spin does not call sched_yield: on a loaded machine that
// hands the core to another task for a whole scheduler slice (milliseconds),
// and the frame starts that much late.
#include <algorithm>
#include <array>
#include <chrono>

#include "engine/platform.h"
#include "engine/system.h"

namespace tessil {

namespace {

constexpr std::int64_t kNanosPerSecond = 1000000000;
constexpr std::int64_t kNanosPerMicro = 1000;

// The margin is a multiple of a high percentile of the last few oversleeps,
// within fixed bounds.
constexpr std::size_t kOversleepHistory = 32;
constexpr std::size_t kOversleepRank = kOversleepHistory * 9 / 10;
constexpr std::int64_t kMarginFactor = 2;
constexpr std::int64_t kMinMarginMicros = 300;

struct SleepRecord {
    std::array<std::int64_t, kOversleepHistory> oversleep{};  // microseconds
    std::size_t next = 0;
    std::int64_t margin = os::sleepOverrunCapMicros();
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
    const std::int64_t before = ticks();
    os::sleepMicros(micros);
    const std::int64_t late = (ticks() - before) / kNanosPerMicro - micros;

    r.oversleep[r.next] = std::max<std::int64_t>(late, 0);
    r.next = (r.next + 1) % kOversleepHistory;
    std::array<std::int64_t, kOversleepHistory> sorted = r.oversleep;
    std::nth_element(sorted.begin(), sorted.begin() + kOversleepRank, sorted.end());
    r.margin = std::clamp(sorted[kOversleepRank] * kMarginFactor, kMinMarginMicros, os::sleepOverrunCapMicros());
}

void SteadyClock::yield() { relax(); }

std::int64_t SteadyClock::sleepMarginMicros() { return record().margin; }

}  // namespace tessil
