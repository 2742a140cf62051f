// The check of the checkpoints: on plain floor, room for the ball, out of
// every enemy's sight, and so is the ground a restarting ball rolls over in
// its first second; the start room's growth ground is out of every line of
// fire, so that the first minute teaches before it tests. See
// verification.h.
#include <algorithm>
#include <deque>

#include "game/boule.h"
#include "game/ennemis.h"
#include "game/jeu.h"
#include "game/regle_vue.h"
#include "verification.h"
#include "verification_commun.h"
#include "vue.h"

namespace niveau {
namespace {

constexpr int PAS_POSITIONS = 16;  // pixels between two positions of the ball looked at

// How far a ball restarting at rest rolls along one axis in its first second
// with an arrow held: the game's acceleration up to the limit, with no
// friction (a reset's, until the first roll step: the farthest it can go).
int distancePremiereSeconde() {
    double v = 0, d = 0;
    for (int t = 0; t < IMAGES_PAR_SECONDE; ++t) {
        d += v;
        v = std::min(v * AMORTI_GLISSANT + ACCELERATION, VITESSE_LIMITE);
    }
    return static_cast<int>(d);
}

std::string nomReprise(std::size_t n, const PointDeReprise& p) {
    return "checkpoint " + std::to_string(n + 1) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "): ";
}

}  // namespace

std::vector<std::pair<int, int>> solPremiereSeconde(const Grille& g, const PointDeReprise& p) {
    const int portee = distancePremiereSeconde() / PAS_POSITIONS;
    const int cote = 2 * portee + 1;
    std::vector<char> vu(static_cast<std::size_t>(cote) * cote, 0);
    std::vector<std::pair<int, int>> out;
    std::deque<std::pair<int, int>> file;
    if (!boiteLibre(g, p.x, p.y)) return out;
    file.push_back({0, 0});
    vu[static_cast<std::size_t>(portee) * cote + portee] = 1;
    while (!file.empty()) {
        const auto [i, j] = file.front();
        file.pop_front();
        out.push_back({p.x + i * PAS_POSITIONS, p.y + j * PAS_POSITIONS});
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& k : d) {
            const int ii = i + k[0], jj = j + k[1];
            if (std::abs(ii) > portee || std::abs(jj) > portee) continue;
            char& v = vu[static_cast<std::size_t>(jj + portee) * cote + ii + portee];
            if (v || !boiteLibre(g, p.x + ii * PAS_POSITIONS, p.y + jj * PAS_POSITIONS)) continue;
            v = 1;
            file.push_back({ii, jj});
        }
    }
    return out;
}

std::vector<std::size_t> soldatsQuiVoient(const Grille& g, const std::vector<Ronde>& rondes,
                                          const std::vector<std::pair<int, int>>& positions) {
    // Beyond this an enemy sees nothing: its longest range, the ball's frame
    // and its own sprite.
    constexpr int LOIN = vue::PORTEE_ARRIERE + vue::ETENDUE_BOULE + CADRE_ENNEMI;
    std::vector<std::size_t> out;
    for (std::size_t n = 0; n < rondes.size(); ++n) {
        const Ronde& e = rondes[n];
        if (!e.bienFormee) continue;
        bool vu = false;
        pourChaquePosition(e, [&](int x, int y, Marche m) {
            for (std::size_t k = 0; k < positions.size() && !vu; ++k) {
                const auto [bx, by] = positions[k];
                if (std::abs(bx - x) > LOIN || std::abs(by - y) > LOIN) continue;
                vu = voitBoule(g, x, y, m, bx, by);
            }
        });
        if (vu) out.push_back(n);
    }
    return out;
}

std::vector<std::pair<int, int>> croissanceDeLaSalle(const Grille& g, const PointDeReprise& p) {
    const int c0 = p.x / TAILLE_CASE, r0 = p.y / TAILLE_CASE;
    std::vector<std::pair<int, int>> out;
    if (!g.dedans(c0, r0)) return out;
    std::vector<char> vu(g.cases.size(), 0);
    std::deque<std::pair<int, int>> file{{c0, r0}};
    vu[static_cast<std::size_t>(r0) * g.largeur + c0] = 1;
    while (!file.empty()) {
        const auto [c, r] = file.front();
        file.pop_front();
        if (g.at(c, r) == CODE_CROISSANCE) out.push_back({c, r});
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& k : d) {
            const int cc = c + k[0], rr = r + k[1];
            if (!g.dedans(cc, rr) || std::abs(cc - c0) > RAYON_SALLE || std::abs(rr - r0) > RAYON_SALLE) continue;
            const std::size_t i = static_cast<std::size_t>(rr) * g.largeur + cc;
            if (vu[i] || !libre(g.at(cc, rr)) || estPorte(g.at(cc, rr))) continue;
            vu[i] = 1;
            file.push_back({cc, rr});
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void verifieReprises(const Grille& g, const Attendus& a, const std::vector<Ronde>& rondes, std::vector<Faute>& f) {
    for (std::size_t n = 0; n < a.reprises.size(); ++n) {
        const auto& p = a.reprises[n];
        const std::string nom = nomReprise(n, p);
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
        // Nor in the first second after it, wherever the player steers: a
        // restart must give the player time to see where they are.
        const auto premiere = solPremiereSeconde(g, p);
        const std::vector<std::pair<int, int>> point = {{p.x, p.y}};
        const auto surLePoint = soldatsQuiVoient(g, rondes, point);
        for (std::size_t k : soldatsQuiVoient(g, rondes, premiere))
            if (!std::binary_search(surLePoint.begin(), surLePoint.end(), k))
                ajoute(f, rondes[k].c, rondes[k].r,
                       nom + "the ground of a restart's first second is in sight of the enemy that patrols from here");
    }
    // The start room teaches growth before anything shoots at it.
    if (a.reprises.empty()) return;
    const auto croissance = croissanceDeLaSalle(g, a.reprises[0]);
    std::vector<std::pair<int, int>> boites;
    for (const auto& [c, r] : croissance) boites.push_back({c * TAILLE_CASE, r * TAILLE_CASE});
    for (std::size_t k : soldatsQuiVoient(g, rondes, boites))
        ajoute(f, rondes[k].c, rondes[k].r,
               nomReprise(0, a.reprises[0]) +
                   "the growth ground of the start room is in sight of the enemy that patrols from here");
}

}  // namespace niveau
