// The frame scaled on the CPU: whole factors give k x k blocks of each frame
// pixel (rows turned over from OpenGL's order, alpha dropped) and
// leave the bars alone; sharp scaling keeps flat areas flat and smooths an
// edge over at most one pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/frame_scaling.h"

namespace {

using tessil::FrameLayout;
using tessil::FrameScaler;

constexpr int W = 6, H = 4;
constexpr std::uint32_t kUntouched = 0xDEADBEEF;

// Frame pixels as read back (0xAARRGGBB): the bottom row first.
std::vector<std::uint32_t> Frame() {
    std::vector<std::uint32_t> f(W * H);
    for (int row = 0; row < H; ++row)  // row from the top
        for (int x = 0; x < W; ++x) f[(H - 1 - row) * W + x] = 0xFF000000u | (row * 40) << 8 | (x * 30 + 1);
    return f;
}

// The same pixel in the window: no alpha.
std::uint32_t Expected(int row, int x) { return std::uint32_t(row * 40) << 8 | (x * 30 + 1); }

TEST(FrameScaling, WholeFactorsAreBlocksAndTheBarsStay) {
    const std::vector<std::uint32_t> frame = Frame();
    for (int k : {1, 2, 3, 5}) {
        SCOPED_TRACE(k);
        const int ow = W * k + 5, oh = H * k + 1, stride = ow + 3;  // room for bars, not for k + 1
        std::vector<std::uint32_t> out(static_cast<std::size_t>(stride) * oh, kUntouched);
        FrameLayout layout = tessil::layOutFrame(W, H, ow, oh);
        ASSERT_EQ(layout.factor, k);
        FrameScaler().scale(frame.data(), W, H, layout, out.data(), ow, oh, stride);
        for (int y = 0; y < oh; ++y)
            for (int x = 0; x < stride; ++x) {
                const bool inFrame = x >= layout.x && x < layout.x + W * k && y >= layout.y && y < layout.y + H * k;
                const std::uint32_t want = inFrame ? Expected((y - layout.y) / k, (x - layout.x) / k) : kUntouched;
                ASSERT_EQ(out[static_cast<std::size_t>(y) * stride + x], want) << x << ", " << y;
            }
    }
}

TEST(FrameScaling, ALayoutLargerThanTheOutputIsCut) {
    const std::vector<std::uint32_t> frame = Frame();
    std::vector<std::uint32_t> out(4 * 2, kUntouched);
    const FrameLayout layout{1, false, -1, -1, W, H};
    FrameScaler().scale(frame.data(), W, H, layout, out.data(), 4, 2, 4);
    // Centred: columns 1..4 and rows 1..2 of the frame.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(out[y * 4 + x], Expected(y + 1, x + 1)) << x << ", " << y;
}

TEST(FrameScaling, SharpScalingIsFlatInsideAndSmoothOverOnePixelAtAnEdge) {
    // Left half black, right half white, 40 x 20, on an output of 70 x 30: factor 1 would leave a third unused.
    const int fw = 40, fh = 20, ow = 70, oh = 30;
    std::vector<std::uint32_t> frame(fw * fh);
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) frame[y * fw + x] = x < fw / 2 ? 0xFF000000u : 0xFFFFFFFFu;
    FrameLayout layout = tessil::layOutFrame(fw, fh, ow, oh);
    ASSERT_TRUE(layout.smooth);
    ASSERT_EQ(layout.factor, 2);
    std::vector<std::uint32_t> out(ow * oh, kUntouched);
    FrameScaler().scale(frame.data(), fw, fh, layout, out.data(), ow, oh, ow);
    for (int y = 0; y < oh; ++y) {
        int grey = 0;
        for (int x = layout.x; x < layout.x + layout.width; ++x) {
            const std::uint32_t v = out[y * ow + x];
            ASSERT_EQ(v & 0xFF, (v >> 8) & 0xFF);  // grey stays grey
            if (v != 0 && v != 0xFFFFFF) ++grey;
            if (x < layout.x + layout.width / 2 - 2) {
                ASSERT_EQ(v, 0u) << x;
            }
            if (x > layout.x + layout.width / 2 + 1) {
                ASSERT_EQ(v, 0xFFFFFFu) << x;
            }
        }
        EXPECT_LE(grey, 1) << "row " << y;
        for (int x = 0; x < layout.x; ++x) ASSERT_EQ(out[y * ow + x], kUntouched);
    }
}

TEST(FrameScaling, BandsOfRowsGiveTheSamePixelsAsTheWholeOutput) {
    // A frame with every pixel different, so that a band that took another
    // frame row or column, or wrote outside its rows, shows.
    const int fw = 12, fh = 8;
    std::vector<std::uint32_t> frame(fw * fh);
    for (int i = 0; i < fw * fh; ++i) frame[i] = 0xFF000000u | std::uint32_t(i) * 0x10203u;
    struct Case {
        int ow, oh;
        int band;  // rows per band: not a multiple of the factor, so bands start inside blocks
    } cases[] = {{41, 29, 5}, {41, 29, 1}, {50, 17, 4}, {50, 17, 7}, {30, 24, 3}, {9, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ow << " x " << c.oh << " band " << c.band);
        const FrameLayout layout = tessil::layOutFrame(fw, fh, c.ow, c.oh);
        const int stride = c.ow + 2;
        std::vector<std::uint32_t> whole(static_cast<std::size_t>(stride) * c.oh, kUntouched);
        FrameScaler().scale(frame.data(), fw, fh, layout, whole.data(), c.ow, c.oh, stride);
        std::vector<std::uint32_t> banded(whole.size(), kUntouched);
        FrameScaler scaler;  // one scaler for every band, as the window uses it
        for (int top = 0; top < c.oh; top += c.band)
            scaler.scaleRows(frame.data(), fw, fh, layout, banded.data(), c.ow, top, std::min(top + c.band, c.oh),
                             stride);
        EXPECT_EQ(banded, whole);
    }
}

}  // namespace
