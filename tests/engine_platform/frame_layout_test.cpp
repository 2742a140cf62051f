// The frame's layout on screens and windows people have: whole factors where
// they fill at least three quarters of the height, sharp scaling elsewhere;
// and the size a window opens at on the desktops people have.
#include <gtest/gtest.h>

#include "engine/frame_layout.h"

namespace {

using tessil::FrameLayout;
using tessil::layOutFrame;
using tessil::windowSize;

struct Case {
    int width, height;
    FrameLayout expected;
};

TEST(FrameLayout, ScreensAndWindows) {
    const Case cases[] = {
        // Whole factors, centred when the output is a little larger.
        {960, 544, {1, false, 0, 0, 960, 544}},
        {1920, 1088, {2, false, 0, 0, 1920, 1088}},
        {1000, 600, {1, false, 20, 28, 960, 544}},
        {2560, 1440, {2, false, 320, 176, 1920, 1088}},
        {3840, 2160, {3, false, 480, 264, 2880, 1632}},
        {2048, 1200, {2, false, 64, 56, 1920, 1088}},
        {1920, 1200, {2, false, 0, 56, 1920, 1088}},
        {5120, 2880, {5, false, 160, 80, 4800, 2720}},
        // Outputs that fit only a factor too small: nearest to the next
        // factor up, then smoothly down to fill the height.
        {1920, 1080, {2, true, 7, 0, 1906, 1080}},
        {1366, 768, {2, true, 5, 0, 1355, 768}},
        {1600, 900, {2, true, 6, 0, 1588, 900}},
        {2560, 1600, {3, true, 0, 74, 2560, 1451}},  // factor 2 would leave 32 % unused
        {1280, 1024, {2, true, 0, 149, 1280, 725}},  // the width limits
        // Windows of the frame's own shape, as the window is opened on a
        // screen whose width limits (1280 x 1024, a 1200-wide area): filled,
        // though a whole factor would leave no more than a quarter unused.
        {1280, 725, {2, true, 0, 0, 1279, 725}},
        {1200, 680, {2, true, 0, 0, 1200, 680}},
        {1000, 567, {2, true, 0, 0, 1000, 567}},
        // A window dragged smaller than the frame: reduced to fit, never cut.
        {800, 500, {1, true, 0, 23, 800, 453}},
        {480, 600, {1, true, 0, 164, 480, 272}},
        // Exactly the frame's width: nothing to gain from a smooth stage.
        {960, 1200, {1, false, 0, 328, 960, 544}},
    };
    for (const Case& c : cases) {
        const FrameLayout got = layOutFrame(960, 544, c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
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

TEST(FrameLayout, WindowSizes) {
    struct SizeCase {
        const char* what;
        int scale, chosenWidth, chosenHeight, areaWidth, areaHeight;
        int width, height;
        bool clamped;
    };
    const SizeCase cases[] = {
        // The largest layout in the usable area (a title bar of 29 pixels taken off).
        {"1920 x 1080: sharp to the height", 0, 0, 0, 1920, 1051, 1855, 1051, false},
        {"2560 x 1440: factor 2 fills 77 %", 0, 0, 0, 2560, 1411, 1920, 1088, false},
        {"3840 x 2160: factor 3", 0, 0, 0, 3840, 2131, 2880, 1632, false},
        {"1366 x 768: sharp", 0, 0, 0, 1366, 739, 1304, 739, false},
        {"smaller than the frame", 0, 0, 0, 800, 600, 800, 453, false},
        // A factor asked for, when it fits and when it does not.
        {"factor 1 fits", 1, 0, 0, 1920, 1051, 960, 544, false},
        {"factor 3 on 1920 x 1080", 3, 0, 0, 1920, 1051, 1855, 1051, true},
        {"factor 2 one pixel short", 2, 0, 0, 1919, 1200, 1919, 1087, true},
        {"the factor wins over a chosen size", 1, 1500, 900, 1920, 1051, 960, 544, false},
        // A size the player chose by resizing, kept, or cut to a smaller screen.
        {"chosen size kept", 0, 1500, 700, 1920, 1051, 1500, 700, false},
        {"chosen size cut", 0, 2500, 1400, 1920, 1051, 1920, 1051, false},
        {"half a chosen size is none", 0, 1500, 0, 1920, 1051, 1855, 1051, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const tessil::WindowSize got =
            windowSize(960, 544, c.scale, c.chosenWidth, c.chosenHeight, c.areaWidth, c.areaHeight);
        EXPECT_EQ(got.width, c.width);
        EXPECT_EQ(got.height, c.height);
        EXPECT_EQ(got.clamped, c.clamped);
    }
}

}  // namespace
