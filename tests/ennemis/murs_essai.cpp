// The full wall counts of the sight tests; see murs_essai.h.
#include "murs_essai.h"

#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/regle_vue.h"

namespace {

// Counts the wall samples between an enemy and the ball, one function for each direction. All four
// go through this helper and differ in the axis, the sign of the step (negative for left and up)
// and the cross coordinate, taken at the middle of the sprite. They read the global jeu, so the
// enemy and the ball must be in place first, and i must be a valid index.
int CompteMurs(int depart, int arrivee, int pas, bool horizontal, int travers) {
    int murs = 0;
    const auto code = [](int x, int y) { return CodeCase(x, y); };
    // The callback answers true even on a wall, so that the count goes on past the first one.
    vue::Echantillonne(code, depart, arrivee, pas, horizontal, travers, [&](int c) {
        if (c == CODE_MUR) ++murs;
        return true;
    });
    return murs;
}

}  // namespace

int CompteMursDroite(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.x, vue::FinDeVisee(jeu.boule.position.x, LARGEUR_NIVEAU_PIXELS), vue::PAS_VISEE, true,
                      e.y + vue::MILIEU_SPRITE);
}

int CompteMursGauche(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.x, vue::FinDeVisee(jeu.boule.position.x, LARGEUR_NIVEAU_PIXELS), -vue::PAS_VISEE, true,
                      e.y + vue::MILIEU_SPRITE);
}

int CompteMursBas(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.y, vue::FinDeVisee(jeu.boule.position.y, HAUTEUR_NIVEAU_PIXELS), vue::PAS_VISEE, false,
                      e.x + vue::MILIEU_SPRITE);
}

int CompteMursHaut(int i) {
    const Ennemi& e = jeu.ennemis[i];
    return CompteMurs(e.y, vue::FinDeVisee(jeu.boule.position.y, HAUTEUR_NIVEAU_PIXELS), -vue::PAS_VISEE, false,
                      e.x + vue::MILIEU_SPRITE);
}
