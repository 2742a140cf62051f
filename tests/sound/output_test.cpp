// The real output path: through SDL's disk audio driver, which writes what the
// device would play to a file, the mix reaches the output intact, with the
// stream decoded on its own thread and looping seamlessly. Without a usable
// device, initialisation fails quietly and every call does nothing. The last
// test drives the threads hard for the thread sanitizer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <unistd.h>

#include "sound_tools.h"

namespace {

using namespace son;
using std::chrono::milliseconds;

// A file that cannot be opened gives an empty vector. Callers still notice: the frame count check
// fails on it, and silent() is true for an empty vector, so EXPECT_FALSE(silent(...)) fails too.
Pcm readRaw(const std::string& path) {
    Pcm out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    std::int16_t buffer[4096];
    while (std::size_t n = std::fread(buffer, sizeof(std::int16_t), 4096, f)) out.insert(out.end(), buffer, buffer + n);
    std::fclose(f);
    return out;
}

// First frame at or after `from` where `what` begins in `in` (its first
// `probe` frames match), or -1.
long find(const Pcm& in, const Pcm& what, std::size_t from, std::size_t probe) {
    // The bound keeps the whole probe inside `in`: with 4 frames (8 values) and a probe of 2, the
    // last start tried is frame 2. `what` has no such guard, so it must hold at least `probe`
    // frames.
    for (std::size_t f = from; 2 * (f + probe) <= in.size(); ++f) {
        std::size_t i = 0;
        while (i < 2 * probe && in[2 * f + i] == what[i]) ++i;
        if (i == 2 * probe) return long(f);
    }
    return -1;
}

// Only the environment is prepared here. Each test calls FSOUND_Init itself, after SetUp, because
// SDL reads these variables when its audio starts.
class DiskOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from writing to one
        // another's file.
        path_ = "/tmp/son_sortie_" + std::to_string(getpid()) + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    void TearDown() override {
        // Also reached when an ASSERT leaves a test early. After a test that ran to its end this
        // is a second close in a row, so closing twice has to be harmless.
        FSOUND_Close();
        std::remove(path_.c_str());
    }
    std::string path_;
};

TEST_F(DiskOutput, TheMixReachesTheDevice) {
    ASSERT_TRUE(FSOUND_Init(kRate, kChannels, 0));
    EXPECT_STREQ(FSOUND_OutputFailure(), "");
    FSOUND_SAMPLE* carre = FSOUND_Sample_Load(FSOUND_FREE, fixture("carre.mp3").c_str(), 0, 0, 0);
    FSOUND_STREAM* music = FSOUND_Stream_Open(fixture("boucle.mp3").c_str(), FSOUND_LOOP_NORMAL, 0, 0);
    FSOUND_SAMPLE* musicWhole = FSOUND_Sample_Load(FSOUND_FREE, fixture("boucle.mp3").c_str(), 0, 0, 0);
    ASSERT_TRUE(carre && music && musicWhole);
    const Pcm effect = pcmOf(carre);
    const Pcm once = pcmOf(musicWhole);

    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_GE(FSOUND_PlaySound(FSOUND_FREE, carre), 0);
    std::this_thread::sleep_for(milliseconds(400));
    EXPECT_GE(FSOUND_Stream_Play(FSOUND_FREE, music), 0);
    FSOUND_Stream_SetLoopCount(music, -1);
    // Past the first seam of the 1-second loop.
    std::this_thread::sleep_for(milliseconds(1600));
    FSOUND_Stream_Stop(music);
    std::this_thread::sleep_for(milliseconds(100));
    FSOUND_Close();

    const Pcm out = readRaw(path_);
    ASSERT_GT(frameCount(out), std::size_t(kRate));
    const long effectAt = find(out, effect, 0, 1000);
    ASSERT_GE(effectAt, 0) << "the sample never reached the output";
    EXPECT_EQ(firstDifference(slice(out, std::size_t(effectAt), frameCount(effect)), effect), -1);
    for (long f = 0; f < effectAt; ++f) ASSERT_EQ(out[2 * f], 0) << "sound before the sample, frame " << f;

    const long musicAt = find(out, once, std::size_t(effectAt) + frameCount(effect), 1000);
    ASSERT_GE(musicAt, 0) << "the stream never reached the output";
    const std::size_t heard = frameCount(once) * 13 / 10;
    ASSERT_GE(frameCount(out), std::size_t(musicAt) + heard);
    EXPECT_EQ(firstDifference(slice(out, std::size_t(musicAt), heard), repeated(once, 2, heard)), -1)
        << "the stream did not loop seamlessly";
    // Stopped: the output ends in silence.
    EXPECT_TRUE(silent(slice(out, frameCount(out) - 1000, 1000)));
}

TEST_F(DiskOutput, CallsFromTheGameThreadWhileTheDeviceMixes) {
    ASSERT_TRUE(FSOUND_Init(kRate, kChannels, 0));
    FSOUND_SAMPLE* bip = FSOUND_Sample_Load(FSOUND_FREE, fixture("bip.mp3").c_str(), 0, 0, 0);
    FSOUND_SAMPLE* carre = FSOUND_Sample_Load(FSOUND_FREE, fixture("carre.mp3").c_str(), 0, 0, 0);
    FSOUND_STREAM* a = FSOUND_Stream_Open(fixture("boucle.mp3").c_str(), FSOUND_LOOP_NORMAL, 0, 0);
    FSOUND_STREAM* b = FSOUND_Stream_Open(fixture("sinus22k.mp3").c_str(), 0, 0, 0);
    ASSERT_TRUE(bip && carre && a && b);
    for (int i = 0; i < 400; ++i) {
        FSOUND_PlaySound(FSOUND_FREE, i % 3 ? bip : carre);
        // Every seventh turn swaps the streams. At i = 0 b stops and a plays with loop count -1,
        // at i = 7 a stops and b plays with 0, at i = 14 a is back with 1. Stop's result goes
        // unchecked, since at i = 0 b has never played.
        if (i % 7 == 0) {
            FSOUND_Stream_Stop(i % 2 ? a : b);
            EXPECT_GE(FSOUND_Stream_Play(FSOUND_FREE, i % 2 ? b : a), 0);
            FSOUND_Stream_SetLoopCount(i % 2 ? b : a, i % 3 - 1);
        }
        std::this_thread::sleep_for(milliseconds(2));
    }
    // Closes with voices possibly still sounding, so shutdown is exercised against a busy mixer as
    // well.
    FSOUND_Close();
    const Pcm out = readRaw(path_);
    EXPECT_FALSE(silent(out));
}

TEST(NoDevice, InitialisationFailsQuietlyAndEveryCallDoesNothing) {
    setenv("SDL_AUDIODRIVER", "aucun_pilote", 1);
    EXPECT_FALSE(FSOUND_Init(kRate, kChannels, 0));
    EXPECT_FALSE(FSOUND_Init(kRate, kChannels, 0)) << "a second try fails the same way";
    // The audio system's reason, for the game to pass on.
    EXPECT_NE(std::string(FSOUND_OutputFailure()).find("aucun_pilote"), std::string::npos) << FSOUND_OutputFailure();
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, fixture("bip.mp3").c_str(), 0, 0, 0), nullptr);
    EXPECT_EQ(FSOUND_Stream_Open(fixture("boucle.mp3").c_str(), FSOUND_LOOP_NORMAL, 0, 0), nullptr);
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, nullptr), -1);
    EXPECT_EQ(FSOUND_Stream_Play(FSOUND_FREE, nullptr), -1);
    EXPECT_FALSE(FSOUND_Stream_SetLoopCount(nullptr, -1));
    EXPECT_FALSE(FSOUND_Stream_Stop(nullptr));
    FSOUND_Close();
}

// What the game meets: SDL's default choice of driver. On a machine without a
// sound card (this one) that fails, and must do so without printing anything.
TEST(NoDevice, TheDefaultDeviceOpensOrFailsWithoutAWord) {
    // The variable belongs to the whole process, and other tests here leave it set.
    unsetenv("SDL_AUDIODRIVER");
    const std::string path = "/tmp/son_stderr_" + std::to_string(getpid());
    // Flushed before descriptor 2 is redirected, so that earlier text does not land in the
    // capture. The flush after FSOUND_Init does the reverse, keeping its text in the capture.
    std::fflush(stderr);
    const int saved = dup(2);
    std::FILE* capture = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(capture && saved >= 0);
    // Redirecting the descriptor rather than the stream also catches libraries that write to it
    // directly.
    dup2(fileno(capture), 2);
    const bool opened = FSOUND_Init(kRate, kChannels, 0);
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(capture);
    std::FILE* in = std::fopen(path.c_str(), "r");
    std::string said;
    for (int c; in && (c = std::fgetc(in)) != EOF;) said += char(c);
    if (in) std::fclose(in);
    std::remove(path.c_str());
    FSOUND_SAMPLE* bip = FSOUND_Sample_Load(FSOUND_FREE, fixture("bip.mp3").c_str(), 0, 0, 0);
    if (opened) {
        EXPECT_NE(bip, nullptr);
    } else {
        EXPECT_EQ(said, "");
        EXPECT_EQ(bip, nullptr);
        EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, bip), -1);
    }
    FSOUND_Close();
}

TEST(NoDevice, BadSetUpIsRefused) {
    EXPECT_FALSE(FSOUND_Init(0, kChannels, 0));
    EXPECT_FALSE(FSOUND_Init(kRate, 0, 0));
    EXPECT_FALSE(FSOUND_InitOffline(-1, kChannels));
    EXPECT_FALSE(FSOUND_InitOffline(kRate, -3));
}

TEST(OfflineFirst, TheGamesOwnInitKeepsTheOfflineSetUp) {
    // The simulator sets up offline before the game's start-up calls FSOUND_Init.
    setenv("SDL_AUDIODRIVER", "aucun_pilote", 1);
    ASSERT_TRUE(FSOUND_InitOffline(kRate, kChannels));
    // With this driver name a real device cannot open, so success here shows that the offline
    // set-up was kept.
    EXPECT_TRUE(FSOUND_Init(kRate, kChannels, 0));
    EXPECT_FALSE(FSOUND_InitOffline(kRate, kChannels)) << "already set up";
    FSOUND_SAMPLE* bip = FSOUND_Sample_Load(FSOUND_FREE, fixture("bip.mp3").c_str(), 0, 0, 0);
    ASSERT_NE(bip, nullptr);
    FSOUND_PlaySound(FSOUND_FREE, bip);
    EXPECT_EQ(firstDifference(mix(1000), slice(pcmOf(bip), 0, 1000)), -1);
    FSOUND_Close();
}

}  // namespace
