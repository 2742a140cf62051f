// Helpers shared by the sound tests: fixture paths, offline mixing into a
// vector, and the decoded frames of a loaded sample as the reference that
// mixed output is compared with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/fsound.h"
#include "sound/fsound_offline.h"
#include "sound/sample.h"

namespace son {

constexpr int kRate = 44100;
constexpr int kChannels = 32;

inline std::string fixture(const std::string& name) { return std::string(SOUND_FIXTURE_DIR) + "/" + name; }

using Pcm = std::vector<std::int16_t>;  // stereo, interleaved

inline Pcm mix(int frames) {
    Pcm out(2 * std::size_t(frames), 0x5a5a);  // mixing must overwrite every value
    FSOUND_MixOffline(out.data(), frames);
    return out;
}

// Mixes in uneven pieces, so that block boundaries fall anywhere.
inline Pcm mixInPieces(int frames, int piece) {
    Pcm out;
    while (frames > 0) {
        const int n = std::min(frames, piece);
        const Pcm part = mix(n);
        out.insert(out.end(), part.begin(), part.end());
        frames -= n;
    }
    return out;
}

inline Pcm pcmOf(const FSOUND_SAMPLE* sample) { return sample->pcm; }

inline std::size_t frameCount(const Pcm& pcm) { return pcm.size() / 2; }

// `pcm` played `times` times in a row, then cut or padded with silence to
// `frames` frames.
inline Pcm repeated(const Pcm& pcm, int times, std::size_t frames) {
    Pcm out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), pcm.begin(), pcm.end());
    out.resize(2 * frames, 0);
    return out;
}

inline Pcm slice(const Pcm& pcm, std::size_t firstFrame, std::size_t frames) {
    Pcm out(2 * frames, 0);
    for (std::size_t i = 0; i < 2 * frames && 2 * firstFrame + i < pcm.size(); ++i) out[i] = pcm[2 * firstFrame + i];
    return out;
}

inline bool silent(const Pcm& pcm) {
    return std::all_of(pcm.begin(), pcm.end(), [](std::int16_t v) { return v == 0; });
}

// Index of the first frame that differs, or -1: a readable failure message
// instead of two huge vectors.
inline long firstDifference(const Pcm& a, const Pcm& b) {
    if (a.size() != b.size()) return long(std::min(a.size(), b.size()) / 2);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return long(i / 2);
    }
    return -1;
}

// Offline set-up and shutdown around every test.
class OfflineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FSOUND_InitOffline(kRate, kChannels)); }
    void TearDown() override { FSOUND_Close(); }

    FSOUND_SAMPLE* loadSample(const std::string& name) {
        FSOUND_SAMPLE* s = FSOUND_Sample_Load(FSOUND_FREE, fixture(name).c_str(), 0, 0, 0);
        EXPECT_NE(s, nullptr) << name;
        return s;
    }
    FSOUND_STREAM* openStream(const std::string& name, unsigned int mode = FSOUND_LOOP_NORMAL) {
        FSOUND_STREAM* s = FSOUND_Stream_Open(fixture(name).c_str(), mode, 0, 0);
        EXPECT_NE(s, nullptr) << name;
        return s;
    }
};

}  // namespace son
