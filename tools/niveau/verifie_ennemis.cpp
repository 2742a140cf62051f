// The check of the enemies: their counts and names, their patrols walked by
// the game, their sprites off the walls, every patrol cell in one patrol;
// see verification.h.
#include <algorithm>

#include "game/ennemis.h"
#include "verification.h"
#include "verification_commun.h"

namespace niveau {

void verifieEnnemis(const Grille& g, const Attendus& a, const std::array<int, NB_TYPES_ENNEMIS>* noms,
                    Verification& v) {
    auto& f = v.fautes;
    v.rondes = trouveRondes(g);
    v.comptesTypes = compteTypes(g.cases);
    // The game counts a type code in the last cell but creates no enemy for
    // it: that enemy would be left on the counter for ever.
    if (!g.cases.empty() && estTypeEnnemi(g.cases.back()))
        ajoute(f, g.largeur - 1, g.hauteur - 1, "an enemy type code in the level's last cell starts no enemy");
    const int total = static_cast<int>(v.rondes.size());
    if (total > a.maxEnnemis)
        ajoute(f, -1, -1, std::to_string(total) + " enemies, the game has room for " + std::to_string(a.maxEnnemis));
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t) {
        const std::string type = "type " + std::to_string(t + 1);
        if (v.comptesTypes[t] != a.ennemis[t])
            ajoute(f, -1, -1,
                   std::to_string(v.comptesTypes[t]) + " enemies of " + type + ", the level must hold " +
                       std::to_string(a.ennemis[t]));
    }
    if (noms)
        for (const std::string& raison : fautesNoms(v.comptesTypes, *noms, true)) ajoute(f, -1, -1, raison);
    for (const Ronde& e : v.rondes) {
        if (!e.bienFormee) {
            ajoute(f, e.cDefaut, e.rDefaut, "enemy at " + nomCase(e.c, e.r) + ": " + e.defaut);
            continue;
        }
        // The 60-pixel sprite at every position of the walk keeps off the walls.
        std::vector<std::pair<int, int>> murs;
        bool dehors = false;
        pourChaquePosition(e, [&](int x, int y, Marche) {
            for (int r = y / TAILLE_CASE; r <= (y + CADRE_ENNEMI - 1) / TAILLE_CASE; ++r)
                for (int c = x / TAILLE_CASE; c <= (x + CADRE_ENNEMI - 1) / TAILLE_CASE; ++c) {
                    if (!g.dedans(c, r))
                        dehors = true;
                    else if (g.at(c, r) == CODE_MUR &&
                             std::find(murs.begin(), murs.end(), std::make_pair(c, r)) == murs.end())
                        murs.push_back({c, r});
                }
        });
        if (dehors) ajoute(f, e.c, e.r, "the enemy's patrol takes its sprite out of the level");
        for (const auto& [c, r] : murs) ajoute(f, c, r, "enemy at " + nomCase(e.c, e.r) + " walks into this wall");
    }
    // Every marker and path cell belongs to one patrol: a stray one turns any
    // enemy that walks over it.
    const auto occupees = casesDesRondes(g, v.rondes);
    std::vector<int> fois(g.cases.size(), 0);
    for (const Ronde& e : v.rondes) {
        if (!e.bienFormee) continue;
        for (const auto& [c, r] : e.tour.cases) ++fois[static_cast<std::size_t>(r) * g.largeur + c];
    }
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const std::int32_t x = g.at(c, r);
            const bool ronde = estMarqueur(x) || x == CODE_CHEMIN_HORIZONTAL || x == CODE_CHEMIN_VERTICAL ||
                               x == CODE_DIAGONALE_DESCENDANTE;
            const std::size_t i = static_cast<std::size_t>(r) * g.largeur + c;
            if (ronde && !occupees[i])
                ajoute(f, c, r, "patrol code " + std::to_string(x) + " belongs to no enemy's patrol");
            if (fois[i] > 1) ajoute(f, c, r, "two patrols share this cell");
        }
}

}  // namespace niveau
