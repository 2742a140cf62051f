// Streams mixed offline: decoded as they play, they sound exactly like the
// same file decoded whole; a looped stream repeats without a gap at the seam;
// the loop count and the looping mode decide how often; a stop is heard at
// once; one stream hands over to another; the observer hears every call.
#include <cstdlib>
#include <utility>

#include "sound_tools.h"

namespace {

using namespace son;

class Streams : public OfflineTest {
protected:
    Pcm whole(const char* file) { return pcmOf(loadSample(file)); }
};

TEST_F(Streams, ALoopedStreamRepeatsSeamlessly) {
    const Pcm once = whole("boucle.mp3");
    const std::size_t length = frameCount(once);
    FSOUND_STREAM* music = openStream("boucle.mp3");
    ASSERT_NE(music, nullptr);
    FSOUND_Stream_Play(FSOUND_FREE, music);
    FSOUND_Stream_SetLoopCount(music, -1);
    const std::size_t frames = length * 5 / 2;
    const Pcm out = mixInPieces(int(frames), 777);
    EXPECT_EQ(firstDifference(out, repeated(once, 3, frames)), -1);
    // No click: the step across the seam is about as big as the steps inside
    // (a gap or a jump would be as big as the wave, 10,000).
    int largestStep = 0;
    for (std::size_t k = 1; k < length; ++k)
        largestStep = std::max(largestStep, std::abs(once[2 * k] - once[2 * k - 2]));
    EXPECT_LE(std::abs(out[2 * length] - out[2 * length - 2]), largestStep * 3 / 2);
}

TEST_F(Streams, AResampledStreamSoundsLikeTheWholeDecode) {
    const Pcm once = whole("sinus22k.mp3");
    FSOUND_STREAM* stream = openStream("sinus22k.mp3", 0);
    ASSERT_NE(stream, nullptr);
    FSOUND_Stream_Play(FSOUND_FREE, stream);
    const std::size_t length = frameCount(once);
    const Pcm out = mixInPieces(int(length) + 2000, 500);
    EXPECT_EQ(firstDifference(out, repeated(once, 1, length + 2000)), -1);
}

struct LoopCase {
    const char* what;
    unsigned int mode;
    bool setCount;
    int count;
    int passes;  // how many times it is heard; 0: without end
};

TEST_F(Streams, LoopCountAndModeDecideHowOftenItPlays) {
    const LoopCase cases[] = {
        {"looping mode alone repeats without end", FSOUND_LOOP_NORMAL, false, 0, 0},
        {"loop count -1 repeats without end", FSOUND_LOOP_NORMAL, true, -1, 0},
        {"loop count 0 plays once", FSOUND_LOOP_NORMAL, true, 0, 1},
        {"loop count 2 plays three times", FSOUND_LOOP_NORMAL, true, 2, 3},
        {"no looping mode plays once", 0, false, 0, 1},
        {"no looping mode with count -1 repeats", 0, true, -1, 0},
    };
    const Pcm once = whole("boucle.mp3");
    const std::size_t length = frameCount(once);
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        FSOUND_STREAM* stream = openStream("boucle.mp3", c.mode);
        ASSERT_NE(stream, nullptr);
        const int channel = FSOUND_Stream_Play(FSOUND_FREE, stream);
        ASSERT_GE(channel, 0);
        if (c.setCount) FSOUND_Stream_SetLoopCount(stream, c.count);
        const int heard = c.passes == 0 ? 5 : c.passes;
        const std::size_t frames = length * std::size_t(heard + 1);
        const Pcm out = mixInPieces(int(frames), 1024);
        EXPECT_EQ(firstDifference(out, repeated(once, c.passes == 0 ? heard + 1 : c.passes, frames)), -1);
        // A stream that ended gives its channel back; one that repeats keeps it.
        FSOUND_SAMPLE* bip = loadSample("bip.mp3");
        EXPECT_EQ(FSOUND_PlaySound(FSOUND_FREE, bip) == channel, c.passes != 0);
        FSOUND_Stream_Stop(stream);
        mix(5000);
    }
}

TEST_F(Streams, AStoppedStreamFallsSilentAtOnceAndRestartsFromItsBeginning) {
    const Pcm once = whole("boucle.mp3");
    FSOUND_STREAM* music = openStream("boucle.mp3");
    ASSERT_NE(music, nullptr);
    FSOUND_Stream_Play(FSOUND_FREE, music);
    FSOUND_Stream_SetLoopCount(music, -1);
    mix(30000);
    EXPECT_TRUE(FSOUND_Stream_Stop(music));
    EXPECT_TRUE(silent(mix(4000)));
    FSOUND_Stream_Stop(music);  // stopping twice is harmless
    EXPECT_TRUE(silent(mix(100)));

    const int channel = FSOUND_Stream_Play(FSOUND_FREE, music);
    EXPECT_EQ(firstDifference(mix(2000), slice(once, 0, 2000)), -1);
    // Playing it while it plays starts it again too, on the channel it gave up.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(FSOUND_Stream_Play(FSOUND_FREE, music), channel);
        EXPECT_EQ(firstDifference(mix(2000), slice(once, 0, 2000)), -1);
    }
}

TEST_F(Streams, OneStreamHandsOverToAnother) {
    const Pcm intro = whole("boucle.mp3");
    const Pcm game = whole("autre.mp3");
    FSOUND_STREAM* first = openStream("boucle.mp3");
    FSOUND_STREAM* second = openStream("autre.mp3");
    ASSERT_TRUE(first && second);
    FSOUND_Stream_Play(FSOUND_FREE, first);
    FSOUND_Stream_SetLoopCount(first, -1);
    mix(12345);
    // As the game does it: stop the old one, then play the new one.
    FSOUND_Stream_Stop(first);
    FSOUND_Stream_Play(FSOUND_FREE, second);
    FSOUND_Stream_SetLoopCount(second, -1);
    const std::size_t frames = frameCount(game) + 3000;
    const Pcm out = mixInPieces(int(frames), 900);
    Pcm expected = repeated(game, 2, frames);
    EXPECT_EQ(firstDifference(out, expected), -1);
    // And back again, without waiting for a block in between.
    FSOUND_Stream_Stop(second);
    FSOUND_Stream_Play(FSOUND_FREE, first);
    FSOUND_Stream_Stop(first);
    FSOUND_Stream_Play(FSOUND_FREE, second);
    EXPECT_EQ(firstDifference(mix(3000), slice(game, 0, 3000)), -1);
}

TEST_F(Streams, SamplesPlayOverTheMusic) {
    const Pcm music = whole("boucle.mp3");
    const Pcm effect = whole("bip.mp3");
    FSOUND_STREAM* stream = openStream("boucle.mp3");
    FSOUND_SAMPLE* bip = loadSample("bip.mp3");
    ASSERT_TRUE(stream && bip);
    FSOUND_Stream_Play(FSOUND_FREE, stream);
    mix(1000);
    FSOUND_PlaySound(FSOUND_FREE, bip);
    const Pcm out = mix(int(frameCount(effect)));
    const Pcm under = slice(music, 1000, frameCount(effect));
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], under[i] + effect[i]) << i;
}

struct Call {
    FSOUND_Event event;
    const void* handle;
    bool operator==(const Call& o) const { return event == o.event && handle == o.handle; }
};

struct Recorder {
    std::vector<Call> calls;
    static void note(void* user, FSOUND_Event event, const void* handle) {
        static_cast<Recorder*>(user)->calls.push_back({event, handle});
    }
};

TEST_F(Streams, TheObserverHearsEveryCallWithAHandle) {
    Recorder recorder;
    FSOUND_SetObserver(&Recorder::note, &recorder);
    FSOUND_SAMPLE* bip = loadSample("bip.mp3");
    FSOUND_STREAM* music = openStream("boucle.mp3");
    ASSERT_TRUE(bip && music);
    EXPECT_TRUE(recorder.calls.empty()) << "loading is no play";
    FSOUND_Stream_Play(FSOUND_FREE, music);
    FSOUND_Stream_SetLoopCount(music, -1);
    FSOUND_PlaySound(FSOUND_FREE, bip);
    FSOUND_PlaySound(FSOUND_FREE, nullptr);
    FSOUND_Stream_Stop(music);
    const std::vector<Call> expected = {{FSOUND_Event::StreamPlay, music},
                                        {FSOUND_Event::StreamSetLoopCount, music},
                                        {FSOUND_Event::PlaySound, bip},
                                        {FSOUND_Event::StreamStop, music}};
    EXPECT_TRUE(recorder.calls == expected);
    FSOUND_SetObserver(nullptr, nullptr);
    FSOUND_PlaySound(FSOUND_FREE, bip);
    EXPECT_EQ(recorder.calls.size(), expected.size()) << "removed observer";
}

}  // namespace
