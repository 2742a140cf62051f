// The library's state between initialisation and shutdown: the mixer, the
// loaded samples and streams, the decoder, the output, and the game thread's
// record of what plays on each channel. The FSOUND calls forward here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/device.h"
#include "sound/mixer.h"
#include "sound/stream_decoder.h"

struct FSOUND_SAMPLE;
struct FSOUND_STREAM;

namespace fsound {

class SoundSystem {
public:
    SoundSystem(int rate, int channels);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Starts the device and the decoder thread; false when there is no
    // device, with the audio system's reason in `failure`.
    bool startOutput(std::string& failure);

    FSOUND_SAMPLE* loadSample(const char* path, int offset, int length);
    FSOUND_STREAM* openStream(const char* path, unsigned int mode, int offset, int length);
    int playSound(int channel, FSOUND_SAMPLE* sample);
    int playStream(int channel, FSOUND_STREAM* stream);
    void setLoopCount(FSOUND_STREAM* stream, int count);
    void stopStream(FSOUND_STREAM* stream);

    void mixOffline(std::int16_t* out, int frames);

    Mixer& mixer() { return mixer_; }
    int rate() const { return rate_; }

private:
    struct Slot {
        std::uint32_t serial = 0;  // 0: never used, or given up by the game
        std::uint64_t started = 0;
        FSOUND_STREAM* stream = nullptr;
    };

    bool busy(int channel) const;
    bool playing(const FSOUND_STREAM& stream) const;
    int chooseChannel(int requested) const;
    // Gives `channel` a new serial, stopping a stream that played there; returns
    // the start command to fill in.
    Command claim(Command::Kind kind, int channel);
    // Posts to the mixer; when its queue stays full the channel is given up.
    bool send(const Command& command);
    void endStreamPlay(FSOUND_STREAM& stream);

    int rate_;
    Mixer mixer_;
    std::vector<Slot> slots_;
    std::uint64_t starts_ = 0;
    std::uint32_t serials_ = 0;
    std::vector<std::unique_ptr<FSOUND_SAMPLE>> samples_;
    std::vector<std::unique_ptr<FSOUND_STREAM>> streams_;
    StreamDecoder decoder_;
    Device device_;
    bool output_ = false;
};

// The system the FSOUND calls use, or null before initialisation.
SoundSystem* currentSystem();

}  // namespace fsound
