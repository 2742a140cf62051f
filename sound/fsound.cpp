// The FSOUND calls: argument checks, the one sound system the game uses, and
// the observer. A call on a null handle, or made while there is no system
// (never initialised, or no device), does nothing and reports failure; the
// observer still hears of every call made with a handle.
#include "sound/fsound.h"

#include <memory>
#include <string>

#include "sound/fsound_offline.h"
#include "sound/sound_system.h"

namespace {

// Puts plain functions in front of a single global sound system. Set-up with a device or offline
// fills the same pointer, and later calls go through it when it is set. Play, loop-count and stop
// calls act first and then tell the observer. Nothing here locks, so the calls must not overlap.
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 256;

std::unique_ptr<fsound::SoundSystem> systemInUse;
std::string outputFailure;  // why the last FSOUND_Init opened no device

void (*observer)(void*, FSOUND_Event, const void*) = nullptr;
void* observerUser = nullptr;

void tell(FSOUND_Event event, const void* handle) {
    if (observer) observer(observerUser, event, handle);
}

bool validSetUp(int rate, int channels) {
    // Both ends are included: 8000 Hz with 1 channel passes, 7999 Hz does not.
    return rate >= kMinRate && rate <= kMaxRate && channels >= 1 && channels <= kMaxChannels;
}

}  // namespace

namespace fsound {
// Ownership stays here: the pointer dangles once FSOUND_Close has run.
SoundSystem* currentSystem() { return systemInUse.get(); }
}  // namespace fsound

bool FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned int /*flags*/) {
    // An existing system wins before the arguments are looked at: after a set-up at 44100 Hz,
    // asking for 100 Hz still returns true.
    if (systemInUse) return true;
    if (!validSetUp(mixrate, maxsoftwarechannels)) {
        outputFailure = "mixing rate or channel count out of range";
        return false;
    }
    // Kept local until its output has started, so a failure destroys it and leaves `systemInUse`
    // null, and FSOUND_Init can be tried again.
    auto system = std::make_unique<fsound::SoundSystem>(mixrate, maxsoftwarechannels);
    outputFailure.clear();
    if (!system->startOutput(outputFailure)) {
        // An empty reason means success to the caller, so a failure must leave some text.
        if (outputFailure.empty()) outputFailure = "no audio device";
        return false;
    }
    systemInUse = std::move(system);
    return true;
}

// Points into `outputFailure`, so the text is good only until a later FSOUND_Init changes it.
const char* FSOUND_OutputFailure() { return outputFailure.c_str(); }

bool FSOUND_InitOffline(int rate, int channels) {
    if (systemInUse || !validSetUp(rate, channels)) return false;
    systemInUse = std::make_unique<fsound::SoundSystem>(rate, channels);
    return true;
}

void FSOUND_MixOffline(short* out, int frames) {
    if (!systemInUse || !out || frames <= 0) return;
    systemInUse->mixOffline(out, frames);
}

void FSOUND_Close() { systemInUse.reset(); }

void FSOUND_SetObserver(void (*fn)(void* user, FSOUND_Event ev, const void* handle), void* user) {
    observer = fn;
    observerUser = fn ? user : nullptr;
}

FSOUND_SAMPLE* FSOUND_Sample_Load(int /*index*/, const char* name, unsigned int /*mode*/, int offset, int length) {
    if (!systemInUse || !name) return nullptr;
    return systemInUse->loadSample(name, offset, length);
}

FSOUND_STREAM* FSOUND_Stream_Open(const char* name, unsigned int mode, int offset, int length) {
    if (!systemInUse || !name) return nullptr;
    return systemInUse->openStream(name, mode, offset, length);
}

int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample) {
    if (!sample) return -1;
    // The observer is not given this result: a play that returned -1 is reported to it like one
    // that worked.
    const int result = systemInUse ? systemInUse->playSound(channel, sample) : -1;
    tell(FSOUND_Event::PlaySound, sample);
    return result;
}

int FSOUND_Stream_Play(int channel, FSOUND_STREAM* stream) {
    if (!stream) return -1;
    const int result = systemInUse ? systemInUse->playStream(channel, stream) : -1;
    tell(FSOUND_Event::StreamPlay, stream);
    return result;
}

bool FSOUND_Stream_SetLoopCount(FSOUND_STREAM* stream, int count) {
    if (!stream) return false;
    if (systemInUse) systemInUse->setLoopCount(stream, count);
    tell(FSOUND_Event::StreamSetLoopCount, stream);
    // Tells only that a system exists, since setLoopCount's own outcome is not looked at.
    return systemInUse != nullptr;
}

bool FSOUND_Stream_Stop(FSOUND_STREAM* stream) {
    if (!stream) return false;
    if (systemInUse) systemInUse->stopStream(stream);
    tell(FSOUND_Event::StreamStop, stream);
    return systemInUse != nullptr;
}
