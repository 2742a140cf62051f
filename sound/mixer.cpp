// Mixing one chunk: every voice adds its frames to the 32-bit sums, which then
// go through the limiter, so that loud sounds together are held under full
// scale instead of wrapping or clipping.
// At the player's volumes other than full, music and effects are summed apart
// and each goes through its gain, frame by frame along the ramps.
#include "sound/mixer.h"

#include <algorithm>

#include "sound/sample.h"
#include "sound/stream.h"

namespace fsound {
Mixer::Mixer(int channels)
    : voices_(std::size_t(channels)),
      finished_(new std::atomic<std::uint32_t>[std::size_t(channels)]),
      // The volumes the player had before the sound started need no ramp.
      musicRamp_(musicGain()),
      effectsRamp_(effectsGain()) {
    for (int c = 0; c < channels; ++c) finished_[std::size_t(c)].store(0, std::memory_order_relaxed);
}

void Mixer::silence(Voice& voice) {
    if (voice.kind == Voice::Kind::Stream) dropStreamBlocks(*voice.stream, voice.play);
    voice = Voice{};
}

void Mixer::finish(int channel) {
    Voice& voice = voices_[std::size_t(channel)];
    finished_[std::size_t(channel)].store(voice.serial, std::memory_order_release);
    voice = Voice{};
}

void Mixer::apply(const Command& command) {
    if (command.channel < 0 || command.channel >= channels()) return;
    Voice& voice = voices_[std::size_t(command.channel)];
    switch (command.kind) {
    case Command::Kind::Stop:
        if (voice.kind != Voice::Kind::Off && voice.serial == command.serial) silence(voice);
        return;
    case Command::Kind::StartSample:
        silence(voice);
        voice = Voice{Voice::Kind::Sample, command.serial, command.sample, 0, nullptr, 0};
        startedInChunk_ = command.serial;
        return;
    case Command::Kind::StartStream:
        silence(voice);
        // Blocks an earlier play left in the ring are skipped as they are read.
        voice = Voice{Voice::Kind::Stream, command.serial, nullptr, 0, command.stream, command.play};
        return;
    }
}

void Mixer::applyGains(std::int16_t* out, int frames) {
    for (int f = 0; f < frames; ++f) {
        const std::int64_t music = musicRamp_.next(), effects = effectsRamp_.next();
        std::int64_t value[2];
        for (int side = 0; side < 2; ++side) {
            const int i = 2 * f + side;
            // Rounded to nearest; an arithmetic shift of a negative sum rounds down.
            value[side] = (sums_[i] * effects + musicSums_[i] * music + (kUnityGain / 2)) >> 16;
        }
        limiter_.frame(value[0], value[1], out + 2 * f);
    }
}

void Mixer::mixChunk(std::int16_t* out, int frames) {
    musicRamp_.aim(musicGain());
    effectsRamp_.aim(effectsGain());
    const bool unity = musicRamp_.steady() && effectsRamp_.steady() && musicRamp_.current() == kUnityGain &&
                       effectsRamp_.current() == kUnityGain;
    std::int32_t* musicSums = unity ? sums_ : musicSums_;
    std::fill(sums_, sums_ + 2 * frames, 0);
    if (!unity) std::fill(musicSums_, musicSums_ + 2 * frames, 0);
    for (int c = 0; c < channels(); ++c) {
        Voice& voice = voices_[std::size_t(c)];
        if (voice.kind == Voice::Kind::Sample) {
            const std::uint32_t left = voice.sample->frames - voice.position;
            const int n = int(std::min<std::uint32_t>(left, std::uint32_t(frames)));
            const std::int16_t* pcm = voice.sample->pcm.data() + 2 * voice.position;
            addFrames(sums_, pcm, 2 * n);
            voice.position += std::uint32_t(n);
            if (voice.position == voice.sample->frames) finish(c);
        } else if (voice.kind == Voice::Kind::Stream) {
            if (!mixStream(*voice.stream, voice.play, musicSums, frames)) finish(c);
        }
    }
    if (!unity) return applyGains(out, frames);
    for (int f = 0; f < frames; ++f) limiter_.frame(sums_[2 * f], sums_[2 * f + 1], out + 2 * f);
}

void Mixer::applyCommands() {
    Command command;
    while (commands_.pop(command)) apply(command);
}

void Mixer::render(std::int16_t* out, int frames, ChunkFeeder* feeder) {
    while (frames > 0) {
        const int n = std::min(frames, kMixChunkFrames);
        startedInChunk_ = 0;
        applyCommands();
        if (feeder) feeder->feed();
        mixChunk(out, n);
        if (startedInChunk_ != 0) {
            lastStartMixedTicks_.store(std::chrono::steady_clock::now().time_since_epoch().count(),
                                       std::memory_order_relaxed);
            lastStarted_.store(startedInChunk_, std::memory_order_release);
        }
        out += 2 * n;
        frames -= n;
    }
}

}  // namespace fsound
