// The software mixer: one voice per channel, fed by commands from the game
// thread, summed in 32 bits and held under full scale by the limiter in 16-bit stereo. It runs wherever
// the output asks for sound: the device's audio thread, or the caller of the
// offline mix. It neither allocates nor locks while it mixes.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/command_queue.h"
#include "sound/limiter.h"
#include "sound/volume.h"

namespace fsound {

constexpr int kMixChunkFrames = 1024;

// The inner loop of all mixing, kept free of aliasing so that it vectorises.
inline void addFrames(std::int32_t* __restrict sums, const std::int16_t* __restrict pcm, int values) {
    for (int i = 0; i < values; ++i) sums[i] += pcm[i];
}

// Called between taking the commands and mixing each chunk, so that offline
// mixing can decode streams on its own thread first.
class ChunkFeeder {
public:
    virtual void feed() = 0;

protected:
    ~ChunkFeeder() = default;
};

class Mixer {
public:
    explicit Mixer(int channels);

    int channels() const { return int(voices_.size()); }

    // Game thread.
    bool post(const Command& command) { return commands_.push(command); }
    // The serial of the last use of `channel` that ended by itself.
    std::uint32_t finishedSerial(int channel) const {
        return finished_[std::size_t(channel)].load(std::memory_order_acquire);
    }

    // Mixing side: the next `frames` stereo frames into `out`.
    void render(std::int16_t* out, int frames, ChunkFeeder* feeder);
    // Mixing side: takes every waiting command now. Offline, where the caller is
    // the mixing side, this empties a queue that no mixing empties.
    void applyCommands();

    // For measuring latency: the serial of the last sample started, and when the
    // chunk holding its first frame was mixed.
    std::uint32_t lastStartedSerial() const { return lastStarted_.load(std::memory_order_acquire); }
    std::chrono::steady_clock::time_point lastStartMixed() const {
        return std::chrono::steady_clock::time_point(
            std::chrono::steady_clock::duration(lastStartMixedTicks_.load(std::memory_order_relaxed)));
    }

private:
    struct Voice {
        enum class Kind : std::uint8_t { Off, Sample, Stream } kind = Kind::Off;
        std::uint32_t serial = 0;
        const FSOUND_SAMPLE* sample = nullptr;
        std::uint32_t position = 0;
        FSOUND_STREAM* stream = nullptr;
        std::uint32_t play = 0;
    };

    void apply(const Command& command);
    void silence(Voice& voice);
    void finish(int channel);
    void mixChunk(std::int16_t* out, int frames);
    // The sums through the music's and the effects' gains, then the limiter.
    void applyGains(std::int16_t* out, int frames);

    std::vector<Voice> voices_;
    std::unique_ptr<std::atomic<std::uint32_t>[]> finished_;
    CommandQueue commands_;
    // Effects add into sums_; music into musicSums_ unless both gains are 1
    // and still, when everything adds into sums_ as it always did.
    std::int32_t sums_[2 * kMixChunkFrames];
    std::int32_t musicSums_[2 * kMixChunkFrames];
    GainRamp musicRamp_;
    GainRamp effectsRamp_;
    PeakLimiter limiter_;
    std::uint32_t startedInChunk_ = 0;
    std::atomic<std::uint32_t> lastStarted_{0};
    std::atomic<std::chrono::steady_clock::rep> lastStartMixedTicks_{0};
};

}  // namespace fsound
