// The engine without a window, for the simulator and the tests.
//
// Linking tessil_headless installs it. There is no window and no message
// thread: keys come from the program (`postKey`), the clock is a counter that
// moves only when the frame timer waits, so every `endFrame` advances it by
// exactly one frame period and no pass is ever late or skipped, and drawing
// goes to an offscreen picture of the window's size (or nowhere, for speed).
// Everything is on the calling thread, so a run is the same every time.
//
// The window commands have no keys here: P, Pause, Ctrl+Q and Escape are
// plain keys. A program asks for closing with `requestQuit`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/keyboard.h"

namespace tessil::headless {

enum class Drawing {
    Offscreen,  // an offscreen OpenGL context whose pixels `readPixels` reads
    None,       // every OpenGL call does nothing (fastest)
};

// Chooses how the next `createWindow` draws. Offscreen by default.
void setDrawing(Drawing mode);
Drawing drawing();

// A key event, as the window would post it (event Down, Repeat or Up).
void postKey(int code, KeyEvent event);

// Called at the end of every `endFrame` with the pass number, counted from 0
// over the whole run: the place to post the next pass's keys, dump the game
// state or read the picture. Null removes it.
using PassHook = std::function<void(std::uint32_t pass)>;
void setPassHook(PassHook hook);

// `endFrame` calls so far.
std::uint32_t passCount();

// The fake clock, in microseconds since the program started.
std::int64_t clockMicros();

// A close request, as the close box makes it (the first one: it sets
// `quitRequested` and clears `paused`).
void requestQuit();

// The offscreen picture: screenWidth x screenHeight RGBA bytes, top row first.
// Empty when nothing is drawn offscreen (Drawing::None, or no window yet).
std::vector<std::uint8_t> readPixels();

}  // namespace tessil::headless
