// The check of the cell codes and of the level's size; see verification.h.
#include "verification.h"
#include "verification_commun.h"

namespace niveau {
namespace {

// A code counts as known when it lies between CODE_SOL and CODE_CHEMIN_HORIZONTAL, both included,
// except CODE_SANS_SENS, the one hole in that range.
bool codeConnu(std::int32_t v) { return v >= CODE_SOL && v <= CODE_CHEMIN_HORIZONTAL && v != CODE_SANS_SENS; }

}  // namespace

void verifieCodes(const Grille& g, const Attendus& a, std::vector<Faute>& f) {
    // A wrong size belongs to no cell, hence -1, -1. The scan below still runs, over the grid's
    // own dimensions rather than the expected ones, so it never asks for a cell beyond them.
    if (g.largeur != a.largeur || g.hauteur != a.hauteur) {
        ajoute(f, -1, -1,
               "the level is " + std::to_string(g.largeur) + " x " + std::to_string(g.hauteur) + " cells, it must be " +
                   std::to_string(a.largeur) + " x " + std::to_string(a.hauteur));
    }
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const std::int32_t v = g.at(c, r);
            // The two tests exclude each other, so a cell gets at most one fault here.
            if (!codeConnu(v))
                ajoute(f, c, r, "code " + std::to_string(v) + " has no meaning in the game");
            else if (v >= CODE_VERS_HAUT_GAUCHE && v <= CODE_DIAGONALE_DESCENDANTE && v != CODE_VERS_DROITE &&
                     v != CODE_VERS_GAUCHE)
                ajoute(f, c, r,
                       "code " + std::to_string(v) +
                           " belongs to diagonal patrols, whose rising path code is also a pit");
        }
}

}  // namespace niveau
