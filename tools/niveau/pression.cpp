// The pressure of the soldiers' fire, zone by zone; see pression.h.
#include "pression.h"

#include <algorithm>
#include <deque>

#include "game/boule.h"
#include "game/regle_vue.h"
#include "vue.h"

namespace niveau {
namespace {

// Only these two codes stop the flood in solJoint. It is given no list of doors, so floor behind a
// closed door still counts as joined.
bool praticable(std::int32_t v) { return v != CODE_MUR && v != CODE_TROU; }

}  // namespace

// One breadth-first flood started from all the checkpoints at once. A checkpoint off the grid, on
// a wall or on a pit starts nothing, and with no usable checkpoint every flag stays 0.
std::vector<char> solJoint(const Grille& g, const Attendus& a) {
    std::vector<char> vu(g.cases.size(), 0);
    std::deque<std::pair<int, int>> file;
    for (const auto& p : a.reprises) {
        const int c = p.x / TAILLE_CASE, r = p.y / TAILLE_CASE;
        if (g.dedans(c, r) && praticable(g.at(c, r))) {
            vu[static_cast<std::size_t>(r) * g.largeur + c] = 1;
            file.push_back({c, r});
        }
    }
    while (!file.empty()) {
        auto [c, r] = file.front();
        file.pop_front();
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // Side neighbours only: two floor cells that meet at a corner are not joined. The flag is
        // set on pushing, not on popping, so no cell is queued twice.
        for (auto& k : d) {
            const int cc = c + k[0], rr = r + k[1];
            if (!g.dedans(cc, rr)) continue;
            const std::size_t i = static_cast<std::size_t>(rr) * g.largeur + cc;
            if (vu[i] || !praticable(g.at(cc, rr))) continue;
            vu[i] = 1;
            file.push_back({cc, rr});
        }
    }
    return vu;
}

// Each soldier first marks the cells he sees in `vu`, which is cleared for the next one; adding
// those marks to `n` counts him once per cell however many positions see it. A round that is not
// well formed adds nothing.
std::vector<int> feux(const Grille& g, const std::vector<Ronde>& rondes) {
    constexpr std::size_t PAS_RONDE = 16;  // frames between two positions looked from
    // The longest sight in cells, rounded up, and the cell the enemy stands into.
    constexpr int PORTEE_CASES = (vue::PORTEE_ARRIERE + TAILLE_CASE - 1) / TAILLE_CASE + 1;
    std::vector<int> n(g.cases.size(), 0);
    std::vector<char> vu(g.cases.size(), 0);
    for (const auto& e : rondes) {
        if (!e.bienFormee) continue;
        std::fill(vu.begin(), vu.end(), 0);
        const auto& pos = e.tour.positions;
        // A walk of 40 positions is looked from at 0, 16 and 32.
        for (std::size_t i = 0; i < pos.size(); i += PAS_RONDE) {
            const auto& p = pos[i];
            const int c0 = p.x / TAILLE_CASE, r0 = p.y / TAILLE_CASE;
            for (int r = std::max(0, r0 - PORTEE_CASES); r <= std::min(g.hauteur - 1, r0 + PORTEE_CASES); ++r)
                for (int c = std::max(0, c0 - PORTEE_CASES); c <= std::min(g.largeur - 1, c0 + PORTEE_CASES); ++c) {
                    const std::size_t k = static_cast<std::size_t>(r) * g.largeur + c;
                    // The flag is tested first, so a cell already seen from an earlier position
                    // skips the sight test.
                    if (!vu[k] && voitBoule(g, p.x, p.y, p.marche, c * TAILLE_CASE, r * TAILLE_CASE)) vu[k] = 1;
                }
        }
        for (std::size_t k = 0; k < n.size(); ++k) n[k] += vu[k];
    }
    return n;
}

// `sol` and `feu` must both hold one entry per grid cell, row by row, as solJoint and feux return
// them.
Pressions pressionParZone(const Grille& g, const std::vector<char>& sol, const std::vector<int>& feu) {
    Pressions p{};
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const std::size_t k = static_cast<std::size_t>(r) * g.largeur + c;
            if (!sol[k]) continue;
            PressionZone& z = p[zoneDeColonne(c)];
            ++z.sol;
            // A cell with a count of 2 raises both numbers, so `croises` never exceeds
            // `sousLeFeu`, nor that `sol`.
            z.sousLeFeu += feu[k] > 0;
            z.croises += feu[k] > 1;
        }
    return p;
}

}  // namespace niveau
