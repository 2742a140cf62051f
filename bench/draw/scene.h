// The frame the drawing benchmark draws, described once so that the engine
// and SDL's 2-D renderer draw exactly the same list: the busiest frame of
// play (background over the whole window, 558 tiles of one sheet with three
// in four the transparent floor tile, 70 enemies of 60 x 60 from three
// sheets with most of them outside the window, their eight-letter labels, the
// panel and its gauge), with pictures made up to have the game's sizes and
// transparency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 544;
constexpr int TILE = 32;
constexpr int SHEET_SIDE = 512;  // 16 x 16 tiles
constexpr int FLOOR_TILE = 25;   // wholly transparent
constexpr int ENEMY = 60;
constexpr int ENEMY_SHEETS = 3;
constexpr int ENEMIES = 70;
constexpr int ENEMIES_IN_VIEW = 12;
constexpr int PANEL_WIDTH = 64;
constexpr int GAUGE_WIDTH = 24;
constexpr int GAUGE_HEIGHT = 160;

// RGBA pixels, red in the low byte, row by row from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

struct Pictures {
    Picture background, tiles, panel, gauge;
    Picture enemies[ENEMY_SHEETS];
};
Pictures makePictures();

struct TileDraw {
    int frame;
    int x, y;
};
struct EnemyDraw {
    int sheet, frame;
    double x, y;  // centre
    int labelX, labelY;
    std::string label;
};
struct Frame {
    std::vector<TileDraw> tiles;
    std::vector<EnemyDraw> enemies;
    int panelX = WIDTH - PANEL_WIDTH;
    int gaugeX = WIDTH - PANEL_WIDTH + 20, gaugeY = 300;
};
Frame makeFrame();

}  // namespace bench
