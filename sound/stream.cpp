// Decoding a stream block by block, looping by going back to the first frame
// without flushing the resampler, so the seam is as smooth as the music; and
// reading the blocks back in the mixer.
#include "sound/stream.h"

#include <algorithm>

#include "sound/mixer.h"

namespace fsound {
namespace {

constexpr std::size_t kDecodeFrames = 1152;  // one MPEG-1 layer III frame

// Play numbers wrap around; compare them as a distance.
bool earlier(std::uint32_t a, std::uint32_t b) { return std::int32_t(a - b) < 0; }

void startSession(FSOUND_STREAM& s, std::uint32_t session) {
    s.decodedSession = session;
    s.source.rewind();
    s.resampler.reset(s.source.rate(), s.mixRate);
    s.seenLoopVersion = s.loopVersion.load(std::memory_order_acquire);
    s.loopsLeft = s.loopCount.load(std::memory_order_relaxed);
    s.finishing = false;
    s.ended = false;
    s.passFrames = 0;
    s.decodedPos = s.decodedLen = 0;
}

// At the end of the file: go round again, or let the stream end.
void reachEnd(FSOUND_STREAM& s) {
    const bool again = !s.source.failed() && s.passFrames > 0 && s.loopsLeft != 0;
    if (again && s.source.rewind()) {
        if (s.loopsLeft > 0) --s.loopsLeft;
        s.passFrames = 0;
        return;
    }
    s.finishing = true;
}

// Fills `block` from the decoder; marks the last block of the stream.
void fillBlock(FSOUND_STREAM& s, PcmBlock& block) {
    block.frames = 0;
    block.last = false;
    while (block.frames < kBlockFrames) {
        std::int16_t* out = block.pcm + 2 * block.frames;
        const std::size_t room = std::size_t(kBlockFrames - block.frames);
        if (s.finishing) {
            const std::size_t made = s.resampler.finish(out, room);
            if (made == 0) {
                block.last = true;
                s.ended = true;
                return;
            }
            block.frames += int(made);
            continue;
        }
        if (s.decodedPos == s.decodedLen) {
            s.decodedPos = 0;
            s.decodedLen = s.source.read(s.decoded.data(), kDecodeFrames);
            s.passFrames += s.decodedLen;
            if (s.decodedLen == 0) {
                reachEnd(s);
                continue;
            }
        }
        std::size_t used = 0;
        const std::size_t made =
            s.resampler.process(s.decoded.data() + 2 * s.decodedPos, s.decodedLen - s.decodedPos, out, room, used);
        s.decodedPos += used;
        block.frames += int(made);
    }
}

}  // namespace

std::unique_ptr<FSOUND_STREAM> openStream(std::vector<unsigned char> bytes, bool loops, int mixRate) {
    auto stream = std::make_unique<FSOUND_STREAM>();
    stream->bytes = std::move(bytes);
    if (!stream->source.open(&stream->bytes)) return nullptr;
    stream->loops = loops;
    stream->mixRate = mixRate;
    stream->loopCount.store(loops ? -1 : 0, std::memory_order_relaxed);
    stream->decoded.resize(2 * kDecodeFrames);
    return stream;
}

bool decodeStream(FSOUND_STREAM& s) {
    bool wrote = false;
    for (;;) {
        const std::uint32_t session = s.session.load(std::memory_order_acquire);
        if (session != s.decodedSession) startSession(s, session);
        if (!(session & 1u) || s.ended) return wrote;
        const std::uint32_t version = s.loopVersion.load(std::memory_order_acquire);
        if (version != s.seenLoopVersion) {
            s.seenLoopVersion = version;
            s.loopsLeft = s.loopCount.load(std::memory_order_relaxed);
        }
        PcmBlock* block = s.ring.writable();
        if (!block) return wrote;
        block->play = session >> 1;
        fillBlock(s, *block);
        s.ring.publish();
        wrote = true;
    }
}

bool mixStream(FSOUND_STREAM& s, std::uint32_t play, std::int32_t* mix, int frames) {
    int done = 0;
    while (done < frames) {
        PcmBlock* block = s.ring.readable();
        if (!block) return true;  // the decoder is behind: silence, not an end
        if (earlier(block->play, play)) {
            s.ring.release();
            s.readOffset = 0;
            continue;
        }
        if (block->play != play) return true;  // already decoded for a newer play
        const int n = std::min(frames - done, block->frames - s.readOffset);
        const std::int16_t* pcm = block->pcm + 2 * s.readOffset;
        addFrames(mix + 2 * done, pcm, 2 * n);
        done += n;
        s.readOffset += n;
        if (s.readOffset == block->frames) {
            const bool last = block->last;
            s.ring.release();
            s.readOffset = 0;
            if (last) return false;
        }
    }
    return true;
}

void dropStreamBlocks(FSOUND_STREAM& s, std::uint32_t play) {
    while (PcmBlock* block = s.ring.readable()) {
        if (earlier(play, block->play)) return;
        s.ring.release();
        s.readOffset = 0;
    }
}

}  // namespace fsound
