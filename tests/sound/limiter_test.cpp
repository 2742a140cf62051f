// The limiter at the end of the mix: exact below its knee, never at full
// scale above it (neither on a sample nor between samples), back to exact
// once an overload has passed, and smooth: it turns a long overload down
// rather than flattening its tops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "sound/limiter.h"
#include "true_peak.h"

namespace {

using fsound::kLimiterCeiling;
using fsound::kLimiterKnee;
using fsound::PeakLimiter;
using son::dBFS;

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

struct Output {
    std::vector<std::int16_t> stereo;
    std::vector<std::int16_t> left;
    double gain = 1.0;
};

// A sine of `amplitude` (any size: the sum of many voices) at `hz`, both
// sides alike, through a fresh limiter.
Output limited(double amplitude, double hz, int frames, PeakLimiter& limiter) {
    Output s;
    for (int f = 0; f < frames; ++f) {
        const auto v = std::int64_t(std::lround(amplitude * std::sin(2 * kPi * hz * f / kRate)));
        std::int16_t out[2];
        limiter.frame(v, v, out);
        EXPECT_EQ(out[0], out[1]);
        s.left.push_back(out[0]);
        s.stereo.insert(s.stereo.end(), out, out + 2);
    }
    s.gain = limiter.gain();
    return s;
}

TEST(Limiter, BelowTheKneeEveryFramePassesExactly) {
    PeakLimiter limiter;
    for (std::int64_t v : {std::int64_t(0), std::int64_t(1), std::int64_t(-1), std::int64_t(12000),
                           std::int64_t(-20000), std::int64_t(kLimiterKnee), -std::int64_t(kLimiterKnee)}) {
        std::int16_t out[2];
        limiter.frame(v, -v, out);
        EXPECT_EQ(out[0], v);
        EXPECT_EQ(out[1], -v);
    }
    EXPECT_EQ(limiter.gain(), 1.0);
}

struct Overload {
    const char* name;
    double amplitude;  // of the summed sine
    double hz;
};

// From just over the knee to 32 voices at full scale; the high tone puts
// peaks between samples.
const Overload kOverloads[] = {
    {"just_over", 26000, 440},        {"full_scale", 32767, 440},
    {"two_voices", 2 * 32767.0, 220}, {"thirty_two_voices", 32 * 32767.0, 110},
    {"loud_high", 3 * 32767.0, 5000},
};

// A case prints as its name in failure messages.
void PrintTo(const Overload& o, std::ostream* os) { *os << o.name; }

class LimiterOverloads : public ::testing::TestWithParam<Overload> {};

TEST_P(LimiterOverloads, NothingReachesFullScaleNotEvenBetweenSamples) {
    PeakLimiter limiter;
    const Output s = limited(GetParam().amplitude, GetParam().hz, kRate / 2, limiter);
    int peak = 0;
    for (std::int16_t v : s.left) peak = std::max(peak, std::abs(int(v)));
    EXPECT_LE(peak, kLimiterCeiling);
    EXPECT_LT(dBFS(son::truePeak(s.stereo, 0, 0, s.left.size())), -1.0);
}

TEST_P(LimiterOverloads, ALongOverloadIsTurnedDownNotFlattened) {
    PeakLimiter limiter;
    const Output s = limited(GetParam().amplitude, GetParam().hz, kRate / 2, limiter);
    // Past its first 10 ms, the overload's tops lie on the knee's side of
    // the soft curve: a clipped sine would sit at the ceiling.
    int atCeiling = 0;
    for (std::size_t i = kRate / 100; i < s.left.size(); ++i)
        atCeiling += std::abs(int(s.left[i])) >= kLimiterCeiling - 200;
    EXPECT_EQ(atCeiling, 0);
    if (GetParam().amplitude > kLimiterKnee * 1.2) {
        EXPECT_LT(s.gain, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Overloads, LimiterOverloads, ::testing::ValuesIn(kOverloads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Limiter, OnceTheOverloadHasPassedTheOutputIsExactAgain) {
    PeakLimiter limiter;
    limited(8 * 32767.0, 220, kRate / 4, limiter);
    EXPECT_LT(limiter.gain(), 0.2);
    // Two seconds of a quiet tone: first turned down, then as it is.
    const Output after = limited(10000, 330, 2 * kRate, limiter);
    EXPECT_EQ(after.gain, 1.0);
    int firstExact = -1;
    for (int f = 0; f < 2 * kRate; ++f) {
        const auto v = std::int16_t(std::lround(10000 * std::sin(2 * kPi * 330 * f / kRate)));
        if (after.left[std::size_t(f)] != v) {
            firstExact = -1;
        } else if (firstExact < 0) {
            firstExact = f;
        }
    }
    ASSERT_GE(firstExact, 0);
    // The way back takes about a second: long enough not to pump, short
    // enough that the next quiet sound is heard as it is.
    EXPECT_GT(firstExact, kRate / 10);
    EXPECT_LT(firstExact, 3 * kRate / 2);
}

}  // namespace
