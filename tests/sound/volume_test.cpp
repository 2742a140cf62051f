// The player's volumes in the mixer: a change ramps over a few milliseconds
// (the gain falls by equal steps, so no click), the music and the effects
// each follow their own volume, and at full volume nothing changes.
#include <cstdlib>

#include "sound/volume.h"
#include "sound_tools.h"

namespace {

using namespace son;

class Volume : public OfflineTest {
protected:
    void TearDown() override {
        fsound::setVolumes(1, 1);
        OfflineTest::TearDown();
    }
};

// The gain each frame of `out` shows against `reference`, in thousandths,
// where the reference is loud enough to tell.
std::vector<int> gains(const Pcm& out, const Pcm& reference) {
    std::vector<int> g;
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        const int ref = reference[2 * f];
        g.push_back(std::abs(ref) < 4000 ? -1 : int(1000L * out[2 * f] / ref));
    }
    return g;
}

TEST_F(Volume, EffectsRampDownOverAFewMillisecondsThenStaySilent) {
    FSOUND_SAMPLE* carre = loadSample("carre.mp3");
    ASSERT_NE(carre, nullptr);
    const Pcm pcm = pcmOf(carre);
    FSOUND_PlaySound(FSOUND_FREE, carre);
    const Pcm before = mix(1000);
    EXPECT_EQ(firstDifference(before, slice(pcm, 0, 1000)), -1);

    fsound::setVolumes(1, 0);
    const int frames = 2 * fsound::kVolumeRampFrames;
    const Pcm out = mix(frames);
    const std::vector<int> g = gains(out, slice(pcm, 1000, frames));
    int last = 1000;
    for (int f = 0; f < fsound::kVolumeRampFrames; ++f) {
        if (g[f] < 0) continue;
        const int expected = 1000 - 1000 * (f + 1) / fsound::kVolumeRampFrames;
        EXPECT_NEAR(g[f], expected, 6) << "frame " << f;
        EXPECT_LE(g[f], last) << "frame " << f;
        last = g[f];
    }
    EXPECT_TRUE(silent(slice(out, fsound::kVolumeRampFrames, fsound::kVolumeRampFrames)));
}

TEST_F(Volume, HalfVolumeHalvesAndFullVolumeIsExact) {
    FSOUND_SAMPLE* bip = loadSample("bip.mp3");
    ASSERT_NE(bip, nullptr);
    const Pcm pcm = pcmOf(bip);
    fsound::setVolumes(0.5, 0.5);
    mix(fsound::kVolumeRampFrames);  // the ramp from 1 runs while nothing plays
    FSOUND_PlaySound(FSOUND_FREE, bip);
    const Pcm half = mix(2000);
    for (std::size_t i = 0; i < half.size(); ++i) {
        const long expected = (long(pcm[i]) * 32768 + 32768) >> 16;
        ASSERT_EQ(half[i], expected) << i;
    }
    fsound::setVolumes(1, 1);
    mix(fsound::kVolumeRampFrames);
    const Pcm full = mix(1000);
    EXPECT_EQ(firstDifference(full, slice(pcm, 2000 + fsound::kVolumeRampFrames, 1000)), -1);
}

TEST_F(Volume, MusicAndEffectsFollowTheirOwnVolume) {
    FSOUND_SAMPLE* carre = loadSample("carre.mp3");
    FSOUND_STREAM* boucle = openStream("boucle.mp3");
    ASSERT_TRUE(carre && boucle);
    const Pcm effect = pcmOf(carre);
    // The music alone, as a reference.
    FSOUND_Stream_Play(FSOUND_FREE, boucle);
    const Pcm musicAlone = mix(8000);
    FSOUND_Stream_Stop(boucle);
    mix(100);

    for (const auto& [music, effects] : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        SCOPED_TRACE(music);
        fsound::setVolumes(music, effects);
        mix(fsound::kVolumeRampFrames);
        FSOUND_Stream_Play(FSOUND_FREE, boucle);
        FSOUND_PlaySound(FSOUND_FREE, carre);
        const Pcm out = mix(8000);
        EXPECT_EQ(firstDifference(out, music == 0 ? slice(effect, 0, 8000) : musicAlone), -1);
        FSOUND_Stream_Stop(boucle);
        mix(100);
    }
}

TEST_F(Volume, VolumesSetBeforeTheSoundStartsHoldFromTheFirstFrame) {
    // As at start-up: the settings' mute is set before the sound library starts.
    FSOUND_Close();
    fsound::setVolumes(1, 0);
    ASSERT_TRUE(FSOUND_InitOffline(kRate, kChannels));
    FSOUND_SAMPLE* carre = loadSample("carre.mp3");
    ASSERT_NE(carre, nullptr);
    FSOUND_PlaySound(FSOUND_FREE, carre);
    EXPECT_TRUE(silent(mix(2000)));
}

}  // namespace
