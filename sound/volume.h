// The player's volumes: one for the music (streams), one for the effects
// (samples), each from 0 (silent) to 1 (as decoded). Set from any thread (the
// window's message thread sets them when a volume key is pressed); the mixer
// takes them at each mixed block and ramps to them over kVolumeRampFrames, so
// that a change is never a click. Before any call both are 1, and at 1 the
// output is exactly the sum it always was.
#pragma once

#include <cstdint>

namespace fsound {

// A few milliseconds at the usual rates (5.8 ms at 44,100 Hz).
constexpr int kVolumeRampFrames = 256;
// Gains in 16.16 fixed point: kUnityGain is 1.
constexpr std::int32_t kUnityGain = 1 << 16;

void setVolumes(double music, double effects);

// The gains last set, in 16.16 fixed point.
std::int32_t musicGain();
std::int32_t effectsGain();

// A gain moving towards its target by equal steps over kVolumeRampFrames.
class GainRamp {
public:
    // Starts still at `gain`.
    explicit GainRamp(std::int32_t gain = kUnityGain) : current_(gain), start_(gain), target_(gain) {}
    std::int32_t current() const { return current_; }
    // Takes a new target; the ramp restarts from where the gain is now.
    void aim(std::int32_t target);
    bool steady() const { return left_ == 0; }
    // The gain for the next frame.
    std::int32_t next() {
        if (left_ == 0) return current_;
        --left_;
        current_ =
            left_ == 0 ? target_ : target_ - std::int32_t((std::int64_t(target_ - start_) * left_) / kVolumeRampFrames);
        return current_;
    }

private:
    std::int32_t current_ = kUnityGain;
    std::int32_t start_ = kUnityGain;
    std::int32_t target_ = kUnityGain;
    int left_ = 0;
};

}  // namespace fsound
