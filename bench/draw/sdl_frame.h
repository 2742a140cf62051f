// The benchmark frame through SDL2's own 2-D renderers; median ms/frame.
#pragma once

namespace bench {
// The software renderer into a surface, timed to SDL_RenderFlush.
double sdlFrameMillis();
// The "opengl" renderer in a window of the current display, timed to
// glFinish, each frame then presented (untimed).
double sdlGlFrameMillis();
}  // namespace bench
