// The frame's layout on screens people have: whole factors in a window,
// sharp scaling on a full screen only where a whole factor leaves more than a
// quarter of the height unused.
#include <gtest/gtest.h>

#include "engine/frame_layout.h"

namespace {

using tessil::FrameLayout;
using tessil::layOutFrame;

struct Case {
    int width, height;
    bool fullScreen;
    FrameLayout expected;
};

TEST(FrameLayout, ScreensAndWindows) {
    const Case cases[] = {
        // Windows: the drawable at a whole factor, centred when the window
        // manager gave more.
        {960, 544, false, {1, false, 0, 0, 960, 544}},
        {1920, 1088, false, {2, false, 0, 0, 1920, 1088}},
        {1920, 1080, false, {1, false, 480, 268, 960, 544}},
        {800, 500, false, {1, false, -80, -22, 960, 544}},  // too small: factor 1, cut
        // Full screens where the whole factor leaves at most a quarter unused.
        {2560, 1440, true, {2, false, 320, 176, 1920, 1088}},
        {3840, 2160, true, {3, false, 480, 264, 2880, 1632}},
        {2048, 1200, true, {2, false, 64, 56, 1920, 1088}},
        {1920, 1200, true, {2, false, 0, 56, 1920, 1088}},
        // Full screens that fit only a factor too small: nearest to the next
        // factor up, then smoothly down to fill the height.
        {1920, 1080, true, {2, true, 7, 0, 1906, 1080}},
        {1366, 768, true, {2, true, 5, 0, 1355, 768}},
        {1600, 900, true, {2, true, 6, 0, 1588, 900}},
        {2560, 1600, true, {3, true, 0, 74, 2560, 1451}},  // factor 2 would leave 32 % unused
        {1280, 1024, true, {2, true, 0, 149, 1280, 725}},  // the width limits
        {5120, 2880, true, {5, false, 160, 80, 4800, 2720}},
        // Exactly the frame's width: nothing to gain from a smooth stage.
        {960, 1200, true, {1, false, 0, 328, 960, 544}},
    };
    for (const Case& c : cases) {
        const FrameLayout got = layOutFrame(960, 544, c.width, c.height, c.fullScreen);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.fullScreen ? " full" : " window"));
        EXPECT_EQ(got.factor, c.expected.factor);
        EXPECT_EQ(got.smooth, c.expected.smooth);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
}

TEST(FrameLayout, LargestWholeFactorNeverBelowOne) {
    EXPECT_EQ(tessil::largestWholeFactor(960, 544, 2560, 1400), 2);
    EXPECT_EQ(tessil::largestWholeFactor(960, 544, 1919, 2000), 1);
    EXPECT_EQ(tessil::largestWholeFactor(960, 544, 100, 100), 1);
    EXPECT_EQ(tessil::largestWholeFactor(960, 544, 3840, 2112), 3);
}

}  // namespace
