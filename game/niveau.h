// The level: two constant layers of 540 x 160 cells of 32 pixels, a graphics
// layer (tile numbers) and a logic layer (cell codes), and the one query
// through which the ball and the enemies' sight read the logic layer.
//
// The built-in layers are CoucheDecor and CoucheCodes (generated from
// data/level/ at build time). Everything in the game reads them through
// `couches`, which points at the built-in arrays unless a tool (the
// simulator, a test) swaps in layers of its own before play starts.
#pragma once

#include <cstdint>

#include "game/cases.h"


// Row-major: the cell of column c and row r is element r * 540 + c.
extern const std::int32_t CoucheDecor[NB_CASES_NIVEAU];
extern const std::int32_t CoucheCodes[NB_CASES_NIVEAU];

// The layers in use. Start-up never touches them; the simulator's --codes and
// --decor point them at layers read from files.
struct CouchesNiveau {
    const std::int32_t* decor;
    const std::int32_t* codes;
};
extern CouchesNiveau couches;


// The logic-layer code of the cell holding the level point (x, y): each
// coordinate truncated toward zero, then divided by 32 with truncation, so
// points up to 32 pixels left of or above the level read column or row 0.
// A point outside the level (x <= -32, y <= -32, x >= 17,280, y >= 5,120)
// answers CODE_MUR. Inline: the ball's pushes and the enemies' sight call it
// thousands of times a frame.
inline int CodeCase(double x, double y) {
    // Compared as doubles first: a point far outside would not fit an int.
    // The negated test also sends NaN to the wall.
    if (!(x > -TAILLE_CASE && x < LARGEUR_NIVEAU_PIXELS && y > -TAILLE_CASE && y < HAUTEUR_NIVEAU_PIXELS))
        return CODE_MUR;
    const int colonne = static_cast<int>(x) / TAILLE_CASE;
    const int rangee = static_cast<int>(y) / TAILLE_CASE;
    return couches.codes[rangee * LARGEUR_NIVEAU + colonne];
}

// Direct access by column and row, for the scans and the patrols; the caller
// keeps 0 <= colonne < 540 and 0 <= rangee < 160.
inline std::int32_t CodeCellule(int colonne, int rangee) { return couches.codes[rangee * LARGEUR_NIVEAU + colonne]; }
