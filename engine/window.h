// The game's window and the engine's start.
//
// One window of a fixed client size, owned by its own message thread (see
// engine/platform.h for who provides it). The message thread feeds the main
// thread the key events (engine/keyboard.h) and the two flags below; the main
// thread starts it, waits for the window, then owns the OpenGL context
// (engine/gl_context.h).
//
// The two window commands: Pause (the Pause key or P) toggles `paused`, and
// its check mark shows in the title as " [Pause]"; Quit (Ctrl+Q, the close
// box, or Escape while `escapeCloses`) is a close request. Closing is
// cooperative: the first request sets `quitRequested` and clears `paused`,
// and the game's loops end by themselves. If the game still runs 500 ms later
// the title gets " (click again to force closing...)"; a second request ends
// the process at once with exit code 0.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace tessil {

// Client size, as passed to `createWindow` (960 x 544 in this game).
extern std::uint16_t screenWidth;
extern std::uint16_t screenHeight;

// Whether an Escape key-down counts as a close request. True at program start;
// the game clears it before `createWindow`.
extern bool escapeCloses;
// Whether Escape and a controller's Start open the options screen (pausing
// the game until it closes) instead. False at program start; the game sets it.
extern bool escapeOpensOptions;

// Set by the first close request, never cleared.
extern std::atomic<bool> quitRequested;
// Toggled by the Pause command, cleared by the first close request. While it
// is set, `endFrame` holds the game.
extern std::atomic<bool> paused;

// The first call of the game's main (Platform::runAgainIfNeeded): true when
// the program ran again in a new process, whose exit code is then the game's.
bool runAgainIfNeeded(int& exitCode);

// Starts the frame timer's clock and empties the render-state stack. Call
// once, before `createWindow`.
bool initEngine();

// Opens the window (title cut to 255 characters, client width x height) on its
// message thread and makes its OpenGL context current on the calling thread.
// Returns true once both exist. Throws GeneralError saying why when the window
// or its context cannot be made (no display, no OpenGL), so that the game ends
// with the error box instead of running blind.
bool createWindow(const char* title, int width, int height, bool doubleBuffered);

// The title as `createWindow` stored it.
const char* windowTitle();

// How the desktop knows the window: the id of the program's desktop entry
// (its window class on X11, its app id on Wayland) and its icon, a PNG file.
// Set before `createWindow`; without them the window has the system's
// defaults. A picture that cannot be read leaves the window without an icon.
void setWindowIdentity(const std::string& appId, const std::string& iconPath);
const std::string& windowAppId();
const std::string& windowIconPath();

// The close protocol, for the window's message thread. `requestClose` tells
// whether this request is the first (the flags are now set) or a repeated one
// (the caller must end the process at once).
enum class CloseRequest { First, Repeated };
CloseRequest requestClose();

// The system's requests to stop the game (SIGINT, SIGTERM, SIGHUP; a
// console's Ctrl+C, Ctrl+Break and close on Windows) made close requests: the
// game's loops end by themselves and what it writes at its end (a demo's
// record, its last state) is written. Asked again, the game ends at once, as
// if none had been caught. Call once, early in the program.
void closeOnSystemRequests();

// The Pause command: toggles `paused`, returns its new value (the check mark).
bool togglePause();

// The game found no sound output: the window says so for a few seconds from
// its first frame, over the frame as the pause mark is (never in it). May be
// called before `createWindow`; a platform without a window shows nothing.
void noteNoSound();
bool noSoundNoted();

}  // namespace tessil
