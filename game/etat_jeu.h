// EtatJeu: the one global game state. Every game step reads and writes it:
// the ball, the view, the play clock, the display switches, the death
// countdown and fade, the enemy, key and door tables filled once from the
// level, the enemies' name lists, the frame loop running and the state of the
// title and the credits overlay. Everything is zero at program start except
// `fondu` (255), so a dump of this struct is the whole game at a pass. The
// pictures and sounds it draws and plays are in game/ressources.h.
#pragma once

#include <cstdint>

#include "game/capacites.h"
#include "game/etat_ecrans.h"
#include "game/tailles_boule.h"
#include "game/vecteur.h"

// Capacities of the name buffers; those of the level's tables are in
// game/capacites.h.
constexpr int TAILLE_NOM = 512;          // an enemy's name, terminator included
constexpr int TAILLE_LISTE_NOMS = 1024;  // one type's '!'-separated list
constexpr int VOILE_OPAQUE = 255;        // `fondu` of a black screen

struct Boule {
    Vecteur position;             // top-left corner of the collision box
    Vecteur vitesse;              // pixels per frame
    Vecteur taille;               // always TAILLES_BOULE[niveau] on both axes
    Vecteur deplacement;          // position after the last frame's move minus before
    std::int32_t niveau;          // size level 0..4
    std::int32_t tailleDessinee;  // the size whose sheet and shadow are drawn: niveau at the last ball step
    std::int32_t
        cadres[NB_TAILLES_BOULE];     // the frame each size's sheet shows: direction + phase at its last roll step
    double amorti;                    // friction factor of the ground
    std::int32_t compteurCroissance;  // roll steps on growth ground since the last growth
    std::int32_t retrecissement;      // shrink counter of a death, 0 while alive
    std::int32_t protection;          // frames left in which no enemy may shoot
    std::int32_t phase;               // rolling animation phase 0..5
    double distance;                  // rolled since the last animation step
};

// The level pixel at the window's top-left corner; never negative.
struct Camera {
    std::int32_t x;
    std::int32_t y;
};

// One enemy; slots are filled by the level scan and never freed.
struct Ennemi {
    std::int32_t type;  // 1, 2 or 3
    std::int32_t y;     // top edge of the 60 x 60 sprite
    std::int32_t x;     // left edge
    std::int32_t dx;    // step per frame while patrolling: -1, 0, +1
    std::int32_t dy;
    std::int32_t rangee;     // first frame of the sprite row in use
    std::int32_t image;      // frame within that row
    std::int32_t tempo;      // tick counter of the walk and shot animations
    std::int32_t etat;       // 1 patrolling, 2 shooting, 0 dead
    std::int32_t imageSang;  // frame of the blood pool 0..3
    std::int32_t tempoSang;  // tick counter of the blood animation
    char nom[TAILLE_NOM];
};

// One key of the level.
struct Clef {
    std::int32_t couleur;   // 0..3
    std::int32_t y;         // top edge
    std::int32_t x;         // left edge
    std::int32_t presente;  // 1 while it lies in the level, 0 once taken
};

// One door of the level.
struct Porte {
    std::int32_t couleur;  // 0..3
    std::int32_t y;        // top edge; rises by 1 at each opening step
    std::int32_t x;        // left edge
    std::int32_t etat;     // 1 at rest, 2 opening
    std::int32_t ouverte;  // 1 once fully open
    std::int32_t pas;      // opening steps taken 0..101
    std::int32_t tempo;    // frames between two opening steps 0..1
};

// Which frame loop is running; the simulator reports it with each pass.
enum class Boucle : std::int32_t { Titre, Jeu, Credits, Fin };

struct EtatJeu {
    // 1. The ball.
    Boule boule;

    // 2. The view.
    Camera camera;

    // 3. The play clock.
    std::int32_t trames;    // 0..59
    std::int32_t secondes;  // 0..59
    std::int32_t minutes;   // 0..59
    std::int32_t heures;

    // 4. Display switches.
    bool afficheHorloge;
    bool afficheCoordonnees;

    // 5. Death and fade.
    std::int32_t compteMort;            // frames left before the restart of a death
    std::int32_t fondu = VOILE_OPAQUE;  // opacity of the black veil 0..255
    std::int32_t pasFondu;              // added to fondu once per frame

    // 6. The level's tables, filled once by PrepareNiveau.
    Ennemi ennemis[CAPACITE_ENNEMIS];
    std::int32_t nbEnnemis;
    std::int32_t ennemisRestants[NB_TYPES_ENNEMIS];       // alive, per type
    char listeNoms[NB_TYPES_ENNEMIS][TAILLE_LISTE_NOMS];  // names, each followed by '!'
    std::int32_t curseurNoms[NB_TYPES_ENNEMIS];           // read positions in listeNoms

    Clef clefs[CAPACITE_CLEFS];
    std::int32_t nbClefs;
    std::int32_t clefsTenues[NB_COULEURS];  // keys held, per colour

    Porte portes[CAPACITE_PORTES];
    std::int32_t nbPortes;
    std::int32_t porteTouchee;  // 1 + the door last pushed against, 0 for none

    // The frame loop now running. Start-up and the main loop set it around
    // the title and the credits overlay; the ending sets Boucle::Fin itself,
    // since it is entered from the enemy step and never returns.
    Boucle boucle = Boucle::Titre;

    // The screens' own loops.
    EtatTitre titre;
    std::int32_t compteurTitre;  // passes of the title loop modulo 959, for the ending's marks
    EtatCredits credits;
};

extern EtatJeu jeu;
