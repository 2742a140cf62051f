// The four zones' looks: which zone's floor and wall material a cell shows,
// and the floor pictures' frames. Shared by the floor drawing (AfficheFond)
// and the level compiler's autotiling, so that floor and walls change at the
// same seam. A seam is straight over a band of rows and runs inside the wall
// west of each checkpoint's landing, so that every checkpoint's room wears
// the look of the zone it restarts in; where a way crosses a seam, its first
// cell past it shows a threshold. It is a matter of looks only: the restart's zones are
// game/reprises.h.
#pragma once

namespace apparences {

constexpr int NB_ZONES = 4;

// A seam between zone k and zone k + 1: from row `premiereLigne` down (to
// the next segment's first row), zone k + 1 begins at column `colonne`.
// Columns are even, so that a wall's 2 x 2 groups never straddle a seam.
struct Couture {
    int premiereLigne;
    int colonne;
};
constexpr int SEGMENTS_PAR_COUTURE = 2;
constexpr Couture COUTURES[NB_ZONES - 1][SEGMENTS_PAR_COUTURE] = {
    // in the wall between the high court and the landing of checkpoint 2
    {{0, 100}, {0, 100}},
    // the door of the landing of checkpoint 3; below it, east of the
    // barracks' last corridor
    {{0, 246}, {32, 254}},
    // the wall west of the landing of checkpoint 4; below it, east of the
    // way up to it
    {{0, 392}, {100, 396}},
};

// The column where zone k + 1 begins on row r.
constexpr int ColonneDeCouture(int k, int r) {
    int colonne = COUTURES[k][0].colonne;
    for (const Couture& s : COUTURES[k])
        if (r >= s.premiereLigne) colonne = s.colonne;
    return colonne;
}

// The zone (0 to 3) whose look the cell (c, r) shows.
constexpr int ZoneApparente(int c, int r) {
    int z = 0;
    for (int k = 0; k < NB_ZONES - 1; ++k)
        if (c >= ColonneDeCouture(k, r)) ++z;
    return z;
}

// The floor picture (data/gfx/fond.png), in frames of one cell, 15 to a row:
// the first zone's sand as 15 x 17 cells (its 480 x 272 pattern twice over,
// so that a whole number of cells repeats it), then each other zone's floor
// as 15 x 4 cells, then one row of thresholds, the seam after zone k at
// frame k of it.
constexpr int CADRES_PAR_LIGNE = 15;
constexpr int LIGNES_SABLE = 17;
constexpr int LIGNES_SOL = 4;
constexpr int PREMIER_SEUIL = CADRES_PAR_LIGNE * (LIGNES_SABLE + LIGNES_SOL * (NB_ZONES - 1));

// The frame of the floor under the cell (c, r) of the level, c and r >= 0;
// `passage`: the cell on its left is open, so that a seam there is crossed.
constexpr int CadreDuSol(int c, int r, bool passage) {
    const int z = ZoneApparente(c, r);
    if (z > 0 && passage && c == ColonneDeCouture(z - 1, r)) return PREMIER_SEUIL + z - 1;
    const int colonne = c % CADRES_PAR_LIGNE;
    if (z == 0) return colonne + CADRES_PAR_LIGNE * (r % LIGNES_SABLE);
    return CADRES_PAR_LIGNE * (LIGNES_SABLE + LIGNES_SOL * (z - 1) + r % LIGNES_SOL) + colonne;
}

}  // namespace apparences
