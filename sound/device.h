// The audio output: an SDL audio device (only SDL's audio subsystem, no
// window) whose callback runs the mixer on SDL's audio thread.
#pragma once

#include <cstdint>
#include <string>

namespace fsound {

class Mixer;

constexpr int kDeviceBufferFrames = 512;  // about 11.6 ms at 44,100 Hz

class Device {
public:
    ~Device() { close(); }

    // False, quietly, when there is no usable device, with the audio
    // system's reason in `failure`.
    bool open(int rate, Mixer* mixer, std::string& failure);
    void close();

private:
    static void callback(void* user, std::uint8_t* stream, int bytes);

    std::uint32_t id_ = 0;
    bool subsystem_ = false;
};

}  // namespace fsound
