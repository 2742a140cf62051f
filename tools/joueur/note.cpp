// The scoring of the ways to hold the arrows; see note.h. Every weight is a
// score in pixels of the goal's distance field, or beyond any such
// distance where it says so.
#include "note.h"

#include <algorithm>
#include <cmath>

#include "game/boule.h"
#include "game/clefs_portes.h"
#include "objectifs.h"
#include "partie.h"

namespace joueur {
namespace {

constexpr int HORIZON = 20;  // passes tried ahead

// Scores beyond every distance, from best to worst: the last soldier
// falls; the goal is reached (sooner is better); the ball dies or is pushed
// through a wall (later is less bad).
constexpr double NOTE_VICTOIRE = -1e12;
constexpr double NOTE_ATTEINT = -1e9;
constexpr double NOTE_PERDUE = 1e10;
// A door opened that was not the goal: worse than any way round.
constexpr double PENALITE_PORTE = 1e8;
// A soldier crushed on the way.
constexpr double BONUS_SOLDAT = 2000;
// A ball grown past the size aimed at no longer fits the corridors of two cells.
constexpr double PENALITE_TROP_GROS = 3000;
// On the way to growth ground: each roll step on it, each size gained.
constexpr double BONUS_PAS_CROISSANCE = 40;
constexpr double BONUS_TAILLE = 400;
// Per pixel a pass of speed: a ball at rest in a good place is worth less
// than one rolling there.
constexpr double BONUS_VITESSE = 0.5;
// A hit costs a size (and buys 60 passes in which no soldier shoots): worth
// a detour of some hundred pixels, less when nothing else works; the
// reckless scenario looks for them.
constexpr double PENALITE_TOUCHE = 800;
constexpr double PENALITE_TOUCHE_BLOQUE = 150;
constexpr double PENALITE_TOUCHE_TEMERAIRE = -1000;
// Where no open position near the ball has a distance.
constexpr double VALEUR_HORS_CHAMP = 1e7;
// The box's rim a wall's push leaves grazing corners.
constexpr int RETRAIT_BOITE = 6;

// The field at the ball; where the ball's own position is not open (it
// grazes a wall), the best open one near it, plus the way there.
double Valeur(const Joueur& j, double x, double y) {
    const Carte& carte = j.carte;
    const int n = carte.Indice(x, y);
    std::int32_t d = j.champ[n];
    if (d != LOIN) return d * PAR_UNITE;
    const int i = n % carte.nx(), k = n / carte.nx();
    double meilleure = VALEUR_HORS_CHAMP;
    for (int dk = -VOISINAGE; dk <= VOISINAGE; ++dk)
        for (int di = -VOISINAGE; di <= VOISINAGE; ++di) {
            if (!carte.ouvert(i + di, k + dk)) continue;
            const std::int32_t v = j.champ[(k + dk) * carte.nx() + i + di];
            if (v != LOIN) meilleure = std::min(meilleure, v * PAR_UNITE + PAS * std::hypot(di, dk));
        }
    return meilleure;
}

// One way of holding the arrows, tried HORIZON passes ahead from the kept
// state.
double Essai(const Joueur& j, unsigned touches, double penaliteTouche) {
    Reprend();
    const Objectif& objectif = j.objectif;
    const int mortsAvant = jeu.compteMort;
    const int niveauAvant = jeu.boule.niveau;
    std::vector<int> portes(jeu.nbPortes);
    for (int d = 0; d < jeu.nbPortes; ++d) portes[d] = jeu.portes[d].etat;
    const int vivantsAvant = Vivants();
    const int croissanceAvant = jeu.boule.compteurCroissance;
    double penalite = 0;
    int atteint = -1;
    for (int t = 0; t < HORIZON; ++t) {
        const Vecteur avant = jeu.boule.position;
        if (!Essaie(touches)) return NOTE_VICTOIRE;  // the last soldier falls
        // Reached, but played on to the horizon: what comes right after
        // (a shot, a push through a wall) counts too.
        if (atteint < 0 && Atteint(objectif)) atteint = t;
        if (jeu.compteMort > 0 && mortsAvant == 0 && !j.scenario->temeraire) return NOTE_PERDUE - t;
        if (jeu.boule.protection == DUREE_PROTECTION) penalite += penaliteTouche;
        // A wall's push can carry a ball that grew against it far
        // through the wall: never taken.
        if (std::fabs(jeu.boule.position.x - avant.x) + std::fabs(jeu.boule.position.y - avant.y) > SAUT ||
            !j.carte.BoiteLibre(jeu.boule.position.x, jeu.boule.position.y, static_cast<int>(jeu.boule.taille.x),
                                RETRAIT_BOITE))
            return NOTE_PERDUE - t;
        for (int d = 0; d < jeu.nbPortes; ++d)
            if (jeu.portes[d].etat != portes[d] && !(objectif.genre == Genre::Porte && objectif.indice == d))
                penalite += PENALITE_PORTE;
    }
    if (atteint >= 0) return NOTE_ATTEINT + atteint + penalite;
    penalite -= BONUS_SOLDAT * (vivantsAvant - Vivants());
    const Boule& b = jeu.boule;
    double v = Valeur(j, b.position.x, b.position.y);
    if (objectif.genre == Genre::Ennemi) {
        // Once behind it, straight at its core.
        const Rect c = Coeur(jeu.ennemis[objectif.indice]);
        const double d = std::hypot(b.position.x + b.taille.x / 2 - c.x - COTE_COEUR / 2,
                                    b.position.y + b.taille.y / 2 - c.y - COTE_COEUR / 2);
        if (v < 2 * DERRIERE) v = std::min(v, 0.0) + d;
    }
    if (b.niveau > std::max(niveauAvant, NIVEAU_VISE)) penalite += PENALITE_TROP_GROS;
    if (objectif.genre == Genre::Croissance)
        penalite -=
            BONUS_PAS_CROISSANCE * (b.compteurCroissance - croissanceAvant) + BONUS_TAILLE * (b.niveau - niveauAvant);
    return v + penalite - BONUS_VITESSE * std::hypot(b.vitesse.x, b.vitesse.y);
}

}  // namespace

unsigned Decide(Joueur& j, std::uint32_t passe) {
    static const unsigned CHOIX[] = {0,           GAUCHE, DROITE, HAUT, BAS, GAUCHE | HAUT, GAUCHE | BAS, DROITE | HAUT,
                                     DROITE | BAS};
    const bool bloque = passe - j.debutObjectif > j.delai / 2 && jeu.boule.niveau >= 1;
    const double penaliteTouche = j.scenario->temeraire ? PENALITE_TOUCHE_TEMERAIRE
                                  : bloque              ? PENALITE_TOUCHE_BLOQUE
                                                        : PENALITE_TOUCHE;
    Garde();
    unsigned meilleur = 0;
    double meilleure = 1e300;
    for (unsigned t : CHOIX) {
        const double s = Essai(j, t, penaliteTouche);
        if (s < meilleure) {
            meilleure = s;
            meilleur = t;
        }
    }
    Reprend();
    return meilleur;
}

}  // namespace joueur
