// How many threads Mesa's software rasteriser starts, chosen before the
// window (and with it the OpenGL library) is made, and which way the frames
// are shown, which that choice depends on.
#pragma once

namespace tessil::sdl {

// Whether frames are to be put in the window as images (X11's, or Wayland's
// shared buffers; sdl_show_frame.h): always, but where TESSIL_PRESENT=opengl
// asks otherwise.
bool framesThroughX11Wanted();

// The rasteriser threads for frames shown through OpenGL: 2, fewer on a
// machine with fewer cores.
unsigned openGlRasteriserThreads();

// Sets LP_NUM_THREADS for the window's OpenGL library, on the message thread
// once SDL's video driver is known and before the window exists; a player's
// own LP_NUM_THREADS always wins.
void chooseRasteriserThreads(const char* videoDriver);

}  // namespace tessil::sdl
