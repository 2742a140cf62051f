// The sizes of the game's tables, fixed at build time, shared by the game and
// the level checker (which refuses a level that would not fit them).
#pragma once

constexpr int CAPACITE_ENNEMIS = 70;
constexpr int CAPACITE_CLEFS = 50;
constexpr int CAPACITE_PORTES = 50;
constexpr int NB_TYPES_ENNEMIS = 3;  // types 1, 2, 3 at indices 0, 1, 2
constexpr int NB_COULEURS = 4;       // key and door colours 0..3
