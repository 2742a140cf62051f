// The head-up display: the play clock and the coordinate read-out in the
// top-left corner on demand, and the panel in the right-hand column with the
// ball's size, the enemies left of each type and the keys held. It keeps no
// state of its own: everything is drawn each frame from the game state.
#pragma once

// Declared with the other steps in game/etapes.h: AfficheInfos, AffichePanneau.

// The play clock with its origin at (x, y): (0, 0) during play, (400, 395) on
// the ending picture.
void AfficheChrono(int x, int y);

// n's last three digits as the default font's digit glyphs, 8 pixels apart,
// without leading zeros.
void AfficheNombre(int x, int y, int n);

// A value in a two-digit slot whose left edge is at `gauche`: both digits when
// the tens are not zero, else the units alone centred in the slot.
void AfficheCompteur(int gauche, int y, int valeur);

// Where the panel's pieces go, in window pixels; start-up places the panel
// and the life gauge there, and cuts the digits into frames of this width.
constexpr int HUD_X = 896;
constexpr int HUD_VIE_Y = 10;
constexpr int HUD_ENNEMIS_GAUCHE = 910;
constexpr int HUD_ENNEMIS1_Y = 78;
constexpr int HUD_ENNEMIS2_Y = 136;
constexpr int HUD_ENNEMIS3_X = 919;
constexpr int HUD_ENNEMIS3_Y = 192;
constexpr int HUD_CLEFS_X = 915;
constexpr int HUD_CLEFS_Y = 215;
constexpr int HUD_CLEFS_ECART = 20;
constexpr int LARGEUR_CHIFFRE = 18;
