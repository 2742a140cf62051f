// The X server gone while the game runs.
//
// Xlib's own answer to a lost connection prints its complaint and calls
// exit on whichever thread met it: the message thread and the main thread
// (its X11 images) may both do so at once, and the exit handlers then call X
// again over the dead connection, which crashed or hung the game (and, in
// the process SDL forks for a message box, hung that process for ever, on a
// lock its parent held when it forked). Instead, the first thread to meet the
// loss puts a demo's record in place, says so once on standard error and
// ends the process with the error exit code, running no exit handler; any
// other thread that meets it waits for that end, and a process forked from
// the game only ends.
#pragma once

namespace tessil::sdl {

// Installs the handler for the whole process (the forked box included).
// Called before the first connection to the display.
void endOnDisplayLoss();

}  // namespace tessil::sdl
