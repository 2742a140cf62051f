// The music stream on any bytes: opened, then decoded and mixed to its end
// (at most a few seconds of it), as the decoder and mixer threads do it.
#include <cstdint>
#include <vector>

#include "sound/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kFrames = 1024;
    constexpr int kMaxBlocks = 64;  // about 1.5 s at 44.1 kHz: past the end of a looping effect
    std::vector<unsigned char> octets(data, data + size);
    const bool boucle = size > 0 && (data[0] & 1) != 0;
    auto flux = fsound::openStream(std::move(octets), boucle, 44100);
    if (!flux) return 0;
    flux->session.store(3u);  // play 1, playing
    std::vector<std::int32_t> mix(2 * kFrames);
    for (int i = 0; i < kMaxBlocks; ++i) {
        fsound::decodeStream(*flux);
        if (!fsound::mixStream(*flux, 1, mix.data(), kFrames)) break;
    }
    return 0;
}
