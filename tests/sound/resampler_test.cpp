// The resampler that brings files of any rate to the mixing rate: lengths,
// interpolated values, exact pass-through at equal rates, and the same output
// whatever the pieces it is fed in (streams are resampled block by block).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "sound/resampler.h"

namespace {

using fsound::Resampler;
using Frames = std::vector<std::int16_t>;

Frames randomFrames(std::size_t frames, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(-32768, 32767);
    Frames out(2 * frames);
    for (auto& v : out) v = std::int16_t(value(random));
    return out;
}

// Feeds `in` in pieces of at most `inPiece` frames with at most `outPiece`
// frames of room at a time, then drains the tail.
Frames run(int from, int to, const Frames& in, std::size_t inPiece, std::size_t outPiece) {
    Resampler r;
    r.reset(from, to);
    Frames out;
    Frames room(2 * outPiece);
    std::size_t pos = 0;
    const std::size_t total = in.size() / 2;
    while (pos < total) {
        const std::size_t n = std::min(inPiece, total - pos);
        std::size_t offset = 0;
        while (offset < n) {
            std::size_t used = 0;
            const std::size_t made = r.process(in.data() + 2 * (pos + offset), n - offset, room.data(), outPiece, used);
            out.insert(out.end(), room.begin(), room.begin() + 2 * made);
            offset += used;
        }
        pos += n;
    }
    while (std::size_t made = r.finish(room.data(), outPiece))
        out.insert(out.end(), room.begin(), room.begin() + 2 * made);
    return out;
}

TEST(Resampler, EqualRatesPassEveryFrameThrough) {
    const Frames in = randomFrames(5000, 1);
    EXPECT_EQ(run(44100, 44100, in, 777, 333), in);
}

struct LengthCase {
    int from, to;
    std::size_t inFrames, outFrames;
};

TEST(Resampler, OutputLastsAsLongAsTheInput) {
    const LengthCase cases[] = {
        {22050, 44100, 1000, 2000}, {11025, 44100, 100, 400},  {48000, 44100, 4800, 4410},
        {32000, 44100, 320, 441},   {44100, 22050, 1001, 501}, {44100, 44100, 1, 1},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const Frames out = run(c.from, c.to, randomFrames(c.inFrames, 2), 4096, 4096);
        EXPECT_EQ(out.size() / 2, c.outFrames);
        Resampler r;
        r.reset(c.from, c.to);
        EXPECT_EQ(r.outputFramesFor(c.inFrames), c.outFrames);
    }
}

TEST(Resampler, DoublingTheRateInterpolatesMidpointsAndHoldsTheLastFrame) {
    const Frames in = {0, -1000, 100, -900, 200, -800};
    const Frames expected = {0, -1000, 50, -950, 100, -900, 150, -850, 200, -800, 200, -800};
    EXPECT_EQ(run(22050, 44100, in, 1, 1), expected);
}

TEST(Resampler, PiecesOfAnySizeGiveTheSameOutput) {
    const Frames in = randomFrames(3000, 3);
    const int rates[][2] = {{22050, 44100}, {48000, 44100}, {8000, 44100}, {44100, 32000}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(testing::Message() << rate[0] << " -> " << rate[1]);
        const Frames whole = run(rate[0], rate[1], in, 3000, 100000);
        for (std::size_t inPiece : {1, 7, 1024}) {
            for (std::size_t outPiece : {1, 5, 1000}) {
                EXPECT_EQ(run(rate[0], rate[1], in, inPiece, outPiece), whole) << inPiece << "/" << outPiece;
            }
        }
    }
}

}  // namespace
