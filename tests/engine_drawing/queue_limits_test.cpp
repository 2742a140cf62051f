// The frame queue at its limits: more pieces than one glBegin batch may
// carry, more quads than the queue holds, more cut pieces than their room.
// Each scene is drawn with the drawing shortcuts off (every quad as asked)
// and on, offscreen, and the two pictures must agree bit for bit; the counts
// of what reached OpenGL show that the scene went past the limit it is for,
// and that no glBegin carried more quads than the bound (a batch of about
// 3,100 was seen drawn wrongly on Mesa 22.3, without an error).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/frame_queue.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/render_state_quads.h"
#include "offscreen.h"
#include "picture_files.h"

namespace {

using fixtures::SCREEN_HEIGHT;
using fixtures::SCREEN_WIDTH;
using tessil::Color;

constexpr int HOLED_W = 400, HOLED_H = 300;
constexpr int WALL = 64;  // the side of the cutting's cells
constexpr int SMALL = 8;

struct Pictures {
    fixtures::ScratchDir dir;
    std::unique_ptr<tessil::Image> holed, wall, small;

    Pictures() {
        // Holes every few texels: never opaque, so never copied, but exact
        // and upright, so cut into pieces around the hidden cells.
        auto pixels = fixtures::gradient(HOLED_W, HOLED_H);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (i % 7 == 0) pixels[i] = Color(pixels[i].red(), pixels[i].green(), pixels[i].blue(), 0);
        fixtures::writePng(dir.path("trous.png"), HOLED_W, HOLED_H, pixels);
        fixtures::writePng(dir.path("mur.png"), WALL, WALL, fixtures::gradient(WALL, WALL));
        fixtures::writePng(dir.path("petit.png"), SMALL, SMALL, fixtures::gradient(SMALL, SMALL, 200));
        holed = std::make_unique<tessil::Image>(dir.path("trous.png").c_str());
        wall = std::make_unique<tessil::Image>(dir.path("mur.png").c_str());
        small = std::make_unique<tessil::Image>(dir.path("petit.png").c_str());
    }
};

// `copies` of the holed picture at offsets spread over the window, then a
// checkerboard of opaque walls on the cells: every copy is cut into the
// cells the walls leave clear.
void holedUnderWalls(Pictures& p, int copies) {
    for (int y = 0; y < SCREEN_HEIGHT; y += WALL)
        for (int x = 0; x < SCREEN_WIDTH; x += WALL) p.wall->draw(x, y);
    for (int i = 0; i < copies; ++i) p.holed->draw((i * 37) % 700 - 100, (i * 53) % 400 - 80);
    for (int y = 0; y < SCREEN_HEIGHT; y += WALL)
        for (int x = 0; x < SCREEN_WIDTH; x += WALL)
            if ((x / WALL + y / WALL) % 2 == 0) p.wall->draw(x, y);
}

struct Limit {
    const char* what;
    std::function<void(Pictures&)> draw;
    // What the shortcuts' drawing must have sent for the scene to reach the limit.
    std::function<bool(const fixtures::Sent&)> reached;
};

TEST(QueueLimits, EachLimitComesOutAsThePlainDrawing) {
    fixtures::Offscreen screen;
    Pictures pictures;
    const Limit limits[] = {
        {"a batch past its bound: thousands of pieces of one texture in a row",
         [](Pictures& p) { holedUnderWalls(p, 300); },
         [](const fixtures::Sent& s) {
             return static_cast<std::size_t>(s.vertices / 4) > 3 * tessil::quads::RUN_QUADS && s.blits > 0;
         }},
        {"the queue full: more quads than it holds, under walls",
         [](Pictures& p) {
             const std::size_t n = tessil::framequeue::CAPACITY + 700;
             for (std::size_t i = 0; i < n; ++i)
                 p.small->draw(static_cast<double>((i * 13) % (SCREEN_WIDTH - SMALL)),
                               static_cast<double>((i * 29) % (SCREEN_HEIGHT - SMALL)));
             holedUnderWalls(p, 0);
         },
         [](const fixtures::Sent& s) {
             return static_cast<std::size_t>(s.vertices / 4) > tessil::framequeue::CAPACITY / 2;
         }},
        {"the pieces' room full: more cut pieces than it has", [](Pictures& p) { holedUnderWalls(p, 700); },
         [](const fixtures::Sent& s) {
             return static_cast<std::size_t>(s.vertices / 4) > tessil::framequeue::PIECE_CAPACITY;
         }},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        fixtures::Sent sent;
        const auto plain = fixtures::drawnWith(
            screen, false, [&] { limit.draw(pictures); }, sent);
        const auto fast = fixtures::drawnWith(
            screen, true, [&] { limit.draw(pictures); }, sent);
        EXPECT_TRUE(limit.reached(sent)) << sent.vertices / 4 << " quads in " << sent.begins << " batches";
        EXPECT_LE(static_cast<std::size_t>(sent.longestBatch), 4 * tessil::quads::RUN_QUADS);
        EXPECT_EQ(fixtures::differing(plain, fast), 0u);
    }
}

}  // namespace
