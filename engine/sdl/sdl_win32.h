// What the game's window does on Windows beyond SDL: the menu bar with its
// File menu ("Pause", "Quit", each with its check mark), kept outside the
// client area, and the system's own message box. Built for Windows only
// (engine/CMakeLists.txt); the message thread calls it where SDL's window
// exists.
#pragma once

#include <SDL2/SDL.h>

namespace tessil::sdl {

enum class MenuCommand { None, Pause, Quit };

// Gives the window its menu bar, its client area staying `width` x `height`.
// The menu's commands arrive as SDL_SYSWMEVENT, which this switches on.
void attachMenu(SDL_Window* window, int width, int height);

// The bar is taken away on the full screen and comes back on the window,
// whose client area is then `width` x `height` again.
void showMenu(SDL_Window* window, bool shown, int width, int height);

// The menu's command an event carries, if any.
MenuCommand menuCommand(const SDL_Event& event);

// The check marks: Pause's follows the pause, Quit's is set by the first
// close request.
void checkPause(bool on);
void checkQuit();

// The system's modal box with the error icon and one OK button (UTF-8 texts).
// False when it could not be shown.
bool showSystemMessageBox(const char* caption, const char* text);

}  // namespace tessil::sdl
