// The SDL window and its message thread.
#pragma once

#include <cstdint>
#include <string>

#include <SDL2/SDL.h>

#include "engine/options_menu.h"
#include "engine/player_settings.h"

namespace tessil::sdl {

// Starts the message thread, which sets SDL's video up, creates the window
// and then runs its event loop until the process ends. Returns once the window
// exists (true) or could not be made (false, with `failure`); never waits
// longer than a few seconds for a thread that does not answer.
bool startWindowThread(const char* title, int width, int height, bool doubleBuffered, std::string& failure);

// The window, once startWindowThread has returned true.
SDL_Window* window();

// What a frame is shown in: the drawable's size in pixels, and whether the
// window fills the screen, and how many times the window system has asked
// for its pixels again (uncovered, mapped): the bars around the frame are put
// again then. Kept up to date by the message thread.
struct WindowOutput {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    std::uint32_t exposures = 0;
};
WindowOutput windowOutput();

// The last change of the volumes: serial 0 before any; the volumes and mute
// as changed; shown over the frame until SDL_GetTicks() reaches untilTicks.
struct VolumeNotice {
    std::uint32_t serial = 0;
    PlayerSettings settings;
    std::uint32_t untilTicks = 0;
};
VolumeNotice volumeNotice();

// The options screen as the message thread last left it: a new serial at
// each change (0 before it first opened).
struct MenuNotice {
    std::uint32_t serial = 0;
    OptionsMenu menu;
};
MenuNotice menuNotice();

}  // namespace tessil::sdl
