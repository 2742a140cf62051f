// A clock the tests move by hand: one tick per microsecond, sleeps and yields
// advance it, and a hook may run after each sleep (to end a pause).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/platform.h"

namespace tessil_test {

class FakeClock : public tessil::Clock {
public:
    std::int64_t now = 0;
    std::int64_t frequency = 1000000;
    std::int64_t margin = 0;
    std::int64_t oversleep = 0;  // added to every sleep
    std::int64_t yieldStep = 1;  // time one yield takes
    int sleeps = 0;
    int yields = 0;
    std::int64_t slept = 0;  // total asked for
    std::function<void()> afterSleep;

    std::int64_t ticks() override { return now; }
    std::int64_t ticksPerSecond() override { return frequency; }
    void sleepMicros(std::int64_t micros) override {
        ++sleeps;
        slept += micros;
        now += (micros * frequency / 1000000) + oversleep;
        if (afterSleep) afterSleep();
    }
    void yield() override {
        ++yields;
        now += yieldStep;
    }
    std::int64_t sleepMarginMicros() override { return margin; }
};

}  // namespace tessil_test
