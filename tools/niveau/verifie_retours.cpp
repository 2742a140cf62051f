// The check of the way back from each checkpoint: a ball killed anywhere in
// a zone rolls back from the zone's checkpoint to where it was, and that
// takes no more than RETOUR_MAX_SECONDES at the arrows' top speed. See
// verification.h.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <deque>

#include "game/boule.h"
#include "game/jeu.h"
#include "verification.h"
#include "verification_commun.h"

namespace niveau {
namespace {

bool praticable(std::int32_t v) { return v != CODE_MUR && v != CODE_TROU; }

// The x where the zone of checkpoint k ends: its own end when it gives one,
// else the next checkpoint's x.
double finDeZone(const Attendus& a, std::size_t k) {
    if (a.reprises[k].finZone > 0) return a.reprises[k].finZone;
    return k + 1 < a.reprises.size() ? a.reprises[k + 1].x : INT_MAX;
}

}  // namespace

double secondesDeRoulement(int cases) { return cases * TAILLE_CASE / VITESSE_LIMITE / IMAGES_PAR_SECONDE; }

std::vector<Retour> retoursDepuis(const Grille& g, const Attendus& a, std::size_t k) {
    std::vector<Retour> out;
    const auto& p = a.reprises[k];
    const int c0 = p.x / TAILLE_CASE, r0 = p.y / TAILLE_CASE;
    if (!g.dedans(c0, r0) || !praticable(g.at(c0, r0))) return out;
    const double debut = k > 0 ? finDeZone(a, k - 1) : -1, fin = finDeZone(a, k);
    std::vector<int> d(g.cases.size(), -1);
    std::deque<std::pair<int, int>> file{{c0, r0}};
    d[static_cast<std::size_t>(r0) * g.largeur + c0] = 0;
    while (!file.empty()) {
        const auto [c, r] = file.front();
        file.pop_front();
        const std::size_t i = static_cast<std::size_t>(r) * g.largeur + c;
        // A ball restarts by the x of its box's corner: the cell restarts here
        // when some x inside it does.
        const int x = c * TAILLE_CASE;
        if (x + TAILLE_CASE > debut && x < fin) out.push_back({d[i], c, r});
        const int dd[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : dd) {
            const int cc = c + s[0], rr = r + s[1];
            if (!g.dedans(cc, rr)) continue;
            const std::size_t j = static_cast<std::size_t>(rr) * g.largeur + cc;
            if (d[j] >= 0 || !praticable(g.at(cc, rr))) continue;
            d[j] = d[i] + 1;
            file.push_back({cc, rr});
        }
    }
    // Breadth first: already in the order of their length.
    return out;
}

void verifieRetours(const Grille& g, const Attendus& a, std::vector<Faute>& f) {
    for (std::size_t k = 0; k < a.reprises.size(); ++k) {
        const auto retours = retoursDepuis(g, a, k);
        if (retours.empty()) continue;
        const Retour& loin = retours.back();
        const double s = secondesDeRoulement(loin.cases);
        if (s <= RETOUR_MAX_SECONDES) continue;
        char raison[200];
        std::snprintf(raison, sizeof raison,
                      "checkpoint %zu (%d, %d): the way back to here after a death is %d cells, %.1f s of rolling, "
                      "more than %.0f s",
                      k + 1, a.reprises[k].x, a.reprises[k].y, loin.cases, s, RETOUR_MAX_SECONDES);
        ajoute(f, loin.c, loin.r, raison);
    }
}

}  // namespace niveau
