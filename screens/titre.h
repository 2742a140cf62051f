// The title screen: the title scene grows out of the window's centre while a
// black veil lifts, the two-item menu (play, tutorial) fades in, the credits
// picture pops up and blinks, three glints twinkle and the title music loops.
// Enter on the tutorial slides the tutorial picture in (and out again); Enter
// on play darkens the screen and hands over to play with the game music.
#pragma once

#include "game/etat_jeu.h"

// The title loop's state is jeu.titre (game/etat_ecrans.h); jeu.compteurTitre
// counts its passes modulo 959, kept for the ending's marks.
constexpr int MODULO_COMPTEUR_TITRE = 959;

// Declared with the other steps in game/etapes.h: MenuTitre.
