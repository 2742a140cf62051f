// The engine's fast drawing paths must answer exactly as the plain ways they
// replace: setFrame without dividing, against the division; transparentIn from
// opaque-texel counts, against scanning the texels; and sprites and text over
// the no-op GL table with the shortcuts off (only a bind), against the full
// path, in the engine's records of binding and texturing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/texture.h"
#include "tests/engine_drawing/picture_files.h"

namespace {

using tessil::Color;
namespace rec = tessil::glrecorder;

class FastPaths : public ::testing::Test {
protected:
    void SetUp() override {
        rec::install();
        rec::setViewport(960, 544);
        tessil::resetRenderState();
        tessil::boundTexture = tessil::NO_TEXTURE;
    }
    void TearDown() override {
        tessil::resetRenderState();
        tessil::loadNoOpGl();
    }
    std::unique_ptr<tessil::Image> image(int w, int h, const std::vector<Color>& pixels) {
        const std::string file = dir.path("p" + std::to_string(files++) + ".png");
        fixtures::writePng(file, w, h, pixels);
        return std::make_unique<tessil::Image>(file.c_str());
    }
    fixtures::ScratchDir dir;
    int files = 0;
};

// The frame's source rectangle as the rule gives it: frames row by row,
// ceil(width / frameWidth) to a row.
void expectFrame(const tessil::Image& im, int n) {
    const std::uint32_t columns = (im.width + im.frameWidth - 1) / im.frameWidth;
    const auto frame = static_cast<std::uint32_t>(n);
    const double left = static_cast<double>(frame % columns) * im.frameWidth;
    const double top = static_cast<double>(frame / columns) * im.frameHeight;
    ASSERT_EQ(im.srcLeft, left) << "frame " << n << ", width " << im.width << ", frame width " << im.frameWidth;
    ASSERT_EQ(im.srcTop, top) << "frame " << n << ", width " << im.width << ", frame width " << im.frameWidth;
    ASSERT_EQ(im.srcRight, left + im.frameWidth);
    ASSERT_EQ(im.srcBottom, top + im.frameHeight);
    ASSERT_EQ(im.drawWidth, im.frameWidth);
    ASSERT_EQ(im.drawHeight, im.frameHeight);
}

TEST_F(FastPaths, FramesAreWhereTheDivisionPutsThemForEveryColumnCount) {
    // One row 4,096 texels wide, the widest picture a file may hold: every
    // frame width from 1 to the width gives every column count the picture
    // can have, some of them changed under an image that has already chosen
    // frames.
    constexpr int W = 4096;
    auto strip = image(W, 1, std::vector<Color>(W, Color(1, 2, 3)));
    std::mt19937 random(7);
    const int special[] = {0, 1, 2, 31, 32, 33, 4098, 4099, 65535, 65536, INT_MAX, -1, -2, INT_MIN};
    for (std::uint32_t fw = 1; fw <= W; fw += fw < 300 ? 1 : 37) {
        strip->frameWidth = fw;
        strip->frameHeight = 1 + fw % 5;
        const std::uint32_t columns = (W + fw - 1) / fw;
        for (int n : special) {
            strip->setFrame(n);
            expectFrame(*strip, n);
        }
        for (std::uint32_t k : {columns - 1, columns, columns + 1, 2 * columns - 1, 2 * columns}) {
            strip->setFrame(static_cast<int>(k));
            expectFrame(*strip, static_cast<int>(k));
        }
        for (int i = 0; i < 50; ++i) {
            const int n = static_cast<int>(random());
            strip->setFrame(n);
            expectFrame(*strip, n);
        }
    }
}

TEST_F(FastPaths, FramesFollowANewPictureOfAnotherWidth) {
    auto sheet = image(96, 64, std::vector<Color>(96 * 64, Color(9, 9, 9)));
    sheet->frameWidth = sheet->frameHeight = 32;
    sheet->setFrame(4);  // three to a row: (32, 32)
    expectFrame(*sheet, 4);
    const std::string wider = dir.path("wider.png");
    fixtures::writePng(wider, 160, 64, std::vector<Color>(160 * 64, Color(9, 9, 9)));
    sheet->loadPixels(wider.c_str(), Color(0u));
    sheet->frameWidth = sheet->frameHeight = 32;
    sheet->setFrame(4);  // five to a row now: (128, 0)
    expectFrame(*sheet, 4);
    EXPECT_EQ(sheet->srcLeft, 128);
    EXPECT_EQ(sheet->srcTop, 0);
    // The same frame again after each of the frame's sides changed alone.
    sheet->setFrame(7);  // (64, 32)
    sheet->frameHeight = 16;
    sheet->setFrame(7);
    expectFrame(*sheet, 7);
    sheet->frameWidth = 16;
    sheet->setFrame(7);
    expectFrame(*sheet, 7);
}

// The plain answer: scan every texel OpenGL may sample for the rectangle.
bool scanned(const tessil::Texture& t, double left, double top, double right, double bottom, bool exact) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const double margin = exact ? 0 : 1;
    const double w = t.texWidth, h = t.texHeight;
    const double l = std::clamp(std::floor(left) - margin, 0.0, w - 1);
    const double tp = std::clamp(std::floor(top) - margin, 0.0, h - 1);
    const double r = std::min(std::max(std::ceil(right) + margin, l + 1), w);
    const double b = std::min(std::max(std::ceil(bottom) + margin, tp + 1), h);
    for (auto y = static_cast<std::uint32_t>(tp); y < b; ++y)
        for (auto x = static_cast<std::uint32_t>(l); x < r; ++x)
            if (t.getPixel(static_cast<int>(x), static_cast<int>(y)).alpha() != 0) return false;
    return true;
}

TEST_F(FastPaths, TransparencyIsTheScanOfTheSampledTexels) {
    std::mt19937 random(11);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    // Sparse opaque texels (a single one in the first picture), and pixels
    // changed between the questions.
    for (const int opaque : {1, 12, 200}) {
        tessil::Texture t;
        t.create(100, 60, tessil::defaultPixelFormat);  // 128 x 64 texels
        for (int i = 0; i < opaque; ++i)
            t.setPixel(static_cast<int>(random() % 100), static_cast<int>(random() % 60),
                       Color(255, 255, 255, 1 + random() % 255));
        int clear = 0, notClear = 0;
        for (int q = 0; q < 4000; ++q) {
            if (q % 1000 == 999)
                t.setPixel(static_cast<int>(random() % 128), static_cast<int>(random() % 64),
                           Color(0, 0, 0, q % 2000 == 999 ? 0 : 200));
            // Whole and fractional corners, some outside the texture, some
            // given backwards.
            double l = uniform(-20, 140), tp = uniform(-20, 80);
            double r = l + uniform(-10, 40), b = tp + uniform(-10, 40);
            if (q % 2) {
                l = std::floor(l);
                tp = std::floor(tp);
                r = std::floor(r);
                b = std::floor(b);
            }
            const bool exact = q % 3 == 0;
            const bool expected = scanned(t, l, tp, r, b, exact);
            ASSERT_EQ(t.transparentIn(l, tp, r, b, exact), expected)
                << "[" << l << ", " << r << ") x [" << tp << ", " << b << ")" << (exact ? " exact" : "");
            (expected ? clear : notClear) += 1;
        }
        EXPECT_GT(clear, 100);
        EXPECT_GT(notClear, 100);
    }
}

// What the engine believes after each step: texturing on, and which of the
// pictures is bound (-1: none of them).
struct Belief {
    bool texturing;
    int bound;
    bool operator==(const Belief& o) const { return texturing == o.texturing && bound == o.bound; }
};

TEST_F(FastPaths, DrawsOverTheNoOpTableLeaveTheRecordsTheFullPathLeaves) {
    std::vector<Color> pixels(64 * 32, Color(200, 100, 50));
    auto a = image(64, 32, pixels);
    auto b = image(64, 32, pixels);
    a->frameWidth = a->frameHeight = b->frameWidth = b->frameHeight = 32;
    tessil::defaultFont.load();
    tessil::Texture& atlas = *tessil::defaultFont.atlas;
    auto which = [&] {
        if (tessil::boundTexture == tessil::NO_TEXTURE) return -1;
        if (tessil::boundTexture == a->textureName) return 0;
        if (tessil::boundTexture == b->textureName) return 1;
        if (tessil::boundTexture == atlas.textureName) return 2;
        return -1;
    };
    const std::vector<std::function<void()>> steps = {
        [&] { a->draw(10, 10); },
        [&] { a->draw(20, 10); },
        [&] { tessil::fillRect(0, 0, 5, 5); },  // texturing off
        [&] { a->draw(30, 10); },
        [&] { b->draw(40, 10); },
        [&] { tessil::defaultFont.drawText(5, 5, "Gaspard"); },
        [&] { tessil::defaultFont.drawText(5, 5, ""); },
        [&] { a->draw(50, 10); },
        [&] { tessil::drawPoint(3, 3); },
        [&] { tessil::defaultFont.drawGlyph(5, 5, 'x'); },
        [&] {  // a turned sprite of no size
            a->centerHotspot();
            a->drawWidth = 0;
            a->draw(60, 10);
            a->setFrame(0);
            a->hotX = a->hotY = 0;
        },
        [&] { b->draw(70, 10); },
        [&] { tessil::boundTexture = tessil::NO_TEXTURE; },  // as a test may do
        [&] { b->draw(80, 10); },
        [&] {
            tessil::resetRenderState();
            tessil::setDrawingShortcuts(false);
        },
        [&] { b->draw(90, 10); },
    };
    auto run = [&](bool noOp) {
        if (noOp)
            tessil::loadNoOpGl();
        else
            rec::install();
        tessil::resetRenderState();
        tessil::setDrawingShortcuts(false);
        std::vector<Belief> beliefs;
        for (const auto& step : steps) {
            step();
            beliefs.push_back({tessil::renderState().texturing, which()});
        }
        return beliefs;
    };
    const std::vector<Belief> full = run(false);
    // Only the rectangle and the point went untextured: a bind skipped for a
    // texture the engine wrongly believed ready would add a sprite's four.
    std::size_t untextured = 0;
    for (const rec::Vertex& v : rec::model().vertices) untextured += !v.textured;
    EXPECT_EQ(untextured, 4u + 1u);
    const std::vector<Belief> fast = run(true);
    ASSERT_EQ(full.size(), fast.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_TRUE(full[i] == fast[i]) << "step " << i << ": texturing " << full[i].texturing << " / "
                                        << fast[i].texturing << ", bound " << full[i].bound << " / " << fast[i].bound;
    }
}

TEST_F(FastPaths, ABindAfterTexturingWentOffOrTheContextChangedIsMadeAgain) {
    auto a = image(32, 32, std::vector<Color>(32 * 32, Color(1, 2, 3)));
    tessil::setDrawingShortcuts(false);
    a->draw(0, 0);
    rec::clearLog();
    a->draw(0, 0);
    EXPECT_EQ(rec::count("BindTexture"), 0u);
    EXPECT_EQ(rec::count("Enable"), 0u);
    tessil::fillRect(0, 0, 1, 1);
    rec::clearLog();
    a->draw(0, 0);
    EXPECT_EQ(rec::count("Enable"), 1u);
    EXPECT_TRUE(rec::model().isEnabled(GL_TEXTURE_2D));
    // A new context: a new name, uploaded and bound.
    rec::install();
    tessil::setDrawingShortcuts(false);
    a->draw(0, 0);
    EXPECT_EQ(rec::count("TexImage2D"), 1u);
    EXPECT_EQ(rec::count("BindTexture"), 2u);  // upload, then the bind itself
    EXPECT_EQ(rec::model().boundTexture, a->textureName);
}

}  // namespace
