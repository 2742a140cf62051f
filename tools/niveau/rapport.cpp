// The checker's short report: counts per zone, an order of doors that
// finishes the level, the share of it reached; see verification.h.
#include <cstdio>
#include <sstream>

#include "tuiles.h"
#include "verification.h"
#include "verification_commun.h"

namespace niveau {

std::string rapport(const Grille& g, const Verification& v) {
    std::ostringstream o;
    o << "zone  columns   type1 type2 type3  keys A B C D  doors A B C D\n";
    for (int z = 0; z < NB_ZONES; ++z) {
        const int c0 = z == 0 ? 0 : DEBUT_ZONES[z - 1];
        const int c1 = z == NB_ZONES - 1 ? g.largeur - 1 : DEBUT_ZONES[z] - 1;
        std::array<int, 3> t{};
        std::array<int, 4> k{}, d{};
        for (const auto& e : v.rondes)
            if (zoneDeColonne(e.c) == z) ++t[e.type - 1];
        for (const auto& x : v.clefs)
            if (zoneDeColonne(x.c) == z) ++k[x.couleur];
        for (const auto& x : v.portes)
            if (zoneDeColonne(x.c) == z) ++d[x.couleur];
        char ligne[160];
        std::snprintf(ligne, sizeof ligne, "%4d  %3d..%3d  %5d %5d %5d       %d %d %d %d        %d %d %d %d\n", z + 1,
                      c0, c1, t[0], t[1], t[2], k[0], k[1], k[2], k[3], d[0], d[1], d[2], d[3]);
        o << ligne;
    }
    o << "doors in an order that finishes the level:";
    if (!v.parcours.finissable) o << " none found";
    for (int d : v.parcours.ordre)
        o << " " << nomCouleur(v.portes[d].couleur) << "(" << v.portes[d].c << "," << v.portes[d].r << ")";
    o << "\n";
    char ligne[160];
    std::snprintf(ligne, sizeof ligne,
                  "door states tried: %ld; share of the level the largest ball can reach: %.1f%%\n", v.parcours.etats,
                  100.0 * v.parcours.part);
    o << ligne;
    return o.str();
}

}  // namespace niveau
