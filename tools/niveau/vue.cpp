// The enemies' sight tests; see vue.h.
#include "vue.h"

namespace niveau {
namespace {

// The sight tests take the ball as 70 pixels whatever its size.
constexpr double ETENDUE_BOULE = 70;
constexpr int PAS_VISEE = 16;

std::int32_t codeCase(const Grille& g, int x, int y) {
    // Points left of or above the level read its first column or row, as the
    // game's truncating query does; beyond the far edges read as wall.
    const int c = x / TAILLE_CASE, r = y / TAILLE_CASE;
    return g.lit(c, r);
}

int mursHorizontaux(const Grille& g, int x, int y, double bx, int pas) {
    int n = 0;
    const int borne = static_cast<int>(bx);
    for (int p = x; pas > 0 ? p <= borne : p >= borne; p += pas)
        if (codeCase(g, p, y + 30) == CODE_MUR) ++n;
    return n;
}

int mursVerticaux(const Grille& g, int x, int y, double by, int pas) {
    int n = 0;
    const int borne = static_cast<int>(by);
    for (int p = y; pas > 0 ? p <= borne : p >= borne; p += pas)
        if (codeCase(g, x + 30, p) == CODE_MUR) ++n;
    return n;
}

bool droite(const Grille& g, int x, int y, double bx, double by) {
    return x + 40 <= bx && mursHorizontaux(g, x, y, bx, PAS_VISEE) == 0 && bx <= x + 200 && by <= y + 40 &&
           by + ETENDUE_BOULE >= y + 30;
}
bool gauche(const Grille& g, int x, int y, double bx, double by, int bande) {
    return bx + ETENDUE_BOULE <= x + 40 && mursHorizontaux(g, x, y, bx, -PAS_VISEE) == 0 && bx >= x - 250 &&
           by <= y + bande && by + ETENDUE_BOULE >= y + 30;
}
bool bas(const Grille& g, int x, int y, double bx, double by) {
    return y + 40 <= by && mursVerticaux(g, x, y, by, PAS_VISEE) == 0 && by <= y + 200 && bx <= x + 40 &&
           bx + ETENDUE_BOULE >= x + 30;
}
bool haut(const Grille& g, int x, int y, double bx, double by) {
    return by + ETENDUE_BOULE <= y + 20 && mursVerticaux(g, x, y, by, -PAS_VISEE) == 0 && by >= y - 250 &&
           bx <= x + 40 && bx + ETENDUE_BOULE >= x + 30;
}

}  // namespace

bool regardeDuCote(Marche marche, Marche cote) {
    const bool horizontale = marche == Marche::Droite || marche == Marche::Gauche;
    const bool coteHorizontal = cote == Marche::Droite || cote == Marche::Gauche;
    return horizontale != coteHorizontal || marche == cote;
}

bool voitDuCote(const Grille& g, int x, int y, Marche marche, Marche cote, double bx, double by) {
    if (!regardeDuCote(marche, cote)) return false;
    switch (cote) {
        case Marche::Droite: return droite(g, x, y, bx, by);
        case Marche::Gauche: return gauche(g, x, y, bx, by, marche == Marche::Gauche ? 30 : 40);
        case Marche::Bas: return bas(g, x, y, bx, by);
        case Marche::Haut: return haut(g, x, y, bx, by);
    }
    return false;
}

bool voitBoule(const Grille& g, int x, int y, Marche m, double bx, double by) {
    for (Marche cote : {Marche::Droite, Marche::Gauche, Marche::Haut, Marche::Bas})
        if (voitDuCote(g, x, y, m, cote, bx, by)) return true;
    return false;
}

}  // namespace niveau
