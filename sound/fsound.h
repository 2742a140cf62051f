// The sound calls the game makes: one initialisation, samples decoded whole at
// load time, music streams decoded while they play, and the play/stop calls.
// Everything is fire-and-forget: a null handle (a file that did not load) is
// accepted by every call and does nothing, and when there is no audio device
// the library stays silent instead of failing the game.
//
// All calls are made from the game's main thread. Mixing happens on the audio
// device's thread; stream decoding on a thread of the library's own.
#pragma once

// Opaque handles: the game only stores and passes them.
struct FSOUND_SAMPLE;
struct FSOUND_STREAM;

// Channel argument meaning "any free channel".
constexpr int FSOUND_FREE = -1;
// Mode bit: the stream starts again from its beginning when it reaches its end.
constexpr unsigned int FSOUND_LOOP_NORMAL = 2;

// Opens the output device at `mixrate` Hz, stereo, with `maxsoftwarechannels`
// mixer channels shared by samples and streams. Returns false when no device
// could be opened; every later call then does nothing. `flags` is unused.
bool FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned int flags);

// Why the last FSOUND_Init opened no device, in the audio system's words
// ("" after one that did, or before any).
const char* FSOUND_OutputFailure();

// Loads an MP3 file and decodes it whole. `index` is accepted for any value;
// `offset` and `length` select a byte range of the file (0, 0: all of it).
// Returns null when the file is missing, empty, truncated or not MP3.
FSOUND_SAMPLE* FSOUND_Sample_Load(int index, const char* name, unsigned int mode, int offset, int length);

// Opens an MP3 file as a stream: its bytes are read now, decoding happens while
// it plays. With FSOUND_LOOP_NORMAL in `mode` it repeats until stopped.
// Returns null on the same failures as FSOUND_Sample_Load.
FSOUND_STREAM* FSOUND_Stream_Open(const char* name, unsigned int mode, int offset, int length);

// Plays a sample from its start, heard in the next mixed block. With
// FSOUND_FREE it takes a free channel, or when all are busy the channel of the
// sample that started longest ago (never a stream's). Returns the channel, or
// -1 when nothing was played.
int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample);

// Plays a stream from its start on a free channel (as FSOUND_PlaySound chooses
// one); a stream already playing starts again. Returns the channel or -1.
int FSOUND_Stream_Play(int channel, FSOUND_STREAM* stream);

// Sets how many more times the stream repeats when it reaches its end:
// -1 without end, 0 not at all. Kept for later plays of the stream.
bool FSOUND_Stream_SetLoopCount(FSOUND_STREAM* stream, int count);

// Silences a stream at once (from the next mixed block); a later play starts
// it again from its beginning.
bool FSOUND_Stream_Stop(FSOUND_STREAM* stream);
