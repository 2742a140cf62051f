// The window as the desktop sees it: its name and icon, and its size in the
// desktop's usable area. Message thread only (sdl_window.cpp).
#pragma once

#include <SDL2/SDL.h>

#include "engine/frame_layout.h"
#include "engine/player_settings.h"

namespace tessil::sdl {

// Before SDL's video starts: the window class (X11) and app id (Wayland) are
// the program's desktop entry id, unless the environment already names one.
void nameTheApplication();

// The program's icon on the window (_NET_WM_ICON on X11), from its PNG.
void setIcon(SDL_Window* window);

// The size the window takes for these settings: in the usable area of the
// window's display (the screen less its panels) less the window's
// decorations, which only an open window knows (none before).
WindowSize fittedSize(SDL_Window* window, int frameWidth, int frameHeight, const PlayerSettings& settings,
                      int& areaWidth, int& areaHeight);

// Whether the window manager has said how wide the window's decorations are.
bool decorationsKnown(SDL_Window* window);

// The window at `size`, its frame inside the usable area.
void resizeWithin(SDL_Window* window, const WindowSize& size);

}  // namespace tessil::sdl
