// The peak of a signal between its samples, as a true-peak meter finds it:
// the signal interpolated four times over with a windowed sinc.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace son {

// Over frames [first, last) of one side (0 left, 1 right) of interleaved
// stereo.
inline double truePeak(const std::vector<std::int16_t>& stereo, int side, std::size_t first, std::size_t last) {
    constexpr double kPi = 3.14159265358979323846;
    constexpr int kOver = 4, kHalf = 16;
    const std::size_t frames = stereo.size() / 2;
    first = std::max<std::size_t>(first, kHalf);
    last = std::min(last, frames > kHalf ? frames - kHalf : 0);
    double peak = 0;
    for (std::size_t n = first; n < last; ++n)
        for (int k = 0; k < kOver; ++k) {
            const double t = double(n) + double(k) / kOver;
            double v = 0;
            for (long m = long(n) - kHalf + 1; m <= long(n) + kHalf; ++m) {
                const double d = t - double(m);
                const double sinc = d == 0 ? 1 : std::sin(kPi * d) / (kPi * d);
                const double window = 0.5 + 0.5 * std::cos(kPi * d / kHalf);
                v += double(stereo[2 * std::size_t(m) + std::size_t(side)]) * sinc * window;
            }
            peak = std::max(peak, std::fabs(v));
        }
    return peak;
}

inline double dBFS(double v) { return 20 * std::log10(v / 32767.0); }

}  // namespace son
