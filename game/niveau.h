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

constexpr int LARGEUR_NIVEAU = 540;   // columns
constexpr int HAUTEUR_NIVEAU = 160;   // rows
constexpr int TAILLE_CASE = 32;       // pixels on a side of a cell
constexpr int NB_CASES_NIVEAU = LARGEUR_NIVEAU * HAUTEUR_NIVEAU;
constexpr int LARGEUR_NIVEAU_PIXELS = LARGEUR_NIVEAU * TAILLE_CASE;  // 17,280
constexpr int HAUTEUR_NIVEAU_PIXELS = HAUTEUR_NIVEAU * TAILLE_CASE;  // 5,120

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

// The cell codes of the logic layer. Codes are compared for equality only;
// a code no rule names acts as plain floor.
enum : std::int32_t {
    CODE_SOL = 0,
    CODE_MUR = 1,
    CODE_CROISSANCE = 2,
    CODE_PORTE_0 = 3,
    CODE_PORTE_1 = 4,
    CODE_PORTE_2 = 5,
    CODE_PORTE_3 = 6,
    CODE_ENNEMI_1 = 7,
    CODE_ENNEMI_2 = 8,
    CODE_ENNEMI_3 = 9,
    CODE_CLEF_0 = 11,
    CODE_CLEF_1 = 12,
    CODE_CLEF_2 = 13,
    CODE_CLEF_3 = 14,
    CODE_VERS_HAUT = 15,
    CODE_VERS_BAS = 16,
    CODE_VERS_HAUT_GAUCHE = 17,
    CODE_VERS_HAUT_DROITE = 18,
    CODE_VERS_BAS_GAUCHE = 19,
    CODE_VERS_BAS_DROITE = 20,
    CODE_VERS_DROITE = 21,
    CODE_VERS_GAUCHE = 22,
    CODE_DIAGONALE_DESCENDANTE = 23,
    CODE_TROU = 24,
    CODE_CHEMIN_VERTICAL = 25,
    CODE_CHEMIN_HORIZONTAL = 26,
};

// The logic-layer code of the cell holding the level point (x, y): each
// coordinate truncated toward zero, then divided by 32 with truncation, so
// points up to 32 pixels left of or above the level read column or row 0.
// A point outside the level (x <= -32, y <= -32, x >= 17,280, y >= 5,120)
// answers CODE_MUR. Inline: the ball's pushes and the enemies' sight call it
// thousands of times a frame.
inline int CodeCase(double x, double y)
{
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
inline std::int32_t CodeCellule(int colonne, int rangee)
{
    return couches.codes[rangee * LARGEUR_NIVEAU + colonne];
}
