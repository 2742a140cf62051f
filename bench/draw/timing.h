// Frame timing for the drawing benchmark: the median of many frames, in
// milliseconds, after a few frames of warm-up.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

constexpr int WARM_UP_FRAMES = 20;
constexpr int TIMED_FRAMES = 200;

inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// `between` runs after each frame, untimed: a window's frames are shown
// (swapped) as in the game, but the figure is the drawing's.
template <typename DrawFrame, typename Between>
double medianMillis(DrawFrame drawFrame, Between between) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        drawFrame();
        between();
    }
    std::vector<double> times;
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        between();
    }
    return median(times);
}

template <typename DrawFrame>
double medianMillis(DrawFrame drawFrame) {
    return medianMillis(drawFrame, [] {});
}

}  // namespace bench
