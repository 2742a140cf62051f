// The blocks of decoded music between the stream decoder (the one writer) and
// the mixer (the one reader), without locks: each side owns one index. Every
// block carries the play it was decoded for, so that the mixer can drop
// what was decoded for an earlier play, and the end of a stream travels as a
// flag on its last block.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace fsound {

constexpr int kBlockFrames = 1024;
constexpr int kRingBlocks = 16;  // about 0.37 s at 44,100 Hz

struct PcmBlock {
    std::uint32_t play = 0;  // the play this block belongs to
    int frames = 0;
    bool last = false;  // the stream ends after these frames
    std::int16_t pcm[2 * kBlockFrames];
};

class PcmRing {
public:
    // Writer side.
    PcmBlock* writable() {
        const std::uint32_t w = write_.load(std::memory_order_relaxed);
        if (w - read_.load(std::memory_order_acquire) == kRingBlocks) return nullptr;
        return &blocks_[w % kRingBlocks];
    }
    void publish() { write_.store(write_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    // Reader side.
    PcmBlock* readable() {
        const std::uint32_t r = read_.load(std::memory_order_relaxed);
        if (write_.load(std::memory_order_acquire) == r) return nullptr;
        return &blocks_[r % kRingBlocks];
    }
    void release() { read_.store(read_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

private:
    std::array<PcmBlock, kRingBlocks> blocks_;
    std::atomic<std::uint32_t> write_{0};
    std::atomic<std::uint32_t> read_{0};
};

}  // namespace fsound
