// Additions for the headless simulator and the tests: mixing without a device,
// into a buffer the caller reads, so that the output is exact and repeatable;
// shutting down so that a test can start over; and an observer that learns of
// every play, stop and loop-count call.
#pragma once

#include "sound/fsound.h"

// Sets the library up without a device: loads and plays work, and nothing is
// mixed until FSOUND_MixOffline asks. Streams are decoded on the calling thread
// inside FSOUND_MixOffline, so the output never depends on thread timing.
// `channels` is the number of mixer channels. A later FSOUND_Init keeps this
// set-up and returns true. Returns false when already set up or on bad values.
bool FSOUND_InitOffline(int rate, int channels);

// Mixes the next `frames` stereo frames (interleaved, left first) into `out`.
// Commands given before the call are heard from the first frame. Does nothing
// unless set up by FSOUND_InitOffline.
void FSOUND_MixOffline(short* out, int frames);

// Stops the output, frees every sample and stream (their handles become
// invalid) and returns to the state before any initialisation. The observer
// stays set.
void FSOUND_Close();

enum class FSOUND_Event {
    PlaySound,           // handle: the FSOUND_SAMPLE
    StreamPlay,          // handle: the FSOUND_STREAM
    StreamSetLoopCount,  // handle: the FSOUND_STREAM
    StreamStop,          // handle: the FSOUND_STREAM
};

// `fn` is called on the calling thread, after the call has taken effect, for
// every FSOUND_PlaySound, FSOUND_Stream_Play, FSOUND_Stream_SetLoopCount and
// FSOUND_Stream_Stop made with a non-null handle, whether or not a device is
// open. Null `fn` removes the observer.
void FSOUND_SetObserver(void (*fn)(void* user, FSOUND_Event ev, const void* handle), void* user);
