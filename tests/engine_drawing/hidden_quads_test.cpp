// Quads held back within a frame and left out (or cut down) where a later
// opaque quad paints over them: every scene is drawn with the drawing
// shortcuts off (each quad sent as asked) and on, offscreen, and the two
// pictures must agree bit for bit. The scenes are the kinds of frame the
// game draws, at camera offsets on and off the tile grid, plus the cases
// where a quad looks opaque but must not hide anything.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/font.h"
#include "engine/gl_api.h"
#include "engine/gl_context.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "offscreen.h"
#include "picture_files.h"
#include "play_scenes.h"

namespace {

using namespace scenes;
using tessil::Color;

// What the last scene sent to OpenGL.
fixtures::Sent sent;

std::vector<Color> drawn(fixtures::Offscreen& screen, bool shortcuts, const std::function<void()>& scene) {
    return fixtures::drawnWith(screen, shortcuts, scene, sent);
}

using fixtures::differing;

std::size_t colours(const std::vector<Color>& picture) {
    std::set<std::uint32_t> seen;
    for (const Color c : picture) seen.insert(c.value());
    return seen.size();
}

TEST(HiddenQuads, FramesOfTheGameComeOutTheSameBitForBit) {
    fixtures::Offscreen screen;
    Pictures pictures;
    std::vector<Scene> scenes = gameFrames();
    // A picture thrown away while its quad is still held must be drawn first.
    scenes.push_back({"picture gone before the end of the frame", [](Pictures& p) {
                          p.full->draw(0, 0);
                          {
                              auto once = p.load("titre.png");
                              once->bind();  // uploaded, so its draw is held
                              p.full->draw(0, 0);
                              once->draw(100, 100);
                          }
                          p.tiles->setFrame(HOLED);
                          p.tiles->draw(110, 110);
                      }});
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.what);
        const auto plain = drawn(screen, false, [&] { s.draw(pictures); });
        const auto fast = drawn(screen, true, [&] { s.draw(pictures); });
        ASSERT_GT(colours(plain), 1000u) << "the scene drew next to nothing";
        EXPECT_EQ(differing(plain, fast), 0u);
    }
}

// A quad that would be opaque but for one thing draws over a tile; the tile
// must still show through (or be blended under) it.
TEST(HiddenQuads, QuadsThatOnlyLookOpaqueHideNothing) {
    fixtures::Offscreen screen;
    Pictures pictures;
    const auto overBackground = [&](const std::function<void(tessil::Image&)>& cover) {
        return [&pictures, cover] {
            pictures.full->draw(0, 0);
            // Left out if what follows were wrongly taken to hide it.
            pictures.tiles->setFrame(HOLED);
            pictures.tiles->draw(100, 100);
            pictures.tiles->setFrame(WALL);
            cover(*pictures.tiles);
            pictures.tiles->resetView();
            pictures.tiles->frameWidth = pictures.tiles->frameHeight = TILE;
            pictures.tiles->color = Color(Color::NONE);
            pictures.tiles->smooth = false;
        };
    };
    struct Cover {
        const char* what;
        std::function<void(tessil::Image&)> draw;
    };
    const Cover scenes[] = {
        {"colour alpha below 255",
         [](tessil::Image& t) {
             t.color = Color(255, 255, 255, 254);
             t.draw(100, 100);
         }},
        {"half-pixel position", [](tessil::Image& t) { t.draw(100.5, 100); }},
        {"scaled up",
         [](tessil::Image& t) {
             t.setScale(1.5, 1.5);
             t.draw(100, 100);
         }},
        {"turned",
         [](tessil::Image& t) {
             t.angle = 0.3f;
             t.draw(100, 100);
             t.angle = 0;
         }},
        {"mirrored",
         [](tessil::Image& t) {
             std::swap(t.srcLeft, t.srcRight);
             t.draw(100, 100);
         }},
        {"smooth texels",
         [](tessil::Image& t) {
             t.smooth = true;
             t.draw(100, 100);
         }},
        {"additive blending",
         [](tessil::Image& t) {
             // A change of blend mode draws what was held; the tile under
             // the wall must be held in the same mode as the wall.
             tessil::setBlendMode(tessil::BlendAdditive, 0, 0);
             t.setFrame(HOLED);
             t.draw(100, 100);
             t.setFrame(WALL);
             t.draw(100, 100);
             tessil::setBlendMode(tessil::BlendAlpha, 0, 0);
         }},
        {"under a fractional translation",
         [](tessil::Image& t) {
             tessil::pushState(tessil::SaveMatrix);
             tessil::translate(0.5, 0.25, 0);
             t.draw(100, 100);
             tessil::popState();
         }},
        {"clear edge column of a large picture",
         [&pictures](tessil::Image& t) {
             // A 10 x 10 piece of a tile under the gauge's clear left column.
             t.setFrame(HOLED);
             t.srcRight = t.srcLeft + 10;
             t.srcBottom = t.srcTop + 10;
             t.drawWidth = t.drawHeight = 10;
             t.draw(100, 120);
             pictures.gauge->draw(100, 100);
         }},
        {"soft rim",
         [](tessil::Image& t) {
             t.setFrame(SOFT_WALL);
             t.draw(100, 100);
         }},
    };
    for (const Cover& s : scenes) {
        SCOPED_TRACE(s.what);
        const auto scene = overBackground(s.draw);
        const auto plain = drawn(screen, false, scene);
        const auto fast = drawn(screen, true, scene);
        EXPECT_EQ(differing(plain, fast), 0u);
    }
}

TEST(HiddenQuads, APicturePaintedOverEntirelyIsNotSent) {
    fixtures::Offscreen screen;
    Pictures pictures;
    const auto scene = [&] {
        backdropLayer(pictures, 13, 7);  // twelve copies, all hidden
        pictures.full->draw(0, 0);
    };
    const auto plain = drawn(screen, false, scene);
    const int plainVertices = sent.vertices;
    const auto fast = drawn(screen, true, scene);
    EXPECT_EQ(plainVertices, 52);
    EXPECT_EQ(sent.vertices, 0);
    EXPECT_EQ(sent.blits, 1);  // the picture on top, copied
    EXPECT_EQ(differing(plain, fast), 0u);
}

// Opaque pictures shown texel for texel in opaque white are copied by a
// blit, ahead of the quads before them that cannot touch them (large ones
// also ahead of exact quads cut around them); the picture must be the one
// the quads give, wherever the picture lies, whole, cut around hidden cells
// or partly out of the window, and anything else must still be drawn as a
// quad.
TEST(HiddenQuads, PicturesCopiedByABlitMatchTheirQuads) {
    fixtures::Offscreen screen;
    Pictures pictures;
    struct Case {
        const char* what;
        std::function<void(Pictures&)> draw;
        int copies;
        std::function<void(Pictures&)> prepare = [](Pictures&) {};
    };
    // The title's left three columns and top row half clear.
    const auto halfClearRim = [](Pictures& p) {
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; ++x)
                if (x < 3 || y == 0) {
                    const Color c = p.logo->getPixel(x, y);
                    p.logo->setPixel(x, y, Color(c.red(), c.green(), c.blue(), 128));
                }
    };
    const Case cases[] = {
        {"the whole window", [](Pictures& p) { p.full->draw(0, 0); }, 1},
        {"off the top left", [](Pictures& p) { p.backdrop->draw(-131, -77); }, 1},
        {"off the bottom right", [](Pictures& p) { p.backdrop->draw(700, 400); }, 1},
        {"under a translation",
         [](Pictures& p) {
             tessil::pushState(tessil::SaveMatrix);
             tessil::translate(40, -25, 0);
             p.backdrop->draw(100, 100);
             tessil::popState();
         },
         1},
        {"cut around a wall of panels",
         [](Pictures& p) {
             p.full->draw(0, 0);
             for (int x = 128; x < 640; x += PANEL_W) p.panel->draw(x, 0);
         },
         10},  // the two parts left and right of the panels, and the eight panels
        // The backdrops in view, the walls and the panel: every opaque quad
        // that no quad held before it may touch.
        {"a frame of play", [](Pictures& p) { playFrame(p, 13, 7); }, 121},
        {"over a quad drawn before it",
         [](Pictures& p) {
             p.tiles->setFrame(HOLED);
             p.tiles->draw(100, 100);
             p.tiles->setFrame(WALL);
             p.tiles->draw(110, 100);
         },
         0},
        {"beside a quad drawn before it",
         [](Pictures& p) {
             p.tiles->setFrame(HOLED);
             p.tiles->draw(100, 100);
             p.tiles->setFrame(WALL);
             p.tiles->draw(133, 100);
         },
         1},
        {"after a rectangle",
         [](Pictures& p) {
             tessil::fillRect(0, 0, 10, 10, Color(1, 2, 3));
             p.full->draw(0, 0);
         },
         0},
        // Opaque but for a half-clear rim, as the panel is: the core is
        // copied, the rim blended over what is under it.
        {"opaque but for its rim",
         [](Pictures& p) {
             p.full->draw(0, 0);
             p.logo->draw(100, 100);
         },
         5, halfClearRim},  // the title's core, and the background in four parts around it
        // A large copy with quads in its way: exact ones are cut around it
        // (what they paint there never shows), so it still goes first.
        {"opaque but for its rim, over a quad drawn before it",
         [](Pictures& p) {
             p.tiles->setFrame(HOLED);
             p.tiles->draw(90, 90);  // partly under the core: cut around it
             p.logo->draw(100, 100);
         },
         1, halfClearRim},
        {"over part of a quad drawn before it",
         [](Pictures& p) {
             p.tiles->setFrame(HOLED);
             p.tiles->draw(380, 280);  // its top left corner shows
             p.backdrop->draw(400, 300);
         },
         1},
        {"over text drawn before it",
         [](Pictures& p) {
             tessil::setColor(Color(255, 255, 255));
             tessil::defaultFont.drawText(90, 95, "Bonjour");  // glyphs are not cut
             p.logo->draw(100, 100);
         },
         0, halfClearRim},
        {"tinted",
         [](Pictures& p) {
             p.full->color = Color(250, 255, 255);
             p.full->draw(0, 0);
         },
         0},
        {"with a clear texel", [](Pictures& p) { p.logo->draw(100, 100); }, 0,
         [](Pictures& p) { p.logo->setPixel(150, 60, Color(0, 0, 0, 0)); }},
        {"scaled",
         [](Pictures& p) {
             p.backdrop->setScale(2, 2);
             p.backdrop->draw(0, 0);
         },
         0},
        {"mirrored",
         [](Pictures& p) {
             std::swap(p.backdrop->srcLeft, p.backdrop->srcRight);
             p.backdrop->draw(0, 0);
         },
         0},
        {"too small to be worth it",
         [](Pictures& p) {
             p.tiles->setFrame(WALL);
             p.tiles->srcRight = p.tiles->srcLeft + 10;
             p.tiles->srcBottom = p.tiles->srcTop + 10;
             p.tiles->drawWidth = p.tiles->drawHeight = 10;
             p.tiles->draw(10, 10);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each way gets pictures of its own, uploaded before the frame as
        // the game's are after their first frame.
        const auto picturesFor = [&c] {
            auto p = std::make_unique<Pictures>();
            c.prepare(*p);
            for (tessil::Image* i : {p->backdrop.get(), p->full.get(), p->tiles.get(), p->sprites.get(), p->panel.get(),
                                     p->gauge.get(), p->logo.get()})
                i->bind();
            return p;
        };
        const auto forPlain = picturesFor();
        const auto plain = drawn(screen, false, [&] { c.draw(*forPlain); });
        const auto forFast = picturesFor();
        const auto fast = drawn(screen, true, [&] { c.draw(*forFast); });
        EXPECT_EQ(sent.blits, c.copies);
        ASSERT_GT(colours(plain), 50u) << "the scene drew next to nothing";
        EXPECT_EQ(differing(plain, fast), 0u);
    }
}

TEST(HiddenQuads, AChangeOfPixelsAfterTheUploadIsNotTrustedToHide) {
    fixtures::Offscreen screen;
    Pictures pictures;
    // OpenGL gets the wall with a hole; the buffer is then made opaque again,
    // so only the upload tells that the wall does not hide what is under it.
    const Color wallTexel = pictures.tiles->getPixel(5, 5);
    pictures.tiles->setPixel(5, 5, Color(0, 0, 0, 0));
    pictures.tiles->bind();
    pictures.tiles->setPixel(5, 5, wallTexel);
    const auto scene = [&] {
        pictures.full->draw(0, 0);
        pictures.tiles->setFrame(HOLED);  // opaque where the wall has its hole
        pictures.tiles->draw(100, 100);
        pictures.tiles->setFrame(WALL);
        pictures.tiles->draw(100, 100);
    };
    const auto plain = drawn(screen, false, scene);
    const auto fast = drawn(screen, true, scene);
    EXPECT_EQ(differing(plain, fast), 0u);
}

// Opacity over a long row, many words of the mask, must still end where the first
// clear texel is.
TEST(HiddenQuads, OpacityOfLongRowsIsFoundTexelExactly) {
    tessil::Texture texture;
    texture.create(600, 4, tessil::defaultPixelFormat);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 600; ++x) texture.setPixel(x, y, Color(10, 20, 30));
    texture.setPixel(520, 2, Color(10, 20, 30, 254));
    struct Case {
        int left, top, right, bottom;
        bool opaque;
    };
    const Case cases[] = {
        {0, 0, 600, 2, true},   {0, 0, 600, 3, false},   {0, 2, 520, 3, true},
        {521, 0, 600, 4, true}, {300, 2, 521, 3, false}, {0, 0, 601, 1, false},
        {-1, 0, 10, 1, false},  {5, 1, 5, 2, false},     {0, 0, 600, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texture.opaqueIn(c.left, c.top, c.right, c.bottom), c.opaque)
            << c.left << "," << c.top << " " << c.right << "," << c.bottom;
    // The opaque core stops short of the clear texel on the middle row.
    struct Core {
        int left, top, right, bottom;
        bool found;
        int coreLeft, coreTop, coreRight, coreBottom;
    };
    const Core cores[] = {
        {0, 0, 600, 4, true, 0, 0, 520, 4},
        {0, 0, 600, 2, true, 0, 0, 600, 2},
        {510, 2, 530, 3, false, 0, 0, 0, 0},  // the middle texel is the clear one
    };
    for (const Core& c : cores) {
        int l = c.left, t = c.top, r = c.right, b = c.bottom;
        ASSERT_EQ(texture.opaqueCore(l, t, r, b), c.found) << c.left << "," << c.top;
        if (!c.found) continue;
        EXPECT_EQ(l, c.coreLeft);
        EXPECT_EQ(t, c.coreTop);
        EXPECT_EQ(r, c.coreRight);
        EXPECT_EQ(b, c.coreBottom);
    }
}

}  // namespace
