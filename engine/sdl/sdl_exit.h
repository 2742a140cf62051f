// The message thread and the end of the process.
//
// The message thread is never joined: it runs until the process ends. But
// the process's exit handlers include Xlib's, which frees Xlib's locks, and
// any X call the thread makes after that (the close hint in the title 500 ms
// after the close request, a Pause key) crashes a game whose exit happens to
// take that long. So the thread parks itself, out of any X call, before the
// exit handlers of the libraries run.
#pragma once

namespace tessil::sdl {

// Called on the message thread once its window exists: from then on the
// process's exit waits (a bounded time) for the thread to park.
void parkAtExit();

// Called on the message thread between its X calls: once the process has
// begun to exit, never returns.
void parkIfExiting();

}  // namespace tessil::sdl
