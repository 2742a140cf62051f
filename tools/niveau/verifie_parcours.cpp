// The check that the level can be finished: the reach and door-order
// analysis of parcours.h over the enemies, keys and checkpoints, its
// findings written as faults; see verification.h.
#include <sstream>

#include "game/ennemis.h"
#include "verification.h"
#include "verification_commun.h"

namespace niveau {
namespace {

// The enemies' walks are sampled at this same step, which is also handed to parcourt.
constexpr int PAS_ESPACE = 4;  // pixels between two positions of the reach analysis

}  // namespace

// Reads v.rondes, v.clefs and v.portes, which must be filled before the call. The result goes to
// v.parcours and its findings to v.fautes; the first two early returns leave v.parcours untouched.
void verifieParcours(const Grille& g, const Attendus& a, Verification& v) {
    if (a.reprises.empty()) return;
    if (v.portes.size() > MAX_PORTES_PARCOURS) {
        ajoute(v.fautes, -1, -1,
               std::to_string(v.portes.size()) + " doors, the reach analysis follows at most " +
                   std::to_string(MAX_PORTES_PARCOURS));
        return;
    }
    std::vector<Cible> cibles;
    // Each patrol becomes one target holding a rectangle per sampled position. A malformed patrol
    // is not walked and keeps only the rectangle of its starting cell, added below for every
    // enemy.
    for (const Ronde& e : v.rondes) {
        Cible t;
        t.nom = "enemy";
        t.c = e.c;
        t.r = e.r;
        if (e.bienFormee) {
            pourChaquePosition(
                e,
                [&](int x, int y, Marche) {
                    t.rectangles.push_back({x + DECALAGE_COEUR, y + DECALAGE_COEUR, COTE_COEUR, COTE_COEUR});
                },
                PAS_ESPACE);
        }
        t.rectangles.push_back(
            {e.c * TAILLE_CASE + DECALAGE_COEUR, e.r * TAILLE_CASE + DECALAGE_COEUR, COTE_COEUR, COTE_COEUR});
        cibles.push_back(t);
    }
    // Checkpoint 0 is where the search starts, so targets begin at index 1, which is named
    // "checkpoint 2".
    for (std::size_t n = 1; n < a.reprises.size(); ++n) {
        const auto& p = a.reprises[n];
        Cible t;
        t.nom = "checkpoint " + std::to_string(n + 1);
        t.c = p.x / TAILLE_CASE;
        t.r = p.y / TAILLE_CASE;
        // The largest ball's box holds the checkpoint's box.
        t.rectangles.push_back({p.x, p.y, COTE_MIN_BOULE, COTE_MIN_BOULE});
        t.retrait = 0;
        cibles.push_back(t);
    }
    const auto& d = a.reprises[0];
    v.parcours = parcourt(g, v.clefs, v.portes, cibles, d.x, d.y, COTE_MIN_BOULE, COTE_MAX_BOULE, PAS_ESPACE);
    const auto& res = v.parcours;
    auto& f = v.fautes;
    // Turns a target number from the result into a cell and a name. Negative numbers are keys: -1
    // is v.clefs[0], -2 is v.clefs[1]. The others index cibles, whose order must therefore stay as
    // it was passed to parcourt.
    auto nomCible = [&](int t) {
        if (t < 0) {
            const auto& k = v.clefs[-1 - t];
            return std::make_pair(std::make_pair(k.c, k.r), "key " + nomCouleur(k.couleur));
        }
        return std::make_pair(std::make_pair(cibles[t].c, cibles[t].r), cibles[t].nom);
    };
    if (!res.departLibre) {
        ajoute(f, d.x / TAILLE_CASE, d.y / TAILLE_CASE, "no room for the largest ball at the first checkpoint");
        return;
    }
    for (int t : res.ciblesHorsDePortee) {
        auto [cr, nom] = nomCible(t);
        ajoute(f, cr.first, cr.second, nom + " is out of reach of the largest ball even with every door open");
    }
    // This d is a door's index and hides the start point d of the outer scope.
    for (int d : res.portesContournables)
        ajoute(f, v.portes[d].c, v.portes[d].r, "the ball can go around this door: it guards nothing");
    if (res.tropDEtats) ajoute(f, -1, -1, "too many orders of opening the doors to try them all");
    // A target out of reach with every door open fails whatever the order, so the findings about
    // door order would add nothing.
    if (!res.ciblesHorsDePortee.empty()) return;
    if (res.impasse) {
        std::ostringstream m;
        m << "opening the doors in the order";
        if (res.ordreImpasse.empty()) m << " (none)";
        for (int dd : res.ordreImpasse)
            m << " " << nomCouleur(v.portes[dd].couleur) << "(" << v.portes[dd].c << "," << v.portes[dd].r << ")";
        m << " leaves the ball stuck";
        int c = -1, r = -1;
        // The fault is placed on the blocking door if there is one, else on the first missing
        // target, else on no cell.
        if (res.porteBloquante >= 0) {
            const auto& b = v.portes[res.porteBloquante];
            m << " at this door of colour " << nomCouleur(b.couleur) << " with no key of its colour left";
            c = b.c;
            r = b.r;
        }
        if (!res.ciblesManquantes.empty()) {
            auto [cr, nom] = nomCible(res.ciblesManquantes.front());
            m << "; out of reach: " << nom << " at " << nomCase(cr.first, cr.second);
            // The first missing target is already named: with three missing, this adds "and 2
            // more".
            if (res.ciblesManquantes.size() > 1) m << " and " << res.ciblesManquantes.size() - 1 << " more";
            if (c < 0) c = cr.first, r = cr.second;
        }
        // An impasse is reported even when the search was cut short, but the fault below needs a
        // complete search, since an untried order might still succeed.
        ajoute(f, c, r, m.str());
    } else if (!res.finissable && !res.tropDEtats) {
        ajoute(f, -1, -1, "no order of opening the doors reaches everything");
    }
}

}  // namespace niveau
