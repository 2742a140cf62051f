// Whether an enemy's shot can knock the ball into a pit. A hit throws the
// ball back at 8 pixels a frame along the line of fire; this follows the
// ball as the game moves it (walls stop it, the ground's friction slows it,
// the pit kills at a roll step with the centre over it) while the player
// steers against the throw after a short reaction time. A pit that the ball
// still reaches is a death the player cannot avoid.
#pragma once

#include "grille.h"

namespace niveau {

// Frames between the hit and the player's first press against it.
constexpr int FRAMES_REACTION = 10;

// The pit cell the ball's centre ends on, or false. The ball's box is
// `cote` pixels at (bx, by); (hx, hy) is the direction of the hit.
bool reculeDansUnTrou(const Grille& g, double bx, double by, int cote, int hx, int hy, int& cTrou, int& rTrou);

}  // namespace niveau
