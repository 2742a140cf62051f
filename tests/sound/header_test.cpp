// The checks on a file's bytes before decoding: an MP3 begins with an MPEG
// audio frame header, possibly after an ID3v2 tag (anything else is refused
// before the decoder, which would otherwise hunt for frame-like bytes in it),
// and its last frame is whole.
#include <gtest/gtest.h>

#include <vector>

#include "sound/mp3_frames.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A valid MPEG-1 layer III header: 128 kb/s, 44,100 Hz.
const Bytes kFrame = {0xff, 0xfb, 0x90, 0x64};

Bytes id3(unsigned size, const Bytes& after) {
    Bytes b = {'I',
               'D',
               '3',
               4,
               0,
               0,
               (unsigned char)((size >> 21) & 0x7f),
               (unsigned char)((size >> 14) & 0x7f),
               (unsigned char)((size >> 7) & 0x7f),
               (unsigned char)(size & 0x7f)};
    b.resize(b.size() + size, 0);
    b.insert(b.end(), after.begin(), after.end());
    return b;
}

struct Case {
    const char* what;
    Bytes bytes;
    bool mp3;
};

TEST(Mp3Header, OnlyAFrameHeaderAtTheStartPasses) {
    Bytes cutTag = id3(300, kFrame);
    cutTag.resize(cutTag.size() - 5);
    const Case cases[] = {
        {"frame header", kFrame, true},
        {"after an ID3v2 tag (sizes in 7-bit bytes)", id3(300, kFrame), true},
        {"tag claiming more bytes than there are", cutTag, false},
        {"junk before the frame", {0x00, 0xff, 0xfb, 0x90, 0x64}, false},
        {"WAV", {'R', 'I', 'F', 'F', 0x24, 0, 0, 0}, false},
        {"reserved MPEG version", {0xff, 0xeb, 0x90, 0x64}, false},
        {"reserved layer", {0xff, 0xf9, 0x90, 0x64}, false},
        {"bad bitrate", {0xff, 0xfb, 0xf0, 0x64}, false},
        {"reserved sample rate", {0xff, 0xfb, 0x9c, 0x64}, false},
        {"too short", {0xff, 0xfb}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(fsound::startsLikeMp3(c.bytes), c.mp3) << c.what;
}

}  // namespace

namespace {

// Frames of header + zeros: MPEG-1 layer III at 128 kb/s and 44,100 Hz is
// 417 bytes, 418 with the padding bit.
Bytes frames(const Bytes& header, std::size_t length, int count) {
    Bytes b;
    for (int i = 0; i < count; ++i) {
        Bytes f(length, 0);
        std::copy(header.begin(), header.end(), f.begin());
        b.insert(b.end(), f.begin(), f.end());
    }
    return b;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Mp3Header, AFrameCutOffAtTheEndIsFound) {
    const Bytes padded = {0xff, 0xfb, 0x92, 0x64};
    const Bytes mpeg2 = {0xff, 0xf3, 0x80, 0xc4};   // 64 kb/s at 22,050 Hz: 208 bytes
    const Bytes layer2 = {0xff, 0xfd, 0x80, 0x64};  // 128 kb/s at 44,100 Hz: 417 bytes
    const Bytes layer1 = {0xff, 0xff, 0x40, 0x64};  // 128 kb/s at 44,100 Hz: 32-bit slots, 136 bytes
    const Bytes whole = frames(kFrame, 417, 3);
    Bytes cut = whole;
    cut.pop_back();
    Bytes idv1 = Bytes{'T', 'A', 'G'};
    idv1.resize(128, 0);
    Bytes mpeg2Cut = frames(mpeg2, 208, 4);
    mpeg2Cut.resize(800);
    Bytes freeFormat = frames({0xff, 0xfb, 0x00, 0x64}, 300, 2);
    freeFormat.pop_back();
    const Case cases[] = {
        {"whole frames", whole, false},
        {"last frame one byte short", cut, true},
        {"padded frames are a byte longer", frames(padded, 418, 2), false},
        {"a padded frame one byte short", frames(padded, 417, 1), true},
        {"MPEG-2 layer III", frames(mpeg2, 208, 4), false},
        {"MPEG-2 layer III cut", mpeg2Cut, true},
        {"layer II", frames(layer2, 417, 2), false},
        {"layer I", frames(layer1, 136, 2), false},
        {"an ID3v1 tag after the frames", whole + idv1, false},
        {"after an ID3v2 tag", id3(50, whole), false},
        {"a header cut after its first bytes", whole + Bytes{0xff, 0xfb}, true},
        {"free format cannot be walked", freeFormat, false},
    };
    for (const Case& c : cases) EXPECT_EQ(fsound::endsInsideAFrame(c.bytes), c.mp3) << c.what;
}

}  // namespace
