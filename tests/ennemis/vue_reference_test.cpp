// The straight walkers' sight, as the game plays it, against the rule written
// the plain way: each test asks "ball past the near end, no wall on the line
// (a full count from CompteMurs*), ball inside the range and the band", in
// that order, and every test of the walk's list that passes fires. The game
// looks at the walls only when the rest passes and stops at the first wall;
// the answers must not differ anywhere, so the two are compared over many
// random enemies, balls and wall patterns, near the level's edges too.
#include <random>

#include "ennemis_essai.h"
#include "game/boule.h"
#include "game/ennemis.h"
#include "murs_essai.h"

namespace {

struct Test {
    int rangeeTir;
    int hx, hy;
};

// The four tests as written, with the full wall counts.
bool Droite(const Ennemi& e, int i, double bx, double by) {
    return e.x + 40 <= bx && CompteMursDroite(i) == 0 && bx <= e.x + 200 && by <= e.y + 40 && by + 70 >= e.y + 30;
}
bool Gauche(const Ennemi& e, int i, double bx, double by, int bandeBas) {
    return bx + 70 <= e.x + 40 && CompteMursGauche(i) == 0 && bx >= e.x - 250 && by <= e.y + bandeBas &&
           by + 70 >= e.y + 30;
}
bool Bas(const Ennemi& e, int i, double bx, double by) {
    return e.y + 40 <= by && CompteMursBas(i) == 0 && by <= e.y + 200 && bx <= e.x + 40 && bx + 70 >= e.x + 30;
}
bool Haut(const Ennemi& e, int i, double bx, double by) {
    return by + 70 <= e.y + 20 && CompteMursHaut(i) == 0 && by >= e.y - 250 && bx <= e.x + 40 && bx + 70 >= e.x + 30;
}

// GuetteBoule for a straight walker, the plain way.
void GuetteReference(int i) {
    Ennemi& e = jeu.ennemis[i];
    const double bx = jeu.boule.position.x, by = jeu.boule.position.y;
    const int marche = e.rangee;
    const bool d = Droite(e, i, bx, by);
    const bool g = Gauche(e, i, bx, by, marche == RANGEE_MARCHE_GAUCHE ? 30 : 40);
    const bool b = Bas(e, i, bx, by);
    const bool h = Haut(e, i, bx, by);
    const Test droite{RANGEE_TIR_DROITE, 1, 0}, gauche{RANGEE_TIR_GAUCHE, -1, 0};
    const Test bas{RANGEE_TIR_BAS, 0, 1}, haut{RANGEE_TIR_HAUT, 0, -1};
    struct Essai {
        bool passe;
        Test tir;
    };
    Essai liste[3];
    if (marche == RANGEE_MARCHE_DROITE || marche == RANGEE_MARCHE_GAUCHE) {
        liste[0] = marche == RANGEE_MARCHE_DROITE ? Essai{d, droite} : Essai{g, gauche};
        liste[1] = {b, bas};
        liste[2] = {h, haut};
    } else {
        liste[0] = marche == RANGEE_MARCHE_BAS ? Essai{b, bas} : Essai{h, haut};
        liste[1] = {d, droite};
        liste[2] = {g, gauche};
    }
    for (const Essai& essai : liste) {
        if (!essai.passe) continue;
        e.etat = ENNEMI_TIR;
        e.rangee = essai.tir.rangeeTir;
        e.image = 0;
        FrappeBoule(essai.tir.hx, essai.tir.hy);
    }
}

struct Resultat {
    int etat, rangee, image;
    double vx, vy;
    int niveau, protection, retrecissement;
    bool operator==(const Resultat& o) const {
        return etat == o.etat && rangee == o.rangee && image == o.image && vx == o.vx && vy == o.vy &&
               niveau == o.niveau && protection == o.protection && retrecissement == o.retrecissement;
    }
};

Resultat Lit(int i) {
    const Ennemi& e = jeu.ennemis[i];
    const Boule& b = jeu.boule;
    return {e.etat, e.rangee, e.image, b.vitesse.x, b.vitesse.y, b.niveau, b.protection, b.retrecissement};
}

class VueReference : public EnnemisEssai {};

TEST_F(VueReference, LeJeuRepondCommeLaRegleEcriteEnToutPoint) {
    std::mt19937 hasard(20261218);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
    const int marches[] = {RANGEE_MARCHE_DROITE, RANGEE_MARCHE_GAUCHE, RANGEE_MARCHE_BAS, RANGEE_MARCHE_HAUT};
    // Enemies in the middle of the level and against each of its edges.
    const int bordsX[] = {0, 40 * TAILLE_CASE, LARGEUR_NIVEAU_PIXELS - 60};
    const int bordsY[] = {0, 40 * TAILLE_CASE, HAUTEUR_NIVEAU_PIXELS - 60};
    int tirs = 0, cachees = 0;
    for (int essai = 0; essai < 20000; ++essai) {
        jeu.nbEnnemis = 0;
        const int x = bordsX[entre(0, 2)] + entre(-40, 40) * (essai % 3 == 0 ? 0 : 1);
        const int y = bordsY[entre(0, 2)] + entre(-40, 40) * (essai % 3 == 0 ? 0 : 1);
        const int ex = std::clamp(x, 0, LARGEUR_NIVEAU_PIXELS - 60);
        const int ey = std::clamp(y, 0, HAUTEUR_NIVEAU_PIXELS - 60);
        // A few walls around the enemy, most often none on a given line.
        const int murs = entre(0, 6);
        int colonnes[6], rangees[6];
        for (int m = 0; m < murs; ++m) {
            colonnes[m] = std::clamp(ex / TAILLE_CASE + entre(-9, 9), 0, LARGEUR_NIVEAU - 1);
            rangees[m] = std::clamp(ey / TAILLE_CASE + entre(-9, 9), 0, HAUTEUR_NIVEAU - 1);
            Pose(colonnes[m], rangees[m], {CODE_MUR});
        }
        auto enleveMurs = [&] {
            for (int m = 0; m < murs; ++m) Pose(colonnes[m], rangees[m], {CODE_SOL});
        };
        const int i = AjouteEnnemi(ex, ey, marches[entre(0, 3)]);
        // The ball near enough to be seen, on half pixels; now and then far
        // away or outside the level.
        double bx = ex + entre(-600, 600) / 2.0, by = ey + entre(-600, 600) / 2.0;
        if (essai % 50 == 0) {
            bx = entre(-2, 2) * 1e6;
            by = entre(-2, 2) * 1e6;
        }
        PoseBoule(bx, by);

        const EtatJeu avant = jeu;
        GuetteReference(i);
        const Resultat attendue = Lit(i);
        jeu = avant;
        GuetteBoule(i);
        const Resultat obtenue = Lit(i);
        ASSERT_TRUE(obtenue == attendue) << "essai " << essai << ": enemy (" << ex << ", " << ey << ") walking row "
                                         << avant.ennemis[i].rangee << ", ball (" << bx << ", " << by << ")";
        if (attendue.etat == ENNEMI_TIR) ++tirs;
        // Without its walls, would the enemy have fired? Then the walls decided.
        enleveMurs();
        if (attendue.etat != ENNEMI_TIR) {
            jeu = avant;
            GuetteReference(i);
            if (jeu.ennemis[i].etat == ENNEMI_TIR) ++cachees;
        }
    }
    // The draw must have reached both kinds of answer the walls decide.
    EXPECT_GT(tirs, 500);
    EXPECT_GT(cachees, 50);
}

}  // namespace
