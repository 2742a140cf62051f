// The level's grid and the meaning of its cells: the size of the two layers
// and the codes of the logic layer. Shared by the game and the level tools
// (compiler, checker), so that both read a cell the same way.
#pragma once

#include <cstdint>

constexpr int LARGEUR_NIVEAU = 540;  // columns
constexpr int HAUTEUR_NIVEAU = 160;  // rows
constexpr int TAILLE_CASE = 32;      // pixels on a side of a cell
constexpr int NB_CASES_NIVEAU = LARGEUR_NIVEAU * HAUTEUR_NIVEAU;
constexpr int LARGEUR_NIVEAU_PIXELS = LARGEUR_NIVEAU * TAILLE_CASE;  // 17,280
constexpr int HAUTEUR_NIVEAU_PIXELS = HAUTEUR_NIVEAU * TAILLE_CASE;  // 5,120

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
    CODE_SANS_SENS = 10,  // the one code in the range that no rule names; the level tools refuse it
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
