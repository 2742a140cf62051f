// The benchmark frame through the engine (offscreen Mesa or a GLX window,
// whichever platform is linked); median ms/frame.
#pragma once

namespace bench {
// shortcuts: the engine's drawing shortcuts on (as in the game) or off.
double engineFrameMillis(bool shortcuts = true);
}  // namespace bench
