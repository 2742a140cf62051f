// Showing the game's frame in the SDL window: the presenter's framebuffer
// copied at the layout the window's size asks for, with the pause mark while
// the game is paused, the volume for a moment after it changed and, when the
// game has no sound output, a note saying so for its first seconds; then the
// swap. Main thread only.
#pragma once

namespace tessil::sdl {

// Once the context is current: chooses the way frames are shown (the
// window's X11 pixels, or OpenGL with the frame in the presenter's
// framebuffer). Where neither can be made the game draws straight into the
// window, as a frame at factor 1.
void startShowingFrames(int frameWidth, int frameHeight);

// Shows the frame just drawn.
void showFrame();
// Shows the last frame drawn again (while paused), with the labels of now.
void showHeldFrame();

}  // namespace tessil::sdl
