// The check of the rising pressure: from each zone to the next there is less
// safe ground (a larger share of the floor under fire) and more crossfire,
// so that the level tests harder as it goes on. See pression.h.
#include <cstdio>

#include "pression.h"
#include "verification.h"
#include "verification_commun.h"

namespace niveau {

std::vector<Faute> fautesPression(const Pressions& p) {
    std::vector<Faute> f;
    struct Part {
        const char* nom;
        double (PressionZone::*part)() const;
    };
    const Part parts[] = {{"floor under fire", &PressionZone::partSousLeFeu},
                          {"crossfire", &PressionZone::partFeuCroise}};
    for (const Part& k : parts) {
        int avant = -1;  // the last zone with floor
        for (int z = 0; z < NB_ZONES; ++z) {
            if (p[z].sol == 0) continue;
            if (avant >= 0) {
                const double a = (p[avant].*k.part)(), b = (p[z].*k.part)();
                if (b <= a) {
                    char raison[200];
                    std::snprintf(raison, sizeof raison,
                                  "zone %d: %s is %.1f%% of its floor, not more than zone %d's %.1f%%: the pressure "
                                  "must rise from zone to zone",
                                  z + 1, k.nom, 100.0 * b, avant + 1, 100.0 * a);
                    ajoute(f, -1, -1, raison);
                }
            }
            avant = z;
        }
    }
    return f;
}

void verifiePression(const Grille& g, const Attendus& a, Verification& v) {
    v.feu = feux(g, v.rondes);
    for (Faute& x : fautesPression(pressionParZone(g, solJoint(g, a), v.feu))) v.fautes.push_back(std::move(x));
}

}  // namespace niveau
