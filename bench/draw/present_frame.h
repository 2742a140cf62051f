// The scaled presentation's cost: the game's 960 x 544 frame, drawn into the
// presenter's framebuffer, shown in a window a whole number of times its
// size, the way the platform shows it.
#pragma once

namespace bench {
// The two ways of engine/sdl/sdl_show_frame.cpp: through the X server's
// shared-memory images (the frame read back, scaled on the CPU, put), which
// X11 windows get; or through OpenGL (TESSIL_PRESENT=opengl and elsewhere).
enum class Presentation { X11, OpenGl };

// Median ms of one presentation into a window of width x height pixels on
// the current display, timed until the window has the picture (the X server
// holds the image, or glFinish after the presenter's copy).
double presentMillis(int width, int height, Presentation way);
}  // namespace bench
