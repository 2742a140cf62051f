// The enemies' sight rule, written once for the game (game/ennemis_vue.cpp)
// and the level checker (tools/niveau/vue.cpp, which proves the checkpoints
// out of every line of fire). Each reads the logic layer its own way, so the
// cell query is a parameter: `code(x, y)` answers the code of the cell that
// holds the level point (x, y), and CODE_MUR outside the level.
//
// An enemy at (x, y), the top-left corner of its 60 x 60 sprite, sees a ball
// whose box's top-left corner is (bx, by) on one side when the ball is past
// the near end of that side's range and within its far end, inside the band
// across the line, and no sample of the line of sight is a wall. The ball is
// taken as its 70-pixel frame, whatever its size.
#pragma once

#include <algorithm>

#include "game/cases.h"
#include "game/tailles_boule.h"

namespace vue {

enum class Cote { Droite, Gauche, Bas, Haut };

constexpr int ETENDUE_BOULE = CADRE_BOULE;  // the ball as the sight tests see it
constexpr int PORTEE_AVANT = 200;           // right and down
constexpr int PORTEE_ARRIERE = 250;         // left and up
constexpr int PROCHE = 40;                  // near end of the right and down ranges; far edge of the bands
constexpr int BORD_BANDE = 30;              // near edge of the bands across the line
constexpr int PROCHE_HAUT = 20;             // near end of the upward range
constexpr int BANDE_GAUCHE_EN_MARCHANT_A_GAUCHE = 30;
constexpr int PAS_VISEE = 16;      // samples along the line of sight
constexpr int MILIEU_SPRITE = 30;  // the line runs through the sprite's middle

// The far edge of the band of the left test: nearer for an enemy that walks
// left itself.
constexpr int BandeGauche(bool marcheAGauche) { return marcheAGauche ? BANDE_GAUCHE_EN_MARCHANT_A_GAUCHE : PROCHE; }

// Where the line of sight ends: the ball's coordinate truncated. A ball
// placed far outside the level (only a test or the simulator can put it
// there) is taken two cells beyond the edge, where the level answers wall
// as it does further out, so that the sampling stays short and the
// truncation defined.
inline int FinDeVisee(double coordonnee, int etendue) {
    const double marge = 2 * TAILLE_CASE;
    return static_cast<int>(std::clamp(coordonnee, -marge, etendue + marge));
}

// The samples every 16 pixels from the enemy's coordinate to the ball's,
// both ends included, on the line `travers` across; `voit(code)` answers
// whether to go on.
template <typename Code, typename Echantillon>
void Echantillonne(Code&& code, int depart, int arrivee, int pas, bool horizontal, int travers, Echantillon&& voit) {
    for (int p = depart; pas > 0 ? p <= arrivee : p >= arrivee; p += pas) {
        if (!voit(horizontal ? code(p, travers) : code(travers, p))) return;
    }
}

// No sample of the line is a wall; stops at the first wall.
template <typename Code>
bool LigneLibre(Code&& code, int depart, int arrivee, int pas, bool horizontal, int travers) {
    bool libre = true;
    Echantillonne(code, depart, arrivee, pas, horizontal, travers, [&](int c) {
        libre = c != CODE_MUR;
        return libre;
    });
    return libre;
}

// None of the four tests can pass for a ball outside these bounds, which is
// where it is for most enemies most of the time.
inline bool HorsDePortee(int x, int y, double bx, double by) {
    return bx < x - PORTEE_ARRIERE || bx > x + PORTEE_AVANT || by < y - PORTEE_ARRIERE || by > y + PORTEE_AVANT;
}

// One test: the ball's side and range, then the band across the line, then
// the walls. `bandeGauche` is BandeGauche(...) of the enemy's walk.
template <typename Code>
bool VoitDuCote(Code&& code, Cote cote, int x, int y, int bandeGauche, double bx, double by) {
    switch (cote) {
    case Cote::Droite:
        return x + PROCHE <= bx && bx <= x + PORTEE_AVANT && by <= y + PROCHE && by + ETENDUE_BOULE >= y + BORD_BANDE &&
               LigneLibre(code, x, FinDeVisee(bx, LARGEUR_NIVEAU_PIXELS), PAS_VISEE, true, y + MILIEU_SPRITE);
    case Cote::Gauche:
        return bx + ETENDUE_BOULE <= x + PROCHE && bx >= x - PORTEE_ARRIERE && by <= y + bandeGauche &&
               by + ETENDUE_BOULE >= y + BORD_BANDE &&
               LigneLibre(code, x, FinDeVisee(bx, LARGEUR_NIVEAU_PIXELS), -PAS_VISEE, true, y + MILIEU_SPRITE);
    case Cote::Bas:
        return y + PROCHE <= by && by <= y + PORTEE_AVANT && bx <= x + PROCHE && bx + ETENDUE_BOULE >= x + BORD_BANDE &&
               LigneLibre(code, y, FinDeVisee(by, HAUTEUR_NIVEAU_PIXELS), PAS_VISEE, false, x + MILIEU_SPRITE);
    case Cote::Haut:
        return by + ETENDUE_BOULE <= y + PROCHE_HAUT && by >= y - PORTEE_ARRIERE && bx <= x + PROCHE &&
               bx + ETENDUE_BOULE >= x + BORD_BANDE &&
               LigneLibre(code, y, FinDeVisee(by, HAUTEUR_NIVEAU_PIXELS), -PAS_VISEE, false, x + MILIEU_SPRITE);
    }
    return false;
}

}  // namespace vue
