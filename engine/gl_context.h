// The OpenGL context and the per-frame operations around the game's drawing.
//
// `initDrawing` asks the platform for a context current on the main thread and
// puts OpenGL into the one state the engine relies on: one unit per pixel,
// (0, 0) at the top-left corner of the client area, y downwards, alpha blending
// on. A drawn frame is `beginFrame`, the game's drawing, `finishFrame`, and
// then `presentFrame`, which the frame timer runs inside `endFrame`.
#pragma once

#include <string>

namespace tessil {

// Run by `createWindow` once the window exists. False when no context could
// be made; `failure`, if given, then says why.
bool initDrawing(bool doubleBuffered, std::string* failure = nullptr);

// Resets the model-view transform before the game draws a frame.
void beginFrame();
// Sends the frame's drawing on its way without waiting for it: the present
// that follows waits, once (on Mesa's software rasteriser every wait is on a
// batch's fence, and each is a chance for its threads' race, sdl_rasteriser.h).
void finishFrame();
// Shows the finished frame: a buffer swap, or only a finish when single-buffered.
void presentFrame();

}  // namespace tessil
