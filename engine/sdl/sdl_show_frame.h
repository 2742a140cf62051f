// Showing the game's frame in the SDL window: the presenter's framebuffer
// copied at the layout the window's size asks for, with the pause mark while
// the game is paused and the volume for a moment after it changed; then the
// swap. Main thread only.
#pragma once

namespace tessil::sdl {

// Once the context is current: the game's drawing goes to the frame's own
// framebuffer from now on. Where that cannot be made the game draws straight
// into the window, as a frame at factor 1.
void startShowingFrames(int frameWidth, int frameHeight);

// Shows the last frame drawn (again, while paused) and swaps.
void showFrame();

}  // namespace tessil::sdl
