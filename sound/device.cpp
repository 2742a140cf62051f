// SDL converts to the device's own format if it differs, so the mixer always
// produces 16-bit stereo at the rate the game asked for.
#include "sound/device.h"

#include <cstring>

#include <SDL.h>

#include "engine/system.h"
#include "sound/mixer.h"

namespace fsound {
namespace {
constexpr int kStereo = 2;
constexpr int kFrameBytes = kStereo * int(sizeof(std::int16_t));

// A machine without a sound card makes the ALSA library print its failure to
// find one on standard error, though SDL reports it anyway. SDL has loaded
// the library by now when ALSA is its driver: give it a handler that says
// nothing.
void noAlsaMessages(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "alsa") != 0) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* found = tessil::os::loadedLibraryFunction("libasound.so.2", "snd_lib_error_set_handler");
    if (auto set = reinterpret_cast<SetHandler>(found)) set(&noAlsaMessages);
}

}  // namespace

void Device::callback(void* user, std::uint8_t* stream, int bytes) {
    static_cast<Mixer*>(user)->render(reinterpret_cast<std::int16_t*>(stream), bytes / kFrameBytes, nullptr);
}

bool Device::open(int rate, Mixer* mixer, std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return false;
    }
    subsystem_ = true;
    quietAlsa();
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kStereo;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = &Device::callback;
    wanted.userdata = mixer;
    SDL_AudioSpec obtained{};
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id_ == 0) {
        failure = SDL_GetError();
        close();
        return false;
    }
    SDL_PauseAudioDevice(id_, 0);
    return true;
}

void Device::close() {
    if (id_ != 0) {
        SDL_CloseAudioDevice(id_);
        id_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

}  // namespace fsound
