// The state of the screens' own loops, nested in EtatJeu (jeu.titre,
// jeu.credits) so that a dump of the game holds them too.
#pragma once

#include <cstdint>

#include "game/capacites.h"

// The title loop's own state (screens/titre.cpp); it changes only while
// MenuTitre runs.
struct EtatTitre {
    int voile;             // opacity of the black veil 0..255
    int pasVoile;          // -8 lifting, 0 gone, +8 after play was chosen
    int instant;           // passes since the title began (1 in the first)
    double zoom;           // scale of the scene about the window's centre
    int choix;             // 0 play, 1 tutorial
    bool tutorielVisible;  // the tutorial picture is wanted on screen
    double tutorielX;      // left edge of the tutorial picture
    double tutorielCible;  // where tutorielX glides to
};

// The credits overlay's state (screens/credits.cpp), built anew at every
// opening; nothing outside the overlay changes it. Its pictures are in
// ressources.portraits.
struct EtatCredits {
    std::int32_t opacites[CAPACITE_ENNEMIS];  // per enemy, alpha 0..255 of its picture
    int nbCharges;                            // pictures 0..nbCharges-1 have been loaded this opening
    int voile;                                // alpha of the veil 0..128
    int pasVoile;                             // +2 spreading, 0 standing, -8 after Space
    double defilement;                        // vertical scroll of the grid in pixels
    double defilementCible;                   // always a multiple of a cell
    int colonnes;                             // pictures per row
    int lignes;                               // rows that fit the window
    bool premierePasse;
};
