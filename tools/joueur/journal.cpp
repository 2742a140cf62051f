// The player program's log; see journal.h.
#include "journal.h"

#include <cmath>
#include <cstdio>

#include "game/clefs_portes.h"
#include "objectifs.h"
#include "partie.h"

namespace joueur {
namespace {

constexpr std::uint32_t PERIODE_JOURNAL = 1200;  // passes between two lines of where it is

}  // namespace

void JournalDepart() {
    std::fprintf(stderr, "start: pass %u, loop %d, ball %.0f,%.0f\n", PasseReelle(), static_cast<int>(jeu.boucle),
                 jeu.boule.position.x, jeu.boule.position.y);
}

// Choisit calls this before it clears j.evites and the goal, so the avoided flag below still shows
// what kept the door out of the choice.
void JournalRienAPortee(const Joueur& j, std::uint32_t passe) {
    int atteints = 0;
    // depuisBoule was refilled from the ball's present position just before the call; LOIN marks a
    // position it can't get to.
    for (auto d : j.depuisBoule) atteints += d != LOIN;
    std::fprintf(stderr, "pass %u: nothing in reach (%d positions reached; keys %d %d %d %d; next door %d)\n", passe,
                 atteints, jeu.clefsTenues[0], jeu.clefsTenues[1], jeu.clefsTenues[2], jeu.clefsTenues[3],
                 PorteSuivante(j));
    // -1 means no door is left to open, and must not index jeu.portes.
    if (PorteSuivante(j) >= 0) {
        const Objectif o{Genre::Porte, PorteSuivante(j)};
        // A door out of reach prints HORS_DE_PORTEE, 1e+18, as its distance.
        std::fprintf(stderr, "  door %d at %d,%d colour %d: %zu sources, %g away, avoided %d\n", o.indice,
                     jeu.portes[o.indice].x, jeu.portes[o.indice].y, jeu.portes[o.indice].couleur, Sources(j, o).size(),
                     Eloignement(j, o), Evite(j, o, passe));
    }
}

// Reads j.objectif, so it has to run before another goal is chosen. The genre prints as its enum
// number: 1/3 is key 3.
void JournalAbandon(const Joueur& j, std::uint32_t passe) {
    std::fprintf(stderr, "joueur: pass %u: goal %d/%d given up\n", passe, static_cast<int>(j.objectif.genre),
                 j.objectif.indice);
}

void JournalPeriodique(Joueur& j, std::uint32_t passe) {
    // Compares whole periods, so a skipped multiple still logs at the next call: passes 0 to 1199
    // give 0, the starting value, and print nothing; 1200 gives 1 and prints.
    if (passe / PERIODE_JOURNAL == j.dernierJournal) return;
    j.dernierJournal = passe / PERIODE_JOURNAL;
    std::fprintf(stderr, "pass %u: ball %.0f,%.0f size %d, goal %d/%d, %d alive, deaths %d, hits %d\n", passe,
                 jeu.boule.position.x, jeu.boule.position.y, jeu.boule.niveau, static_cast<int>(j.objectif.genre),
                 j.objectif.indice, Vivants(), j.morts, j.touches);
}

void JournalSaut(const Vecteur& avant, int niveauAvant, unsigned fleches, int k) {
    // Sums both axes, as Essai does: 12 across and 12 down make 24 and stay silent, 12 and 13 are
    // logged.
    if (std::fabs(jeu.boule.position.x - avant.x) + std::fabs(jeu.boule.position.y - avant.y) <= SAUT) return;
    std::fprintf(stderr, "jump at pass %u: %.1f,%.1f -> %.1f,%.1f size %d -> %d, keys %u, k %d\n", PasseReelle(),
                 avant.x, avant.y, jeu.boule.position.x, jeu.boule.position.y, niveauAvant, jeu.boule.niveau, fleches,
                 k);
}

}  // namespace joueur
