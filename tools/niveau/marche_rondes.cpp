// Walking the patrols with the game's enemy step; see marche_rondes.h.
#include "marche_rondes.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "couche_du_jeu.h"
#include "game/ennemis.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/tailles_boule.h"

namespace niveau {
namespace {

// Replays the patrols on the game's own global state: the grid stands in for the game's layer, the
// game's scan creates the enemies and its step moves them frame by frame. After a step, each
// unfinished enemy is checked against the grid, its cells are noted and its state is looked up
// among those it has already been in. A known state closes the round, which is then classed by its
// turns; a cell off the path ends the walk with a fault. The layer is put back on return, but the
// names, counters, enemies and ball in jeu stay changed.
bool caseDeRonde(std::int32_t v) { return estMarqueur(v) || v == CODE_CHEMIN_HORIZONTAL || v == CODE_CHEMIN_VERTICAL; }

Marche marcheDeRangee(int rangee) {
    switch (rangee) {
    case RANGEE_MARCHE_GAUCHE: return Marche::Gauche;
    case RANGEE_MARCHE_HAUT: return Marche::Haut;
    case RANGEE_MARCHE_BAS: return Marche::Bas;
    default: return Marche::Droite;
    }
}

// Packs position and direction into one key. With dx and dy between -1 and 1 the last term runs
// from 0 to 8 and fits the four bits below y: dx = 1, dy = 0 gives 2 * 3 + 1 = 7.
std::uint64_t etat(const Ennemi& e) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.x)) << 24) ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.y)) << 4) ^
           static_cast<std::uint64_t>((e.dx + 1) * 3 + (e.dy + 1));
}

// Compares each position of the round with the next, and the last with the first, so that the turn
// closing the round counts too. A change along one axis is a half-turn, a change of axis a corner:
// right, down, left, up gives four corners and no half-turn, hence Boucle.
void classe(Tournee& t) {
    const std::size_t n = t.positions.size();
    for (std::size_t i = t.debutTour; i < n; ++i) {
        const auto& a = t.positions[i];
        const auto& b = t.positions[i + 1 < n ? i + 1 : t.debutTour];
        if (a.marche == b.marche) continue;
        const bool axeA = a.marche == Marche::Droite || a.marche == Marche::Gauche;
        const bool axeB = b.marche == Marche::Droite || b.marche == Marche::Gauche;
        if (axeA == axeB)
            ++t.demiTours;
        else
            ++t.virages;
    }
    t.genre = t.virages == 0 ? Genre::AllerRetour : t.demiTours == 0 ? Genre::Boucle : Genre::Detour;
}

}  // namespace

std::vector<Tournee> marcheRondes(const Grille& g, int maxTrames) {
    const CoucheDuJeu couche(g);

    // The scan hands out names; every one is a placeholder here.
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t) {
        std::memset(jeu.listeNoms[t], 0, TAILLE_LISTE_NOMS);
        for (int k = 0; k + 2 < TAILLE_LISTE_NOMS && k < 2 * CAPACITE_ENNEMIS; k += 2) {
            jeu.listeNoms[t][k] = 'n';
            jeu.listeNoms[t][k + 1] = '!';
        }
        jeu.curseurNoms[t] = 0;
        jeu.ennemisRestants[t] = 0;
    }
    jeu.nbEnnemis = 0;
    PlaceEnnemis();
    // The ball far from every enemy and protected: nobody is crushed or shoots.
    jeu.boule.position = Vecteur(-1e7, -1e7);
    jeu.boule.taille = Vecteur(TAILLES_BOULE[0], TAILLES_BOULE[0]);
    jeu.boule.protection = 1 << 30;

    const int nombre = NombreEnnemis();
    std::vector<Tournee> out(static_cast<std::size_t>(nombre));
    std::vector<std::unordered_map<std::uint64_t, std::size_t>> vus(out.size());
    std::vector<char> fini(out.size(), 0);
    for (int i = 0; i < nombre; ++i) {
        const Ennemi& e = jeu.ennemis[i];
        // An enemy the scan left standing (no start marker) is refused by
        // the structural checks; it has no walk.
        if (e.dx == 0 && e.dy == 0) fini[i] = 1, out[i].defaut = "the enemy does not move";
    }
    int restants = static_cast<int>(std::count(fini.begin(), fini.end(), 0));
    for (int trame = 1; trame <= maxTrames && restants > 0; ++trame) {
        GereEnnemis();
        for (int i = 0; i < nombre; ++i) {
            if (fini[i]) continue;
            Ennemi& e = jeu.ennemis[i];
            Tournee& t = out[i];
            const int c = e.x / TAILLE_CASE, r = e.y / TAILLE_CASE;
            // Division rounds towards zero, so x = -1 would land in column 0: the pixel signs are
            // tested instead, before at(), which checks no bounds.
            const std::int32_t v = e.x < 0 || e.y < 0 || c >= g.largeur || r >= g.hauteur ? CODE_MUR : g.at(c, r);
            if (!caseDeRonde(v)) {
                t.defaut = "the patrol's path is broken here by code " + std::to_string(v) +
                           ": an enemy leaves its path of markers and path cells";
                t.cDefaut = c;
                t.rDefaut = r;
                // Stopped where it stands: it walks on no further.
                e.dx = e.dy = 0;
                fini[i] = 1;
                --restants;
                continue;
            }
            if (t.cases.empty() || t.cases.back() != std::make_pair(c, r)) {
                if (std::find(t.cases.begin(), t.cases.end(), std::make_pair(c, r)) == t.cases.end())
                    t.cases.push_back({c, r});
            }
            const std::pair<int, int> coeur{(e.x + DECALAGE_COEUR) / TAILLE_CASE, (e.y + DECALAGE_COEUR) / TAILLE_CASE};
            if (std::find(t.coeurs.begin(), t.coeurs.end(), coeur) == t.coeurs.end()) t.coeurs.push_back(coeur);
            const auto deja = vus[i].find(etat(e));
            // The map holds the index at which a state was stored. If the state after ten stored
            // positions matches index 3, debutTour is 3 and the round lasts 7 frames; the repeated
            // position is not stored again.
            if (deja != vus[i].end()) {
                t.debutTour = deja->second;
                t.revient = true;
                classe(t);
                fini[i] = 1;
                --restants;
                continue;
            }
            vus[i].emplace(etat(e), t.positions.size());
            t.positions.push_back({e.x, e.y, marcheDeRangee(e.rangee)});
        }
    }
    // Core cells are filtered only after the walk, because the corner may enter a cell long after
    // the core did.
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto& t = out[i];
        std::vector<std::pair<int, int>> seuls;
        for (const auto& k : t.coeurs)
            if (std::find(t.cases.begin(), t.cases.end(), k) == t.cases.end()) seuls.push_back(k);
        t.coeurs = std::move(seuls);
        if (!fini[i] && t.defaut.empty()) {
            t.defaut = "the enemy does not come round within " + std::to_string(maxTrames) + " frames";
            const Ennemi& e = jeu.ennemis[i];
            t.cDefaut = e.x / TAILLE_CASE;
            t.rDefaut = e.y / TAILLE_CASE;
        }
    }
    return out;
}

}  // namespace niveau
