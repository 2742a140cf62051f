// Keys and doors: the two tables filled once from the level's logic layer
// (clefs_portes_table.cpp), the pick-up of keys (clefs.cpp), the unlocking
// of doors the ball bumps into and their opening slide (portes.cpp), and
// their drawing under the level's graphics layer (clefs_portes_dessin.cpp).
// GereClefsPortes, HeurtePortes and AfficheClefsPortes are named in etapes.h
// for the frame sequence and the ball.
#pragma once

#include <algorithm>

#include "game/etapes.h"
#include "game/etat_jeu.h"

// A door is one 30 x 96 frame of imgPorte, solid at its current position.
constexpr int LARGEUR_PORTE = 30;
constexpr int HAUTEUR_PORTE = 96;
// A door stands across the boundary between its code cell and the next.
constexpr int DECALAGE_PORTE = 16;

// The ball takes a key by touching the 20 x 20 square in the middle of its cell.
constexpr int DECALAGE_PRISE = 10;
constexpr int COTE_PRISE = 20;

// etat of a door.
constexpr int PORTE_AU_REPOS = 1;
constexpr int PORTE_S_OUVRE = 2;

// Slots in use, never more than the tables hold.
inline int NombreClefs() { return std::clamp(jeu.nbClefs, 0, CAPACITE_CLEFS); }
inline int NombrePortes() { return std::clamp(jeu.nbPortes, 0, CAPACITE_PORTES); }

void PlaceClefs();
void PlacePortes();

void RamasseClefs();
void AvancePortes();
void AnimePorte(int d);

void AfficheClefs();
void AffichePortes();
