// Channel choice happens here, on the game thread, so that FSOUND_PlaySound can
// return the channel at once. A channel is busy from the moment the game starts
// something on it until the mixer reports that this use ended by itself, or
// until the game stops or takes it.
#include "sound/sound_system.h"

#include <cstdio>

#include "sound/file_bytes.h"
#include "sound/fsound.h"
#include "sound/sample.h"
#include "sound/stream.h"

namespace fsound {

namespace {

// A sound that cannot be loaded plays as silence; the one word about it is
// this line, which names the file.
std::nullptr_t silent(const char* path, const char* reason) {
    std::fprintf(stderr, "fsound: %s %s; it stays silent\n", path, reason);
    return nullptr;
}

constexpr const char* UNREADABLE = "cannot be read (or the byte range lies outside it)";
constexpr const char* UNDECODABLE = "is not an MP3 file that can be decoded";

}  // namespace

SoundSystem::SoundSystem(int rate, int channels) : rate_(rate), mixer_(channels), slots_(std::size_t(channels)) {}

SoundSystem::~SoundSystem() {
    // The device's callback and the decoder read the samples and streams: stop
    // them before those are freed.
    device_.close();
    decoder_.stopThread();
}

bool SoundSystem::startOutput(std::string& failure) {
    if (!device_.open(rate_, &mixer_, failure)) return false;
    decoder_.startThread();
    output_ = true;
    return true;
}

FSOUND_SAMPLE* SoundSystem::loadSample(const char* path, int offset, int length) {
    std::vector<unsigned char> bytes;
    if (!readFileBytes(path, offset, length, bytes)) return silent(path, UNREADABLE);
    std::unique_ptr<FSOUND_SAMPLE> sample = decodeSample(bytes, rate_);
    if (!sample) return silent(path, UNDECODABLE);
    samples_.push_back(std::move(sample));
    return samples_.back().get();
}

FSOUND_STREAM* SoundSystem::openStream(const char* path, unsigned int mode, int offset, int length) {
    std::vector<unsigned char> bytes;
    if (!readFileBytes(path, offset, length, bytes)) return silent(path, UNREADABLE);
    std::unique_ptr<FSOUND_STREAM> stream =
        fsound::openStream(std::move(bytes), (mode & FSOUND_LOOP_NORMAL) != 0, rate_);
    if (!stream) return silent(path, UNDECODABLE);
    streams_.push_back(std::move(stream));
    decoder_.add(streams_.back().get());
    return streams_.back().get();
}

bool SoundSystem::busy(int channel) const {
    const Slot& slot = slots_[std::size_t(channel)];
    return slot.serial != 0 && mixer_.finishedSerial(channel) != slot.serial;
}

bool SoundSystem::playing(const FSOUND_STREAM& stream) const {
    return stream.channel >= 0 && slots_[std::size_t(stream.channel)].serial == stream.serial && busy(stream.channel);
}

int SoundSystem::chooseChannel(int requested) const {
    const int count = int(slots_.size());
    if (requested != FSOUND_FREE) return requested >= 0 && requested < count ? requested : -1;
    for (int c = 0; c < count; ++c) {
        if (!busy(c)) return c;
    }
    // All busy: the sample that started longest ago gives way; music never does.
    int oldest = -1;
    for (int c = 0; c < count; ++c) {
        const Slot& slot = slots_[std::size_t(c)];
        if (slot.stream == nullptr && (oldest < 0 || slot.started < slots_[std::size_t(oldest)].started)) oldest = c;
    }
    return oldest;
}

void SoundSystem::endStreamPlay(FSOUND_STREAM& stream) {
    stream.session.store(stream.plays << 1, std::memory_order_release);
    stream.channel = -1;
}

Command SoundSystem::claim(Command::Kind kind, int channel) {
    Slot& slot = slots_[std::size_t(channel)];
    if (slot.stream && playing(*slot.stream)) endStreamPlay(*slot.stream);
    if (++serials_ == 0) ++serials_;
    slot = Slot{serials_, ++starts_, nullptr};
    Command command;
    command.kind = kind;
    command.channel = channel;
    command.serial = serials_;
    return command;
}

bool SoundSystem::send(const Command& command) {
    if (mixer_.post(command)) return true;
    // Offline, a caller that never mixes (the simulator records the calls only)
    // would fill the queue: this thread is the mixing side, so take the
    // commands here.
    if (!output_) {
        mixer_.applyCommands();
        if (mixer_.post(command)) return true;
    }
    slots_[std::size_t(command.channel)] = Slot{};
    return false;
}

int SoundSystem::playSound(int channel, FSOUND_SAMPLE* sample) {
    const int chosen = chooseChannel(channel);
    if (chosen < 0) return -1;
    Command command = claim(Command::Kind::StartSample, chosen);
    command.sample = sample;
    return send(command) ? chosen : -1;
}

int SoundSystem::playStream(int channel, FSOUND_STREAM* stream) {
    if (playing(*stream)) stopStream(stream);
    const int chosen = chooseChannel(channel);
    if (chosen < 0) return -1;
    Command command = claim(Command::Kind::StartStream, chosen);
    command.stream = stream;
    command.play = ++stream->plays;
    stream->session.store((command.play << 1) | 1u, std::memory_order_release);
    if (!send(command)) {
        endStreamPlay(*stream);
        return -1;
    }
    Slot& slot = slots_[std::size_t(chosen)];
    slot.stream = stream;
    stream->channel = chosen;
    stream->serial = command.serial;
    if (output_) decoder_.wake();
    return chosen;
}

void SoundSystem::setLoopCount(FSOUND_STREAM* stream, int count) {
    stream->loopCount.store(count < 0 ? -1 : count, std::memory_order_relaxed);
    stream->loopVersion.fetch_add(1, std::memory_order_release);
}

void SoundSystem::stopStream(FSOUND_STREAM* stream) {
    if (playing(*stream)) {
        Command command;
        command.kind = Command::Kind::Stop;
        command.channel = stream->channel;
        command.serial = stream->serial;
        mixer_.post(command);
        slots_[std::size_t(stream->channel)] = Slot{};
    }
    endStreamPlay(*stream);
}

void SoundSystem::mixOffline(std::int16_t* out, int frames) { mixer_.render(out, frames, &decoder_); }

}  // namespace fsound
