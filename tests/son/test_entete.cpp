// The first check on a file's bytes: an MP3 begins with an MPEG audio frame
// header, possibly after an ID3v2 tag. Anything else is refused before the
// decoder, which would otherwise hunt for frame-like bytes in it.
#include <gtest/gtest.h>

#include <vector>

#include "sound/mp3_source.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A valid MPEG-1 layer III header: 128 kb/s, 44,100 Hz.
const Bytes kFrame = {0xff, 0xfb, 0x90, 0x64};

Bytes id3(unsigned size, const Bytes& after) {
  Bytes b = {'I', 'D', '3', 4, 0, 0,
             (unsigned char)((size >> 21) & 0x7f), (unsigned char)((size >> 14) & 0x7f),
             (unsigned char)((size >> 7) & 0x7f), (unsigned char)(size & 0x7f)};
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
