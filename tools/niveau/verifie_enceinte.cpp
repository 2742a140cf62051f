// The check that the walls close the level: nothing joined to a checkpoint
// reaches the level's edge; see verification.h.
#include "verification.h"
#include "verification_commun.h"

namespace niveau {

void verifieEnceinte(const Grille& g, const Attendus& a, std::vector<Faute>& f) {
    // Everything joined to a checkpoint through non-wall cells, corners
    // included, must stay off the level's outer rows and columns.
    std::vector<char> vu(g.cases.size(), 0);
    std::vector<std::pair<int, int>> pile;
    for (const auto& p : a.reprises) {
        const int c = p.x / TAILLE_CASE, r = p.y / TAILLE_CASE;
        if (g.dedans(c, r) && g.at(c, r) != CODE_MUR && !vu[static_cast<std::size_t>(r) * g.largeur + c]) {
            vu[static_cast<std::size_t>(r) * g.largeur + c] = 1;
            pile.push_back({c, r});
        }
    }
    bool signale = false;
    while (!pile.empty()) {
        auto [c, r] = pile.back();
        pile.pop_back();
        if (!signale && (c == 0 || r == 0 || c == g.largeur - 1 || r == g.hauteur - 1)) {
            ajoute(f, c, r, "the walls leave a way out to the level's edge here");
            signale = true;
        }
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int cc = c + dc, rr = r + dr;
                if (!g.dedans(cc, rr)) continue;
                const std::size_t i = static_cast<std::size_t>(rr) * g.largeur + cc;
                if (vu[i] || g.at(cc, rr) == CODE_MUR) continue;
                vu[i] = 1;
                pile.push_back({cc, rr});
            }
    }
}

}  // namespace niveau
