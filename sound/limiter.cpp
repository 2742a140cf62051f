// The limiter's slow side: the gain that follows an overload and the soft
// curve above the knee. Its times are counted in frames at the mixer's
// 44,100 Hz.
#include "sound/limiter.h"

#include <algorithm>
#include <cmath>

namespace fsound {
namespace {

// Share of the way to a lower gain taken each frame: a time constant of five
// frames, quick enough that the soft curve only meets an overload's start,
// slow enough that the gain never steps.
constexpr double kAttack = 0.2;
// Share of the way back to 1 each frame: a time constant of 150 ms.
constexpr double kRelease = 0.000151;
// Close enough to 1 to be 1 again (a step 60 dB down), so that the output is
// exact once more.
constexpr double kUnityGap = 1e-3;

constexpr double kKnee = kLimiterKnee;
constexpr double kRoom = kLimiterCeiling - kLimiterKnee;

// Above the knee, a curve that leaves it with a slope of 1 and tends to the
// ceiling without reaching it.
std::int16_t curve(double x) {
    const double a = std::fabs(x);
    if (a <= kKnee) return std::int16_t(std::lround(x));
    const double y = kKnee + kRoom * std::tanh((a - kKnee) / kRoom);
    const long v = std::min(std::lround(y), long(kLimiterCeiling));
    return std::int16_t(x < 0 ? -v : v);
}

}  // namespace

void PeakLimiter::limit(std::int64_t left, std::int64_t right, std::int16_t* out) {
    const double peak = double(std::max(std::llabs(left), std::llabs(right)));
    const double wanted = peak > kKnee ? kKnee / peak : 1.0;
    if (wanted < gain_) {
        gain_ += (wanted - gain_) * kAttack;
    } else {
        gain_ += (1.0 - gain_) * kRelease;
        if (1.0 - gain_ < kUnityGap) gain_ = 1.0;
    }
    out[0] = curve(double(left) * gain_);
    out[1] = curve(double(right) * gain_);
}

}  // namespace fsound
