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

template <typename DrawFrame>
double medianMillis(DrawFrame drawFrame) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i) drawFrame();
    std::vector<double> times;
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return median(times);
}

}  // namespace bench
