// The pixel tests' scenes (play_scenes.h).
#include "play_scenes.h"

#include "engine/font.h"
#include "engine/render_state.h"

namespace scenes {

using tessil::Color;

// Makes a set of pictures on disk, loads them back as images and draws whole frames with them. The
// Pictures constructor writes each file before loading it, and the scene functions then share that
// one object, changing its frame numbers, hotspots and tints as they go. Later draws cover earlier
// ones, so the order within a frame is part of the scene. gameFrames() draws nothing itself: it
// returns named closures that draw when given a Pictures.
std::vector<Color> withAlpha(std::vector<Color> pixels, int width, const std::function<int(int, int)>& alpha) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Texels lie row by row: at width 128, texel 130 is x = 2, y = 1.
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        const Color c = pixels[i];
        pixels[i] = Color(c.red(), c.green(), c.blue(), alpha(x, y));
    }
    return pixels;
}

Pictures::Pictures() {
    write("fond.png", BACKDROP_W, BACKDROP_H, fixtures::gradient(BACKDROP_W, BACKDROP_H));
    write("plein.png", SCREEN_WIDTH, SCREEN_HEIGHT, fixtures::gradient(SCREEN_WIDTH, SCREEN_HEIGHT));
    // Frames: an opaque wall, one with holes, a clear one, one opaque but
    // for a soft rim.
    write("tuiles.png", 4 * TILE, TILE, withAlpha(fixtures::gradient(4 * TILE, TILE), 4 * TILE, [](int x, int y) {
              // The four frames stand side by side, so x / TILE is the frame number: column 70
              // belongs to frame 2, CLEAR.
              switch (x / TILE) {
              case HOLED: return (x + y) % 5 == 0 ? 0 : 255;
              case CLEAR: return 0;
              // The rim is the frame's left column and top row; the other two sides stay opaque.
              case SOFT_WALL: return (x % TILE == 0 || y == 0) ? 100 : 255;
              default: return 255;
              }
          }));
    write("ennemis.png", 2 * SPRITE, SPRITE,
          withAlpha(fixtures::gradient(2 * SPRITE, SPRITE), 2 * SPRITE, [](int x, int y) {
              // Measured from the middle of the frame, with squared distances to avoid a root. At
              // dx = 25, dy = 0 the square is 625, between 576 and 784, so the texel gets the half
              // transparent ring's 128.
              const int dx = x % SPRITE - SPRITE / 2, dy = y - SPRITE / 2;
              const int d2 = dx * dx + dy * dy;
              return d2 < 24 * 24 ? 255 : d2 < 28 * 28 ? 128 : 0;
          }));
    write("panneau.png", PANEL_W, SCREEN_HEIGHT, fixtures::gradient(PANEL_W, SCREEN_HEIGHT));
    // Clear edge columns, as the gauge has: only its middle hides anything.
    write("jauge.png", 24, 160,
          withAlpha(fixtures::gradient(24, 160), 24, [](int x, int) { return x == 0 || x == 23 ? 0 : 255; }));
    write("titre.png", 300, 120, fixtures::gradient(300, 120));
    backdrop = load("fond.png");
    full = load("plein.png");
    tiles = load("tuiles.png");
    tiles->frameWidth = tiles->frameHeight = TILE;
    sprites = load("ennemis.png");
    sprites->frameWidth = sprites->frameHeight = SPRITE;
    panel = load("panneau.png");
    gauge = load("jauge.png");
    logo = load("titre.png");
}

void Pictures::write(const char* name, int w, int h, const std::vector<Color>& pixels) {
    fixtures::writePng(dir.path(name), w, h, pixels);
}

std::unique_ptr<tessil::Image> Pictures::load(const char* name) {
    return std::make_unique<tessil::Image>(dir.path(name).c_str());
}

void backdropLayer(Pictures& p, int camX, int camY) {
    // How far the first copy is shifted out of the window. At camX = 405 it is 5, so copies start
    // at -5, 395, 795 and 1195. The camera must not be negative: % would then give a negative
    // shift and leave a gap at the left.
    const int px = camX % BACKDROP_W, py = camY % BACKDROP_H;
    for (int i = 0; i <= SCREEN_HEIGHT / BACKDROP_H + 1; ++i)
        for (int j = 0; j <= SCREEN_WIDTH / BACKDROP_W + 1; ++j)
            p.backdrop->draw(BACKDROP_W * j - px, BACKDROP_H * i - py);
}

namespace {

// Depends on the map position alone, so the pattern scrolls with the camera and is the same each
// time it is drawn. Of the nine remainders two give WALL, one HOLED, one SOFT_WALL and five CLEAR;
// tileAt(4, 0) has 28 % 9 = 1, a WALL.
int tileAt(int col, int row) {
    const int n = (col * 7 + row * 13) % 9;
    return n < 2 ? WALL : n == 2 ? HOLED : n == 3 ? SOFT_WALL : CLEAR;
}

}  // namespace

void tileLayer(Pictures& p, int camX, int camY) {
    // Splits the camera into whole tiles and a rest: camX = 405 gives column 12 and a shift of 21
    // pixels. The window is exactly 30 tiles wide, so the 31st column drawn below fills the strip
    // that the shift opens at the right.
    const int c0 = camX / TILE, r0 = camY / TILE, px = camX % TILE, py = camY % TILE;
    for (int i = 0; i <= SCREEN_HEIGHT / TILE + 1; ++i)
        for (int j = 0; j <= SCREEN_WIDTH / TILE; ++j) {
            p.tiles->setFrame(tileAt(c0 + j, r0 + i));
            p.tiles->draw(TILE * j - px, TILE * i - py);
        }
}

void playFrame(Pictures& p, int camX, int camY) {
    backdropLayer(p, camX, camY);
    // A sprite before the walls: partly hidden by them.
    p.sprites->setFrame(0);
    p.sprites->centerHotspot();
    p.sprites->draw(200 - camX % 50, 150);
    tileLayer(p, camX, camY);
    // Enemies over the walls, some half transparent, some partly or wholly
    // out of the window, with labels.
    for (int i = 0; i < 16; ++i) {
        p.sprites->setFrame(i % 2);
        p.sprites->centerHotspot();
        p.sprites->color = i % 3 == 0 ? Color(255, 255, 255, 128) : Color(Color::NONE);
        // x runs from -40 to 965 before the camera's shift, and y stays between -20 and 599.
        // Sprite 0 reaches at most to x = -10, so it lies wholly outside, while sprite 15 is cut
        // by the right edge.
        const double x = -40 + i * 67 - camX % 19, y = -20 + (i * 97) % 620;
        p.sprites->draw(x, y);
        tessil::setColor(Color(255, 255, 255));
        tessil::defaultFont.drawText(static_cast<int>(x) - 28, static_cast<int>(y) - 44, "Gaspard!");
    }
    // The sprites are shared with later frames, whose first sprite is drawn without setting a
    // tint.
    p.sprites->color = Color(Color::NONE);
    // A veil in the middle of the frame, then more walls over it.
    tessil::fillRect(100, 100, 700, 400, Color(0, 0, 40, 90));
    p.tiles->setFrame(WALL);
    p.tiles->draw(300, 200);
    // Overlaps the wall before it by one column, 331, as that one covers 300 to 331.
    p.tiles->draw(331, 200);
    tessil::setColor(Color(255, 255, 0));
    tessil::defaultFont.drawText(310, 210, "x=12 y=3");
    // The panel over the right of the window and the gauge on it.
    p.panel->draw(SCREEN_WIDTH - PANEL_W, 0);
    p.gauge->draw(SCREEN_WIDTH - PANEL_W + 20, 300 - camY % 7);
    tessil::setColor(Color(255, 255, 255));
    tessil::defaultFont.drawText(SCREEN_WIDTH - PANEL_W + 4, 20, "12:34");
}

void titleFrame(Pictures& p, double zoom) {
    tessil::pushState(tessil::SaveMatrix);
    // Keeps the middle of the window in place. At zoom 0.85 the shift is 960 * 0.15 / 2 = 72, and
    // x = 480 goes to 72 + 408 = 480; at 1.2 the shift is -96.
    tessil::translate(SCREEN_WIDTH * (1 - zoom) / 2, SCREEN_HEIGHT * (1 - zoom) / 2, 0);
    tessil::scale(zoom, zoom, 1);
    p.full->draw(0, 0);
    p.logo->draw(330, 80);
    p.tiles->setFrame(WALL);
    for (int i = 0; i < 10; ++i) p.tiles->draw(300 + i * TILE, 300);
    p.panel->draw(SCREEN_WIDTH - PANEL_W, 0);
    // The label and veil below are in window pixels again, so the veil covers the border that a
    // zoom of 0.85 leaves around the picture.
    tessil::popState();
    tessil::setColor(Color(255, 255, 255));
    tessil::defaultFont.drawText(400, 500, "Jouer");
    tessil::fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, Color(0, 0, 0, 70));
}

std::vector<Scene> gameFrames() {
    std::vector<Scene> frames;
    // (0, 0) and (32, 64) lie on the tile grid and the others off it; 405 and 333 are also just
    // past one backdrop's width and height.
    const int cameras[][2] = {{0, 0}, {13, 7}, {32, 64}, {31, 1}, {405, 333}, {1000, 31}};
    for (const auto& cam : cameras)
        frames.push_back({"play at " + std::to_string(cam[0]) + "," + std::to_string(cam[1]),
                          [cam](Pictures& p) { playFrame(p, cam[0], cam[1]); }});
    // zoom, like cam above, is captured by value, because the closures outlive this function's
    // variables.
    for (const double zoom : {0.85, 1.0, 1.2})
        frames.push_back({"title at zoom " + std::to_string(zoom), [zoom](Pictures& p) { titleFrame(p, zoom); }});
    return frames;
}

}  // namespace scenes
