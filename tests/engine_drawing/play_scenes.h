// The kinds of frame the game draws, made of pictures with the game's sizes
// and transparency: a frame of play at a camera offset (background copies,
// tiles, sprites with labels, a veil, the panel and its gauge) and the title
// under a zoom. The pixel tests draw them offscreen and in a window, with the
// drawing shortcuts on and off.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/image.h"
#include "offscreen.h"
#include "picture_files.h"

namespace scenes {

using fixtures::SCREEN_HEIGHT;
using fixtures::SCREEN_WIDTH;
constexpr int TILE = 32;
constexpr int SPRITE = 60;
constexpr int BACKDROP_W = 400, BACKDROP_H = 300;  // repeated over the window like the game's
constexpr int PANEL_W = 64;
constexpr int WALL = 0, HOLED = 1, CLEAR = 2, SOFT_WALL = 3;  // tile frames

struct Pictures {
    fixtures::ScratchDir dir;
    std::unique_ptr<tessil::Image> backdrop, full, tiles, sprites, panel, gauge, logo;

    Pictures();
    void write(const char* name, int w, int h, const std::vector<tessil::Color>& pixels);
    std::unique_ptr<tessil::Image> load(const char* name);
};

std::vector<tessil::Color> withAlpha(std::vector<tessil::Color> pixels, int width,
                                     const std::function<int(int, int)>& alpha);

// The background copies from the camera's offset on, as the game's
// background layer draws them (one more row and column than the window).
void backdropLayer(Pictures& p, int camX, int camY);
void tileLayer(Pictures& p, int camX, int camY);
void playFrame(Pictures& p, int camX, int camY);
// The title screen's frame: everything under a zoom about the window's
// middle, then a veil.
void titleFrame(Pictures& p, double zoom);

struct Scene {
    std::string what;
    std::function<void(Pictures&)> draw;
};
// Frames of play at camera offsets on and off the tile grid, and the title
// at three zooms.
std::vector<Scene> gameFrames();

}  // namespace scenes
