// The keys the game reads, by the game's names for the engine's virtual-key
// codes (which the engine's keyboard speaks on every platform).
#pragma once

#include "engine/keyboard.h"

constexpr int TOUCHE_ENTREE = tessil::VK_RETURN;
constexpr int TOUCHE_ESPACE = tessil::VK_SPACE;
constexpr int TOUCHE_GAUCHE = tessil::VK_LEFT;
constexpr int TOUCHE_HAUT = tessil::VK_UP;
constexpr int TOUCHE_DROITE = tessil::VK_RIGHT;
constexpr int TOUCHE_BAS = tessil::VK_DOWN;
constexpr int TOUCHE_C = tessil::VK_C;
constexpr int TOUCHE_D = tessil::VK_D;
constexpr int TOUCHE_R = tessil::VK_R;
constexpr int TOUCHE_T = tessil::VK_T;
