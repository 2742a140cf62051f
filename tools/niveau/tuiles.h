// The tile numbering of the tileset (data/level/tuiles.tsv, written by
// tuiles.py) and the autotiling that turns the logic layer into the graphics
// layer: walls as 2 x 2 groups per zone chosen by the reduced 8-neighbour
// mask, growth ground and pits by the same mask, plain floor with a few
// details sprinkled in a fixed pattern, objects on plain floor, and the
// depths of the wall masses, far from any open cell, as the dark outside.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/reprises.h"
#include "grille.h"

namespace niveau {

// The checkpoint zones (game/reprises.h), which the walls' look follows.
constexpr int NB_ZONES = NB_POINTS_DE_REPRISE;
constexpr int debutZone(int z) { return static_cast<int>(POINTS_DE_REPRISE[z - 1].finZone) / TAILLE_CASE; }
// First column of zones 1, 2 and 3 (x = 3,520, 8,384 and 12,928).
constexpr std::array<int, NB_ZONES - 1> DEBUT_ZONES = {debutZone(1), debutZone(2), debutZone(3)};

int zoneDeColonne(int c);

// Neighbour bits of the masks.
enum Voisin { V_N = 1, V_NE = 2, V_E = 4, V_SE = 8, V_S = 16, V_SW = 32, V_W = 64, V_NW = 128 };
// A corner bit counts only when both of its sides are set.
int masqueReduit(int m);

struct TableTuiles {
    int dehors = -1;
    int sol = -1;
    std::vector<int> details;
    std::map<int, int> croissance;  // reduced mask -> tile
    std::map<int, int> trou;
    // zone, reduced mask, quarter (column % 2 + 2 * (row % 2)) -> tile
    std::array<std::map<int, std::array<int, 4>>, NB_ZONES> mur;
};

TableTuiles litTuiles(const std::string& chemin);
TableTuiles analyseTuiles(const std::string& texte, const std::string& fichier);

Grille autotuile(const Grille& codes, const TableTuiles& table);

}  // namespace niveau
