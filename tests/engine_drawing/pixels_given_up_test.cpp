// Pictures that give up their pixels once OpenGL holds them (what the window
// platform asks for): drawn, asked and read back exactly as pictures that
// keep them, in their first context and in the next, read again from their
// file when needed, and refused with the file's name when it is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/exceptions.h"
#include "engine/gl_api.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/texture.h"
#include "offscreen.h"
#include "picture_files.h"

namespace {

using tessil::Color;

constexpr int W = 90, H = 40;  // 128 x 64 texels: padding right and below

// Opaque, half-clear and clear texels in bands, and the colour key's colour
// in one corner, so that each question has both answers somewhere.
std::vector<Color> texels() {
    std::vector<Color> t(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int alpha = x < 30 ? 255 : x < 60 ? 128 : y < 20 ? 0 : 255;
            t[static_cast<std::size_t>(y) * W + x] =
                Color(static_cast<unsigned char>(x * 2), static_cast<unsigned char>(y * 5), 90,
                      static_cast<unsigned char>(alpha));
        }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t[static_cast<std::size_t>(y) * W + x] = Color(1, 2, 3);
    return t;
}

const Color KEY(1, 2, 3);

struct Rectangle {
    int left, top, right, bottom;
};
const Rectangle RECTANGLES[] = {
    {0, 0, 30, 40},   {0, 0, 31, 40}, {30, 0, 60, 40}, {60, 0, 90, 20},  {60, 20, 90, 40},
    {59, 19, 90, 40}, {0, 0, 4, 4},   {2, 2, 20, 20},  {80, 0, 128, 20}, {70, 30, 128, 64},
};

class PixelsGivenUp : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir.path("picture.png");
        fixtures::writePng(file, W, H, texels());
    }
    void TearDown() override {
        tessil::setPicturesKeepPixelsAfterUpload(true);
        tessil::loadNoOpGl();
    }

    std::unique_ptr<tessil::Image> load(bool keep) {
        tessil::setPicturesKeepPixelsAfterUpload(keep);
        auto image = std::make_unique<tessil::Image>(file.c_str(), KEY);
        image->x = 17;
        image->y = 9;
        return image;
    }
    static std::vector<Color> drawn(fixtures::Offscreen& screen, tessil::Image& image) {
        screen.clear();
        image.draw();
        return screen.picture();
    }
    // Every answer the shortcuts act on, for the rectangles above.
    static std::vector<int> answers(tessil::Texture& t) {
        std::vector<int> a;
        for (const Rectangle& r : RECTANGLES) {
            a.push_back(t.transparentIn(r.left, r.top, r.right, r.bottom, true));
            a.push_back(t.transparentIn(r.left + 0.5, r.top + 0.5, r.right - 0.5, r.bottom - 0.5, false));
            a.push_back(t.opaqueIn(r.left, r.top, r.right, r.bottom));
            int l = r.left, tp = r.top, rt = r.right, b = r.bottom;
            a.push_back(t.opaqueCore(l, tp, rt, b) ? l * 1000000 + tp * 10000 + rt * 100 + b : -1);
        }
        return a;
    }

    fixtures::ScratchDir dir;
    std::string file;
};

TEST_F(PixelsGivenUp, AreDrawnAskedAndReadBackAsPicturesThatKeepThem) {
    std::vector<Color> keptPicture, keptTexels;
    std::vector<int> keptAnswers;
    {
        fixtures::Offscreen screen;
        auto kept = load(true);
        keptPicture = drawn(screen, *kept);
        ASSERT_TRUE(kept->pixels);
        keptAnswers = answers(*kept);
        for (std::uint32_t y = 0; y < kept->texHeight; ++y)
            for (std::uint32_t x = 0; x < kept->texWidth; ++x)
                keptTexels.push_back(kept->getPixel(static_cast<int>(x), static_cast<int>(y)));
    }
    auto image = load(false);
    {
        fixtures::Offscreen screen;
        EXPECT_EQ(drawn(screen, *image), keptPicture);
        EXPECT_FALSE(image->pixels) << "uploaded, the engine's copy is given up";
        EXPECT_EQ(answers(*image), keptAnswers) << "the masks stay";
        EXPECT_FALSE(image->pixels) << "questions need no pixels";
    }
    {
        // A new context has none of the old one's textures: the file is read
        // again for the upload.
        fixtures::Offscreen screen;
        EXPECT_EQ(drawn(screen, *image), keptPicture);
        EXPECT_FALSE(image->pixels);
        std::vector<Color> texelsNow;
        for (std::uint32_t y = 0; y < image->texHeight; ++y)
            for (std::uint32_t x = 0; x < image->texWidth; ++x)
                texelsNow.push_back(image->getPixel(static_cast<int>(x), static_cast<int>(y)));
        EXPECT_EQ(texelsNow, keptTexels) << "the colour key and the clear padding included";
        EXPECT_TRUE(image->pixels);
        EXPECT_EQ(answers(*image), keptAnswers);
    }
}

TEST_F(PixelsGivenUp, OnlyPicturesAsTheirFileGaveThemAndOnlyToARealContext) {
    // Changed before its upload: nothing could give these pixels again.
    auto changed = load(false);
    changed->setPixel(50, 5, Color(255, 255, 255));
    // Over the no-op table (a context gone) the buffer is all there is.
    tessil::loadNoOpGl();
    auto withoutContext = load(false);
    withoutContext->bind();
    EXPECT_TRUE(withoutContext->pixels);
    {
        fixtures::Offscreen screen;
        changed->bind();
        EXPECT_TRUE(changed->pixels);
        EXPECT_EQ(changed->getPixel(50, 5), Color(255, 255, 255));
        // And a picture that gave its pixels up and is then changed keeps
        // the change: the file is read, the texel written over it.
        auto image = load(false);
        image->bind();
        ASSERT_FALSE(image->pixels);
        image->setPixel(0, 0, Color(9, 9, 9));
        EXPECT_EQ(image->getPixel(0, 0), Color(9, 9, 9));
        EXPECT_EQ(image->getPixel(20, 10), texels()[10 * W + 20]);
    }
    auto image = load(false);
    {
        fixtures::Offscreen screen;
        image->bind();
        image->setPixel(0, 0, Color(9, 9, 9));
    }
    fixtures::Offscreen next;
    image->bind();
    EXPECT_TRUE(image->pixels);
    EXPECT_EQ(image->getPixel(0, 0), Color(9, 9, 9)) << "the change is not lost to the file";
}

TEST_F(PixelsGivenUp, AFileGoneWhenItIsNeededAgainIsALoadErrorNamingIt) {
    auto image = load(false);
    {
        fixtures::Offscreen screen;
        image->bind();
    }
    ASSERT_FALSE(image->pixels);
    std::filesystem::remove(file);
    fixtures::Offscreen screen;
    try {
        image->bind();
        FAIL() << "the upload had no pixels to send";
    } catch (const tessil::LoadError& e) {
        EXPECT_EQ(std::string(e.description()), "Image " + file + " could not be loaded");
    }
    // A picture of another size under the name is refused the same way: the
    // masks and frames were made for the first.
    fixtures::writePng(file, W + 1, H, std::vector<Color>(static_cast<std::size_t>(W + 1) * H, Color(5, 5, 5)));
    EXPECT_THROW(image->getPixel(1, 1), tessil::LoadError);
}

}  // namespace
