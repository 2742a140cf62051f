// Finding the enemies and reading their patrols; see rondes.h.
#include "rondes.h"

namespace niveau {
namespace {

// Classifies the start cell that trouveRondes has put in e.c, e.r. On refusal it fills the fault's
// cell and text and leaves sens at its default; on success it sets only sens, and the caller
// stores the returned flag in bienFormee.
bool departValide(const Grille& g, Ronde& e) {
    const std::int32_t depart = g.at(e.c, e.r);
    const bool horiz = depart == CODE_VERS_DROITE;
    if (!horiz && depart != CODE_VERS_BAS) {
        e.cDefaut = e.c;
        e.rDefaut = e.r;
        e.defaut = estMarqueur(depart) || depart == CODE_VERS_BAS_GAUCHE || depart == CODE_VERS_BAS_DROITE
                       ? "a patrol here must start with a turn-right (21) or turn-down (16) marker"
                       : "an enemy type code must be followed on its right by a start marker (21 or 16)";
        return false;
    }
    e.sens = horiz ? Sens::Horizontal : Sens::Vertical;
    return true;
}

}  // namespace

std::vector<Ronde> trouveRondes(const Grille& g) {
    std::vector<Ronde> out;
    const std::size_t n = g.cases.size();
    // Each step looks at the pair (i - 1, i), so the enemy's cell is the one after the type code.
    // In a grid 100 wide, a type code at index 204 gives i = 205, hence column 5, row 2. A type
    // code in the very last cell has no follower and gives no entry.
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
            e.bienFormee = departValide(g, e);
        }
        out.push_back(e);
    }
    // The walks, in the same scan order as the game's table.
    auto tours = marcheRondes(g);
    // Walks are matched to enemies by index alone, so marcheRondes must list them in the same
    // order as the loop above. An entry that is already malformed receives its walk too but keeps
    // its first fault.
    for (std::size_t i = 0; i < out.size() && i < tours.size(); ++i) {
        Ronde& e = out[i];
        e.tour = std::move(tours[i]);
        if (!e.bienFormee) continue;
        if (!e.tour.revient) {
            e.bienFormee = false;
            e.defaut = e.tour.defaut;
            e.cDefaut = e.tour.cDefaut;
            e.rDefaut = e.tour.rDefaut;
        }
    }
    return out;
}

std::vector<char> casesDesRondes(const Grille& g, const std::vector<Ronde>& rondes) {
    std::vector<char> marque(g.cases.size(), 0);
    for (const Ronde& e : rondes) {
        if (!e.bienFormee) continue;
        marque[static_cast<std::size_t>(e.r) * g.largeur + e.c] = 1;
        for (const auto& [c, r] : e.tour.cases) marque[static_cast<std::size_t>(r) * g.largeur + c] = 1;
        // Path cells beside a loop's lane, read by the enemy's core after a
        // shot so that it walks on facing the right way.
        for (const auto& [c, r] : e.tour.coeurs)
            if (g.dedans(c, r) && (g.at(c, r) == CODE_CHEMIN_HORIZONTAL || g.at(c, r) == CODE_CHEMIN_VERTICAL))
                marque[static_cast<std::size_t>(r) * g.largeur + c] = 1;
    }
    return marque;
}

}  // namespace niveau
