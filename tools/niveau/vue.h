// An enemy's sight as the game tests it: from an enemy at (x, y) walking in a
// given direction, does it see a ball whose box's top-left corner is at
// (bx, by)? The tests, their ranges and the wall samples along the line are
// the game's own, so that the checker can tell whether a checkpoint lies in
// an enemy's line of fire.
#pragma once

#include "grille.h"

namespace niveau {

enum class Marche { Droite, Gauche, Haut, Bas };

bool voitBoule(const Grille& g, int x, int y, Marche marche, double bx, double by);

// One sight test: does an enemy walking `marche` see the ball on its side
// `cote` (it shoots that way)? An enemy makes three tests: ahead and both
// sides, never behind.
bool voitDuCote(const Grille& g, int x, int y, Marche marche, Marche cote, double bx, double by);
bool regardeDuCote(Marche marche, Marche cote);

}  // namespace niveau
