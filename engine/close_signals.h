// The system's requests to stop the game, as close requests.
//
// SIGINT (Ctrl+C in a terminal), SIGTERM (a session ending, `kill`) and SIGHUP
// (the terminal gone) are a first close request: the game's loops end by
// themselves and what the game writes at its end (a demo's record, its last
// state) is written. A second one, with the game still running, ends it at
// once by that signal, as if none had been caught. On Windows a console's
// Ctrl+C, Ctrl+Break and close are the same request.
//
// The one file of the engine that catches them: the system layer is to take
// it over.
#pragma once

namespace tessil {

// Installs the handlers. Call once, early in the program.
void closeOnSystemRequests();

}  // namespace tessil
