// The frame limiter: a fixed 60 updates a second whatever the machine.
//
// Time is cut into slots of one frame period on a microsecond clock. At the
// end of each frame `endFrame` shows the drawn frame, then either waits for
// the slot of the next frame or, when the game runs late, sets `frameSkipped`
// so that the coming frame is updated but not drawn, letting the updates catch
// up with the clock. It also holds the game while `paused` is set.
//
// All of it is integer arithmetic over a `Clock` (engine/platform.h), so tests
// drive it with a clock they move by hand.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>

namespace tessil {

class Clock;

// Bit 0 of endFrame's options: a frame that is on time or late (and was
// drawn) first waits for the start of the following slot. The game never sets it.
constexpr unsigned kWaitForNextSlot = 1;

class FrameTimer {
public:
    // How long one check of `paused` sleeps while the game is held: short
    // enough for the options screen, shown then, to follow the keys.
    static constexpr std::int64_t kPausePollMicros = 40000;
    static constexpr std::int32_t kResync = INT_MAX;

    using PresentFn = void (*)();

    // Reads the clock's frequency and the start of engine time, and starts
    // the schedule afresh.
    void start(Clock& clock);

    // Microseconds since `start`, rounded towards zero, for any length of run.
    std::int64_t elapsedMicros() const;

    // One end of frame; returns the new `frameSkipped`. `present` shows the
    // frame that was just drawn (skipped when the frame was not drawn);
    // `whilePaused`, if given, runs at every check of the pause, so that the
    // platform can show the held frame again (with its pause mark, at a new
    // size).
    bool endFrame(int fps, int maxSkip, unsigned options, const std::atomic<bool>& pausedFlag, PresentFn present,
                  PresentFn whilePaused = nullptr);

    bool frameSkipped = false;
    // Every frame drawn and none waited for (demos checked quickly): the
    // pause still holds.
    bool unpaced = false;
    // Paced, but a late frame is drawn all the same and the schedule moves
    // on from it, instead of skipping drawings to catch up: what a drawn
    // frame changes in the game (the credits' portraits load one per drawn
    // frame) then follows the passes alone, so a demo recorded or played in
    // the window is the simulator's game pass for pass, however busy the
    // machine.
    bool drawsEveryPass = false;
    // Frames skipped since the last resynchronisation; kResync makes the
    // next late frame resynchronise instead of skipping.
    std::int32_t skipRun = kResync;
    std::int32_t nextFrame = 0;
    std::int32_t lastFps = 0;
    std::int64_t frequency = 1;
    std::int64_t startTicks = 0;

private:
    // Returns once elapsedMicros() / period >= slot.
    void waitForSlot(std::int64_t slot, std::int64_t period) const;

    Clock* clock_ = nullptr;
};

// The engine's one frame timer, on the platform's clock (see initEngine).
extern FrameTimer frameTimer;

// The game must not draw the coming frame. Written only by `endFrame`.
extern bool frameSkipped;

// Ends the game's frame: presents it if drawn, paces to fps frames a second
// allowing maxSkip skipped drawings in a row, holds while paused. Returns the
// new `frameSkipped`. fps <= 0 turns pacing off.
bool endFrame(int fps, int maxSkip, unsigned options = 0);

// Microseconds since initEngine.
std::int64_t elapsedMicros();

// Turns the waiting for frame slots off (or back on): every pass is drawn
// and the next starts at once. The game's rules do not see it.
void setUnpaced(bool on);

// Turns skipped drawings off (or back on): a late frame is drawn and the
// schedule resynchronised from it. The pacing otherwise stays.
void setDrawsEveryPass(bool on);

// Called at the end of every endFrame with the pass number (from 0), after
// the platform and the demo feed; null removes it.
using PassListener = void (*)(std::uint32_t pass);
void setPassListener(PassListener listener);

}  // namespace tessil
