// The enemies' sight tests; see vue.h. The rule itself is the game's
// (game/regle_vue.h); only the cell query is the checker's.
#include "vue.h"

#include "game/regle_vue.h"

namespace niveau {
namespace {

vue::Cote cote(Marche m) {
    switch (m) {
    case Marche::Droite: return vue::Cote::Droite;
    case Marche::Gauche: return vue::Cote::Gauche;
    case Marche::Bas: return vue::Cote::Bas;
    case Marche::Haut: return vue::Cote::Haut;
    }
    return vue::Cote::Droite;
}

}  // namespace

bool regardeDuCote(Marche marche, Marche cote) {
    const bool horizontale = marche == Marche::Droite || marche == Marche::Gauche;
    const bool coteHorizontal = cote == Marche::Droite || cote == Marche::Gauche;
    return horizontale != coteHorizontal || marche == cote;
}

bool voitDuCote(const Grille& g, int x, int y, Marche marche, Marche c, double bx, double by) {
    if (!regardeDuCote(marche, c)) return false;
    // The game's truncating query: points left of or above the level read its
    // first column or row; beyond the far edges, wall.
    const auto code = [&g](int px, int py) { return g.lit(px / TAILLE_CASE, py / TAILLE_CASE); };
    return vue::VoitDuCote(code, cote(c), x, y, vue::BandeGauche(marche == Marche::Gauche), bx, by);
}

bool voitBoule(const Grille& g, int x, int y, Marche m, double bx, double by) {
    for (Marche c : {Marche::Droite, Marche::Gauche, Marche::Haut, Marche::Bas})
        if (voitDuCote(g, x, y, m, c, bx, by)) return true;
    return false;
}

}  // namespace niveau
