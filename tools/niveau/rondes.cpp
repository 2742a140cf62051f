// Finding the enemies and reading their patrols; see rondes.h.
#include "rondes.h"

namespace niveau {
namespace {

void lisRonde(const Grille& g, Ronde& e) {
    const std::int32_t depart = g.at(e.c, e.r);
    const bool horiz = depart == CODE_VERS_DROITE;
    if (!horiz && depart != CODE_VERS_BAS) {
        e.cDefaut = e.c;
        e.rDefaut = e.r;
        e.defaut = estMarqueur(depart) || depart == CODE_VERS_BAS_GAUCHE || depart == CODE_VERS_BAS_DROITE
                       ? "a patrol here must start with a turn-right (21) or turn-down (16) marker"
                       : "an enemy type code must be followed on its right by a start marker (21 or 16)";
        return;
    }
    e.sens = horiz ? Sens::Horizontal : Sens::Vertical;
    const std::int32_t chemin = horiz ? CODE_CHEMIN_HORIZONTAL : CODE_CHEMIN_VERTICAL;
    const std::int32_t bout = horiz ? CODE_VERS_GAUCHE : CODE_VERS_HAUT;
    for (int k = 1;; ++k) {
        const int c = horiz ? e.c + k : e.c;
        const int r = horiz ? e.r : e.r + k;
        if (!g.dedans(c, r)) {
            e.cDefaut = horiz ? g.largeur - 1 : c;
            e.rDefaut = horiz ? r : g.hauteur - 1;
            e.defaut = "the patrol runs off the level without its turn marker";
            return;
        }
        const std::int32_t v = g.at(c, r);
        if (v == chemin) continue;
        if (v == bout) {
            e.fin = horiz ? c : r;
            e.bienFormee = true;
            return;
        }
        e.cDefaut = c;
        e.rDefaut = r;
        e.defaut = std::string("the patrol's path is broken here by code ") + std::to_string(v) + ", expected " +
                   std::to_string(chemin) + " or its end marker " + std::to_string(bout);
        return;
    }
}

}  // namespace

std::vector<Ronde> trouveRondes(const Grille& g) {
    std::vector<Ronde> out;
    const std::size_t n = g.cases.size();
    for (std::size_t i = 1; i < n; ++i) {
        const std::int32_t k = g.cases[i - 1];
        if (!estTypeEnnemi(k)) continue;
        Ronde e;
        e.type = k - CODE_ENNEMI_1 + 1;
        e.c = static_cast<int>(i % g.largeur);
        e.r = static_cast<int>(i / g.largeur);
        if (e.c == 0) {
            e.cDefaut = g.largeur - 1;
            e.rDefaut = e.r - 1;
            e.defaut = "an enemy type code in the last column pairs with the next row's first cell";
        } else if (estTypeEnnemi(g.cases[i])) {
            e.cDefaut = e.c;
            e.rDefaut = e.r;
            e.defaut = "two enemy type codes side by side: the second would be an enemy standing still";
        } else {
            lisRonde(g, e);
        }
        out.push_back(e);
    }
    return out;
}

std::vector<char> casesDesRondes(const Grille& g, const std::vector<Ronde>& rondes) {
    std::vector<char> marque(g.cases.size(), 0);
    for (const Ronde& e : rondes) {
        if (!e.bienFormee) continue;
        const bool horiz = e.sens == Sens::Horizontal;
        const int debut = horiz ? e.c : e.r;
        for (int k = debut; k <= e.fin; ++k) {
            const int c = horiz ? k : e.c, r = horiz ? e.r : k;
            marque[static_cast<std::size_t>(r) * g.largeur + c] = 1;
        }
    }
    return marque;
}

}  // namespace niveau
