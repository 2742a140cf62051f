// Measures the sound library on this machine:
//  - the cost of mixing 60 seconds of sound with 32 sample voices always busy
//    (a new one every block, taking over the oldest) and one looping music
//    stream decoded as it plays, as a share of one core in real time;
//  - the latency from FSOUND_PlaySound to the mixing of the sample's first
//    frame, through a real SDL output (the dummy driver when the machine has
//    no sound device) at the library's device buffer size.
// The last line is `cpu_share=<fraction> latency_ms=<milliseconds>`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "sound/device.h"
#include "sound/fsound.h"
#include "sound/fsound_offline.h"
#include "sound/sound_system.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSampleVoices = 32;
constexpr int kSeconds = 60;
constexpr int kBlockFrames = fsound::kDeviceBufferFrames;
constexpr int kLatencyTrials = 200;

std::string fixture(const char* name) { return std::string(MIXER_FIXTURE_DIR) + "/" + name; }

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Share of one core that mixing takes, or a negative value on failure.
double measureMixing() {
    // One channel more than the game's 32, so that all 32 sample voices play
    // beside the music.
    if (!FSOUND_InitOffline(kRate, kSampleVoices + 1)) return -1;
    FSOUND_SAMPLE* effect = FSOUND_Sample_Load(FSOUND_FREE, fixture("effet.mp3").c_str(), 0, 0, 0);
    FSOUND_STREAM* music = FSOUND_Stream_Open(fixture("musique.mp3").c_str(), FSOUND_LOOP_NORMAL, 0, 0);
    if (!effect || !music) {
        std::fprintf(stderr, "mixer: the benchmark's MP3 files did not load\n");
        FSOUND_Close();
        return -1;
    }
    FSOUND_Stream_Play(FSOUND_FREE, music);
    FSOUND_Stream_SetLoopCount(music, -1);
    for (int i = 0; i < kSampleVoices; ++i) FSOUND_PlaySound(FSOUND_FREE, effect);

    std::vector<short> block(2 * kBlockFrames);
    const long blocks = long(kSeconds) * kRate / kBlockFrames;
    long loud = 0;
    const double start = threadSeconds();
    for (long b = 0; b < blocks; ++b) {
        FSOUND_PlaySound(FSOUND_FREE, effect);
        FSOUND_MixOffline(block.data(), kBlockFrames);
        loud += block[0] != 0;
    }
    const double spent = threadSeconds() - start;
    FSOUND_Close();
    std::printf("mixing: %ld blocks of %d frames (%d s of sound), %d sample voices + 1 stream: %.3f s of CPU\n", blocks,
                kBlockFrames, kSeconds, kSampleVoices, spent);
    if (loud == 0) std::fprintf(stderr, "mixer: the mix was silent\n");
    return spent / kSeconds;
}

// Worst time in milliseconds from FSOUND_PlaySound until the callback that
// mixed the sample's first frame, or a negative value without an output.
double measureLatency() {
    // The machine's own device when it has one, otherwise SDL's dummy driver,
    // which calls back at the pace of a device.
    if (!FSOUND_Init(kRate, kSampleVoices, 0)) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!FSOUND_Init(kRate, kSampleVoices, 0)) {
        std::fprintf(stderr, "mixer: no audio output, not even SDL's dummy driver\n");
        return -1;
    }
    fsound::Mixer& mixer = fsound::currentSystem()->mixer();
    FSOUND_SAMPLE* effect = FSOUND_Sample_Load(FSOUND_FREE, fixture("effet.mp3").c_str(), 0, 0, 0);
    FSOUND_STREAM* music = FSOUND_Stream_Open(fixture("musique.mp3").c_str(), FSOUND_LOOP_NORMAL, 0, 0);
    FSOUND_Stream_Play(FSOUND_FREE, music);
    std::vector<double> waits;
    std::srand(1);
    for (int trial = 0; trial < kLatencyTrials; ++trial) {
        // Calls land anywhere in the device's period.
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 20000));
        const std::uint32_t before = mixer.lastStartedSerial();
        const auto called = std::chrono::steady_clock::now();
        FSOUND_PlaySound(FSOUND_FREE, effect);
        while (mixer.lastStartedSerial() == before) std::this_thread::sleep_for(std::chrono::microseconds(100));
        waits.push_back(std::chrono::duration<double, std::milli>(mixer.lastStartMixed() - called).count());
    }
    FSOUND_Close();
    std::sort(waits.begin(), waits.end());
    double sum = 0;
    for (double w : waits) sum += w;
    const double bufferMs = 1000.0 * kBlockFrames / kRate;
    std::printf(
        "latency to mixing over %d plays: mean %.2f ms, median %.2f ms, worst %.2f ms (device buffer %d frames = %.1f "
        "ms, driver %s)\n",
        kLatencyTrials, sum / double(waits.size()), waits[waits.size() / 2], waits.back(), kBlockFrames, bufferMs,
        std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "default");
    std::printf("heard at the latest one buffer later: %.2f ms\n", waits.back() + bufferMs);
    return waits.back();
}

}  // namespace

int main() {
    const double share = measureMixing();
    const double latency = measureLatency();
    if (share < 0 || latency < 0) return 1;
    std::printf("cpu_share=%.5f latency_ms=%.2f\n", share, latency);
    return 0;
}
