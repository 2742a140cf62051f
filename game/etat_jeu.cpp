// The one global game state (see etat_jeu.h).
#include "game/etat_jeu.h"

EtatJeu jeu;
