// The drawing shortcuts on the path a player's frame takes: the game's kinds
// of frame drawn in a real window (SDL, GLX on Mesa's llvmpipe under the
// private X server of under_xvfb.py) with the shortcuts off and on, read back
// from the back buffer, must agree bit for bit, as they must offscreen
// (hidden_quads_test.cpp). The window's framebuffer is the one whose channel
// order decides how the start-of-frame copies are made.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gl_api.h"
#include "engine/gl_context.h"
#include "engine/render_state.h"
#include "engine/texture.h"
#include "engine/window.h"
#include "play_scenes.h"

namespace {

using tessil::Color;

class InAWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tessil::initEngine();
        tessil::escapeCloses = false;
        tessil::createWindow("pixels", scenes::SCREEN_WIDTH, scenes::SCREEN_HEIGHT, true);
    }

    // The scene in a fresh frame over black, with the shortcuts on or off;
    // the back buffer read before it is shown (so nothing of the server's
    // side is in it).
    std::vector<Color> drawn(bool shortcuts, const std::function<void()>& scene) {
        tessil::resetRenderState();
        tessil::boundTexture = tessil::NO_TEXTURE;
        tessil::gl.ClearColor(0, 0, 0, 1);
        tessil::gl.Clear(GL_COLOR_BUFFER_BIT);
        tessil::gl.Color4ub(255, 255, 255, 255);
        tessil::setDrawingShortcuts(shortcuts);
        tessil::beginFrame();
        scene();
        tessil::finishFrame();
        std::vector<Color> picture(static_cast<std::size_t>(scenes::SCREEN_WIDTH) * scenes::SCREEN_HEIGHT);
        tessil::gl.ReadPixels(0, 0, scenes::SCREEN_WIDTH, scenes::SCREEN_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE,
                              picture.data());
        tessil::presentFrame();
        tessil::setDrawingShortcuts(true);
        return picture;
    }
};

TEST_F(InAWindow, FramesOfTheGameComeOutTheSameBitForBit) {
    scenes::Pictures pictures;
    std::vector<scenes::Scene> all = scenes::gameFrames();
    // Copies alone, whole, partly out of the window and under cut quads.
    all.push_back({"the whole window copied", [](scenes::Pictures& p) { p.full->draw(0, 0); }});
    all.push_back({"a copy off the top left", [](scenes::Pictures& p) { p.backdrop->draw(-131, -77); }});
    all.push_back({"a copy over tiles", [](scenes::Pictures& p) {
                       scenes::tileLayer(p, 13, 7);
                       p.backdrop->draw(200, 100);
                       p.panel->draw(scenes::SCREEN_WIDTH - scenes::PANEL_W, 0);
                   }});
    for (const scenes::Scene& s : all) {
        SCOPED_TRACE(s.what);
        const auto plain = drawn(false, [&] { s.draw(pictures); });
        const auto fast = drawn(true, [&] { s.draw(pictures); });
        std::size_t lit = 0, differ = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            lit += (plain[i].value() & 0xFFFFFFu) != 0;
            differ += plain[i] != fast[i];
        }
        ASSERT_GT(lit, plain.size() / 20) << "the scene drew next to nothing";
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace
