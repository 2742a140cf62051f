// The player program's play loop; see boucle.h.
#include "boucle.h"

#include <cmath>
#include <cstdlib>

#include "game/boule.h"
#include "game/clefs_portes.h"
#include "game/jeu.h"
#include "journal.h"
#include "note.h"
#include "objectifs.h"
#include "partie.h"

namespace joueur {
namespace {

constexpr int DECISION = 4;                        // passes played per choice
constexpr int PASSES_FIN = 300;                    // the ending's passes played before the script ends
constexpr int APRES_PORTE = 240;                   // passes played after the first door starts to open, for porte
constexpr std::uint32_t PASSES_MAX = 600000;       // the run is given up past this pass
constexpr int APRES_DERNIERE_MORT = 60;            // passes played after the restart of the last death, for morts
constexpr std::uint32_t DUREE_EVITE = 3000;        // passes a goal given up is left alone
constexpr std::uint32_t PERIODE_VA_ET_VIENT = 60;  // passes each way the ball rolls with nothing to go for

// The open positions for the ball as it is and the doors as they are.
void Rouvre(Joueur& j) {
    std::vector<Rect> fermes;
    j.etatsPortes.clear();
    for (int d = 0; d < jeu.nbPortes; ++d) {
        const Porte& p = jeu.portes[d];
        j.etatsPortes.push_back(p.ouverte * 2 + (p.etat == PORTE_S_OUVRE));
        if (!p.ouverte && p.etat != PORTE_S_OUVRE) fermes.push_back({p.x, p.y, LARGEUR_PORTE, HAUTEUR_PORTE});
    }
    j.cote = static_cast<int>(jeu.boule.taille.x);
    // On a grid of PAS pixels a corridor of two cells holds a ball wider
    // than 52 pixels at one position only, with no margin.
    j.carte.Ouvre(j.cote, j.cote + 2 * MARGE + PAS <= CORRIDOR ? MARGE : 0, fermes);
    j.objectif = Objectif{};
}

bool PortesChangees(const Joueur& j) {
    for (int d = 0; d < jeu.nbPortes; ++d) {
        const Porte& p = jeu.portes[d];
        if (j.etatsPortes[d] != p.ouverte * 2 + (p.etat == PORTE_S_OUVRE)) return true;
    }
    return false;
}

}  // namespace

bool JoueScenario(Joueur& j) {
    Rouvre(j);
    int mortsVues = 0;
    unsigned fleches = 0;
    while (!Finie()) {
        const std::uint32_t passe = PasseReelle();
        if (passe > PASSES_MAX) return false;
        if (jeu.compteMort > 0) {
            // Dead: the restart comes by itself.
            if (!mortsVues) {
                ++j.morts;
                mortsVues = 1;
                if (j.morts == j.scenario->mortsPourFinir) {
                    for (int i = 0; i < DUREE_MORT + APRES_DERNIERE_MORT; ++i) joueur::Joue(0, 0);
                    return true;
                }
            }
            joueur::Joue(0, PASSES_FIN);
            continue;
        }
        if (mortsVues) {
            mortsVues = 0;
            j.objectif = Objectif{};
        }
        if (j.cote != static_cast<int>(jeu.boule.taille.x) || PortesChangees(j)) Rouvre(j);
        if (j.scenario->finitApresPorte && j.premierePorte && passe >= j.premierePorte + APRES_PORTE) return true;
        if (j.objectif.genre == Genre::Aucun || Atteint(j.objectif)) {
            Choisit(j, passe);
        } else if (passe - j.debutObjectif > j.delai) {
            if (j.journal) JournalAbandon(j, passe);
            j.evites.push_back({j.objectif, passe + DUREE_EVITE});
            Choisit(j, passe);
        } else if (j.objectif.genre == Genre::Ennemi) {
            const Ennemi& e = jeu.ennemis[j.objectif.indice];
            if (std::abs(e.x - j.ennemiX) + std::abs(e.y - j.ennemiY) >= 2 * PAS) FaitChamp(j);
        }
        if (j.journal) JournalPeriodique(j, passe);
        if (j.recommence) {
            j.recommence = false;
            joueur::Recommence();
            continue;
        }
        if (j.objectif.genre == Genre::Aucun) {
            // Nothing to go for: roll about a little and look again.
            fleches = (passe / PERIODE_VA_ET_VIENT) % 2 ? DROITE : GAUCHE;
        } else {
            fleches = Decide(j, passe);
        }
        for (int k = 0; k < DECISION && !Finie() && jeu.compteMort == 0; ++k) {
            const Vecteur avant = jeu.boule.position;
            const int niveauAvant = jeu.boule.niveau;
            joueur::Joue(fleches, PASSES_FIN);
            if (j.journal) JournalSaut(avant, niveauAvant, fleches, k);
            if (jeu.boule.protection == DUREE_PROTECTION) ++j.touches;
            if (!j.premierePorte)
                for (int d = 0; d < jeu.nbPortes; ++d)
                    if (jeu.portes[d].etat == PORTE_S_OUVRE) j.premierePorte = PasseReelle();
        }
    }
    return Vivants() == 0;
}

}  // namespace joueur
