// The tile numbering of the tileset (data/level/tuiles.tsv, written by
// tuiles.py) and the autotiling that turns the logic layer into the graphics
// layer: walls as 2 x 2 groups per zone chosen by the reduced 8-neighbour
// mask, growth ground and pits by the same mask, plain floor (transparent
// over the zone's floor, game/apparences.h) with a few details sprinkled in
// a fixed pattern (some of them the zone's own), flower beds where the
// source lays them, a plate under each checkpoint, hedges for the lone
// rectangles of wall in the garden's rooms, objects on plain floor, and the
// depths of the wall masses, far from any open cell, as the zone's solid
// interior. The zones' wall materials meet at the looks' straight seams.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/reprises.h"
#include "game/tailles_boule.h"
#include "grille.h"

namespace niveau {

// The zones, one per checkpoint (game/reprises.h). The checker's figures go
// by these columns; the looks have seams of their own (game/apparences.h).
constexpr int NB_ZONES = NB_POINTS_DE_REPRISE;
// First column of zones 1, 2 and 3 in the checker's report.
constexpr std::array<int, NB_ZONES - 1> DEBUT_ZONES = {110, 262, 404};

int zoneDeColonne(int c);

// Neighbour bits of the masks.
enum Voisin { V_N = 1, V_NE = 2, V_E = 4, V_SE = 8, V_S = 16, V_SW = 32, V_W = 64, V_NW = 128 };
// A corner bit counts only when both of its sides are set.
int masqueReduit(int m);

struct TableTuiles {
    int dehors = -1;
    int sol = -1;
    std::vector<int> details;                            // every zone's
    std::array<std::vector<int>, NB_ZONES> detailsZone;  // one zone's only
    std::map<int, int> parterre;                         // side mask (N, E, S, W bits) of a rectangle -> tile
    // zone, side mask -> tile of a hedge: a wall standing alone in a room as
    // a rectangle at least 2 x 2, in the zones that have them
    std::array<std::map<int, int>, NB_ZONES> haie;
    std::array<int, 4> reprise{{-1, -1, -1, -1}};  // quarter -> tile
    int incrustation = -1, grille = -1;            // one-cell ornaments: an inlaid star, a drain grate
    // zone, quarter -> tile of the walls' solid interior; -1: the outside tile
    std::array<std::array<int, 4>, NB_ZONES> dedans{};
    std::map<int, int> croissance;  // reduced mask -> tile
    std::map<int, int> trou;
    // zone, reduced mask, quarter (column % 2 + 2 * (row % 2)) -> tile
    std::array<std::map<int, std::array<int, 4>>, NB_ZONES> mur;
};

TableTuiles litTuiles(const std::string& chemin);
TableTuiles analyseTuiles(const std::string& texte, const std::string& fichier);

// The zone whose wall material a wall cell shows.
int zoneDeMur(int c, int r);

// A checkpoint's ball box, top-left corner in level pixels; the plate goes on
// the 2 x 2 group of cells nearest the box's centre.
struct Plaque {
    int x, y;
};
constexpr int COTE_BOITE_REPRISE = static_cast<int>(TAILLES_BOULE[0]);

Grille autotuile(const Grille& codes, const TableTuiles& table, const Grille* ornements = nullptr,
                 const std::vector<Plaque>& plaques = {});

}  // namespace niveau
