// A small program on the engine's real window, driven from outside by
// window_under_xvfb.py: it runs the game's frame loop and prints, one line
// each, what the game would see: key states as they change, a frame held by
// the pause, the quit request, and how it ends.
//
//   window_probe [--escape-closes] [--linger] [--audio-first] [--fail]
//                [--scale N] [--size W H] [--fullscreen] [--draw-once]
//                [--frame FILE] [--identity ID ICON] [--no-sound] [--caches DIR]
//     --escape-closes  keep Escape as a close request (the game turns it off)
//     --linger         after the quit request, keep running for 10 s instead
//                      of ending, so that the title hint and the forced end
//                      can be seen
//     --audio-first    start SDL's audio before the window, as the game's
//                      sound library does
//     --fail           throw a load error once the window is open, as a
//                      missing picture does at start-up
//     --scale N        open the window at factor N (default: the largest that fits)
//     --size W H       open it at the size the player last left it
//     --fullscreen     open it full screen
//     --draw-once      draw the first frame only; later frames show it again
//     --frame FILE     after the first frame, write the game's frame there as
//                      raw RGBA rows from the top, then print "frame"
//     --identity ID ICON  the window's class (app id) and icon (a PNG)
//     --no-sound       tell the window there is no sound output, as the game
//                      does when it finds none
//     --caches DIR     the libraries' cache folder, as the game sets its own
// Each frame fills the window black and draws a red 10 x 10 square at
// (100, 50), so a screenshot shows that the context draws and presents, and
// with --frame a pattern of single pixels, blended rectangles and text, so
// that a scaled copy can be checked pixel by pixel (the other tests keep the
// frames cheap: a slow frame could merge a quick press with its release). Settings the player changes
// are printed as "settings FULLSCREEN SCALE MUSIC EFFECTS MUTED", followed by
// " WIDTH HEIGHT" once the player has resized the window; a factor that does
// not fit as "clamped SCALE AREA_W AREA_H WIDTH HEIGHT".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/errors.h"
#include "engine/exceptions.h"
#include "engine/font.h"
#include "engine/frame_timer.h"
#include "engine/gl_api.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/player_settings.h"
#include "engine/render_state.h"
#include "engine/user_files.h"
#include "engine/window.h"

namespace {

constexpr int kFps = 60;
constexpr int kMaxSkip = 60;
constexpr auto kLinger = std::chrono::seconds(10);
constexpr auto kHeldFrame = std::chrono::milliseconds(150);
constexpr int kLingerExit = 3;

const char* stateName(tessil::KeyState s) {
    switch (s) {
    case tessil::KeyState::Pressed: return "pressed";
    case tessil::KeyState::Repeated: return "repeated";
    case tessil::KeyState::Released: return "released";
    case tessil::KeyState::Held: return "held";
    case tessil::KeyState::Up: return "up";
    }
    return "?";
}

void draw(bool pattern) {
    tessil::beginFrame();
    tessil::fillRect(0, 0, tessil::screenWidth, tessil::screenHeight, tessil::Color(0, 0, 0));
    tessil::fillRect(100, 50, 110, 60, tessil::Color(255, 0, 0));
    if (!pattern) return tessil::finishFrame();
    // Neighbouring pixels that all differ: a scaled copy that shifted or
    // blurred by one pixel anywhere would show it.
    for (int y = 200; y < 260; ++y)
        for (int x = 300; x < 420; ++x)
            tessil::fillRect(x, y, x + 1, y + 1, tessil::Color((x * 37) & 255, (y * 53) & 255, ((x + y) * 11) & 255));
    tessil::fillRect(500, 300, 700, 400, tessil::Color(0, 0, 255, 128));
    tessil::fillRect(600, 350, 800, 450, tessil::Color(0, 255, 0, 96));
    tessil::setColor(tessil::Color(255, 255, 255));
    tessil::defaultFont.drawText(320, 120, "Fenvoral 0123456789 \xE9t\xE9");
    tessil::finishFrame();
}

// The game's frame as it was drawn, read from the framebuffer drawing goes to.
void writeFrame(const char* path) {
    const int w = tessil::screenWidth, h = tessil::screenHeight;
    std::vector<unsigned char> rows(static_cast<std::size_t>(w) * h * 4);
    GLint drawn = 0;
    tessil::gl.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    tessil::gl.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
    tessil::gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    tessil::gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return;
    for (int y = h - 1; y >= 0; --y) std::fwrite(&rows[static_cast<std::size_t>(y) * w * 4], 4, w, out);
    std::fclose(out);
    std::printf("frame\n");
}

void printSettings(const tessil::PlayerSettings& s) {
    std::printf("settings %d %d %d %d %d", s.fullScreen, s.windowScale, s.musicVolume, s.effectsVolume, s.muted);
    if (s.windowWidth > 0) std::printf(" %d %d", s.windowWidth, s.windowHeight);
    std::printf("\n");
}

void printClamp(int scale, int areaWidth, int areaHeight, int width, int height) {
    std::printf("clamped %d %d %d %d %d\n", scale, areaWidth, areaHeight, width, height);
}

void reportKeys() {
    for (int k = 0; k < tessil::kKeyCount; ++k) {
        tessil::KeyState s = tessil::keyboard.state(k);
        if (s == tessil::KeyState::Pressed || s == tessil::KeyState::Repeated || s == tessil::KeyState::Released)
            std::printf("key %d %s\n", k, stateName(s));
    }
}

struct Options {
    bool escapeCloses = false, linger = false, fail = false, drawOnce = false;
    const char* frame = nullptr;
};

int run(const Options& o) {
    const bool escapeCloses = o.escapeCloses, linger = o.linger, fail = o.fail;
    tessil::setSettingsListener(printSettings);
    tessil::setScaleClampListener(printClamp);
    tessil::initEngine();
    tessil::escapeCloses = escapeCloses;
    tessil::createWindow("Fenvoral", 960, 544, true);
    std::printf("ready %d %d\n", tessil::screenWidth, tessil::screenHeight);
    // A path with accents, as a player's home folder may have: the box must
    // show the whole line whatever the locale.
    if (fail) throw tessil::LoadError("Image /home/h\xC3\xA9l\xC3\xA8ne/jeux/data/gfx/fin.png could not be loaded");

    auto quitSeen = std::chrono::steady_clock::time_point::max();
    for (int frame = 0;; ++frame) {
        if (tessil::quitRequested && quitSeen == std::chrono::steady_clock::time_point::max()) {
            std::printf("quit\n");
            if (!linger) return 0;
            quitSeen = std::chrono::steady_clock::now();
        }
        if (std::chrono::steady_clock::now() - quitSeen > kLinger) {
            std::printf("lingered\n");
            return kLingerExit;
        }
        tessil::keyboard.update();
        reportKeys();
        if (!tessil::frameSkipped && (frame == 0 || !o.drawOnce)) draw(o.frame != nullptr);
        if (frame == 0 && o.frame != nullptr) writeFrame(o.frame);
        auto before = std::chrono::steady_clock::now();
        tessil::endFrame(kFps, kMaxSkip, 0);
        auto took = std::chrono::steady_clock::now() - before;
        if (took > kHeldFrame)
            std::printf("held %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options o;
    tessil::PlayerSettings settings;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--escape-closes") == 0) o.escapeCloses = true;
        if (std::strcmp(argv[i], "--linger") == 0) o.linger = true;
        if (std::strcmp(argv[i], "--fail") == 0) o.fail = true;
        if (std::strcmp(argv[i], "--draw-once") == 0) o.drawOnce = true;
        if (std::strcmp(argv[i], "--fullscreen") == 0) settings.fullScreen = true;
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) settings.windowScale = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--frame") == 0 && i + 1 < argc) o.frame = argv[++i];
        if (std::strcmp(argv[i], "--size") == 0 && i + 2 < argc) {
            settings.windowWidth = std::atoi(argv[++i]);
            settings.windowHeight = std::atoi(argv[++i]);
        }
        if (std::strcmp(argv[i], "--identity") == 0 && i + 2 < argc) {
            tessil::setWindowIdentity(argv[i + 1], argv[i + 2]);
            i += 2;
        }
        if (std::strcmp(argv[i], "--audio-first") == 0) SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (std::strcmp(argv[i], "--no-sound") == 0) tessil::noteNoSound();
        if (std::strcmp(argv[i], "--caches") == 0 && i + 1 < argc) tessil::setLibraryCacheFolder(argv[++i]);
    }
    tessil::setStartSettings(settings);
    try {
        return run(o);
    } catch (const tessil::Exception& e) {
        tessil::showFatalError(e);
        return tessil::kExitAfterError;
    }
}
