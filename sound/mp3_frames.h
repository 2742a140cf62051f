// What can be told of an MP3 file from its frame headers alone, before any
// decoding: whether it begins like one, and whether its last frame was cut
// off. A file that states its own length in a tag is checked against it by
// the decoder as well; this also catches files without such a tag.
#pragma once

#include <cstddef>
#include <vector>

namespace fsound {

// True when `bytes` begin with an MPEG audio frame header, at the start or
// right after an ID3v2 tag.
bool startsLikeMp3(const std::vector<unsigned char>& bytes);

// True when walking the frames from the first one reaches a frame that runs
// past the end of `bytes`. Data after the last whole frame that is no frame
// header (an ID3v1 or APE tag) is no cut.
bool endsInsideAFrame(const std::vector<unsigned char>& bytes);

}  // namespace fsound
