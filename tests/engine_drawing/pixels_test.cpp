// What the engine's drawing puts on the screen, pixel for pixel, drawn
// offscreen with Mesa at the game's window size and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/font.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "offscreen.h"
#include "picture_files.h"

namespace {

using fixtures::SCREEN_HEIGHT;
using fixtures::SCREEN_WIDTH;
using tessil::Color;

// Draws rectangles, images and text through the engine, reads the frame back and compares it with
// what the texels, the geometry or the font atlas say it should be. The fixture gives each test a
// new offscreen context and a scratch folder for its PNG files. Single pixels come from the last
// picture read back, so a test must call the screen's picture(), directly or through litBox or
// expectText, after drawing and before at(). Comparisons masked with 0xFFFFFF leave the top byte
// of the colour value out.
const Color BLACK(0, 0, 0, 255);

class Pixels : public ::testing::Test {
protected:
    void SetUp() override { screen = std::make_unique<fixtures::Offscreen>(); }
    // A test's images are locals of its body, so they are gone by the time the context is
    // destroyed here.
    void TearDown() override { screen.reset(); }

    // An image of the given texels, loaded through a PNG file as the game does.
    std::unique_ptr<tessil::Image> picture(int w, int h, const std::vector<Color>& texels) {
        // The counter gives every picture of a test its own file, so a later one never overwrites
        // an earlier one.
        const std::string file = dir.path("p" + std::to_string(files++) + ".png");
        fixtures::writePng(file, w, h, texels);
        return std::make_unique<tessil::Image>(file.c_str());
    }

    // The lit pixels' bounding box: [x0, x1) x [y0, y1).
    struct Box {
        // Starts inside out, so the first lit pixel sets all four sides. With nothing lit it stays
        // at x0 = 960, x1 = 0 and matches no expected box.
        int x0 = SCREEN_WIDTH, y0 = SCREEN_HEIGHT, x1 = 0, y1 = 0;
    };
    Box litBox() {
        Box box;
        auto pixels = screen->picture();
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                if ((pixels[static_cast<std::size_t>(y) * SCREEN_WIDTH + x].value() & 0xFFFFFF) != 0) {
                    box.x0 = std::min(box.x0, x);
                    box.y0 = std::min(box.y0, y);
                    // The upper bounds are exclusive: a single lit pixel at x = 959 gives x0 = 959
                    // and x1 = 960.
                    box.x1 = std::max(box.x1, x + 1);
                    box.y1 = std::max(box.y1, y + 1);
                }
        return box;
    }

    fixtures::ScratchDir dir;
    int files = 0;
    std::unique_ptr<fixtures::Offscreen> screen;
};

TEST_F(Pixels, AOnePixelQuadLightsExactlyItsPixel) {
    struct Case {
        int x, y;
    };
    // Three of the cases are window corners, where a shift of one pixel outwards would leave
    // nothing lit.
    for (const Case c : {Case{0, 0}, Case{959, 543}, Case{100, 200}, Case{959, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        screen->clear();
        tessil::fillRect(c.x, c.y, c.x + 1, c.y + 1, Color(255, 0, 0));
        // litBox reads the screen back, which also makes the at() below answer for this case and
        // not the previous one.
        const Box box = litBox();
        EXPECT_EQ(box.x0, c.x);
        EXPECT_EQ(box.y0, c.y);
        EXPECT_EQ(box.x1, c.x + 1);
        EXPECT_EQ(box.y1, c.y + 1);
        EXPECT_EQ(screen->at(c.x, c.y), Color(255, 0, 0));
    }
}

TEST_F(Pixels, AWholeWindowQuadCoversEveryPixel) {
    tessil::fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, Color(0, 0, 255));
    for (const Color c : screen->picture()) ASSERT_EQ(c, Color(0, 0, 255));
}

TEST_F(Pixels, AFrameIsCopiedTexelForTexel) {
    const auto texels = fixtures::gradient(96, 64);
    auto sheet = picture(96, 64, texels);
    sheet->frameWidth = sheet->frameHeight = 32;
    // The sheet is 96 / 32 = 3 frames wide, so frame 4 is column 4 % 3 = 1 of row 4 / 3 = 1.
    sheet->setFrame(4);  // (32, 32)-(64, 64)
    sheet->draw(64, 96);
    // The gradient's blue is at least 40, so no texel of the frame is black and the box shows its
    // full extent.
    const Box box = litBox();
    EXPECT_EQ(box.x0, 64);
    EXPECT_EQ(box.x1, 96);
    EXPECT_EQ(box.y0, 96);
    EXPECT_EQ(box.y1, 128);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            ASSERT_EQ(screen->at(64 + i, 96 + j).value() & 0xFFFFFF,
                      texels[static_cast<std::size_t>(32 + j) * 96 + 32 + i].value() & 0xFFFFFF)
                << i << "," << j;
}

TEST_F(Pixels, HotspotAndScalePlaceTheFrame) {
    struct Case {
        const char* what;
        int size;
        double scale;
        double x, y;
        int x0, x1;  // lit columns [x0, x1)
        int y0, y1;  // lit rows [y0, y1)
    };
    // Edges at .5 pass through pixel centres. OpenGL's fill rule takes the
    // pixel on a left edge and leaves it on a right one; its window y grows
    // upwards, so on the screen the bottom edge is the one that takes it.
    const Case cases[] = {
        {"32 x 32 centred at (64, 96)", 32, 1.0, 64, 96, 48, 80, 80, 112},
        {"70 x 70 at half size centred at (100, 100)", 70, 0.5, 100, 100, 82, 117, 83, 118},
    };
    // In the second case 70 texels at half size span 35 pixels, from 82.5 to 117.5. The centre of
    // column 82 lies on the left edge and is taken, that of column 117 on the right edge and is
    // not, giving [82, 117). Down the screen it is the other way round: row 82 is left out and row
    // 117 taken, giving [83, 118).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->clear();
        auto image = picture(c.size, c.size, std::vector<Color>(c.size * c.size, Color(200, 200, 200)));
        image->setScale(c.scale, c.scale);
        image->centerHotspot();
        image->draw(c.x, c.y);
        const Box box = litBox();
        EXPECT_EQ(box.x0, c.x0);
        EXPECT_EQ(box.x1, c.x1);
        EXPECT_EQ(box.y0, c.y0);
        EXPECT_EQ(box.y1, c.y1);
    }
}

TEST_F(Pixels, AQuarterTurnTurnsClockwiseAboutTheHotspot) {
    const auto texels = fixtures::gradient(32, 32);
    auto image = picture(32, 32, texels);
    image->centerHotspot();
    image->angle = static_cast<float>(M_PI / 2);
    image->draw(200, 200);
    // Called for its side effect: at() below needs the frame just drawn.
    screen->picture();
    // Turned clockwise, the texel at (u, v) from the centre goes to (-v, u).
    for (int v = 0; v < 32; ++v)
        for (int u = 0; u < 32; ++u) {
            // The -1 is there because a texel is a cell, not a point: mirrored, its far edge
            // becomes the near one. Texel (0, 0) lands on (215, 184), so the top left corner goes
            // to the top right of the square from 184 to 215.
            const int sx = 200 - (v - 16) - 1, sy = 200 + (u - 16);
            ASSERT_EQ(screen->at(sx, sy).value() & 0xFFFFFF,
                      texels[static_cast<std::size_t>(v) * 32 + u].value() & 0xFFFFFF)
                << u << "," << v;
        }
}

TEST_F(Pixels, HalfAlphaOverBlackGivesHalfIntensity) {
    auto image = picture(8, 8, std::vector<Color>(64, Color(255, 255, 255)));
    // The same alpha is tried two ways, through an image's colour over opaque white texels and
    // through a plain rectangle; both must come to 255 * 128 / 255 = 128, give or take one for
    // rounding.
    image->color = Color(255, 255, 255, 128);
    image->draw(10, 10);
    tessil::fillRect(30, 10, 38, 18, Color(255, 255, 255, 128));
    screen->picture();
    for (const int x : {10, 30}) {
        const Color c = screen->at(x, 10);
        EXPECT_NEAR(c.red(), 128, 1) << x;
        EXPECT_NEAR(c.green(), 128, 1) << x;
    }
}

TEST_F(Pixels, TransparentTexelsLeaveTheBackground) {
    std::vector<Color> texels(16 * 16, Color(0u));
    // Row 5, column 7: with the image drawn at (40, 40) this is screen pixel (47, 45), the one
    // exception in the loop below.
    texels[5 * 16 + 7] = Color(0, 255, 0);
    // The background is drawn before the image, so that clear texels have something other than
    // black to leave alone.
    tessil::fillRect(0, 0, 100, 100, Color(10, 20, 30));
    auto image = picture(16, 16, texels);
    image->draw(40, 40);
    screen->picture();
    for (int y = 40; y < 56; ++y)
        for (int x = 40; x < 56; ++x)
            ASSERT_EQ(screen->at(x, y), x == 47 && y == 45 ? Color(0, 255, 0) : Color(10, 20, 30));
}

// Ink where the atlas has ink, the background elsewhere, over the glyph
// quads of a text; everything outside them untouched.
void expectText(fixtures::Offscreen& screen, int x, int y, const char* text, Color ink, Color background) {
    // The metrics and the atlas are read directly below, so the font has to be loaded first.
    tessil::defaultFont.load();
    const tessil::Font& font = tessil::defaultFont;
    std::vector<Color> expected(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, background);
    int pen = x;
    // Bytes are read as unsigned because they index the font's tables: \xE9 must be 233, not a
    // negative number.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const int w = font.advance[*p], h = font.lineHeight;
        // Each glyph is looked up one column beyond its advance on both sides: an advance of 10
        // covers pen - 1 to pen + 10. Ink in those margins is expected on the screen too.
        for (int j = 0; j < h; ++j)
            for (int i = -1; i < w + 1; ++i) {
                const int sx = pen + i, sy = y + j;
                if (sx < 0 || sy < 0 || sx >= SCREEN_WIDTH || sy >= SCREEN_HEIGHT) continue;
                // A cell at the atlas's left edge has no column before it, so i = -1 reads column
                // 0 there.
                const int tx = std::max(0, font.cellX[*p] + i);
                // Clear texels write nothing, so where the margins of two glyphs overlap the
                // second cannot erase ink of the first.
                if (font.atlas->getPixel(tx, font.cellY[*p] + j).alpha() != 0)
                    expected[static_cast<std::size_t>(sy) * SCREEN_WIDTH + sx] = ink;
            }
        pen += font.advance[*p];
        if (pen > SCREEN_WIDTH) break;
    }
    const auto pixels = screen.picture();
    // Guards against an empty comparison: if no ink were expected, a screen with no text on it
    // would pass.
    int inked = 0;
    for (int sy = 0; sy < SCREEN_HEIGHT; ++sy)
        for (int sx = 0; sx < SCREEN_WIDTH; ++sx) {
            const std::size_t at = static_cast<std::size_t>(sy) * SCREEN_WIDTH + sx;
            const Color got = pixels[at], want = expected[at];
            if (want == ink) ++inked;
            ASSERT_EQ(got.value() & 0xFFFFFF, want.value() & 0xFFFFFF) << sx << "," << sy;
        }
    EXPECT_GT(inked, 0);
}

TEST_F(Pixels, TextIsTheAtlasInkInTheCurrentColour) {
    struct Case {
        const char* what;
        int x, y;
        const char* text;
    };
    const Case cases[] = {
        {"inside the window", 100, 100, "Crapaud \xE9\xE8\x80"},
        {"cut by the left and top edges", -4, -6, "Wq"},
        {"cut by the right and bottom edges", 950, 536, "MWM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->clear();
        // Set after clear(), which puts the engine state, the current colour with it, back to its
        // start.
        tessil::setColor(Color(255, 255, 0));
        tessil::defaultFont.drawText(c.x, c.y, c.text);
        expectText(*screen, c.x, c.y, c.text, Color(255, 255, 0), BLACK);
    }
}

TEST_F(Pixels, HalfTransparentRedTextBlendsOnlyItsInk) {
    const Color blue(0, 0, 200), halfRed(255, 0, 0, 128);
    // Half red over the blue background, as a one-pixel rectangle gives it.
    tessil::fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, blue);
    // fillRect without a colour uses the current one, the same state the text is drawn with. The
    // pixel it leaves is therefore the exact blend to expect from the text, rounding included; by
    // hand it is red 128 and blue 200 * 127 / 255, about 100.
    tessil::setColor(halfRed);
    tessil::fillRect(0, 0, 1, 1);
    screen->picture();
    const Color blend = screen->at(0, 0);
    EXPECT_NEAR(blend.red(), 128, 1);
    EXPECT_NEAR(blend.blue(), 100, 1);

    // Removes the sample pixel, which expectText would otherwise find outside the text, and so the
    // background and colour have to be set again.
    screen->clear();
    tessil::fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, blue);
    tessil::setColor(halfRed);
    tessil::defaultFont.drawText(20, 30, "Bonjour");
    // The ink passed is the blended colour, since that is what is read back; a glyph texel blended
    // twice or a tinted background would differ.
    expectText(*screen, 20, 30, "Bonjour", blend, blue);
}

}  // namespace
