// A music stream: the MP3 file's bytes, read at open, and everything needed to
// decode it while it plays. Three threads meet here, each on its own fields:
// the game thread starts and stops plays, the decoder fills the ring of
// decoded blocks, the mixer empties it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/fsound.h"
#include "sound/mp3_source.h"
#include "sound/pcm_ring.h"
#include "sound/resampler.h"

struct FSOUND_STREAM {
    // Fixed at open.
    std::vector<unsigned char> bytes;
    bool loops = false;
    int mixRate = 0;

    // Written by the game thread, read by the decoder. `session` is the play
    // number shifted left by one, with the low bit set while it should play.
    std::atomic<std::uint32_t> session{0};
    std::atomic<int> loopCount{0};
    std::atomic<std::uint32_t> loopVersion{0};

    // Game thread only.
    std::uint32_t plays = 0;
    int channel = -1;
    std::uint32_t serial = 0;

    // Decoder only.
    fsound::Mp3Source source;
    fsound::Resampler resampler;
    std::uint32_t decodedSession = 0;
    std::uint32_t seenLoopVersion = 0;
    int loopsLeft = 0;
    bool finishing = false;  // the file has ended for good; the resampler's tail is owed
    bool ended = false;      // the last block has been written
    std::size_t passFrames = 0;
    std::vector<std::int16_t> decoded;
    std::size_t decodedPos = 0;
    std::size_t decodedLen = 0;

    // Mixer only: frames already taken from the block at the ring's front.
    int readOffset = 0;

    fsound::PcmRing ring;
};

namespace fsound {

// Takes ownership of `bytes`; null when they are no whole MP3.
std::unique_ptr<FSOUND_STREAM> openStream(std::vector<unsigned char> bytes, bool loops, int mixRate);

// Decoder side: decodes into the ring while it has room and the stream should
// play. Returns true when it wrote a block.
bool decodeStream(FSOUND_STREAM& stream);

// Mixer side. Adds the next `frames` frames of play `play` into `mix` (stereo
// 32-bit sums). Blocks of earlier plays are dropped; a late decoder leaves
// silence. Returns false once the stream has ended.
bool mixStream(FSOUND_STREAM& stream, std::uint32_t play, std::int32_t* mix, int frames);

// Mixer side: drops every decoded block of play `play` and earlier.
void dropStreamBlocks(FSOUND_STREAM& stream, std::uint32_t play);

}  // namespace fsound
