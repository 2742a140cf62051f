// Loading: samples decode whole to the mixing rate at the right length and
// pitch; every kind of broken file gives a null handle, and null handles are
// accepted everywhere and do nothing.
#include <algorithm>
#include <cmath>

#include <sys/stat.h>

#include "sound_tools.h"

namespace {

using namespace son;

struct WaveCase {
    const char* file;
    int sourceRate;
    int sourceFrames;
    double frequency;
    double amplitude;
    bool mono;
};

class Loading : public OfflineTest {};

// Sines made by make_fixture: left sin, right a quarter period ahead
// (mono files: the one channel on both sides).
TEST_F(Loading, SamplesDecodeToTheMixingRateAtTheirLengthAndPitch) {
    const WaveCase cases[] = {
        {"bip.mp3", 44100, 4410, 1000, 12000, false},
        {"boucle.mp3", 44100, 44100, 441, 10000, false},
        {"doux.mp3", 44100, 8820, 500, 400, false},
        {"sinus22k.mp3", 22050, 11025, 441, 16000, true},
    };
    const double pi = std::acos(-1.0);
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.file);
        FSOUND_SAMPLE* sample = loadSample(c.file);
        ASSERT_NE(sample, nullptr);
        const Pcm pcm = pcmOf(sample);
        // Gapless decoding: exactly as long as the wave that was encoded.
        ASSERT_EQ(frameCount(pcm), std::size_t(c.sourceFrames) * kRate / std::size_t(c.sourceRate));
        double error = 0;
        for (std::size_t k = 0; k < frameCount(pcm); ++k) {
            const double phase = 2 * pi * c.frequency * double(k) / kRate;
            const double left = c.amplitude * std::sin(phase);
            const double right = c.mono ? left : c.amplitude * std::sin(phase + pi / 2);
            error += (pcm[2 * k] - left) * (pcm[2 * k] - left) + (pcm[2 * k + 1] - right) * (pcm[2 * k + 1] - right);
        }
        const double rms = std::sqrt(error / double(pcm.size()));
        EXPECT_LT(rms, 0.05 * c.amplitude) << "the decoded wave is not the one encoded";
        if (c.mono) {
            for (std::size_t k = 0; k < frameCount(pcm); ++k) ASSERT_EQ(pcm[2 * k], pcm[2 * k + 1]) << k;
        }
    }
}

TEST_F(Loading, BrokenFilesGiveNullHandles) {
    const char* broken[] = {"absent.mp3", "vide.mp3", "tronque.mp3", "sans_tag_tronque.mp3", "pas_mp3.mp3",
                            "texte.mp3",  ""};
    for (const char* name : broken) {
        SCOPED_TRACE(name);
        const std::string path = fixture(name);  // "" names the fixture folder itself
        testing::internal::CaptureStderr();
        EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, path.c_str(), 0, 0, 0), nullptr);
        EXPECT_EQ(FSOUND_Stream_Open(path.c_str(), FSOUND_LOOP_NORMAL, 0, 0), nullptr);
        // One line each on standard error, naming the file.
        const std::string line = "fsound: " + path + " ";
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find(line), 0u) << said;
        EXPECT_NE(said.find(line, 1), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    }
    // The whole file the cut one was made from loads, without a word.
    testing::internal::CaptureStderr();
    EXPECT_NE(FSOUND_Sample_Load(FSOUND_FREE, fixture("sans_tag.mp3").c_str(), 0, 0, 0), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(FSOUND_Stream_Open(nullptr, FSOUND_LOOP_NORMAL, 0, 0), nullptr);
}

TEST_F(Loading, ByteRangesOfAFile) {
    struct stat info {};
    const std::string path = fixture("bip.mp3");
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    const int size = int(info.st_size);
    EXPECT_NE(FSOUND_Sample_Load(FSOUND_FREE, path.c_str(), 0, 0, size), nullptr);
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, path.c_str(), 0, 0, size + 1), nullptr) << "beyond the end";
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, path.c_str(), 0, size + 1, 0), nullptr) << "starts beyond the end";
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, path.c_str(), 0, -1, 0), nullptr);
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, path.c_str(), 0, 0, size / 2), nullptr) << "cut short";
}

struct Heard {
    int calls = 0;
    static void note(void* user, FSOUND_Event, const void*) { ++static_cast<Heard*>(user)->calls; }
};

TEST_F(Loading, NullHandlesDoNothing) {
    Heard heard;
    FSOUND_SetObserver(&Heard::note, &heard);
    FSOUND_STREAM* music = openStream("boucle.mp3");
    ASSERT_NE(music, nullptr);
    FSOUND_Stream_Play(FSOUND_FREE, music);
    const Pcm before = mix(256);
    heard.calls = 0;

    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, nullptr), -1);
    EXPECT_EQ(FSOUND_PlaySound(0, nullptr), -1);
    EXPECT_EQ(FSOUND_Stream_Play(FSOUND_FREE, nullptr), -1);
    EXPECT_FALSE(FSOUND_Stream_SetLoopCount(nullptr, -1));
    EXPECT_FALSE(FSOUND_Stream_Stop(nullptr));
    EXPECT_EQ(heard.calls, 0);

    // The music goes on untouched: its next frames are as if nothing was called.
    const Pcm after = mix(256);
    const Pcm reference = pcmOf(loadSample("boucle.mp3"));
    EXPECT_EQ(firstDifference(after, slice(reference, 256, 256)), -1);
    FSOUND_SetObserver(nullptr, nullptr);
}

TEST(LoadingWithoutInit, NothingLoadsBeforeInitialisation) {
    EXPECT_EQ(FSOUND_Sample_Load(FSOUND_FREE, fixture("bip.mp3").c_str(), 0, 0, 0), nullptr);
    EXPECT_EQ(FSOUND_Stream_Open(fixture("boucle.mp3").c_str(), FSOUND_LOOP_NORMAL, 0, 0), nullptr);
    short out[4] = {1, 2, 3, 4};
    FSOUND_MixOffline(out, 2);
    EXPECT_EQ(out[0], 1) << "no mixing without set-up";
}

}  // namespace
