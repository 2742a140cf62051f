// The frame limiter's slot arithmetic and its waits.
//
// A wait sleeps until shortly before the slot (the clock's margin) and yields
// for the rest: yielding alone would keep a whole core busy, sleeping alone
// would start frames late by however long the system oversleeps.
#include "engine/frame_timer.h"

#include "engine/frame_stats.h"
#include "engine/gl_context.h"
#include "engine/key_feed.h"
#include "engine/platform.h"
#include "engine/window.h"

namespace tessil {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;

std::uint32_t passNumber = 0;
PassListener passListener = nullptr;

}  // namespace

FrameTimer frameTimer;
bool frameSkipped = false;

void FrameTimer::start(Clock& clock) {
    // A fresh schedule too, so that a program starting the engine again (a
    // test, a simulator running several games) gets the first run's timing.
    // The pacing choice is the program's, made before the engine starts.
    const bool keepUnpaced = unpaced, keepDrawsEveryPass = drawsEveryPass;
    *this = FrameTimer();
    unpaced = keepUnpaced;
    drawsEveryPass = keepDrawsEveryPass;
    clock_ = &clock;
    frequency = clock.ticksPerSecond();
    startTicks = clock.ticks();
}

std::int64_t FrameTimer::elapsedMicros() const {
    if (clock_ == nullptr) return 0;
    // Whole seconds and the remainder apart, so the product cannot overflow.
    std::int64_t ticks = clock_->ticks() - startTicks;
    return ticks / frequency * kMicrosPerSecond + ticks % frequency * kMicrosPerSecond / frequency;
}

void FrameTimer::waitForSlot(std::int64_t slot, std::int64_t period) const {
    for (;;) {
        std::int64_t elapsed = elapsedMicros();
        if (elapsed / period >= slot) return;
        std::int64_t remaining = slot * period - elapsed;
        std::int64_t margin = clock_->sleepMarginMicros();
        if (remaining > margin)
            clock_->sleepMicros(remaining - margin);
        else
            clock_->yield();
    }
}

bool FrameTimer::endFrame(int fps, int maxSkip, unsigned options, const std::atomic<bool>& pausedFlag,
                          PresentFn present, PresentFn whilePaused) {
    if (!frameSkipped && present != nullptr) present();

    if (fps <= 0 || clock_ == nullptr) {
        frameSkipped = false;
        return false;
    }

    const std::int64_t period = kMicrosPerSecond / fps;

    if (pausedFlag) {
        while (pausedFlag) {
            if (whilePaused != nullptr) whilePaused();
            clock_->sleepMicros(kPausePollMicros);
        }
        skipRun = kResync;
    }

    if (unpaced) {
        frameSkipped = false;
        return false;
    }

    const auto now = static_cast<std::int32_t>(elapsedMicros() / period);

    // Slot numbers wrap like the 32-bit counters they are; comparisons below
    // are made in 64 bits so that adding maxSkip cannot overflow.
    nextFrame = static_cast<std::int32_t>(static_cast<std::uint32_t>(nextFrame) + 1u);
    if (fps != lastFps) nextFrame = static_cast<std::int32_t>(static_cast<std::int64_t>(now) + 1);
    lastFps = fps;

    if (static_cast<std::int64_t>(now) > static_cast<std::int64_t>(nextFrame) + maxSkip) {
        nextFrame = now;
        skipRun = 0;
    }

    if ((options & kWaitForNextSlot) != 0 && now >= nextFrame && !frameSkipped)
        waitForSlot(static_cast<std::int64_t>(now) + 1, period);

    if (now > nextFrame) {
        if (skipRun >= maxSkip || drawsEveryPass) {
            skipRun = 0;
            nextFrame = now;
            frameSkipped = false;
            return false;
        }
        skipRun += 1;
        frameSkipped = true;
        return true;
    }

    if (now < nextFrame) waitForSlot(nextFrame, period);
    frameSkipped = false;
    return false;
}

bool endFrame(int fps, int maxSkip, unsigned options) {
    const bool drawn = !frameSkipped;
    frameSkipped = frameTimer.endFrame(fps, maxSkip, options, paused, presentFrame, [] { platform().whilePaused(); });
    if (fps > 0) {
        // Unpaced, no frame has a slot to be late for.
        const std::int64_t period = kMicrosPerSecond / fps;
        const std::int64_t late =
            frameTimer.unpaced ? 0
                               : frameTimer.elapsedMicros() - static_cast<std::int64_t>(frameTimer.nextFrame) * period;
        noteFrame(drawn, late);
    }
    const std::uint32_t pass = passNumber++;
    platform().passEnded(pass);
    keyFeedPassEnded(pass);
    if (passListener != nullptr) passListener(pass);
    return frameSkipped;
}

std::int64_t elapsedMicros() { return frameTimer.elapsedMicros(); }

void setPassListener(PassListener listener) { passListener = listener; }

void setUnpaced(bool on) { frameTimer.unpaced = on; }

void setDrawsEveryPass(bool on) { frameTimer.drawsEveryPass = on; }

}  // namespace tessil
