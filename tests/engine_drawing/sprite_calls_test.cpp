// Image::draw against the recording GL table: the quad's corners, the colour
// restored after a sprite, one bind per texture, shared glBegin runs and the
// draws left out because they cannot change a pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl_context.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "picture_files.h"

namespace {

using tessil::Color;
namespace rec = tessil::glrecorder;

constexpr int WINDOW_W = 960, WINDOW_H = 544;

class Sprites : public ::testing::Test {
protected:
    void SetUp() override {
        rec::install();
        rec::setViewport(WINDOW_W, WINDOW_H);
        tessil::resetRenderState();
        tessil::boundTexture = tessil::NO_TEXTURE;
        // 64 x 32: frame 0 opaque, frame 1 wholly transparent.
        std::vector<Color> pixels(64 * 32, Color(0u));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) pixels[y * 64 + x] = Color(x * 8, y * 8, 100);
        const std::string file = dir.path("feuille.png");
        fixtures::writePng(file, 64, 32, pixels);
        sheet = std::make_unique<tessil::Image>(file.c_str());
        sheet->frameWidth = sheet->frameHeight = 32;
        sheet->setFrame(0);
        other = std::make_unique<tessil::Image>(file.c_str());
        other->frameWidth = other->frameHeight = 32;
        other->setFrame(0);
    }
    void TearDown() override {
        sheet.reset();
        other.reset();
        tessil::resetRenderState();
        tessil::loadNoOpGl();
    }
    static std::array<int, 4> channels(Color c) { return {c.red(), c.green(), c.blue(), c.alpha()}; }

    fixtures::ScratchDir dir;
    std::unique_ptr<tessil::Image> sheet, other;
};

TEST_F(Sprites, APlainDrawIsOneQuadFromTheSourceRectangle) {
    tessil::setDrawingShortcuts(false);
    sheet->setScale(2, 1);
    sheet->draw(64, 96);
    const auto& v = rec::model().vertices;
    ASSERT_EQ(v.size(), 4u);
    const double expected[4][4] = {// u, v, x, y
                                   {0, 0, 64, 96},
                                   {32, 0, 128, 96},
                                   {32, 32, 128, 128},
                                   {0, 32, 64, 128}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].u, expected[i][0]) << i;
        EXPECT_EQ(v[i].v, expected[i][1]) << i;
        EXPECT_EQ(v[i].x, expected[i][2]) << i;
        EXPECT_EQ(v[i].y, expected[i][3]) << i;
        EXPECT_TRUE(v[i].textured);
        EXPECT_EQ(v[i].texture, sheet->textureName);
    }
    EXPECT_EQ(rec::model().errors, 0);
}

TEST_F(Sprites, TheHotspotScalesWithTheDrawSize) {
    // 70 x 70 at half size with its hotspot at the centre: 82.5 to 117.5.
    tessil::setDrawingShortcuts(false);
    const std::string file = dir.path("rond.png");
    fixtures::writePng(file, 70, 70, fixtures::gradient(70, 70));
    tessil::Image ball(file.c_str());
    ball.setScale(0.5, 0.5);
    ball.centerHotspot();
    ball.draw(100, 100);
    const auto& v = rec::model().vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_DOUBLE_EQ(v[0].x, 82.5);
    EXPECT_DOUBLE_EQ(v[0].y, 82.5);
    EXPECT_DOUBLE_EQ(v[2].x, 117.5);
    EXPECT_DOUBLE_EQ(v[2].y, 117.5);
}

TEST_F(Sprites, AnAngleTurnsClockwiseAboutTheDrawingPosition) {
    tessil::setDrawingShortcuts(false);
    sheet->centerHotspot();
    sheet->angle = static_cast<float>(M_PI / 2);
    sheet->draw(200, 100);
    const auto& v = rec::model().vertices;
    ASSERT_EQ(v.size(), 4u);
    // The picture's top-left corner goes to the top right, and so on round.
    const double expected[4][2] = {{216, 84}, {216, 116}, {184, 116}, {184, 84}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(v[i].y, expected[i][1], 1e-4) << i;
    }
}

TEST_F(Sprites, TheColourGoesBackToTheCurrentColourAfterEverySprite) {
    struct Case {
        const char* what;
        bool shortcuts;
        std::function<void(tessil::Image&)> draw;
        bool drawsQuad;
    };
    const Case cases[] = {
        {"plain", false, [](tessil::Image& i) { i.draw(10, 10); }, true},
        {"plain, shortcuts", true, [](tessil::Image& i) { i.draw(10, 10); }, true},
        {"transparent frame", true,
         [](tessil::Image& i) {
             i.setFrame(1);
             i.draw(10, 10);
         },
         false},
        {"off the window", true, [](tessil::Image& i) { i.draw(-100, 10); }, false},
        {"hotspot and no size", false,
         [](tessil::Image& i) {
             i.centerHotspot();
             i.setScale(0, 0);
             i.draw(10, 10);
         },
         false},
        {"hotspot and no size, shortcuts", true,
         [](tessil::Image& i) {
             i.centerHotspot();
             i.setScale(0, 0);
             i.draw(10, 10);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tessil::setDrawingShortcuts(c.shortcuts);
        tessil::setColor(Color(1, 2, 3, 4));
        sheet->resetView();
        sheet->frameWidth = sheet->frameHeight = 32;
        sheet->setFrame(0);
        sheet->color = Color(255, 255, 255, 128);
        rec::clearLog();
        c.draw(*sheet);
        tessil::flushDrawing();
        EXPECT_EQ(rec::model().color, channels(Color(1, 2, 3, 4)));
        ASSERT_EQ(rec::model().vertices.size(), c.drawsQuad ? 4u : 0u);
        if (c.drawsQuad) {
            EXPECT_EQ(rec::model().vertices[0].color, channels(Color(255, 255, 255, 128)));
        }
        EXPECT_EQ(rec::model().errors, 0);
    }
}

TEST_F(Sprites, ATextureIsBoundOnceForManyDrawsAndTexturingSwitchedOnce) {
    for (int i = 0; i < 10; ++i) sheet->draw(i * 40, 0);
    EXPECT_EQ(rec::count("TexImage2D"), 1u);
    EXPECT_EQ(rec::count("Enable"), 1u);
    const auto binds = rec::count("BindTexture");
    const auto matrices = rec::count("Scaled");
    other->draw(0, 100);
    sheet->draw(0, 200);
    EXPECT_EQ(rec::count("BindTexture") - binds, 3u);  // other's upload and bind, then sheet's
    EXPECT_EQ(rec::count("Scaled") - matrices, 2u);
    EXPECT_EQ(rec::count("Enable"), 1u);
}

TEST_F(Sprites, ConsecutiveQuadsOfOneTextureShareOneBegin) {
    struct Case {
        bool shortcuts;
        std::size_t begins;
    };
    for (const Case c : {Case{false, 4}, Case{true, 2}}) {
        tessil::setDrawingShortcuts(c.shortcuts);
        tessil::boundTexture = tessil::NO_TEXTURE;
        rec::clearLog();
        sheet->draw(0, 0);
        sheet->draw(40, 0);
        other->draw(80, 0);  // another texture: a new run
        other->draw(120, 0);
        tessil::flushDrawing();
        EXPECT_EQ(rec::count("Begin"), c.begins) << c.shortcuts;
        EXPECT_EQ(rec::count("End"), c.begins) << c.shortcuts;
        EXPECT_EQ(rec::model().vertices.size(), 16u);
        EXPECT_EQ(rec::model().errors, 0);
    }
}

TEST_F(Sprites, AnyOtherCallClosesAnOpenRunFirst) {
    sheet->draw(0, 0);
    ASSERT_TRUE(rec::model().insideBegin);
    tessil::gl.Finish();  // a call that knows nothing of runs
    EXPECT_FALSE(rec::model().insideBegin);
    EXPECT_EQ(rec::model().errors, 0);
    const auto& log = rec::calls();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].name, "End");
    EXPECT_EQ(log.back().name, "Finish");
    // Primitives and transforms close it too.
    sheet->draw(0, 0);
    tessil::fillRect(0, 0, 1, 1);
    sheet->draw(0, 0);
    tessil::translate(1, 1, 0);
    sheet->draw(0, 0);
    tessil::pushState(tessil::SaveMatrix);
    tessil::popState();
    EXPECT_EQ(rec::model().errors, 0);
}

TEST_F(Sprites, OnlyQuadsWhollyOutsideTheWindowAreLeftOut) {
    struct Case {
        double x, y;
        bool drawn;
    };
    const Case cases[] = {
        {-40, 0, false}, {-31, 0, true}, {959, 0, true},  {962, 0, false},
        {0, -40, false}, {0, 543, true}, {0, 546, false}, {500, 300, true},
    };
    for (const Case& c : cases) {
        rec::clearLog();
        sheet->draw(c.x, c.y);
        tessil::flushDrawing();
        EXPECT_EQ(rec::model().vertices.size(), c.drawn ? 4u : 0u) << c.x << "," << c.y;
    }
    // Under a transform the window is where the matrix puts it.
    tessil::pushState(tessil::SaveMatrix);
    tessil::translate(-1000, 0, 0);
    rec::clearLog();
    sheet->draw(1000, 0);
    tessil::flushDrawing();
    EXPECT_EQ(rec::model().vertices.size(), 4u);
    rec::clearLog();
    sheet->draw(0, 0);
    tessil::flushDrawing();
    EXPECT_EQ(rec::model().vertices.size(), 0u);
    tessil::popState();
}

TEST_F(Sprites, AFrameIsSkippedOnlyWhenEveryTexelItMaySampleIsClear) {
    // Frame 1 is clear, but its left neighbour's texels touch it: drawn at a
    // fractional position or scaled, a texel of margin counts.
    struct Case {
        const char* what;
        double x;
        double scale;
        bool drawn;
    };
    const Case cases[] = {
        {"whole pixels", 100, 1, false},
        {"fractional position", 100.5, 1, true},
        {"scaled", 100, 1.5, true},
    };
    for (const Case& c : cases) {
        rec::clearLog();
        sheet->setFrame(1);
        sheet->setScale(c.scale, c.scale);
        sheet->draw(c.x, 10);
        tessil::flushDrawing();
        EXPECT_EQ(rec::model().vertices.size(), c.drawn ? 4u : 0u) << c.what;
    }
    // A colour with alpha 0 cannot change a pixel either.
    rec::clearLog();
    sheet->setFrame(0);
    sheet->color = Color(255, 255, 255, 0);
    sheet->draw(10, 10);
    tessil::flushDrawing();
    EXPECT_EQ(rec::model().vertices.size(), 0u);
}

TEST_F(Sprites, PixelsChangedAfterTheUploadStopTheSkipping) {
    // The texture keeps what was uploaded, so the buffer no longer tells.
    sheet->setFrame(1);
    sheet->bind();
    sheet->setPixel(40, 5, Color(0, 0, 0, 0));
    rec::clearLog();
    sheet->draw(10, 10);
    tessil::flushDrawing();
    EXPECT_EQ(rec::model().vertices.size(), 4u);
}

// The copy of a large opaque picture: one blit per picture, turned over
// (texture rows go down, window rows up), the window's own framebuffer read
// again afterwards, and the texture's framebuffer deleted with it. A context
// without the blit draws the quad.
TEST_F(Sprites, ALargeOpaquePictureFirstInTheFrameIsCopiedByABlit) {
    const std::string file = dir.path("fond.png");
    fixtures::writePng(file, 200, 100, std::vector<Color>(200 * 100, Color(90, 60, 30)));
    for (const bool canBlit : {true, false}) {
        SCOPED_TRACE(canBlit ? "with the blit" : "without it");
        auto picture = std::make_unique<tessil::Image>(file.c_str());
        picture->bind();  // uploaded, as after its first frame
        tessil::setGlCanBlit(canBlit);
        rec::clearLog();
        tessil::beginFrame();
        picture->draw(-20, 480);  // partly below and left of the window
        tessil::flushDrawing();
        const auto blits = rec::callsNamed("BlitFramebuffer");
        if (!canBlit) {
            EXPECT_TRUE(blits.empty());
            EXPECT_EQ(rec::model().vertices.size(), 4u);
            continue;
        }
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_EQ(rec::model().vertices.size(), 0u);
        // Texels (20, 0)-(200, 64) to window pixels (0, 480)-(180, 544), counted from the bottom.
        const std::vector<double> expected{20, 0, 200, 64, 0, WINDOW_H - 480, 180, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST};
        EXPECT_EQ(blits[0].args, expected);
        EXPECT_EQ(rec::model().readFramebuffer, 0u);
        ASSERT_EQ(rec::model().framebuffers.size(), 1u);
        picture.reset();
        EXPECT_TRUE(rec::model().framebuffers.empty());
    }
}

// A context that will not take the texture's framebuffer gets quads from
// then on; a later context is asked afresh, and copies again.
TEST_F(Sprites, AFramebufferRefusedByOneContextIsAskedForAgainInTheNext) {
    const std::string file = dir.path("fond.png");
    fixtures::writePng(file, 200, 100, std::vector<Color>(200 * 100, Color(90, 60, 30)));
    auto picture = std::make_unique<tessil::Image>(file.c_str());
    const auto blitsOfAFrame = [&] {
        picture->bind();
        rec::clearLog();
        tessil::beginFrame();
        picture->draw(0, 0);
        tessil::flushDrawing();
        return rec::callsNamed("BlitFramebuffer").size();
    };
    tessil::gl.CheckFramebufferStatus = [](GLenum) -> GLenum { return 0; };
    EXPECT_EQ(blitsOfAFrame(), 0u);
    EXPECT_EQ(blitsOfAFrame(), 0u);
    EXPECT_EQ(rec::count("GenFramebuffers"), 0u);  // not asked again in the same context
    rec::install();                                // a new context
    rec::setViewport(WINDOW_W, WINDOW_H);
    tessil::resetRenderState();
    EXPECT_EQ(blitsOfAFrame(), 1u);
    EXPECT_EQ(blitsOfAFrame(), 1u);  // and keeps the framebuffer it was given
}

}  // namespace
