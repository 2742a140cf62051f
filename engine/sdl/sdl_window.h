// The SDL window and its message thread.
#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace tessil::sdl {

// Starts the message thread, which sets SDL's video up, creates the window
// and then runs its event loop until the process ends. Returns once the window
// exists (true) or could not be made (false, with `failure`); never waits
// longer than a few seconds for a thread that does not answer.
bool startWindowThread(const char* title, int width, int height, bool doubleBuffered,
                       std::string& failure);

// The window, once startWindowThread has returned true.
SDL_Window* window();

}  // namespace tessil::sdl
