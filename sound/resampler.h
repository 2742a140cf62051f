// Converts stereo 16-bit frames from a file's sample rate to the mixing rate by
// linear interpolation, in pieces of any size, so that a stream can be
// resampled block by block and across its loop seam without a step. At equal
// rates it passes every frame through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fsound {

class Resampler {
public:
    void reset(int sourceRate, int targetRate);

    // Takes frames from `in` and writes converted frames to `out` until either
    // runs out. Sets `consumed` to the input frames taken; returns frames written.
    std::size_t process(const std::int16_t* in, std::size_t inFrames, std::int16_t* out, std::size_t outCapacity,
                        std::size_t& consumed);

    // After the last input frame: writes the frames still owed up to the end of
    // the input (holding the last frame), at most `outCapacity`; call again until
    // it returns 0. The next input starts a new piece.
    std::size_t finish(std::int16_t* out, std::size_t outCapacity);

    // Output frames for `inFrames` input frames: how long a whole piece becomes.
    std::size_t outputFramesFor(std::size_t inFrames) const;

private:
    static constexpr std::uint64_t kOne = std::uint64_t(1) << 32;

    void emit(std::int16_t* out) const;

    std::uint64_t step_ = kOne;  // input frames per output frame, 32.32 fixed point
    std::uint64_t frac_ = 0;     // position between a_ and b_
    std::int16_t a_[2] = {0, 0};
    std::int16_t b_[2] = {0, 0};
    bool haveA_ = false;
    bool haveB_ = false;
};

}  // namespace fsound
