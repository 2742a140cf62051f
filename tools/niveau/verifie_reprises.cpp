// The check of the checkpoints: on plain floor, room for the ball, out of
// every enemy's sight; see verification.h.
#include "verification.h"
#include "verification_commun.h"
#include "vue.h"

namespace niveau {

void verifieReprises(const Grille& g, const Attendus& a, const std::vector<Ronde>& rondes, std::vector<Faute>& f) {
    for (std::size_t n = 0; n < a.reprises.size(); ++n) {
        const auto& p = a.reprises[n];
        const std::string nom =
            "checkpoint " + std::to_string(n + 1) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "): ";
        const int c0 = p.x / TAILLE_CASE, r0 = p.y / TAILLE_CASE;
        const int c1 = (p.x + COTE_MIN_BOULE - 1) / TAILLE_CASE, r1 = (p.y + COTE_MIN_BOULE - 1) / TAILLE_CASE;
        if (!g.dedans(c0, r0) || !g.dedans(c1, r1)) {
            ajoute(f, -1, -1, nom + "outside the level");
            continue;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (g.at(c, r) != CODE_SOL)
                    ajoute(f, c, r,
                           nom + "the ball must come back on plain floor, this cell holds code " +
                               std::to_string(g.at(c, r)));
        // No enemy may see the ball where it comes back, or it would be hit
        // again before it can move.
        for (const Ronde& e : rondes) {
            if (!e.bienFormee) continue;
            bool vu = false;
            pourChaquePosition(e, [&](int x, int y, Marche m) { vu = vu || voitBoule(g, x, y, m, p.x, p.y); });
            if (vu) ajoute(f, e.c, e.r, nom + "in sight of the enemy that patrols from here");
        }
    }
}

}  // namespace niveau
