// The keys the game reads, as Windows virtual-key codes (the engine's
// keyboard speaks them on every platform).
#pragma once

constexpr int TOUCHE_ENTREE = 13;
constexpr int TOUCHE_ESPACE = 32;
constexpr int TOUCHE_GAUCHE = 37;
constexpr int TOUCHE_HAUT = 38;
constexpr int TOUCHE_DROITE = 39;
constexpr int TOUCHE_BAS = 40;
constexpr int TOUCHE_C = 67;
constexpr int TOUCHE_D = 68;
constexpr int TOUCHE_R = 82;
constexpr int TOUCHE_T = 84;
