// The ball's sizes and what happens to it: the reset of a restart and its
// checkpoints, the rolling animation that paces the ground tests, growth
// ground and pits, an enemy's hit, and the contact test that lets the ball
// crush enemies and pick up keys.
#include <cmath>

#include "engine/image.h"
#include "game/boule.h"
#include "game/donnees.h"
#include "game/etat_jeu.h"
#include "game/fichiers.h"
#include "game/jeu.h"
#include "game/niveau.h"
#include "game/reprises.h"
#include "game/ressources.h"
#include "sound/fsound.h"

namespace {

// FSOUND_FREE lets the library pick a free channel.
void Joue(FSOUND_SAMPLE* son) { FSOUND_PlaySound(FSOUND_FREE, son); }

void ChargeImagesBoule() {
    for (int i = 1; i <= NB_TAILLES_BOULE; ++i) {
        ressources.imgBoule[i - 1] =
            new tessil::Image(CheminDonnee(fichiers::BOULES[i - 1]).c_str(), tessil::Color(0u), 0, 0);
        ressources.imgOmbre[i - 1] =
            new tessil::Image(CheminDonnee(fichiers::OMBRES[i - 1]).c_str(), tessil::Color(0u), 0, 0);
        // The ball sheets are cut into square frames so that setFrame can pick a direction and
        // phase; the shadows keep the frame size they were loaded with.
        ressources.imgBoule[i - 1]->frameWidth = CADRE_BOULE;
        ressources.imgBoule[i - 1]->frameHeight = CADRE_BOULE;
    }
}

}  // namespace

void ReinitialiseBoule() {
    Boule& b = jeu.boule;
    // The first picture doubles as the mark that all are loaded, so later restarts reuse them.
    if (ressources.imgBoule[0] == nullptr) ChargeImagesBoule();
    b.niveau = 0;
    b.protection = 0;
    b.compteurCroissance = 0;
    b.retrecissement = 0;
    b.amorti = AMORTI_GLISSANT;
    // Set here as well as in DeplaceBoule, so that the box matches level 0 before the next move.
    b.taille = Vecteur(TAILLES_BOULE[0], TAILLES_BOULE[0]);
    b.tailleDessinee = 0;
}

// The checkpoint is chosen from the ball's current x, so it must be looked up before PlaceBoule
// overwrites the position. The camera follows at the next DeplaceBoule.
void PlaceAuPointDeReprise() {
    const PointDeReprise& p = PointDeRepriseDe(jeu.boule.position.x);
    PlaceBoule(p.x, p.y);
    ArreteBoule();
}

void AnimeBoule() {
    Boule& b = jeu.boule;
    // Uses the distance really covered after the wall pushes, so a ball held against a wall does
    // not roll. At 5 pixels a frame the sum goes 5, 10, 15 and the third frame makes a step; the
    // excess 3 is dropped.
    b.distance += std::sqrt(b.deplacement.x * b.deplacement.x + b.deplacement.y * b.deplacement.y);
    if (b.distance >= PAS_ROULEMENT) {
        b.distance = 0;
        b.phase = (b.phase + 1) % NB_PHASES;
        // Bases are multiples of 6 and the phase is 0 to 5: upwards at phase 3 is frame 15.
        b.cadres[b.tailleDessinee] = DirectionBoule() + b.phase;
        TesteSol();
    }
}

// With y growing downwards, (3, 0.4) is right but (3, 0.5) is down-right. When both components are
// small the horizontal one wins, as it is tested first.
int DirectionBoule() {
    const double dx = jeu.boule.deplacement.x;
    const double dy = jeu.boule.deplacement.y;
    constexpr double DROIT = 0.5;  // below this the other component counts as straight
    if (dx < 0 && std::fabs(dy) < DROIT) return DIRECTION_GAUCHE;
    if (dx > 0 && std::fabs(dy) < DROIT) return DIRECTION_DROITE;
    if (dy < 0 && std::fabs(dx) < DROIT) return DIRECTION_HAUT;
    if (dy > 0 && std::fabs(dx) < DROIT) return DIRECTION_BAS;
    if (dx < 0 && dy < 0) return DIRECTION_HAUT_GAUCHE;
    if (dx > 0 && dy < 0) return DIRECTION_HAUT_DROITE;
    if (dx < 0 && dy > 0) return DIRECTION_BAS_GAUCHE;
    if (dx > 0 && dy > 0) return DIRECTION_BAS_DROITE;
    // Reached when the ball has not moved.
    return DIRECTION_DROITE;
}

// Reads the cell under the centre of the box, once per rolling step, so a ball at rest neither
// grows nor falls. During a death it does nothing, so a pit cannot kill twice.
void TesteSol() {
    if (jeu.compteMort > 0) return;
    Boule& b = jeu.boule;
    const int code = CodeCase(b.position.x + b.taille.x / 2, b.position.y + b.taille.y / 2);
    if (code == CODE_CROISSANCE) {
        b.amorti = AMORTI_GLISSANT;
        b.compteurCroissance += 1;
        Joue(ressources.sonFrot);
    } else if (code == CODE_TROU) {
        TueBoule();
        b.amorti = AMORTI_TROU;
    } else {
        b.amorti = AMORTI_SOL;
    }
    // The largest ball stores no growth.
    if (b.compteurCroissance == 1 && b.niveau == NIVEAU_MAXIMAL) b.compteurCroissance = 0;
    // Growth comes at the 11th test on growth ground. Other ground leaves the count as it is, so
    // the tests need not be consecutive.
    if (b.compteurCroissance > CROISSANCE_PAR_TAILLE) {
        b.compteurCroissance = 0;
        GrossitBoule();
    }
}

void GrossitBoule() {
    if (jeu.boule.niveau < NIVEAU_MAXIMAL) {
        // Only the level changes here; DeplaceBoule refreshes the box and the picture from it on
        // the next frame.
        jeu.boule.niveau += 1;
        Joue(ressources.sonPlop);
    }
}

void RetrecitBoule() {
    if (jeu.boule.niveau > 0) {
        jeu.boule.niveau -= 1;
    } else {
        TueBoule();
    }
}

// (1, 0) gives a speed of 8, beyond the arrows' limit of 5, which Accelere leaves alone. A ball
// already shrinking ignores the hit; at level 0 the hit kills. DeplaceBoule counts the protection
// down each frame.
void FrappeBoule(int dx, int dy) {
    Boule& b = jeu.boule;
    if (b.retrecissement != 0) return;
    b.vitesse = Vecteur(dx, dy) * VITESSE_RECUL;
    RetrecitBoule();
    b.protection = DUREE_PROTECTION;
}

bool BouleProtegee() { return jeu.boule.protection > 0; }

// The first box is the one inset, so the order of arguments matters. With a from 0 to 40, b
// touches it from the left edge 30 but not 31.
bool Touche(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh) {
    return ax + aw - RETRAIT_CONTACT >= bx && bx + bw >= ax + RETRAIT_CONTACT && ay + ah - RETRAIT_CONTACT >= by &&
           by + bh >= ay + RETRAIT_CONTACT;
}
