// The sample loader on any bytes: a whole, error-free MP3 decodes, anything
// else gives no sample (a sound that stays silent).
#include <cstdint>
#include <vector>

#include "sound/sample.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> octets(data, data + size);
    auto echantillon = fsound::decodeSample(octets, 44100);
    if (echantillon && echantillon->pcm.size() != 2u * echantillon->frames) __builtin_trap();
    return 0;
}
