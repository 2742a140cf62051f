// Whether an enemy's shot can knock the ball into a pit. A hit throws the
// ball back at 8 pixels a frame along the line of fire; this follows it with
// the game's own FrappeBoule and DeplaceBoule (the ground's friction slows
// it, a wall's push slides it along the wall, the pit kills at a roll step
// with the centre over it) while the player holds the arrow against the
// throw after a short reaction time. A pit that the ball still reaches is a
// death the player cannot avoid.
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
// The ball hit is one size larger than `cote`, with the same corner; the
// game's state is left as it was.
bool reculeDansUnTrou(const Grille& g, double bx, double by, int cote, int hx, int hy, int& cTrou, int& rTrou,
                      std::vector<Vecteur>* trace = nullptr);
// The same on the grid already in the game's place (a CoucheDuJeu), for
// many throws on one grid.
bool reculeSurLaCouche(double bx, double by, int cote, int hx, int hy, int& cTrou, int& rTrou,
                       std::vector<Vecteur>* trace = nullptr);

}  // namespace niveau
