// The frame limiter's slots, skips, resynchronisations and pause, on a clock
// the test moves: "work" is time the test adds between two calls, waits are
// time the limiter makes the clock advance.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <vector>

#include "engine/frame_timer.h"
#include "fake_clock.h"

namespace {

using tessil::FrameTimer;
using tessil_test::FakeClock;

constexpr std::int64_t P = 16666;  // period at 60 frames a second

int presents = 0;
void countPresent() { ++presents; }

class FrameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        presents = 0;
        timer.start(clock);
    }

    bool end(int fps = 60, int maxSkip = 60, unsigned options = 0) {
        return timer.endFrame(fps, maxSkip, options, paused, countPresent);
    }

    // Brings the timer to a drawn frame that starts exactly at a slot, with
    // skipRun 0: the state of a game that has been keeping up for a while.
    void settle() {
        end();               // first call: waits for slot 1
        clock.now += 3 * P;  // late after start-up: resynchronises
        ASSERT_FALSE(end());
        ASSERT_EQ(timer.skipRun, 0);
        end();  // on time or early: to the next slot start
        ASSERT_EQ(clock.now % P, 0);
    }

    std::int32_t slotNow() const { return static_cast<std::int32_t>(clock.now / P); }

    FakeClock clock;
    FrameTimer timer;
    std::atomic<bool> paused{false};
};

TEST_F(FrameTimerTest, FirstCallWaitsForTheNextSlot) {
    EXPECT_FALSE(end());
    EXPECT_EQ(timer.nextFrame, 1);
    EXPECT_EQ(clock.now, P);
    EXPECT_EQ(presents, 1);
}

TEST_F(FrameTimerTest, StartingAgainBehavesLikeTheFirstStart) {
    settle();
    clock.now += 3 * P;
    end();  // skipped: the schedule is now in the middle of a catch-up
    ASSERT_TRUE(timer.frameSkipped);
    timer.start(clock);
    const std::int64_t restart = clock.now;
    presents = 0;
    EXPECT_FALSE(end());
    EXPECT_EQ(presents, 1);
    EXPECT_EQ(clock.now - restart, P);
    EXPECT_EQ(timer.nextFrame, 1);
}

TEST_F(FrameTimerTest, GameThatKeepsUpStartsEveryFrameAtItsSlot) {
    const std::int64_t workTimes[] = {0, 1, 5000, P - 1};
    for (std::int64_t work : workTimes) {
        SCOPED_TRACE(work);
        FakeClock c;
        FrameTimer t;
        t.start(c);
        for (int frame = 1; frame <= 120; ++frame) {
            EXPECT_FALSE(t.endFrame(60, 60, 0, paused, countPresent));
            EXPECT_EQ(c.now, frame * P);
            c.now += work;
        }
    }
}

TEST_F(FrameTimerTest, StallOfThreeSlotsSkipsTwoDrawings) {
    settle();
    const std::int32_t stalledTo = slotNow() + 3;
    clock.now += 3 * P;
    EXPECT_TRUE(end());
    EXPECT_TRUE(end());
    EXPECT_FALSE(end());
    EXPECT_EQ(timer.nextFrame, stalledTo + 0);
    EXPECT_EQ(timer.skipRun, 2);
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(end());
    EXPECT_EQ(timer.skipRun, 2);
}

TEST_F(FrameTimerTest, SkippedFramesAreNotPresented) {
    settle();
    clock.now += 3 * P;
    int before = presents;
    EXPECT_TRUE(end());  // presents the drawn frame, asks to skip the next
    EXPECT_EQ(presents, before + 1);
    EXPECT_TRUE(end());  // the skipped frame: nothing to present
    EXPECT_EQ(presents, before + 1);
    EXPECT_FALSE(end());
    EXPECT_EQ(presents, before + 1);
    end();
    EXPECT_EQ(presents, before + 2);
}

TEST_F(FrameTimerTest, FirstLateFrameAfterStartUpResynchronises) {
    EXPECT_EQ(timer.skipRun, INT_MAX);
    end();
    clock.now += 5 * P / 2;
    const std::int64_t before = clock.now;
    EXPECT_FALSE(end());
    EXPECT_EQ(timer.skipRun, 0);
    EXPECT_EQ(timer.nextFrame, slotNow());
    EXPECT_EQ(clock.now, before);  // no wait
}

TEST_F(FrameTimerTest, FramesOfOneAndAHalfSlotsDrawOncePerSixtySkips) {
    settle();
    std::vector<bool> results;
    for (int i = 0; i < 400; ++i) {
        clock.now += 3 * P / 2;
        const std::int64_t before = clock.now;
        bool skipped = end();
        EXPECT_EQ(clock.now, before) << "a late game must never wait";
        results.push_back(skipped);
        EXPECT_LE(timer.skipRun, 60);
        if (!skipped && i > 0 && results[i - 1]) {
            EXPECT_EQ(timer.skipRun, 0);
            EXPECT_EQ(timer.nextFrame, slotNow());
        }
    }
    int run = 0, longest = 0, drawn = 0;
    for (bool skipped : results) {
        run = skipped ? run + 1 : 0;
        if (run > longest) longest = run;
        if (!skipped) ++drawn;
    }
    EXPECT_EQ(longest, 60);
    EXPECT_GE(drawn, 400 / 62);
}

TEST_F(FrameTimerTest, HopelesslyLateMovesTheScheduleWithoutSkipping) {
    settle();
    clock.now += 100 * P;
    const std::int64_t before = clock.now;
    EXPECT_FALSE(end());
    EXPECT_EQ(timer.nextFrame, slotNow());
    EXPECT_EQ(timer.skipRun, 0);
    EXPECT_EQ(clock.now, before);
}

TEST_F(FrameTimerTest, NoSkipAllowanceNeverSkips) {
    settle();
    const std::int64_t lateBy[] = {P + 1, 2 * P, 7 * P};
    for (std::int64_t late : lateBy) {
        SCOPED_TRACE(late);
        clock.now += late;
        EXPECT_FALSE(end(60, 0));
        EXPECT_EQ(timer.nextFrame, slotNow());
    }
}

// Demos draw every pass: the stalls that skip drawings above draw here, the
// schedule moving on from the late frame, and a frame on time still waits.
TEST_F(FrameTimerTest, DrawingEveryPassResynchronisesInsteadOfSkipping) {
    timer.drawsEveryPass = true;
    timer.start(clock);
    ASSERT_TRUE(timer.drawsEveryPass) << "kept across a start, as the pacing choice is";
    settle();
    const std::int64_t lateBy[] = {3 * P, 3 * P / 2, P + 1, 100 * P};
    for (std::int64_t late : lateBy) {
        SCOPED_TRACE(late);
        const int before = presents;
        clock.now += late;
        const std::int64_t lateAt = clock.now;
        EXPECT_FALSE(end());
        EXPECT_EQ(clock.now, lateAt) << "a late frame never waits";
        EXPECT_EQ(timer.nextFrame, slotNow());
        EXPECT_FALSE(end());
        EXPECT_EQ(presents, before + 2);
        EXPECT_EQ(clock.now % P, 0) << "back on the slots";
    }
}

TEST_F(FrameTimerTest, PauseHoldsUntilClearedThenResynchronises) {
    settle();
    clock.sleeps = 0;
    clock.slept = 0;
    const std::int64_t pausedAt = clock.now;
    const std::int64_t pauseLength = 2000000;
    paused = true;
    clock.afterSleep = [&] {
        if (clock.now - pausedAt >= pauseLength) paused = false;
    };
    EXPECT_FALSE(end());
    EXPECT_GE(clock.now, pausedAt + pauseLength);
    const int checks = static_cast<int>(pauseLength / FrameTimer::kPausePollMicros);
    EXPECT_EQ(clock.sleeps, checks);
    EXPECT_EQ(clock.slept, checks * FrameTimer::kPausePollMicros);
}

int shownWhilePaused = 0;
void countShownWhilePaused() { ++shownWhilePaused; }

TEST_F(FrameTimerTest, TheHeldFrameIsShownAgainAtEachCheckOfThePause) {
    settle();
    const std::int64_t pausedAt = clock.now;
    shownWhilePaused = 0;
    presents = 0;
    paused = true;
    clock.afterSleep = [&] {
        if (clock.now - pausedAt >= 1000000) paused = false;
    };
    EXPECT_FALSE(timer.endFrame(60, 60, 0, paused, countPresent, countShownWhilePaused));
    const int checks = static_cast<int>(1000000 / FrameTimer::kPausePollMicros);
    EXPECT_EQ(shownWhilePaused, checks);  // one per check, from the first
    EXPECT_EQ(presents, 1);               // the frame drawn before the pause, once
    // Unpaused, nothing is shown again.
    EXPECT_FALSE(timer.endFrame(60, 60, 0, paused, countPresent, countShownWhilePaused));
    EXPECT_EQ(shownWhilePaused, checks);
}

TEST_F(FrameTimerTest, ShortPauseResynchronisesInsteadOfSkipping) {
    // 500 ms is 30 slots: within the skip allowance, so only the reset of
    // skipRun keeps the limiter from skipping a burst of frames.
    settle();
    const std::int64_t pausedAt = clock.now;
    paused = true;
    clock.afterSleep = [&] {
        if (clock.now - pausedAt >= 500000) paused = false;
    };
    EXPECT_FALSE(end());
    EXPECT_EQ(timer.skipRun, 0);
    EXPECT_EQ(timer.nextFrame, slotNow());
    clock.afterSleep = nullptr;
    EXPECT_FALSE(end());
}

TEST_F(FrameTimerTest, NoPacingForZeroOrNegativeRates) {
    for (int fps : {0, -1, -60}) {
        SCOPED_TRACE(fps);
        presents = 0;
        const std::int64_t before = clock.now;
        EXPECT_FALSE(end(fps));
        EXPECT_EQ(presents, 1);
        EXPECT_EQ(clock.now, before);
        EXPECT_FALSE(timer.frameSkipped);
    }
}

TEST_F(FrameTimerTest, ChangeOfRateRestartsAtTheNextSlot) {
    settle();
    clock.now += 1234;
    end(30, 60);
    const std::int64_t period30 = 1000000 / 30;
    EXPECT_EQ(timer.lastFps, 30);
    EXPECT_EQ(clock.now % period30, 0);
    EXPECT_EQ(clock.now / period30, timer.nextFrame);
}

TEST_F(FrameTimerTest, WaitForNextSlotOptionWaitsOneMoreSlot) {
    settle();
    // A frame whose work lasts just over one slot ends on time, in its slot.
    const std::int32_t slot = slotNow();
    clock.now += P + 100;
    EXPECT_FALSE(end(60, 60, tessil::kWaitForNextSlot));
    EXPECT_EQ(clock.now, (slot + 2) * P);
    // The wait used up the next frame's slot, so a short frame is on time
    // now, and without the bit it does not wait.
    clock.now += 100;
    const std::int64_t before = clock.now;
    EXPECT_FALSE(end(60, 60, 0));
    EXPECT_EQ(clock.now, before);
}

TEST_F(FrameTimerTest, WaitSleepsUpToTheMarginThenYieldsToTheSlotStart) {
    clock.margin = 1000;
    clock.oversleep = 300;  // the system wakes late, but within the margin
    clock.yieldStep = 7;
    EXPECT_FALSE(end());
    EXPECT_GE(clock.now, P);
    EXPECT_LT(clock.now, P + clock.yieldStep);
    EXPECT_EQ(clock.sleeps, 1);
    EXPECT_EQ(clock.slept, P - clock.margin);
    EXPECT_GT(clock.yields, 0);
}

TEST(FrameTimerClock, ElapsedMicrosDoesNotOverflowOnLongRuns) {
    struct Case {
        std::int64_t frequency;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {1000000000, INT64_C(1) << 62},  // ~146 years in nanoseconds
        {3579545, INT64_C(3579545) * 86400 * 365 * 20 + 3579544},
        {1000000, 16666},
        {3, 2},  // rounds towards zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        FakeClock clock;
        clock.frequency = c.frequency;
        FrameTimer timer;
        timer.start(clock);
        clock.now = c.ticks;
        const __int128 expected = static_cast<__int128>(c.ticks) * 1000000 / c.frequency;
        EXPECT_EQ(timer.elapsedMicros(), static_cast<std::int64_t>(expected));
    }
}

}  // namespace
