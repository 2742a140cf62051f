// Mixing samples offline: a sample sounds from the first frame of the next
// block, voices add up and are held under full scale instead of wrapping or
// clipping, and with every
// channel busy a new sample takes the channel of the one that started longest
// ago, never a stream's.
#include <climits>
#include <set>

#include "sound/limiter.h"
#include "sound_tools.h"

namespace {

using namespace son;

class Mixing : public OfflineTest {};

TEST_F(Mixing, NothingPlayingMixesSilence) { EXPECT_TRUE(silent(mix(3000))); }

TEST_F(Mixing, ASampleSoundsFromTheFirstFrameOfTheNextBlock) {
    FSOUND_SAMPLE* bip = loadSample("bip.mp3");
    ASSERT_NE(bip, nullptr);
    const Pcm pcm = pcmOf(bip);
    // Whatever has been mixed before, and whatever the block sizes.
    for (int before : {0, 1, 1023, 1500}) {
        SCOPED_TRACE(before);
        mix(before > 0 ? before : 1);
        EXPECT_GE(FSOUND_PlaySound(FSOUND_FREE, bip), 0);
        const Pcm out = mixInPieces(int(frameCount(pcm)) + 500, 313);
        EXPECT_EQ(firstDifference(out, repeated(pcm, 1, frameCount(pcm) + 500)), -1);
    }
}

TEST_F(Mixing, VoicesAddUpExactlyUntilTheyMeetTheLimiter) {
    FSOUND_SAMPLE* carre = loadSample("carre.mp3");
    FSOUND_SAMPLE* bip = loadSample("bip.mp3");
    ASSERT_TRUE(carre && bip);
    const Pcm a = pcmOf(carre);
    const Pcm b = pcmOf(bip);
    mix(100);
    FSOUND_PlaySound(FSOUND_FREE, carre);
    FSOUND_PlaySound(FSOUND_FREE, carre);
    FSOUND_PlaySound(FSOUND_FREE, bip);
    const std::size_t frames = frameCount(a);
    const Pcm out = mix(int(frames));
    // Up to the first frame over the limiter's knee the output is the sum.
    std::size_t over = 0;
    while (over < out.size() / 2 &&
           std::max(std::abs(2 * a[2 * over] + (2 * over < b.size() ? b[2 * over] : 0)),
                    std::abs(2 * a[2 * over + 1] + (2 * over + 1 < b.size() ? b[2 * over + 1] : 0))) <=
               fsound::kLimiterKnee)
        ++over;
    ASSERT_LT(over, out.size() / 2) << "the fixture is loud enough to reach the limiter";
    for (std::size_t i = 0; i < 2 * over; ++i) {
        const int sum = 2 * a[i] + (i < b.size() ? b[i] : 0);
        ASSERT_EQ(out[i], sum) << "value " << i;
    }
    // From there on the sum goes over full scale, the output never does, and
    // it keeps the sum's sign.
    int overFullScale = 0;
    for (std::size_t i = 2 * over; i < out.size(); ++i) {
        const int sum = 2 * a[i] + (i < b.size() ? b[i] : 0);
        overFullScale += std::abs(sum) > SHRT_MAX;
        ASSERT_LE(std::abs(int(out[i])), fsound::kLimiterCeiling) << "value " << i;
        if (std::abs(sum) > 1000) {
            ASSERT_EQ(out[i] > 0, sum > 0) << "value " << i;
        }
    }
    EXPECT_GT(overFullScale, 1000);
}

TEST_F(Mixing, ChannelsAreTakenInOrderAndFreedWhenASampleEnds) {
    FSOUND_SAMPLE* bip = loadSample("bip.mp3");
    ASSERT_NE(bip, nullptr);
    for (int c = 0; c < kChannels; ++c) EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, bip), c);
    mix(int(frameCount(pcmOf(bip))));
    // All ended: the lowest channel is free again rather than stolen.
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, bip), 0);
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, bip), 1);
    // Out of range channels play nothing; a given channel is taken as asked.
    EXPECT_EQ(FSOUND_PlaySound(kChannels, bip), -1);
    EXPECT_EQ(FSOUND_PlaySound(-2, bip), -1);
    EXPECT_EQ(FSOUND_PlaySound(7, bip), 7);
}

TEST_F(Mixing, TheThirtyThirdVoiceTakesOverTheOldest) {
    FSOUND_SAMPLE* doux = loadSample("doux.mp3");
    ASSERT_NE(doux, nullptr);
    const Pcm pcm = pcmOf(doux);
    constexpr std::size_t kStep = 700;
    // Channel 0 starts first, then 31 more a little later.
    ASSERT_EQ(FSOUND_PlaySound(FSOUND_FREE, doux), 0);
    mix(int(kStep));
    for (int c = 1; c < kChannels; ++c) ASSERT_EQ(FSOUND_PlaySound(FSOUND_FREE, doux), c);
    mix(int(kStep));
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, doux), 0) << "the oldest voice gives way";
    EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, doux), 1) << "then the next oldest";

    // Heard now: channels 2..31 at kStep frames in, channels 0 and 1 from the start.
    const std::size_t frames = 1000;
    const Pcm out = mix(int(frames));
    const Pcm late = slice(pcm, kStep, frames);
    const Pcm fresh = slice(pcm, 0, frames);
    Pcm expected(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) expected[i] = std::int16_t(30 * late[i] + 2 * fresh[i]);
    EXPECT_EQ(firstDifference(out, expected), -1);
}

TEST_F(Mixing, PlaysWithoutMixingAreNeverLost) {
    // The simulator plays for hours and never mixes.
    FSOUND_SAMPLE* doux = loadSample("doux.mp3");
    FSOUND_STREAM* music = openStream("boucle.mp3");
    ASSERT_TRUE(doux && music);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_GE(FSOUND_PlaySound(FSOUND_FREE, doux), 0) << i;
        if (i % 100 == 0) {
            FSOUND_Stream_Stop(music);
            ASSERT_GE(FSOUND_Stream_Play(FSOUND_FREE, music), 0) << i;
        }
    }
    FSOUND_Stream_Stop(music);
    // What sounds is what the last calls asked for: the last 31 samples from
    // their start (the music held the 32nd channel until it stopped).
    const Pcm pcm = pcmOf(doux);
    const Pcm out = mix(1000);
    Pcm expected(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) expected[i] = std::int16_t((kChannels - 1) * pcm[i]);
    EXPECT_EQ(firstDifference(out, expected), -1);
}

TEST_F(Mixing, MusicIsNeverTakenOver) {
    // Quiet voices, so that the sum stays under the limiter and the music is
    // heard exactly once they end.
    FSOUND_SAMPLE* doux = loadSample("doux.mp3");
    FSOUND_STREAM* music = openStream("boucle.mp3");
    ASSERT_TRUE(doux && music);
    const int musicChannel = FSOUND_Stream_Play(FSOUND_FREE, music);
    ASSERT_EQ(musicChannel, 0);
    std::set<int> used;
    for (int i = 1; i < kChannels; ++i) used.insert(FSOUND_PlaySound(FSOUND_FREE, doux));
    EXPECT_EQ(used.size(), std::size_t(kChannels - 1));
    EXPECT_EQ(used.count(musicChannel), 0u);
    for (int i = 0; i < 2 * kChannels; ++i) EXPECT_NE(FSOUND_PlaySound(FSOUND_FREE, doux), musicChannel);

    // Once the samples end, the music alone is heard, still from where it was.
    const std::size_t douxFrames = frameCount(pcmOf(doux));
    mix(int(douxFrames));
    const Pcm out = mix(1000);
    EXPECT_EQ(firstDifference(out, slice(pcmOf(loadSample("boucle.mp3")), douxFrames, 1000)), -1);
}

}  // namespace
