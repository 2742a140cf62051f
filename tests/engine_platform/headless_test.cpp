// The headless backend: a clock that moves one frame per endFrame, the pass
// hook, scripted keys, and the offscreen picture of the window's OpenGL
// set-up (pixel-exact projection, blending on, black at start).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/frame_timer.h"
#include "engine/gl_api.h"
#include "engine/gl_context.h"
#include "engine/headless/headless.h"
#include "engine/keyboard.h"
#include "engine/window.h"

namespace {

namespace headless = tessil::headless;

// Runs the engine on the headless backend, partly with an offscreen picture and partly with no
// drawing. The offscreen tests get their window from the fixture, draw between beginFrame and
// finishFrame, and check the RGBA bytes that readPixels returns. The clock and key tests choose
// Drawing::None, still before initEngine and createWindow, and step endFrame while a hook observes
// each pass. They measure the clock and the pass counter from values read at their start, not from
// zero.
constexpr int W = 960;
constexpr int H = 544;
// Integer division gives 16666 microseconds and drops the remainder, so 1000 frames add up to
// 16666000, not 16666667.
constexpr std::int64_t kPeriod = 1000000 / 60;

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Lets GoogleTest print a mismatching pixel as its four channel values.
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Rows follow each other from the top, four bytes a pixel: (100, 7) starts at byte (7 * 960 + 100)
// * 4 = 27280. The index is not checked, so the picture must be full-sized and x and y inside it.
Rgba pixel(const std::vector<std::uint8_t>& picture, int x, int y) {
    const std::uint8_t* p = &picture[(static_cast<std::size_t>(y) * W + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Corners are in window pixels with the far edges excluded: 10 to 20 covers pixels 10 to 19. The
// colour is set once before Begin and holds for all four vertices.
void quad(double x1, double y1, double x2, double y2, GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    using tessil::gl;
    gl.Color4ub(r, g, b, a);
    gl.Begin(GL_QUADS);
    gl.Vertex2d(x1, y1);
    gl.Vertex2d(x2, y1);
    gl.Vertex2d(x2, y2);
    gl.Vertex2d(x1, y2);
    gl.End();
}

class Offscreen : public ::testing::Test {
protected:
    void SetUp() override {
        headless::setDrawing(headless::Drawing::Offscreen);
        tessil::initEngine();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws without a
        // window.
        ASSERT_TRUE(tessil::createWindow("Fenvoral", W, H, true));
    }
};

TEST_F(Offscreen, FirstPictureIsBlack) {
    std::vector<std::uint8_t> picture = headless::readPixels();
    // Checked first because pixel() indexes without a bounds check; the full picture is 960 * 544
    // * 4 = 2088960 bytes.
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(W) * H * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(pixel(picture, x, y), (Rgba{0, 0, 0, 255})) << x << "," << y;
}

TEST_F(Offscreen, OnePixelQuadLightsExactlyThatPixelCountedFromTheTop) {
    struct Case {
        int x, y;
    };
    // The corners reveal an offset by one at any edge. The point (100, 7) has no mirror twin in
    // the list: with the y axis upside down it would light row 536.
    const Case cases[] = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}, {100, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        tessil::beginFrame();
        // Paints over the pixel lit by the previous case, so the count below concerns this case
        // alone.
        quad(0, 0, W, H, 0, 0, 0, 255);
        quad(c.x, c.y, c.x + 1, c.y + 1, 255, 255, 255, 255);
        tessil::finishFrame();
        std::vector<std::uint8_t> picture = headless::readPixels();
        int lit = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (pixel(picture, x, y).r != 0) ++lit;
        // One lit pixel in all, together with white at the expected place, rules out both spilling
        // and shifting. Testing red is enough, as only black and white are drawn.
        EXPECT_EQ(lit, 1);
        EXPECT_EQ(pixel(picture, c.x, c.y), (Rgba{255, 255, 255, 255}));
    }
}

TEST_F(Offscreen, WindowSizedQuadCoversEveryPixel) {
    tessil::beginFrame();
    quad(0, 0, W, H, 10, 20, 30, 255);
    tessil::finishFrame();
    std::vector<std::uint8_t> picture = headless::readPixels();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(pixel(picture, x, y), (Rgba{10, 20, 30, 255})) << x << "," << y;
}

TEST_F(Offscreen, HalfAlphaOverBlackGivesHalfIntensity) {
    tessil::beginFrame();
    quad(0, 0, W, H, 0, 0, 0, 255);
    // Blending by source alpha gives 255 * 128 / 255 + 0 = 128 over black; the checks allow 1
    // either way for rounding.
    quad(10, 10, 20, 20, 255, 255, 255, 128);
    tessil::finishFrame();
    Rgba c = pixel(headless::readPixels(), 15, 15);
    EXPECT_NEAR(c.r, 128, 1);
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_NEAR(c.b, 128, 1);
}

TEST(Headless, EveryEndFrameMovesTheClockOneFrameAndNeverSkips) {
    headless::setDrawing(headless::Drawing::None);
    tessil::initEngine();
    ASSERT_TRUE(tessil::createWindow("Fenvoral", W, H, true));
    EXPECT_TRUE(headless::readPixels().empty());

    std::vector<std::uint32_t> passes;
    headless::setPassHook([&](std::uint32_t pass) { passes.push_back(pass); });
    const std::uint32_t firstPass = headless::passCount();
    const std::int64_t start = headless::clockMicros();
    constexpr int kFrames = 1000;
    for (int i = 1; i <= kFrames; ++i) {
        // Every seventh pass allows no skipping and the others up to 60; neither may change the
        // clock step or set frameSkipped.
        const int maxSkip = (i % 7 == 0) ? 0 : 60;  // as the credits overlay's first frame
        ASSERT_FALSE(tessil::endFrame(60, maxSkip, 0));
        ASSERT_FALSE(tessil::frameSkipped);
        // Compared exactly on each pass, so an error cannot hide in the total: after frame 3 the
        // clock must have moved 49998.
        ASSERT_EQ(headless::clockMicros() - start, i * kPeriod);
    }
    // The hook holds a reference to the local vector, so it is removed before the vector goes out
    // of scope.
    headless::setPassHook(nullptr);
    ASSERT_EQ(passes.size(), static_cast<std::size_t>(kFrames));
    // The hook receives the pass number from before the count goes up: the first call gets
    // firstPass, the last firstPass + 999, and passCount ends at firstPass + 1000.
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(passes[i], firstPass + i);
    EXPECT_EQ(headless::passCount(), firstPass + kFrames);
}

TEST(Headless, KeysPostedInTheHookAreSeenByTheNextPass) {
    headless::setDrawing(headless::Drawing::None);
    tessil::initEngine();
    ASSERT_TRUE(tessil::createWindow("Fenvoral", W, H, true));
    // Takes in any events left pending by earlier tests.
    tessil::keyboard.update();
    const std::uint32_t pressAt = headless::passCount() + 2;
    headless::setPassHook([&](std::uint32_t pass) {
        if (pass == pressAt) headless::postKey(tessil::VK_SPACE, tessil::KeyEvent::Down);
    });
    std::vector<bool> pressed;
    for (int i = 0; i < 5; ++i) {
        tessil::keyboard.update();
        pressed.push_back(tessil::keyboard.isPressed(tessil::VK_SPACE));
        tessil::endFrame(60, 60, 0);
    }
    headless::setPassHook(nullptr);
    // The hook posts at the end of iteration 2, after that pass's update has run. Iteration 3
    // therefore reads the press, and by iteration 4 the key is merely held, which isPressed does
    // not report.
    EXPECT_EQ(pressed, (std::vector<bool>{false, false, false, true, false}));
}

// Last: the close request cannot be undone within the process.
TEST(HeadlessZ, RequestQuitIsAFirstCloseRequest) {
    // Set beforehand so that the last check shows the close request itself ending the pause.
    tessil::paused = true;
    headless::requestQuit();
    EXPECT_TRUE(tessil::quitRequested);
    EXPECT_FALSE(tessil::paused);
}

}  // namespace
