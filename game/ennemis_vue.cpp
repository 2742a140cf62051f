// What a patrolling enemy sees: GuetteBoule, the sight tests that start a
// shot at the ball.
//
// An enemy looks ahead and to both sides, never behind. A straight walker
// makes up to three tests, each asking for no wall on the line of sight; a
// diagonal walker makes one test with no wall count and shoots along the
// diagonal or, nearly in line, straight. The tests use a fixed ball extent of
// 70 pixels, whatever the ball's size. The straight tests are the rule of
// game/regle_vue.h, which the level checker shares.
//
// Every enemy asks every frame, so a test looks along its line of sight only
// once the ball is inside its range and band (the answer cannot depend on the
// walls otherwise), and stops at the first wall: the line then never spans
// more than a range, instead of the whole level.
#include <algorithm>

#include "game/boule.h"
#include "game/ennemis.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/regle_vue.h"

namespace {

using vue::Cote;
using vue::ETENDUE_BOULE;
using vue::PORTEE_ARRIERE;
using vue::PORTEE_AVANT;
using vue::PROCHE;
constexpr int ALIGNE = 20;            // the diagonal shooters' "nearly in line"
constexpr int LIMITE_DIAGONALE = 30;  // the diagonal shooters' near edge

// The game's own cell query, for the rule of game/regle_vue.h.
const auto CODE_JEU = [](int x, int y) { return CodeCase(x, y); };

struct Vue {
    const Ennemi& e;
    int i;
    double bx, by;
};

bool Voit(const Vue& v, Cote cote, int bandeGauche = PROCHE) {
    return vue::VoitDuCote(CODE_JEU, cote, v.e.x, v.e.y, bandeGauche, v.bx, v.by);
}

void Tire(Ennemi& e, int rangee, int hx, int hy) {
    e.etat = ENNEMI_TIR;
    e.rangee = rangee;
    e.image = 0;
    FrappeBoule(hx, hy);
}

// The straight walkers: every test of the list that passes fires.
void GuetteDroit(Ennemi& e, const Vue& v, int marche) {
    if (vue::HorsDePortee(e.x, e.y, v.bx, v.by)) return;
    const bool horizontal = marche == RANGEE_MARCHE_DROITE || marche == RANGEE_MARCHE_GAUCHE;
    const int bandeGauche = vue::BandeGauche(marche == RANGEE_MARCHE_GAUCHE);
    auto droite = [&] {
        if (Voit(v, Cote::Droite)) Tire(e, RANGEE_TIR_DROITE, 1, 0);
    };
    auto gauche = [&] {
        if (Voit(v, Cote::Gauche, bandeGauche)) Tire(e, RANGEE_TIR_GAUCHE, -1, 0);
    };
    auto bas = [&] {
        if (Voit(v, Cote::Bas)) Tire(e, RANGEE_TIR_BAS, 0, 1);
    };
    auto haut = [&] {
        if (Voit(v, Cote::Haut)) Tire(e, RANGEE_TIR_HAUT, 0, -1);
    };
    if (horizontal) {
        if (marche == RANGEE_MARCHE_DROITE)
            droite();
        else
            gauche();
        bas();
        haut();
    } else {
        if (marche == RANGEE_MARCHE_BAS)
            bas();
        else
            haut();
        droite();
        gauche();
    }
}

void GuetteDiagonale(Ennemi& e, const Vue& v, int marche) {
    const int x = e.x, y = e.y;
    const double bx = v.bx, by = v.by;
    const bool versLeHaut = marche == RANGEE_MARCHE_HAUT_GAUCHE || marche == RANGEE_MARCHE_HAUT_DROITE;
    const bool versLaGauche = marche == RANGEE_MARCHE_HAUT_GAUCHE || marche == RANGEE_MARCHE_BAS_GAUCHE;
    const bool dansLaHauteur = versLeHaut ? y - PORTEE_ARRIERE <= by && by <= y + LIMITE_DIAGONALE
                                          : by + ETENDUE_BOULE >= y + LIMITE_DIAGONALE && by <= y + PORTEE_AVANT;
    const bool dansLaLargeur = versLaGauche
                                   ? x - PORTEE_ARRIERE <= bx && bx <= x + (versLeHaut ? LIMITE_DIAGONALE : PROCHE)
                                   : bx <= x + PORTEE_AVANT && bx + ETENDUE_BOULE >= x + LIMITE_DIAGONALE;
    if (!dansLaHauteur || !dansLaLargeur) return;

    // Nearly in line across the walk: straight up or down; in line along it: sideways.
    const bool enFaceVertical = versLaGauche ? bx + ETENDUE_BOULE >= x + ALIGNE : bx <= x + PROCHE;
    const bool enFaceHorizontal = versLeHaut ? by + ETENDUE_BOULE >= y + ALIGNE : by <= y + PROCHE;
    int rangee;
    if (enFaceVertical)
        rangee = versLeHaut ? RANGEE_TIR_HAUT : RANGEE_TIR_BAS;
    else if (enFaceHorizontal)
        rangee = versLaGauche ? RANGEE_TIR_GAUCHE : RANGEE_TIR_DROITE;
    else if (versLeHaut)
        rangee = versLaGauche ? RANGEE_TIR_HAUT_GAUCHE : RANGEE_TIR_HAUT_DROITE;
    else
        rangee = versLaGauche ? RANGEE_TIR_BAS_GAUCHE : RANGEE_TIR_BAS_DROITE;
    // The hit goes the way the enemy walks, even when it shoots straight.
    Tire(e, rangee, versLaGauche ? -1 : 1, versLeHaut ? -1 : 1);
}

}  // namespace

void GuetteBoule(int i) {
    Ennemi& e = jeu.ennemis[i];
    const Vue v{e, i, jeu.boule.position.x, jeu.boule.position.y};
    const int marche = e.rangee;
    switch (marche) {
    case RANGEE_MARCHE_DROITE:
    case RANGEE_MARCHE_GAUCHE:
    case RANGEE_MARCHE_BAS:
    case RANGEE_MARCHE_HAUT: GuetteDroit(e, v, marche); break;
    case RANGEE_MARCHE_HAUT_GAUCHE:
    case RANGEE_MARCHE_HAUT_DROITE:
    case RANGEE_MARCHE_BAS_GAUCHE:
    case RANGEE_MARCHE_BAS_DROITE: GuetteDiagonale(e, v, marche); break;
    default: break;  // shooting or dead: sees nothing
    }
}
