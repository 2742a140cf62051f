// The volumes the player set, as the mixer reads them.
#include "sound/volume.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace fsound {

namespace {

std::atomic<std::int32_t> music{kUnityGain};
std::atomic<std::int32_t> effects{kUnityGain};

// Clamping comes first, so a volume outside 0 to 1 still gives a gain within 0 and kUnityGain. The
// product is rounded, not cut: 0.3 gives 19660.8, stored as 19661.
std::int32_t toGain(double volume) { return std::int32_t(std::lround(std::clamp(volume, 0.0, 1.0) * kUnityGain)); }

}  // namespace

void setVolumes(double musicVolume, double effectsVolume) {
    music.store(toGain(musicVolume), std::memory_order_relaxed);
    effects.store(toGain(effectsVolume), std::memory_order_relaxed);
}

std::int32_t musicGain() { return music.load(std::memory_order_relaxed); }
std::int32_t effectsGain() { return effects.load(std::memory_order_relaxed); }

void GainRamp::aim(std::int32_t target) {
    // Aiming again at the same target must not touch the ramp: resetting left_ on each repeated
    // call would keep it from finishing.
    if (target == target_) return;
    start_ = current_;
    target_ = target;
    left_ = kVolumeRampFrames;
}

}  // namespace fsound
