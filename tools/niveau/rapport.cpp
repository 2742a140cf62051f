// The checker's short report: counts per zone, an order of doors that
// finishes the level, the share of it reached; see verification.h.
#include <cstdio>
#include <sstream>

#include "tuiles.h"
#include "verification.h"
#include "verification_commun.h"

namespace niveau {

// Zones are 0-based in the code and printed from 1. Each zone rescans the three lists, placing an
// entry by its column alone.
std::string rapport(const Grille& g, const Verification& v) {
    std::ostringstream o;
    o << "zone  columns   type1 type2 type3  keys A B C D  doors A B C D\n";
    for (int z = 0; z < NB_ZONES; ++z) {
        // DEBUT_ZONES holds no entry for the first zone, hence the shift by one. With starts at 40
        // and 80, zone 0 prints 0..39 and zone 1 prints 40..79; the last zone runs to the grid's
        // right edge.
        const int c0 = z == 0 ? 0 : DEBUT_ZONES[z - 1];
        const int c1 = z == NB_ZONES - 1 ? g.largeur - 1 : DEBUT_ZONES[z] - 1;
        std::array<int, 3> t{};
        std::array<int, 4> k{}, d{};
        // Types run from 1 to 3 and index `t` from 0; colours index `k` and `d` directly and must
        // stay within 0..3, in the order of the heading's A to D.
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
    // `ordre` holds indices into `v.portes`, so the list must be the one the analysis was run on.
    for (int d : v.parcours.ordre)
        o << " " << nomCouleur(v.portes[d].couleur) << "(" << v.portes[d].c << "," << v.portes[d].r << ")";
    o << "\n";
    char ligne[160];
    // `part` is a fraction: 0.375 prints as 37.5%.
    std::snprintf(ligne, sizeof ligne,
                  "door states tried: %ld; share of the level the largest ball can reach: %.1f%%\n", v.parcours.etats,
                  100.0 * v.parcours.part);
    o << ligne;
    // The first soldier met in zone 1, and how long the ball has him on the
    // screen before he sees it.
    if (v.premiers.empty()) o << "first enemy met: none before a door\n";
    // `soldat` is likewise an index into `v.rondes`.
    for (const PremierSoldat& p : v.premiers) {
        const Ronde& e = v.rondes[p.soldat];
        o << "first enemy met (zone " << zoneDeColonne(e.c) + 1 << "): type " << e.type << " patrolling from "
          << nomCase(e.c, e.r) << ", sees the smallest ball at (" << p.bx << ", " << p.by << "), " << p.chemin
          << " pixels from the start; on the screen ";
        // A negative `avance` is no distance but the mark for a soldier not on the screen even
        // when he sees the ball, so it has to be tested before the number is printed.
        if (p.avance < 0)
            o << "not even then";
        else if (p.depuisLeDepart)
            o << "all the way from the start";
        else
            o << p.avance << " pixels of the way before";
        o << " (half a second at top speed: " << MARGE_PREMIER_SOLDAT << ")\n";
    }
    return o.str();
}

}  // namespace niveau
