// The check of the first soldier met: a small ball, which one shot kills,
// sees him coming before he can see it. See verification.h.
#include <algorithm>
#include <cstdint>
#include <deque>

#include "game/boule.h"
#include "game/clefs_portes.h"
#include "game/ennemis.h"
#include "game/regle_vue.h"
#include "verification.h"
#include "verification_commun.h"
#include "vue.h"

namespace niveau {
namespace {

constexpr int PAS = 8;  // pixels between two positions of the ball walked

struct Lieu {
    int x, y;
};

// The places of a soldier's round from which he sees a ball at (bx, by).
std::vector<Lieu> lieuxQuiVoient(const Grille& g, const Ronde& e, int bx, int by) {
    std::vector<Lieu> out;
    pourChaquePosition(e, [&](int x, int y, Marche m) {
        if (!vue::HorsDePortee(x, y, bx, by) && voitBoule(g, x, y, m, bx, by)) out.push_back({x, y});
    });
    return out;
}

// A soldier's sprite at (sx, sy) lies whole inside the frame for every
// camera the follow band allows with the ball's box at (bx, by): the band
// keeps the box's corner between its edges, the camera never below 0.
bool aLEcran(int bx, int by, const Lieu& s) {
    const int xMin = std::max(0, bx - BANDE_DROITE), xMax = std::max(0, bx - BANDE_GAUCHE);
    const int yMin = std::max(0, by - BANDE_BAS), yMax = std::max(0, by - BANDE_HAUT);
    return s.x >= xMax && s.x + CADRE_ENNEMI <= xMin + LARGEUR_FENETRE && s.y >= yMax &&
           s.y + CADRE_ENNEMI <= yMin + HAUTEUR_FENETRE;
}

// A soldier's reach: the box around his round beyond which he sees nothing.
struct Emprise {
    int x0, y0, x1, y1;
    bool contient(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Emprise emprise(const Ronde& e) {
    Emprise b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    pourChaquePosition(e, [&](int x, int y, Marche) {
        b.x0 = std::min(b.x0, x - vue::PORTEE_ARRIERE);
        b.y0 = std::min(b.y0, y - vue::PORTEE_ARRIERE);
        b.x1 = std::max(b.x1, x + vue::PORTEE_AVANT);
        b.y1 = std::max(b.y1, y + vue::PORTEE_AVANT);
    });
    return b;
}

// The closed doors' boxes, as the game pushes the ball off them.
std::vector<Lieu> portes(const Grille& g) {
    std::vector<Lieu> out;
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c)
            if (estPorte(g.at(c, r))) out.push_back({c * TAILLE_CASE + DECALAGE_PORTE, r * TAILLE_CASE});
    return out;
}

bool contreUnePorte(const std::vector<Lieu>& portes, int x, int y) {
    return std::any_of(portes.begin(), portes.end(), [&](const Lieu& p) {
        return x < p.x + LARGEUR_PORTE && p.x < x + COTE_MIN_BOULE && y < p.y + HAUTEUR_PORTE &&
               p.y < y + COTE_MIN_BOULE;
    });
}

}  // namespace

std::vector<PremierSoldat> premiersSoldats(const Grille& g, const Attendus& a, const std::vector<Ronde>& rondes) {
    std::vector<PremierSoldat> out;
    if (a.reprises.empty()) return out;
    const PointDeReprise& depart = a.reprises[0];
    const auto fermees = portes(g);
    if (!boiteLibre(g, depart.x, depart.y) || contreUnePorte(fermees, depart.x, depart.y)) return out;
    std::vector<Emprise> emprises;
    for (const Ronde& e : rondes) emprises.push_back(e.bienFormee ? emprise(e) : Emprise{0, 0, -1, -1});

    // The ball's positions on a grid through the start, walked breadth first
    // so that each is reached by a shortest way; `parent` leads back to it.
    const int x0 = depart.x % PAS, y0 = depart.y % PAS;
    const int nx = (g.largeur * TAILLE_CASE - x0) / PAS + 1, ny = (g.hauteur * TAILLE_CASE - y0) / PAS + 1;
    constexpr std::int32_t NON_VU = -2, ORIGINE = -1;
    std::vector<std::int32_t> parent(static_cast<std::size_t>(nx) * ny, NON_VU);
    const auto indice = [nx](int i, int j) { return static_cast<std::int32_t>(j * nx + i); };
    const auto xDe = [nx, x0](std::int32_t k) { return x0 + k % nx * PAS; };
    const auto yDe = [nx, y0](std::int32_t k) { return y0 + k / nx * PAS; };
    const std::int32_t origine = indice((depart.x - x0) / PAS, (depart.y - y0) / PAS);
    parent[static_cast<std::size_t>(origine)] = ORIGINE;
    std::vector<std::int32_t> rang{origine};
    for (int distance = 0; !rang.empty(); distance += PAS) {
        // The soldiers who see the ball somewhere at this distance.
        for (std::int32_t k : rang) {
            const int bx = xDe(k), by = yDe(k);
            for (std::size_t n = 0; n < rondes.size(); ++n) {
                if (!emprises[n].contient(bx, by)) continue;
                const auto lieux = lieuxQuiVoient(g, rondes[n], bx, by);
                if (lieux.empty()) continue;
                // Back along the way while he is on the screen from every
                // place he sees the ball here from.
                PremierSoldat p{n, bx, by, distance};
                for (std::int32_t q = k, d = 0;; q = parent[static_cast<std::size_t>(q)], d += PAS) {
                    const bool vu = std::all_of(lieux.begin(), lieux.end(),
                                                [&](const Lieu& s) { return aLEcran(xDe(q), yDe(q), s); });
                    if (!vu) break;
                    p.avance = d;
                    if (parent[static_cast<std::size_t>(q)] == ORIGINE) {
                        p.depuisLeDepart = true;
                        break;
                    }
                }
                auto meme = std::find_if(out.begin(), out.end(), [n](const PremierSoldat& x) { return x.soldat == n; });
                if (meme == out.end())
                    out.push_back(p);
                else if (p.avance < meme->avance || (p.avance == meme->avance && !p.depuisLeDepart))
                    *meme = p;
            }
        }
        if (!out.empty()) break;
        std::vector<std::int32_t> suivant;
        for (std::int32_t k : rang) {
            const int i = k % nx, j = k / nx;
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& v : d) {
                const int ii = i + v[0], jj = j + v[1];
                if (ii < 0 || jj < 0 || ii >= nx || jj >= ny) continue;
                const std::int32_t q = indice(ii, jj);
                if (parent[static_cast<std::size_t>(q)] != NON_VU) continue;
                if (!boiteLibre(g, xDe(q), yDe(q)) || contreUnePorte(fermees, xDe(q), yDe(q))) continue;
                parent[static_cast<std::size_t>(q)] = k;
                suivant.push_back(q);
            }
        }
        rang = std::move(suivant);
    }
    return out;
}

void verifiePremierSoldat(const Grille& g, const Attendus& a, Verification& v) {
    v.premiers = premiersSoldats(g, a, v.rondes);
    for (const PremierSoldat& p : v.premiers)
        if (p.avance < 0)
            ajoute(v.fautes, v.rondes[p.soldat].c, v.rondes[p.soldat].r,
                   "the first enemy met, patrolling from here, sees the smallest ball at (" + std::to_string(p.bx) +
                       ", " + std::to_string(p.by) + "), " + std::to_string(p.chemin) +
                       " pixels from the start, from off the screen");
}

}  // namespace niveau
