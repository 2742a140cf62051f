// The last stage of the mix: keeps the summed voices under full scale,
// however many sounds meet. Below the knee (-3 dBFS) and once the gain is
// back at 1 a frame passes exactly as summed, so a single sound or the music
// alone is what its file holds. Above it two things act: a gain that follows
// the loudest side down within a few frames and comes back over a few tenths
// of a second, so that a long overload is turned down instead of
// squashed; and, for the first frames of an overload that the gain has not
// caught yet, a soft curve from the knee up to the ceiling (-1.5 dBFS), so
// that no frame reaches full scale and the waveform keeps its slope (no
// click of a hard clip). The ceiling leaves room for the peaks between
// samples: the true peak stays under -1 dBFS.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace fsound {

// Full scale of the 16-bit output.
constexpr double kFullScale = 32767.0;
// Where the limiter starts to act: -3 dBFS.
constexpr std::int32_t kLimiterKnee = 23197;
// What no frame reaches: -1.5 dBFS.
constexpr std::int32_t kLimiterCeiling = 27571;

class PeakLimiter {
public:
    // One stereo frame of sums (any size) into 16-bit output.
    void frame(std::int64_t left, std::int64_t right, std::int16_t* out) {
        if (gain_ == 1.0 && std::llabs(left) <= kLimiterKnee && std::llabs(right) <= kLimiterKnee) {
            out[0] = std::int16_t(left);
            out[1] = std::int16_t(right);
            return;
        }
        limit(left, right, out);
    }
    double gain() const { return gain_; }

private:
    void limit(std::int64_t left, std::int64_t right, std::int16_t* out);
    double gain_ = 1.0;
};

}  // namespace fsound
