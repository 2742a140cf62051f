// Whether an enemy's shot can knock the ball into a pit. A hit throws the
// ball back at 8 pixels a frame along the line of fire; this follows the
// ball with the game's constants (game/boule.h) as the game moves it in the
// open (the ground's friction slows it, the pit kills at a roll step with
// the centre over it) while the player steers against the throw after a
// short reaction time. A pit that the ball still reaches is a death the
// player cannot avoid.
//
// It is a model, not the game's step: a wall here stops the ball, where the
// game's pushes may slide it along the wall. The tests hold it against the
// game's FrappeBoule and DeplaceBoule over a table of throws in the open.
#pragma once

#include <vector>

#include "game/vecteur.h"
#include "grille.h"

namespace niveau {

// Frames between the hit and the player's first press against it.
constexpr int FRAMES_REACTION = 10;

// The pit cell the ball's centre ends on, or false. The ball's box is
// `cote` pixels at (bx, by); (hx, hy) is the direction of the hit.
// With `trace`, the box's top-left corner after each frame's move.
bool reculeDansUnTrou(const Grille& g, double bx, double by, int cote, int hx, int hy, int& cTrou, int& rTrou,
                      std::vector<Vecteur>* trace = nullptr);

}  // namespace niveau
