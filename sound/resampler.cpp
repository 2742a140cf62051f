// Linear interpolation in 32.32 fixed point: output frame k sits at input
// position k * step; the two input frames around it are a_ and b_.
#include "sound/resampler.h"

namespace fsound {

void Resampler::reset(int sourceRate, int targetRate) {
    // Rounded up, so that the last output position of a whole piece never falls
    // short of the input's end and adds a frame.
    const std::uint64_t target = std::uint64_t(targetRate);
    step_ = ((std::uint64_t(sourceRate) << 32) + target - 1) / target;
    frac_ = 0;
    haveA_ = haveB_ = false;
}

void Resampler::emit(std::int16_t* out) const {
    for (int c = 0; c < 2; ++c) {
        const std::int64_t delta = std::int64_t(b_[c]) - a_[c];
        out[c] = std::int16_t(a_[c] + ((delta * std::int64_t(frac_)) >> 32));
    }
}

std::size_t Resampler::process(const std::int16_t* in, std::size_t inFrames, std::int16_t* out, std::size_t outCapacity,
                               std::size_t& consumed) {
    consumed = 0;
    std::size_t written = 0;
    auto take = [&](std::int16_t* dst) {
        dst[0] = in[2 * consumed];
        dst[1] = in[2 * consumed + 1];
        ++consumed;
    };
    while (written < outCapacity) {
        if (!haveA_) {
            if (consumed == inFrames) break;
            take(a_);
            haveA_ = true;
            frac_ = 0;
        }
        if (!haveB_) {
            if (consumed == inFrames) break;
            take(b_);
            haveB_ = true;
        }
        if (frac_ >= kOne) {
            a_[0] = b_[0];
            a_[1] = b_[1];
            haveB_ = false;
            frac_ -= kOne;
            continue;
        }
        emit(out + 2 * written);
        ++written;
        frac_ += step_;
    }
    return written;
}

std::size_t Resampler::finish(std::int16_t* out, std::size_t outCapacity) {
    std::size_t written = 0;
    if (!haveA_) return 0;
    if (haveB_) {
        // Frames between the last two inputs are still owed, then those up to the
        // end of the last one.
        while (written < outCapacity && frac_ < kOne) {
            emit(out + 2 * written);
            ++written;
            frac_ += step_;
        }
        if (frac_ < kOne) return written;
        a_[0] = b_[0];
        a_[1] = b_[1];
        haveB_ = false;
        frac_ -= kOne;
    }
    b_[0] = a_[0];
    b_[1] = a_[1];
    while (written < outCapacity && frac_ < kOne) {
        emit(out + 2 * written);
        ++written;
        frac_ += step_;
    }
    if (frac_ >= kOne) haveA_ = false;
    return written;
}

std::size_t Resampler::outputFramesFor(std::size_t inFrames) const {
    // Output positions k * step that fall before the end of the input.
    const unsigned __int128 span = (unsigned __int128)inFrames << 32;
    return std::size_t((span + step_ - 1) / step_);
}

}  // namespace fsound
