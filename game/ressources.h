// The pictures and sounds of play, loaded once at start-up (InitialiseJeu, the
// ball's sheets at the first restart) and never freed. They are what the game
// draws and plays, not the game's state: EtatJeu (game/etat_jeu.h) holds the
// state, and a dump of it leaves these out.
//
// Held by pointer, so that this header stays free of the engine's and the
// sound library's headers. A sound that failed to load is null and plays as
// silence.
#pragma once

#include "game/capacites.h"
#include "game/tailles_boule.h"

namespace tessil {
class Image;
}
struct FSOUND_SAMPLE;
struct FSOUND_STREAM;

struct Ressources {
    // Pictures.
    tessil::Image* imgTileset;
    tessil::Image* imgFond;
    tessil::Image* imgClefHud;
    tessil::Image* imgHud;
    tessil::Image* imgEnnemi[NB_TYPES_ENNEMIS];
    tessil::Image* imgSang;
    tessil::Image* imgClef;
    tessil::Image* imgPorte;
    tessil::Image* imgFin;
    tessil::Image* imgVie;
    tessil::Image* imgChiffres;
    tessil::Image* imgDeuxPoints;
    tessil::Image* imgRepere;                   // the markers of the last soldiers (screens/reperes.h)
    tessil::Image* imgBoule[NB_TAILLES_BOULE];  // the ball's sprite sheets, one per size
    tessil::Image* imgOmbre[NB_TAILLES_BOULE];  // its shadows, one per size
    // The credits overlay's people, one per enemy: loaded anew, one a pass,
    // at each opening (greyed while the enemy lives), each replacing the one
    // of the opening before; null where a name has no picture.
    tessil::Image* portraits[CAPACITE_ENNEMIS];

    // Sounds.
    FSOUND_SAMPLE* sonPan;
    FSOUND_SAMPLE* sonClic;
    FSOUND_SAMPLE* sonFrot;
    FSOUND_SAMPLE* sonMort;
    FSOUND_SAMPLE* sonPlop;
    FSOUND_SAMPLE* sonRessort;
    FSOUND_SAMPLE* sonPorte;
    FSOUND_STREAM* fluxMusique;
    FSOUND_STREAM* fluxIntro;
    FSOUND_STREAM* fluxFin;
};

extern Ressources ressources;
