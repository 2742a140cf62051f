// A sample: a short sound decoded whole at load time and converted to the
// mixing rate, so that playing it is only copying frames.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sound/fsound.h"

struct FSOUND_SAMPLE {
    std::vector<std::int16_t> pcm;  // stereo, interleaved, at the mixing rate
    std::uint32_t frames = 0;
};

namespace fsound {

// Decodes `bytes` whole; null when they are no whole, error-free MP3.
std::unique_ptr<FSOUND_SAMPLE> decodeSample(const std::vector<unsigned char>& bytes, int mixRate);

}  // namespace fsound
