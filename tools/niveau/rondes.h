// The enemies as the game's start-up scan finds them in the logic layer (a
// type code followed in row-major order by a start marker) and the patrol
// each one walks, followed by the game's own enemy step (marche_rondes.h):
// straight lines, loops around a block, rounds that turn corners.
// Used by the checker and the overview picture.
#pragma once

#include <string>
#include <vector>

#include "grille.h"
#include "marche_rondes.h"

namespace niveau {

enum class Sens { Horizontal, Vertical, Aucun };

struct Ronde {
    int type = 0;                  // 1..3
    int c = 0, r = 0;              // the start marker's cell, where the enemy stands first
    Sens sens = Sens::Aucun;       // the way it sets off
    bool bienFormee = false;       // it starts on a start marker and its walk comes round on its path
    std::string defaut;            // why it is not well formed
    int cDefaut = 0, rDefaut = 0;  // the cell the fault is at
    Tournee tour;                  // its walk, as far as it went
};

// Every enemy the game would create, in the game's scan order, with its
// patrol walked as far as it is well formed.
std::vector<Ronde> trouveRondes(const Grille& g);

// Cells that the patrols' markers and path cells occupy, one flag per cell.
std::vector<char> casesDesRondes(const Grille& g, const std::vector<Ronde>& rondes);

}  // namespace niveau
