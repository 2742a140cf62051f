// The enemies' names: the three lists as the game ships them, and the
// bounded copy and append that fill the name buffers without ever writing
// past them.
//
// Each list holds every name of one enemy type followed by '!'. Start-up
// copies them into the game state's buffers; the enemy scan then hands the
// names out in scan order (game/ennemis_table.cpp).
#pragma once

#include "game/etat_jeu.h"

// Index type - 1. Generated from data/noms.txt (see game/noms.cmake).
extern const char* const LISTES_NOMS[NB_TYPES_ENNEMIS];

// Copies source into destination, at most taille - 1 characters, and always
// terminates it (when taille is at least 1).
void CopieBornee(char* destination, const char* source, int taille);

// Appends source to the terminated text in destination so that the result
// holds at most taille - 1 characters, and terminates it.
void AjouteBornee(char* destination, const char* source, int taille);
