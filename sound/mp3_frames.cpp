// MPEG audio frame headers: 4 bytes, 11 sync bits, then version, layer,
// bitrate index, sample-rate index and padding, which give the frame's length.
#include "sound/mp3_frames.h"

#include <cstdint>
#include <cstring>

namespace fsound {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kId3HeaderBytes = 10;
constexpr unsigned char kId3FooterFlag = 0x10;

enum Version { Mpeg25 = 0, Reserved = 1, Mpeg2 = 2, Mpeg1 = 3 };
enum Layer { Layer3 = 1, Layer2 = 2, Layer1 = 3 };

// Kilobits per second by bitrate index; index 0 is free format, 15 invalid.
constexpr int kBitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 and 2.5 layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 and 2.5 layers II, III
};
constexpr int kRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

std::size_t audioStart(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < kId3HeaderBytes || std::memcmp(bytes.data(), "ID3", 3) != 0) return 0;
    // The tag size is stored in four 7-bit bytes.
    std::size_t size = 0;
    for (std::size_t i = 6; i < kId3HeaderBytes; ++i) size = (size << 7) | (bytes[i] & 0x7f);
    return kId3HeaderBytes + size + ((bytes[5] & kId3FooterFlag) ? kId3HeaderBytes : 0);
}

bool validHeader(const unsigned char* h) {
    const bool sync = h[0] == 0xff && (h[1] & 0xe0) == 0xe0;
    const int version = (h[1] >> 3) & 3;
    const int layer = (h[1] >> 1) & 3;
    const int bitrate = h[2] >> 4;
    const int rate = (h[2] >> 2) & 3;
    return sync && version != Reserved && layer != 0 && bitrate != 15 && rate != 3;
}

// The frame's length in bytes, 0 for free format (no length in the header).
std::size_t frameLength(const unsigned char* h) {
    const int version = (h[1] >> 3) & 3;
    const int layer = (h[1] >> 1) & 3;
    const int padding = (h[2] >> 1) & 1;
    const bool mpeg1 = version == Mpeg1;
    const int table = mpeg1 ? 3 - layer : (layer == Layer1 ? 3 : 4);
    const long bitsPerSecond = 1000L * kBitrates[table][h[2] >> 4];
    const long rate = kRates[version][(h[2] >> 2) & 3];
    if (bitsPerSecond == 0) return 0;
    if (layer == Layer1) return std::size_t((12 * bitsPerSecond / rate + padding) * 4);
    const long slots = (layer == Layer3 && !mpeg1) ? 72 : 144;
    return std::size_t(slots * bitsPerSecond / rate + padding);
}

}  // namespace

bool startsLikeMp3(const std::vector<unsigned char>& bytes) {
    const std::size_t start = audioStart(bytes);
    return start + kHeaderBytes <= bytes.size() && validHeader(bytes.data() + start);
}

bool endsInsideAFrame(const std::vector<unsigned char>& bytes) {
    std::size_t pos = audioStart(bytes);
    while (pos + kHeaderBytes <= bytes.size()) {
        const unsigned char* h = bytes.data() + pos;
        if (!validHeader(h)) return false;
        const std::size_t length = frameLength(h);
        if (length == 0) return false;  // free format: its frames cannot be walked
        if (pos + length > bytes.size()) return true;
        pos += length;
    }
    // A few bytes left: the start of a header that was cut, or nothing.
    return pos < bytes.size() && bytes[pos] == 0xff;
}

}  // namespace fsound
