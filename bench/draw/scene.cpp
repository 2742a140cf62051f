// The benchmark's pictures and frame, from fixed arithmetic (no randomness),
// so every run draws the same thing.
#include "scene.h"

namespace bench {

namespace {

std::uint32_t rgba(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r & 255) | static_cast<std::uint32_t>(g & 255) << 8 |
           static_cast<std::uint32_t>(b & 255) << 16 | static_cast<std::uint32_t>(a & 255) << 24;
}

Picture blank(int w, int h) {
    Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    return p;
}

}  // namespace

Pictures makePictures() {
    Pictures s;
    s.background = blank(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) s.background.pixels[y * WIDTH + x] = rgba(x / 4, y / 3, (x ^ y) & 63, 255);

    // Walls opaque, details with holes, the floor tile wholly clear.
    s.tiles = blank(SHEET_SIDE, SHEET_SIDE);
    for (int y = 0; y < SHEET_SIDE; ++y)
        for (int x = 0; x < SHEET_SIDE; ++x) {
            const int tile = (y / TILE) * (SHEET_SIDE / TILE) + x / TILE;
            int alpha = 255;
            if (tile == FLOOR_TILE)
                alpha = 0;
            else if (tile % 3 == 1)
                alpha = ((x + y) % 5 == 0) ? 0 : 255;
            s.tiles.pixels[y * SHEET_SIDE + x] = rgba(tile * 3, x, y, alpha);
        }

    // Round enemies with a soft edge, four frames a row.
    for (int k = 0; k < ENEMY_SHEETS; ++k) {
        Picture& sheet = s.enemies[k] = blank(4 * ENEMY, 4 * ENEMY);
        for (int y = 0; y < sheet.height; ++y)
            for (int x = 0; x < sheet.width; ++x) {
                const int dx = x % ENEMY - ENEMY / 2, dy = y % ENEMY - ENEMY / 2;
                const int d2 = dx * dx + dy * dy;
                const int alpha = d2 < 24 * 24 ? 255 : d2 < 28 * 28 ? 128 : 0;
                sheet.pixels[y * sheet.width + x] = rgba(80 * k + x, 200 - y / 2, 60 * k, alpha);
            }
    }
    s.panel = blank(PANEL_WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < PANEL_WIDTH; ++x)
            s.panel.pixels[y * PANEL_WIDTH + x] = rgba(40 + x, 40, 60 + y / 8, x < 4 ? 160 : 255);
    s.gauge = blank(GAUGE_WIDTH, GAUGE_HEIGHT);
    for (int y = 0; y < GAUGE_HEIGHT; ++y)
        for (int x = 0; x < GAUGE_WIDTH; ++x)
            s.gauge.pixels[y * GAUGE_WIDTH + x] = rgba(255 - y, y, 0, (x == 0 || x == GAUGE_WIDTH - 1) ? 0 : 255);
    return s;
}

Frame makeFrame() {
    Frame f;
    // A camera off the tile grid: 31 x 18 cells show, all drawn.
    const int camX = 13, camY = 7;
    const int columns = WIDTH / TILE + 1, rows = HEIGHT / TILE + 1;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const int n = row * columns + col;
            // One cell in four a wall or a detail, never the floor tile.
            const int frame = n % 4 == 0 ? FLOOR_TILE + 1 + (n * 7) % 200 : FLOOR_TILE;
            f.tiles.push_back({frame, col * TILE - camX, row * TILE - camY});
        }
    static const char* const NAMES[] = {"Gaspard!", "Mireille", "Octavien", "Bernadet",
                                        "Clotilde", "Fernand.", "Hortense"};
    for (int i = 0; i < ENEMIES; ++i) {
        EnemyDraw e;
        e.sheet = i % ENEMY_SHEETS;
        e.frame = i % 16;
        if (i < ENEMIES_IN_VIEW) {
            e.x = 60 + (i * 71) % (WIDTH - 180);
            e.y = 50 + (i * 97) % (HEIGHT - 100);
        } else {  // the rest of the level's enemies, around and far away
            e.x = -400 - (i * 613) % 9000 + (i % 2) * 10000;
            e.y = -300 + (i * 389) % 4800;
        }
        e.label = NAMES[i % 7];
        e.labelX = static_cast<int>(e.x) - 28;
        e.labelY = static_cast<int>(e.y) - 44;
        f.enemies.push_back(e);
    }
    return f;
}

}  // namespace bench
