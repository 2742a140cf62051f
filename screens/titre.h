// The title screen: the title scene grows out of the window's centre while a
// black veil lifts, the two-item menu (play, tutorial) fades in, the credits
// picture pops up and blinks, three glints twinkle and the title music loops.
// Enter on the tutorial slides the tutorial picture in (and out again); Enter
// on play darkens the screen and hands over to play with the game music.
#pragma once

// The title loop's own state. It lives only while MenuTitre runs; it is a
// global so that the simulator can report it pass by pass.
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
extern EtatTitre titre;

// Passes of the title loop modulo 959, kept for the ending's marks.
extern int compteurTitre;
constexpr int MODULO_COMPTEUR_TITRE = 959;

// Declared with the other steps in game/etapes.h: MenuTitre.
