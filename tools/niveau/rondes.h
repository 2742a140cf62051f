// The enemies as the game's start-up scan finds them in the logic layer (a
// type code followed in row-major order by a start marker) and the patrol
// each one walks: a straight run of path cells between two turn markers.
// Used by the checker and the overview picture.
#pragma once

#include <string>
#include <vector>

#include "grille.h"

namespace niveau {

enum class Sens { Horizontal, Vertical, Aucun };

struct Ronde {
    int type = 0;           // 1..3
    int c = 0, r = 0;       // the start marker's cell, where the enemy stands first
    Sens sens = Sens::Aucun;
    int fin = 0;            // column (horizontal) or row (vertical) of the far marker
    bool bienFormee = false;
    std::string defaut;     // why it is not well formed
    int cDefaut = 0, rDefaut = 0;  // the cell the fault is at
};

// Every enemy the game would create, in the game's scan order, with its
// patrol read as far as it is well formed.
std::vector<Ronde> trouveRondes(const Grille& g);

// Cells that the patrols' markers and path cells occupy, one flag per cell.
std::vector<char> casesDesRondes(const Grille& g, const std::vector<Ronde>& rondes);

}  // namespace niveau
