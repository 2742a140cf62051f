// The check of the shots: no enemy's shot can knock the ball into a pit the
// player cannot steer away from; see verification.h and recul.h.
#include <algorithm>

#include "couche_du_jeu.h"
#include "game/boule.h"
#include "game/regle_vue.h"
#include "recul.h"
#include "verification.h"
#include "verification_commun.h"
#include "vue.h"

namespace niveau {

void verifieTirs(const Grille& g, const std::vector<Ronde>& rondes, std::vector<Faute>& f) {
    constexpr int PAS_PATROUILLE = 16, PAS_BOULE = 8, PORTEE_RECUL = 14;
    // The boxes a hit leaves: the smallest, and the one the largest ball shrinks to.
    constexpr int TAILLES[] = {COTE_MIN_BOULE, static_cast<int>(TAILLES_BOULE[NIVEAU_MAXIMAL - 1])};
    auto coteAvantLeCoup = [](int cote) {
        int k = 0;
        while (k + 1 < NB_TAILLES_BOULE && static_cast<int>(TAILLES_BOULE[k]) != cote) ++k;
        return static_cast<int>(TAILLES_BOULE[std::min(k + 1, NB_TAILLES_BOULE - 1)]);
    };
    struct Zone {
        Marche cote;
        int hx, hy, bx0, bx1, by0, by1;  // where the test can pass, relative to the enemy
    };
    auto dansUnMur = [&](int x, int y, int cote) {
        for (int r = y / TAILLE_CASE; r <= (y + cote - 1) / TAILLE_CASE; ++r)
            for (int c = x / TAILLE_CASE; c <= (x + cote - 1) / TAILLE_CASE; ++c)
                if (g.lit(c, r) == CODE_MUR) return true;
        return false;
    };
    // Cells from each cell to the nearest pit, looking right, left, down and
    // up (the cell itself counts), so that a throw with no pit in reach is
    // passed over at once.
    constexpr int LOIN = 1 << 20;
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<int> versTrou[4];
    for (int d = 0; d < 4; ++d) {
        auto& t = versTrou[d];
        t.assign(g.cases.size(), LOIN);
        const int dc = dirs[d][0], dr = dirs[d][1];
        // Walk each line against the direction, carrying the distance.
        const bool horizontal = dr == 0;
        const int lignes = horizontal ? g.hauteur : g.largeur, longueur = horizontal ? g.largeur : g.hauteur;
        for (int l = 0; l < lignes; ++l) {
            int dist = LOIN;
            for (int k = 0; k < longueur; ++k) {
                const int p = (dc + dr) > 0 ? longueur - 1 - k : k;
                const int c = horizontal ? p : l, r = horizontal ? l : p;
                dist = g.at(c, r) == CODE_TROU ? 0 : (dist == LOIN ? LOIN : dist + 1);
                t[static_cast<std::size_t>(r) * g.largeur + c] = dist;
            }
        }
    }
    auto trouDevant = [&](int x, int y, int cote, int hx, int hy) {
        const int c0 = x / TAILLE_CASE, c1 = (x + cote - 1) / TAILLE_CASE;
        const int r0 = y / TAILLE_CASE, r1 = (y + cote - 1) / TAILLE_CASE;
        const int d = hx > 0 ? 0 : hx < 0 ? 1 : hy > 0 ? 2 : 3;
        // From the box's trailing edge, so that pits under the box count too.
        const int cDepart = hx > 0 ? c0 : c1, rDepart = hy > 0 ? r0 : r1;
        const int portee = PORTEE_RECUL + (hx != 0 ? c1 - c0 : r1 - r0);
        if (hx != 0) {
            for (int r = r0; r <= r1; ++r)
                if (g.dedans(cDepart, r) && versTrou[d][static_cast<std::size_t>(r) * g.largeur + cDepart] <= portee)
                    return true;
        } else {
            for (int c = c0; c <= c1; ++c)
                if (g.dedans(c, rDepart) && versTrou[d][static_cast<std::size_t>(rDepart) * g.largeur + c] <= portee)
                    return true;
        }
        return false;
    };
    const CoucheDuJeu couche(g);
    for (const Ronde& e : rondes) {
        if (!e.bienFormee) continue;
        bool trouve = false;
        int ct = 0, rt = 0;
        pourChaquePosition(
            e,
            [&](int x, int y, Marche m) {
                if (trouve) return;
                // The ranges of the sight rule, the ball taken as its frame.
                using namespace vue;
                const int bande0 = BORD_BANDE - ETENDUE_BOULE, bande1 = PROCHE;
                const Zone zones[] = {
                    {Marche::Droite, 1, 0, x + PROCHE, x + PORTEE_AVANT, y + bande0, y + bande1},
                    {Marche::Gauche, -1, 0, x - PORTEE_ARRIERE, x + PROCHE - ETENDUE_BOULE, y + bande0, y + bande1},
                    {Marche::Bas, 0, 1, x + bande0, x + bande1, y + PROCHE, y + PORTEE_AVANT},
                    {Marche::Haut, 0, -1, x + bande0, x + bande1, y - PORTEE_ARRIERE, y + PROCHE_HAUT - ETENDUE_BOULE},
                };
                for (const Zone& z : zones) {
                    if (!regardeDuCote(m, z.cote)) continue;
                    for (int by = std::max(0, z.by0); by <= z.by1 && !trouve; by += PAS_BOULE)
                        for (int bx = std::max(0, z.bx0); bx <= z.bx1 && !trouve; bx += PAS_BOULE)
                            for (int cote : TAILLES) {
                                // The ball before the hit, one size larger with
                                // the same corner, is alive where it stands; the
                                // box the hit leaves may have its centre over a
                                // pit already.
                                const int avant = coteAvantLeCoup(cote);
                                if (dansUnMur(bx, by, avant) || !trouDevant(bx, by, cote, z.hx, z.hy)) continue;
                                const int cc = (bx + avant / 2) / TAILLE_CASE, rc = (by + avant / 2) / TAILLE_CASE;
                                if (g.lit(cc, rc) == CODE_TROU) continue;
                                if (!voitDuCote(g, x, y, m, z.cote, bx, by)) continue;
                                if (reculeSurLaCouche(bx, by, cote, z.hx, z.hy, ct, rt)) {
                                    trouve = true;
                                    break;
                                }
                            }
                }
            },
            PAS_PATROUILLE);
        if (trouve)
            ajoute(f, e.c, e.r,
                   "a shot from the enemy patrolling from here can throw the ball into the pit at " + nomCase(ct, rt) +
                       " however fast the player steers against it");
    }
}

}  // namespace niveau
