// The benchmark frame drawn by the engine exactly as the game draws: every
// call in the game's order, from the beginning of the frame to its glFinish,
// through whichever platform the program links (the headless backend's
// offscreen Mesa context, or the SDL window on GLX). Each frame is then shown
// as the game shows it, untimed.
#include "engine_frame.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <png.h>
#include <unistd.h>

#include "engine/font.h"
#include "engine/gl_api.h"
#include "engine/gl_context.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "scene.h"
#include "timing.h"

namespace bench {

namespace {

// Returns the path written, so the caller can both load the file and delete it later; throws when
// libpng cannot write it.
std::string writePng(const std::string& dir, const char* name, const Picture& p) {
    const std::string path = dir + "/" + name;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes;
    // Shifting from the low byte up gives R, G, B, A in memory on a machine of either byte order:
    // 0xFF030201 becomes 01 02 03 FF.
    for (const std::uint32_t c : p.pixels)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<png_byte>(c >> shift));
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace

double engineFrameMillis(bool shortcuts) {
    char dirTemplate[] = "/tmp/bench-draw-XXXXXX";
    if (!mkdtemp(dirTemplate)) throw std::runtime_error("no scratch folder");
    const std::string dir = dirTemplate;

    tessil::initEngine();
    tessil::escapeCloses = false;
    tessil::createWindow("draw", WIDTH, HEIGHT, true);
    tessil::setDrawingShortcuts(shortcuts);

    const Pictures pictures = makePictures();
    const Frame frame = makeFrame();
    std::vector<std::string> files;
    auto load = [&](const char* name, const Picture& p) {
        files.push_back(writePng(dir, name, p));
        return std::make_unique<tessil::Image>(files.back().c_str());
    };
    auto background = load("fond.png", pictures.background);
    auto tiles = load("tuiles.png", pictures.tiles);
    tiles->frameWidth = tiles->frameHeight = TILE;
    std::unique_ptr<tessil::Image> enemies[ENEMY_SHEETS];
    for (int k = 0; k < ENEMY_SHEETS; ++k) {
        const std::string name = "ennemi" + std::to_string(k) + ".png";
        enemies[k] = load(name.c_str(), pictures.enemies[k]);
        enemies[k]->frameWidth = enemies[k]->frameHeight = ENEMY;
    }
    auto panel = load("panneau.png", pictures.panel);
    auto gauge = load("jauge.png", pictures.gauge);
    for (const std::string& f : files) std::remove(f.c_str());
    rmdir(dir.c_str());

    const tessil::Color white(255, 255, 255);
    auto drawFrame = [&] {
        tessil::beginFrame();
        background->draw(0, 0);
        for (const TileDraw& t : frame.tiles) {
            tiles->setFrame(t.frame);
            tiles->draw(t.x, t.y);
        }
        for (const EnemyDraw& e : frame.enemies) {
            tessil::Image& sheet = *enemies[e.sheet];
            sheet.setFrame(e.frame);
            sheet.centerHotspot();
            sheet.draw(e.x, e.y);
            tessil::setColor(white);
            tessil::defaultFont.drawText(e.labelX, e.labelY, e.label.c_str());
        }
        panel->draw(frame.panelX, 0);
        gauge->draw(frame.gaugeX, frame.gaugeY);
        tessil::finishFrame();
        tessil::gl.Finish();  // the frame timed to the end of its drawing
    };
    return medianMillis(drawFrame, [] { tessil::presentFrame(); });
}

}  // namespace bench
