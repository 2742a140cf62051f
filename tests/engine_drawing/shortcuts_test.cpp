// The drawing shortcuts (shared glBegin runs, skipped transparent and
// off-window quads) must not change a pixel: the same scenes are drawn with
// them off and on, and the pictures compared bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "engine/font.h"
#include "engine/frame_presenter.h"
#include "engine/frame_queue.h"
#include "engine/gl_api.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "offscreen.h"
#include "picture_files.h"

namespace {

using fixtures::SCREEN_HEIGHT;
using fixtures::SCREEN_WIDTH;
using tessil::Color;

constexpr int TILE = 32;
constexpr int SPRITE = 60;

// Pictures of the kinds a frame of play draws: an opaque background, a tile
// sheet whose frame 4 is wholly transparent and whose other frames have
// transparent parts, and sprite sheets with soft alpha.
struct Scenery {
    fixtures::ScratchDir dir;
    std::unique_ptr<tessil::Image> background, tiles, sprites, panel;

    Scenery() {
        write("fond.png", SCREEN_WIDTH, SCREEN_HEIGHT, fixtures::gradient(SCREEN_WIDTH, SCREEN_HEIGHT));
        std::vector<Color> sheet = fixtures::gradient(3 * TILE, 2 * TILE);
        for (int y = 0; y < 2 * TILE; ++y)
            for (int x = 0; x < 3 * TILE; ++x) {
                Color& c = sheet[static_cast<std::size_t>(y) * 3 * TILE + x];
                const bool frame4 = x >= TILE && x < 2 * TILE && y >= TILE;
                if (frame4 || (x + y) % 7 == 0) c = Color(c.red(), c.green(), c.blue(), 0);
            }
        write("tuiles.png", 3 * TILE, 2 * TILE, sheet);
        write("ennemis.png", 3 * SPRITE, SPRITE, fixtures::gradient(3 * SPRITE, SPRITE, 190));
        write("panneau.png", 64, SCREEN_HEIGHT, fixtures::gradient(64, SCREEN_HEIGHT));
        background = load("fond.png");
        tiles = load("tuiles.png");
        tiles->frameWidth = tiles->frameHeight = TILE;
        sprites = load("ennemis.png");
        sprites->frameWidth = sprites->frameHeight = SPRITE;
        panel = load("panneau.png");
    }
    void write(const char* name, int w, int h, const std::vector<Color>& pixels) {
        fixtures::writePng(dir.path(name), w, h, pixels);
    }
    std::unique_ptr<tessil::Image> load(const char* name) {
        return std::make_unique<tessil::Image>(dir.path(name).c_str());
    }
};

void playFrame(Scenery& s) {
    s.background->draw(0, 0);
    // The tile layer, scrolled by a camera that is not on a tile boundary,
    // three tiles in four the transparent one.
    for (int row = -1; row <= SCREEN_HEIGHT / TILE + 1; ++row)
        for (int col = -1; col <= SCREEN_WIDTH / TILE + 1; ++col) {
            const int n = (row * 31 + col * 17) % 4 == 0 ? (row + col + 8) % 6 : 4;
            s.tiles->setFrame(n);
            s.tiles->draw(col * TILE - 13, row * TILE - 7);
        }
    tessil::fillRect(300, 300, 340, 330, Color(255, 0, 0, 90));
    // Enemies around and outside the window, with their labels.
    for (int i = 0; i < 40; ++i) {
        s.sprites->setFrame(i % 3);
        s.sprites->centerHotspot();
        s.sprites->color = i % 5 == 0 ? Color(255, 128, 128, 200) : Color(Color::NONE);
        const double x = -200 + i * 37.25, y = -150 + (i * 53) % 900;
        s.sprites->draw(x, y);
        tessil::setColor(Color(255, 255, 255));
        tessil::defaultFont.drawText(static_cast<int>(x) - 20, static_cast<int>(y) - 40, "Gaspard!");
    }
    s.sprites->hotX = s.sprites->hotY = 0;
    // A turned and a shrunken one.
    s.sprites->angle = 0.7f;
    s.sprites->centerHotspot();
    s.sprites->draw(500, 260);
    s.sprites->angle = 0;
    s.sprites->setFrame(1);
    s.sprites->setScale(0.5, 0.5);
    s.sprites->centerHotspot();
    s.sprites->draw(520.5, 100.25);
    // Head-up display and a title-style transform.
    tessil::setColor(Color(0, 255, 0, 128));
    tessil::defaultFont.drawText(900, 530, "x=12345 y=678");
    s.panel->draw(SCREEN_WIDTH - 64, 0);
    tessil::pushState(tessil::SaveMatrix);
    tessil::translate(480, 272, 0);
    tessil::scale(1.5, 1.5, 1);
    s.tiles->setFrame(1);
    s.tiles->draw(-16, -16);
    s.tiles->setFrame(4);
    s.tiles->draw(-48, -16);
    tessil::popState();
    tessil::setColor(Color(0, 0, 0));
    for (int i = 0; i < 5; ++i) tessil::drawPoint(100 + i * 3, 500);
    tessil::fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, Color(0, 0, 0, 60));  // the veil
}

// What the last scene sent to OpenGL.
fixtures::Sent sent;

std::vector<Color> drawn(fixtures::Offscreen& screen, bool shortcuts, const std::function<void()>& scene) {
    return fixtures::drawnWith(screen, shortcuts, scene, sent);
}

TEST(DrawingShortcuts, APlayFrameComesOutTheSameBitForBit) {
    fixtures::Offscreen screen;
    Scenery scenery;
    const auto scene = [&] { playFrame(scenery); };
    const auto plain = drawn(screen, false, scene);
    const int plainBegins = sent.begins, plainVertices = sent.vertices;
    const auto fast = drawn(screen, true, scene);
    // Shared runs and skipped quads: far fewer of both.
    EXPECT_LT(sent.begins * 4, plainBegins);
    EXPECT_LT(sent.vertices * 2, plainVertices);
    std::set<std::uint32_t> colours;
    for (const Color c : plain) colours.insert(c.value());
    ASSERT_GT(colours.size(), 1000u) << "the scene drew next to nothing";
    ASSERT_EQ(plain.size(), fast.size());
    EXPECT_EQ(fixtures::differing(plain, fast), 0u);
}

// Into the frame's own framebuffer (the OpenGL way of showing it), where a
// copy would be a turned-over pass of its own on a software renderer, the
// quads are drawn instead, to the same pixels as into the window.
TEST(DrawingShortcuts, APlayFrameDrawnIntoTheFramesFramebufferIsTheSameWithoutItsCopies) {
    fixtures::Offscreen screen;
    Scenery scenery;
    const auto scene = [&] { playFrame(scenery); };
    const auto plain = drawn(screen, false, scene);
    drawn(screen, true, scene);
    ASSERT_GT(sent.blits, 0) << "the scene has nothing to copy";

    tessil::FramePresenter presenter;
    ASSERT_TRUE(presenter.start(SCREEN_WIDTH, SCREEN_HEIGHT));
    drawn(screen, true, scene);
    const int blits = sent.blits;
    std::vector<std::uint32_t> words(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    presenter.readFrame(words.data());
    tessil::framequeue::setFramesInFramebufferObject(false);
    tessil::gl.BindFramebuffer(GL_FRAMEBUFFER, 0);

    EXPECT_EQ(blits, 0);
    // Blue in the low byte, the bottom row first.
    std::vector<Color> frame(words.size());
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const Color c(words[static_cast<std::size_t>(SCREEN_HEIGHT - 1 - y) * SCREEN_WIDTH + x]);
            frame[static_cast<std::size_t>(y) * SCREEN_WIDTH + x] = Color(c.blue(), c.green(), c.red(), c.alpha());
        }
    EXPECT_EQ(fixtures::differing(plain, frame), 0u);
}

TEST(DrawingShortcuts, TextAfterASkippedSpriteKeepsTheCurrentColour) {
    fixtures::Offscreen screen;
    Scenery scenery;
    const auto scene = [&] {
        tessil::setColor(Color(255, 0, 0));
        scenery.tiles->setFrame(4);  // wholly transparent: skipped
        scenery.tiles->color = Color(0, 0, 255);
        scenery.tiles->draw(100, 100);
        scenery.sprites->draw(-500, -500);  // off the window: skipped
        tessil::defaultFont.drawText(100, 100, "Rouge");
        tessil::fillRect(10, 10, 20, 20);
    };
    const auto plain = drawn(screen, false, scene);
    const auto fast = drawn(screen, true, scene);
    EXPECT_EQ(plain, fast);
    EXPECT_EQ(screen.at(15, 15), Color(255, 0, 0));
}

}  // namespace
