// Decoding and resampling a sample in one pass at load time.
#include "sound/sample.h"

#include "sound/mp3_source.h"
#include "sound/resampler.h"

namespace fsound {
namespace {
constexpr std::size_t kDecodeFrames = 4096;
}

std::unique_ptr<FSOUND_SAMPLE> decodeSample(const std::vector<unsigned char>& bytes, int mixRate) {
    Mp3Source source;
    if (!source.open(&bytes)) return nullptr;
    Resampler resampler;
    resampler.reset(source.rate(), mixRate);
    auto sample = std::make_unique<FSOUND_SAMPLE>();
    std::vector<std::int16_t> decoded(2 * kDecodeFrames);
    std::vector<std::int16_t> converted;
    auto append = [&](std::size_t frames) {
        sample->pcm.insert(sample->pcm.end(), converted.begin(), converted.begin() + 2 * frames);
    };
    for (;;) {
        const std::size_t n = source.read(decoded.data(), kDecodeFrames);
        if (n == 0) break;
        // Two frames are added for what the resampler carries over from the previous piece. From
        // 22,050 to 44,100 Hz, 4096 frames need 8192 + 2, so 16,388 values.
        converted.resize(2 * (resampler.outputFramesFor(n) + 2));
        std::size_t offset = 0;
        // If the output fills first, process() leaves input over, and the next round resumes at
        // `offset`.
        while (offset < n) {
            std::size_t used = 0;
            const std::size_t made = resampler.process(decoded.data() + 2 * offset, n - offset, converted.data(),
                                                       converted.size() / 2, used);
            append(made);
            offset += used;
        }
    }
    // read() returns 0 for an error as well as for the end, so only this check keeps a partly
    // decoded sample from being returned.
    if (source.failed()) return nullptr;
    // A short last read may have left the buffer smaller than the capacity passed to finish().
    converted.resize(2 * kDecodeFrames);
    while (std::size_t made = resampler.finish(converted.data(), kDecodeFrames)) append(made);
    sample->frames = std::uint32_t(sample->pcm.size() / 2);
    if (sample->frames == 0) return nullptr;
    return sample;
}

}  // namespace fsound
