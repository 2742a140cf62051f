// The enemies: the table filled once from the level's logic layer
// (ennemis_table.cpp), the per-frame pass that walks, animates, kills and
// ends the game (ennemis_patrouille.cpp), and the sight tests that make them
// shoot (ennemis_vue.cpp). Their drawing lives with the screens.
//
// Everything is counted in frames; positions are level pixels, the top-left
// corner of the 60 x 60 sprite.
#pragma once

#include <algorithm>

#include "game/etapes.h"
#include "game/etat_jeu.h"

// The side of an enemy's square sprite frame.
constexpr int CADRE_ENNEMI = 60;

// The enemy's core: the 20 x 20 square in the middle of its sprite, which the
// ball crushes and whose cell decides the row after a shot.
constexpr int DECALAGE_COEUR = 20;
constexpr int COTE_COEUR = 20;

// etat of an enemy.
constexpr int ENNEMI_MORT = 0;
constexpr int ENNEMI_PATROUILLE = 1;
constexpr int ENNEMI_TIR = 2;

// First frame of each sprite row (rows of 8 frames).
constexpr int RANGEE_MARCHE_GAUCHE = 0;
constexpr int RANGEE_MARCHE_DROITE = 8;
constexpr int RANGEE_MARCHE_HAUT = 16;
constexpr int RANGEE_MARCHE_BAS = 24;
constexpr int RANGEE_MARCHE_HAUT_GAUCHE = 32;
constexpr int RANGEE_MARCHE_HAUT_DROITE = 40;
constexpr int RANGEE_MARCHE_BAS_GAUCHE = 48;
constexpr int RANGEE_MARCHE_BAS_DROITE = 56;
constexpr int RANGEE_TIR_GAUCHE = 64;
constexpr int RANGEE_TIR_BAS_GAUCHE = 72;
constexpr int RANGEE_TIR_BAS = 80;
constexpr int RANGEE_TIR_BAS_DROITE = 88;
constexpr int RANGEE_TIR_DROITE = 96;
constexpr int RANGEE_TIR_HAUT_DROITE = 104;
constexpr int RANGEE_TIR_HAUT = 112;
constexpr int RANGEE_TIR_HAUT_GAUCHE = 120;
constexpr int RANGEE_MORT = 128;

// Slots in use, never more than the table holds.
inline int NombreEnnemis() { return std::clamp(jeu.nbEnnemis, 0, CAPACITE_ENNEMIS); }

// PrepareNiveau (etapes.h) runs the scans once per run; this is the enemies'.
void PlaceEnnemis();

// GereEnnemis (etapes.h), the per-frame pass, calls these for each enemy.

void OrienteEnnemi(int i);
void AnimeMarche(int i);
void AnimeTir(int i);
void AnimeSang(int i);
void TesteContact(int i);
void GuetteBoule(int i);
