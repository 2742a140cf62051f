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

}  // namespace niveau
