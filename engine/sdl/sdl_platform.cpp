// The real platform: the SDL window (sdl_window.cpp), its OpenGL context on
// the main thread, the steady clock, and SDL's message box. Frames are drawn
// and shown scaled by sdl_show_frame.cpp.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>

#include "engine/gl_api.h"
#include "engine/platform.h"
#include "engine/sdl/sdl_rasteriser.h"
#include "engine/sdl/sdl_show_frame.h"
#include "engine/sdl/sdl_window.h"
#ifdef _WIN32
#include "engine/sdl/sdl_win32.h"
#endif
#include "engine/system.h"
#include "engine/texture.h"
#include "engine/user_files.h"

namespace tessil::sdl {

namespace {

// SDL's X11 box takes its character set from the locale the environment
// names, and the box's text is UTF-8: in the C locale (LANG unset, as on a bare
// system or from some launchers) it stops at the first accented letter. So
// when the environment's locale is not UTF-8, the box gets C.UTF-8's character
// set, through the variable that decides it. Only done as the box opens, and
// the game ends after it.
void giveTheBoxUtf8() {
    if (os::localeIsUtf8()) return;
    const std::optional<std::string> all = os::environmentValue("LC_ALL");
    os::setEnvironmentValue(all && !all->empty() ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", true);
}

// Under Wine, OpenGL is the host's Mesa, which reads LP_NUM_THREADS from the
// Unix environment Wine gave the process as it started: a change made inside
// the process never reaches it (a game drew 550 frames of 1,424 passes with
// the rasteriser's default threads, 1,078 of 1,487 with 2). A process that
// Wine starts gets the Windows environment as its Unix one, so the game runs
// again in such a process with the variable set, and stands aside until it
// ends. Its frames go through OpenGL, so it gets that way's threads. The
// player's own value, set outside, wins as elsewhere.
bool runAgainForTheRasteriser(int& exitCode) {
    if (!os::runsUnderWine() || os::startedAgain() || os::environmentValue("LP_NUM_THREADS")) return false;
    return os::runAgainWith("LP_NUM_THREADS", std::to_string(openGlRasteriserThreads()), exitCode);
}

// Mesa keeps the shaders it compiled in a folder under the account's home
// from the password database, whatever HOME says, unless told where: into
// the program's cache folder, made for the player alone (Mesa makes only the
// last folder of the path), or nowhere when that cannot be made. Set before
// the OpenGL library is loaded; a player's own choice for Mesa always wins.
void placeShaderCache() {
    const std::string& caches = libraryCacheFolder();
    if (caches.empty()) return;
    for (const char* chosen :
         {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"})
        if (os::environmentValue(chosen)) return;
    std::string unused;
    if (makeUserFolder(caches, unused))
        os::setEnvironmentValue("MESA_SHADER_CACHE_DIR", caches, false);
    else
        os::setEnvironmentValue("MESA_SHADER_CACHE_DISABLE", "true", false);
}

class SdlPlatform : public Platform {
public:
    Clock& clock() override { return clock_; }

    bool runAgainIfNeeded(int& exitCode) override { return runAgainForTheRasteriser(exitCode); }

    bool openWindow(const char* title, int width, int height, bool doubleBuffered, std::string& failure) override {
        frameWidth_ = width;
        frameHeight_ = height;
        placeShaderCache();
        return startWindowThread(title, width, height, doubleBuffered, failure);
    }

    bool createContext(bool doubleBuffered, std::string& failure) override {
        SDL_GLContext context = SDL_GL_CreateContext(window());
        if (context == nullptr) {
            failure = std::string("SDL_GL_CreateContext failed: ") + SDL_GetError();
            return false;
        }
        // Pacing is the frame timer's job; a swap must never wait for the display.
        SDL_GL_SetSwapInterval(0);
        std::vector<std::string> missing = loadGl(SDL_GL_GetProcAddress);
        if (!missing.empty()) {
            failure = "OpenGL function missing: " + missing.front();
            return false;
        }
        // This context lasts the run: what OpenGL holds of a picture need not
        // be held a second time by the engine.
        setPicturesKeepPixelsAfterUpload(false);
        // Drawn straight into the front buffer there is no frame to scale.
        if (doubleBuffered) startShowingFrames(frameWidth_, frameHeight_);
        return true;
    }

    void swapBuffers() override { showFrame(); }

    void whilePaused() override { showHeldFrame(); }

    void showMessageBox(const char* caption, const char* text) override {
#ifdef _WIN32
        if (showSystemMessageBox(caption, text)) return;
#endif
        giveTheBoxUtf8();
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) != 0)
            std::fprintf(stderr, "%s: %s\n", caption, text);
    }

private:
    SteadyClock clock_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

// Never destroyed: the message thread runs until the process ends, past the
// static destructors.
SdlPlatform& sdlPlatform() {
    static SdlPlatform* instance = new SdlPlatform;
    return *instance;
}

// Before any part of the program starts SDL (the sound library does so before
// the window exists): SDL would otherwise take SIGINT and SIGTERM over and
// turn them into quit events, which only the window's thread would see, once
// it runs. The engine's own handlers make them close requests from the start
// (closeOnSystemRequests, engine/window.h).
SdlPlatform& installedPlatform() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdlPlatform();
}

PlatformInstaller installer(&installedPlatform());

}  // namespace

}  // namespace tessil::sdl

// Pulled in by the linker option of tessil_sdl, so that this file, and with it
// the installer above, is part of every program linking the library.
extern "C" {
int tessil_sdl_backend = 1;
}
