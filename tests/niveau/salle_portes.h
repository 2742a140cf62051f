// A room full of doors of one colour along its top and bottom walls, with as
// many keys of that colour in the middle, the checkpoint among them: every
// door can be opened in any order while a key is left, so the orders of
// opening grow as the subsets of the doors. The door-state search's worst
// input, for its test and its benchmark.
#pragma once

#include "grille.h"
#include "verification.h"

namespace niveau_test {

struct SallePortes {
    niveau::Grille grille;
    niveau::Attendus attendus;
};

inline SallePortes sallePortes(int portes, int clefs) {
    constexpr int LARGEUR = 36, HAUTEUR = 12;
    SallePortes s{niveau::Grille(LARGEUR, HAUTEUR, CODE_SOL), {}};
    niveau::Grille& g = s.grille;
    for (int c = 0; c < LARGEUR; ++c) g.at(c, 0) = g.at(c, HAUTEUR - 1) = CODE_MUR;
    for (int r = 0; r < HAUTEUR; ++r) g.at(0, r) = g.at(LARGEUR - 1, r) = CODE_MUR;
    // Doors on every other column of rows 1 and 8, each three rows high.
    for (int n = 0; n < portes && n < 32; ++n) g.at(2 + 2 * (n % 16), n < 16 ? 1 : 8) = CODE_PORTE_0;
    for (int n = 0; n < clefs && n < 64; ++n) g.at(2 + n % 32, 5 + n / 32) = CODE_CLEF_0;
    s.attendus.largeur = LARGEUR;
    s.attendus.hauteur = HAUTEUR;
    s.attendus.reprises = {{18 * TAILLE_CASE, 5 * TAILLE_CASE}};
    s.attendus.maxPortes = s.attendus.maxClefs = 64;
    return s;
}

}  // namespace niveau_test
