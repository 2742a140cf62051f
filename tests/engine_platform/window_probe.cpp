// A small program on the engine's real window, driven from outside by
// window_under_xvfb.py: it runs the game's frame loop and prints, one line
// each, what the game would see: key states as they change, a frame held by
// the pause, the quit request, and how it ends.
//
//   window_probe [--escape-closes] [--linger] [--audio-first] [--fail]
//     --escape-closes  keep Escape as a close request (the game turns it off)
//     --linger         after the quit request, keep running for 10 s instead
//                      of ending, so that the title hint and the forced end
//                      can be seen
//     --audio-first    start SDL's audio before the window, as the game's
//                      sound library does
//     --fail           throw a load error once the window is open, as a
//                      missing picture does at start-up
// Each frame fills the window black and draws a red 10 x 10 square at
// (100, 50), so a screenshot shows that the context draws and presents.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/errors.h"
#include "engine/exceptions.h"
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/render_state.h"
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

void draw() {
    tessil::beginFrame();
    tessil::fillRect(0, 0, tessil::screenWidth, tessil::screenHeight, tessil::Color(0, 0, 0));
    tessil::fillRect(100, 50, 110, 60, tessil::Color(255, 0, 0));
    tessil::finishFrame();
}

void reportKeys() {
    for (int k = 0; k < tessil::kKeyCount; ++k) {
        tessil::KeyState s = tessil::keyboard.state(k);
        if (s == tessil::KeyState::Pressed || s == tessil::KeyState::Repeated ||
            s == tessil::KeyState::Released)
            std::printf("key %d %s\n", k, stateName(s));
    }
}

int run(bool escapeCloses, bool linger, bool fail) {
    tessil::initEngine();
    tessil::escapeCloses = escapeCloses;
    tessil::createWindow("Fenvoral", 960, 544, true);
    std::printf("ready %d %d\n", tessil::screenWidth, tessil::screenHeight);
    if (fail) throw tessil::LoadError("Image data/gfx/fin.png could not be loaded");

    auto quitSeen = std::chrono::steady_clock::time_point::max();
    for (;;) {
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
        if (!tessil::frameSkipped) draw();
        auto before = std::chrono::steady_clock::now();
        tessil::endFrame(kFps, kMaxSkip, 0);
        auto took = std::chrono::steady_clock::now() - before;
        if (took > kHeldFrame)
            std::printf("held %lld\n", static_cast<long long>(
                                           std::chrono::duration_cast<std::chrono::milliseconds>(took)
                                               .count()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool escapeCloses = false, linger = false, fail = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--escape-closes") == 0) escapeCloses = true;
        if (std::strcmp(argv[i], "--linger") == 0) linger = true;
        if (std::strcmp(argv[i], "--fail") == 0) fail = true;
        if (std::strcmp(argv[i], "--audio-first") == 0) SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    try {
        return run(escapeCloses, linger, fail);
    } catch (const tessil::Exception& e) {
        tessil::showFatalError(e);
        return tessil::kExitAfterError;
    }
}
