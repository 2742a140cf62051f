// The credits overlay: Space during play stops the game under a translucent
// dark-blue veil and shows the picture of every enemy's person in a grid of
// 150 x 150 cells, in table order: in colour once that enemy is dead, in grey
// while it lives. Up and Down scroll by one row; Space closes it and play goes
// on in the same frame.
#pragma once

namespace tessil {
class Image;
}

// The overlay's state is jeu.credits (game/etat_ecrans.h).

constexpr int TAILLE_CELLULE_CREDITS = 150;
constexpr int TAILLE_CHEMIN_PORTRAIT = 260;

// Turns every pixel of the picture's own buffer grey, keeping its alpha; done
// before the picture's first drawing, so the grey pixels are the ones uploaded.
void GriseImage(tessil::Image& image);

// The picture's path, "data/gfx/avy/" + nom + ".gif", into chemin (of
// TAILLE_CHEMIN_PORTRAIT characters). False, with chemin empty, when the path
// would not fit: a cut name would name another file.
bool CheminPortrait(char* chemin, const char* nom);

// Declared with the other steps in game/etapes.h: AfficheCredits.
