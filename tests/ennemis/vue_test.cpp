// What a patrolling enemy sees: the four straight sight tests at both ends
// of their ranges and bands, the left band that depends on the walk, walls on
// the line of sight, and the diagonal walkers' choice of shooting row. Each
// case is one call of GuetteBoule with the ball placed relative to the enemy.
#include <string>

#include "ennemis_essai.h"
#include "game/ennemis.h"
#include "murs_essai.h"

namespace {

// Far from the level's edges, on a cell boundary.
constexpr int EX = 50 * TAILLE_CASE;
constexpr int EY = 50 * TAILLE_CASE;

struct CasVue {
    const char* quoi;
    int marche;     // walking row of the enemy
    double bx, by;  // ball position relative to the enemy's (x, y)
    int tir;        // shooting row, or -1 for "does not shoot"
    int hx, hy;     // the ball's knock-back direction
};
constexpr int NE_TIRE_PAS = -1;

class Vue : public EnnemisEssai {
protected:
    // Runs GuetteBoule for one case and checks the shot, or its absence.
    void Verifie(const CasVue& c) {
        SCOPED_TRACE(c.quoi);
        jeu.nbEnnemis = 0;
        const int i = AjouteEnnemi(EX, EY, c.marche);
        PoseBoule(EX + c.bx, EY + c.by);
        GuetteBoule(i);
        const Ennemi& e = jeu.ennemis[i];
        if (c.tir == NE_TIRE_PAS) {
            EXPECT_EQ(e.etat, ENNEMI_PATROUILLE);
            EXPECT_EQ(e.rangee, c.marche);
            EXPECT_EQ(jeu.boule.niveau, NB_TAILLES_BOULE - 1);
            EXPECT_EQ(jeu.boule.protection, 0);
            return;
        }
        EXPECT_EQ(e.etat, ENNEMI_TIR);
        EXPECT_EQ(e.rangee, c.tir);
        EXPECT_EQ(e.image, 0);
        // One hit: knocked back at 8 pixels per frame, one size less, protected.
        EXPECT_DOUBLE_EQ(jeu.boule.vitesse.x, 8.0 * c.hx);
        EXPECT_DOUBLE_EQ(jeu.boule.vitesse.y, 8.0 * c.hy);
        EXPECT_EQ(jeu.boule.niveau, NB_TAILLES_BOULE - 2);
        EXPECT_GT(jeu.boule.protection, 0);
    }
};

TEST_F(Vue, LesQuatreTestsDroitsAuxBoutsDeLeursPorteesEtBandes) {
    const int D = RANGEE_MARCHE_DROITE, G = RANGEE_MARCHE_GAUCHE;
    const int B = RANGEE_MARCHE_BAS, H = RANGEE_MARCHE_HAUT;
    const int TD = RANGEE_TIR_DROITE, TG = RANGEE_TIR_GAUCHE, TB = RANGEE_TIR_BAS, TH = RANGEE_TIR_HAUT;
    const CasVue cas[] = {
        // Right: x + 40 <= bx <= x + 200, band y - 40 <= by <= y + 40.
        {"right, near end", D, 40, 0, TD, 1, 0},
        {"right, short of the near end", D, 39.5, 0, NE_TIRE_PAS, 0, 0},
        {"right, far end", D, 200, 0, TD, 1, 0},
        {"right, past the far end", D, 200.5, 0, NE_TIRE_PAS, 0, 0},
        {"right, band bottom", D, 100, 40, TD, 1, 0},
        {"right, below the band", D, 100, 40.5, NE_TIRE_PAS, 0, 0},
        {"right, band top", D, 100, -40, TD, 1, 0},
        {"right, above the band", D, 100, -40.5, NE_TIRE_PAS, 0, 0},
        {"right, seen by a vertical walker", B, 100, 40, TD, 1, 0},
        {"right, behind a left walker", G, 100, 0, NE_TIRE_PAS, 0, 0},
        // Left: x - 250 <= bx <= x - 30, band y - 40 <= by <= y + B.
        {"left, near end", G, -30, 0, TG, -1, 0},
        {"left, short of the near end", G, -29.5, 0, NE_TIRE_PAS, 0, 0},
        {"left, far end", G, -250, 0, TG, -1, 0},
        {"left, past the far end", G, -250.5, 0, NE_TIRE_PAS, 0, 0},
        {"left, band top", G, -100, -40, TG, -1, 0},
        {"left, above the band", G, -100, -40.5, NE_TIRE_PAS, 0, 0},
        {"left, behind a right walker", D, -100, 0, NE_TIRE_PAS, 0, 0},
        // Down: y + 40 <= by <= y + 200, band x - 40 <= bx <= x + 40.
        {"down, near end", B, 0, 40, TB, 0, 1},
        {"down, short of the near end", B, 0, 39.5, NE_TIRE_PAS, 0, 0},
        {"down, far end", B, 0, 200, TB, 0, 1},
        {"down, past the far end", B, 0, 200.5, NE_TIRE_PAS, 0, 0},
        {"down, band right", B, 40, 100, TB, 0, 1},
        {"down, right of the band", B, 40.5, 100, NE_TIRE_PAS, 0, 0},
        {"down, band left", B, -40, 100, TB, 0, 1},
        {"down, left of the band", B, -40.5, 100, NE_TIRE_PAS, 0, 0},
        {"down, seen by a horizontal walker", G, 0, 100, TB, 0, 1},
        {"down, behind an up walker", H, 0, 100, NE_TIRE_PAS, 0, 0},
        // Up: y - 250 <= by <= y - 50, the same band.
        {"up, near end", H, 0, -50, TH, 0, -1},
        {"up, short of the near end", H, 0, -49.5, NE_TIRE_PAS, 0, 0},
        {"up, far end", H, 0, -250, TH, 0, -1},
        {"up, past the far end", H, 0, -250.5, NE_TIRE_PAS, 0, 0},
        {"up, band right", H, 40, -100, TH, 0, -1},
        {"up, right of the band", H, 40.5, -100, NE_TIRE_PAS, 0, 0},
        {"up, seen by a horizontal walker", D, 0, -100, TH, 0, -1},
        {"up, behind a down walker", B, 0, -100, NE_TIRE_PAS, 0, 0},
    };
    for (const CasVue& c : cas) Verifie(c);
}

TEST_F(Vue, LaBandeGaucheDescendA30OuA40SelonLaMarche) {
    const CasVue cas[] = {
        {"left walker, by = y + 30", RANGEE_MARCHE_GAUCHE, -100, 30, RANGEE_TIR_GAUCHE, -1, 0},
        {"left walker, by = y + 30.5", RANGEE_MARCHE_GAUCHE, -100, 30.5, NE_TIRE_PAS, 0, 0},
        {"left walker, by = y + 40", RANGEE_MARCHE_GAUCHE, -100, 40, NE_TIRE_PAS, 0, 0},
        {"down walker, by = y + 40", RANGEE_MARCHE_BAS, -100, 40, RANGEE_TIR_GAUCHE, -1, 0},
        {"down walker, by = y + 40.5", RANGEE_MARCHE_BAS, -100, 40.5, NE_TIRE_PAS, 0, 0},
        {"up walker, by = y + 40", RANGEE_MARCHE_HAUT, -100, 40, RANGEE_TIR_GAUCHE, -1, 0},
        {"up walker, by = y + 40.5", RANGEE_MARCHE_HAUT, -100, 40.5, NE_TIRE_PAS, 0, 0},
    };
    for (const CasVue& c : cas) Verifie(c);
}

TEST_F(Vue, LesDiagonalesTirentEnDiagonaleOuToutDroit) {
    const int HG = RANGEE_MARCHE_HAUT_GAUCHE, HD = RANGEE_MARCHE_HAUT_DROITE;
    const int BG = RANGEE_MARCHE_BAS_GAUCHE, BD = RANGEE_MARCHE_BAS_DROITE;
    const CasVue cas[] = {
        {"up-left, along the diagonal", HG, -100, -100, RANGEE_TIR_HAUT_GAUCHE, -1, -1},
        {"up-left, nearly above", HG, -50, -100, RANGEE_TIR_HAUT, -1, -1},
        {"up-left, nearly level", HG, -100, -50, RANGEE_TIR_GAUCHE, -1, -1},
        {"up-left, corner of its area", HG, 30, 30, RANGEE_TIR_HAUT, -1, -1},
        {"up-left, too far right", HG, 30.5, -100, NE_TIRE_PAS, 0, 0},
        {"up-left, too low", HG, -100, 30.5, NE_TIRE_PAS, 0, 0},
        {"up-left, too far left", HG, -250.5, -100, NE_TIRE_PAS, 0, 0},
        {"up-left, too high", HG, -100, -250.5, NE_TIRE_PAS, 0, 0},
        {"up-right, along the diagonal", HD, 100, -100, RANGEE_TIR_HAUT_DROITE, 1, -1},
        {"up-right, nearly above", HD, 40, -100, RANGEE_TIR_HAUT, 1, -1},
        {"up-right, nearly level", HD, 100, -50, RANGEE_TIR_DROITE, 1, -1},
        {"up-right, too far right", HD, 200.5, -100, NE_TIRE_PAS, 0, 0},
        {"up-right, too far left", HD, -40.5, -100, NE_TIRE_PAS, 0, 0},
        {"down-left, along the diagonal", BG, -100, 100, RANGEE_TIR_BAS_GAUCHE, -1, 1},
        {"down-left, nearly below", BG, -50, 100, RANGEE_TIR_BAS, -1, 1},
        {"down-left, nearly level", BG, -100, 40, RANGEE_TIR_GAUCHE, -1, 1},
        {"down-left, too far right", BG, 40.5, 100, NE_TIRE_PAS, 0, 0},
        {"down-left, too low", BG, -100, 200.5, NE_TIRE_PAS, 0, 0},
        {"down-left, too high", BG, -100, -40.5, NE_TIRE_PAS, 0, 0},
        {"down-right, along the diagonal", BD, 100, 100, RANGEE_TIR_BAS_DROITE, 1, 1},
        {"down-right, nearly below", BD, 40, 100, RANGEE_TIR_BAS, 1, 1},
        {"down-right, nearly level", BD, 100, 40, RANGEE_TIR_DROITE, 1, 1},
        {"down-right, too far right", BD, 200.5, 100, NE_TIRE_PAS, 0, 0},
        {"down-right, too far left", BD, -40.5, 100, NE_TIRE_PAS, 0, 0},
    };
    for (const CasVue& c : cas) Verifie(c);
}

TEST_F(Vue, UnEnnemiQuiTireOuMortNeGuettePas) {
    for (int rangee : {RANGEE_TIR_DROITE, RANGEE_TIR_BAS, RANGEE_MORT})
        Verifie({"not a walking row", rangee, 100, 0, NE_TIRE_PAS, 0, 0});
}

struct CasMur {
    const char* quoi;
    int marche;
    double bx, by;   // ball, relative to the enemy
    int murX, murY;  // a point of the wall cell, relative to the enemy
};

TEST_F(Vue, UnMurSurLaLigneDeVisee) {
    const CasMur cas[] = {
        {"right, wall under the ball", RANGEE_MARCHE_DROITE, 100, 0, 96, 30},
        {"right, wall at the enemy", RANGEE_MARCHE_DROITE, 100, 0, 0, 30},
        {"left, wall under the ball", RANGEE_MARCHE_GAUCHE, -100, 0, -96, 30},
        {"left, wall half way", RANGEE_MARCHE_GAUCHE, -100, 0, -48, 30},
        {"down, wall under the ball", RANGEE_MARCHE_BAS, 0, 100, 30, 96},
        {"down, wall half way", RANGEE_MARCHE_BAS, 0, 100, 30, 48},
        {"up, wall under the ball", RANGEE_MARCHE_HAUT, 0, -100, 30, -96},
        {"up, wall half way", RANGEE_MARCHE_HAUT, 0, -100, 30, -48},
    };
    for (const CasMur& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int colonne = (EX + c.murX) / TAILLE_CASE, rangee = (EY + c.murY) / TAILLE_CASE;
        Pose(colonne, rangee, {CODE_MUR});
        Verifie({c.quoi, c.marche, c.bx, c.by, NE_TIRE_PAS, 0, 0});
        Pose(colonne, rangee, {CODE_SOL});
    }
}

TEST_F(Vue, UnMurACoteDeLaLigneNeCachePas) {
    // The line runs through the sprite's middle: y + 30 for the horizontal tests.
    Pose((EX + 64) / TAILLE_CASE, (EY + 30) / TAILLE_CASE - 1, {CODE_MUR});
    Verifie({"wall in the row above the line", RANGEE_MARCHE_DROITE, 100, 0, RANGEE_TIR_DROITE, 1, 0});
}

TEST_F(Vue, LesDiagonalesNeComptentPasLesMurs) {
    for (int k = 0; k < 8; ++k) Pose((EX + 16 * k) / TAILLE_CASE, (EY + 16 * k) / TAILLE_CASE, {CODE_MUR});
    Verifie({"walls along the diagonal", RANGEE_MARCHE_BAS_DROITE, 100, 100, RANGEE_TIR_BAS_DROITE, 1, 1});
}

TEST_F(Vue, LesComptesDeMursComptentLesEchantillonsTousLes16Pixels) {
    const int i = AjouteEnnemi(EX, EY, RANGEE_MARCHE_DROITE);
    PoseBoule(EX + 100, EY);
    EXPECT_EQ(CompteMursDroite(i), 0);
    // One cell of 32 pixels holds two of the samples x, x + 16, ..., x + 96.
    Pose((EX + 64) / TAILLE_CASE, (EY + 30) / TAILLE_CASE, {CODE_MUR});
    EXPECT_EQ(CompteMursDroite(i), 2);
    // Past the ball's truncated x nothing is sampled.
    Pose((EX + 128) / TAILLE_CASE, (EY + 30) / TAILLE_CASE, {CODE_MUR});
    EXPECT_EQ(CompteMursDroite(i), 2);
    PoseBoule(EX + 128.9, EY);
    EXPECT_EQ(CompteMursDroite(i), 3);
    // The other three lines leave from the same corner.
    PoseBoule(EX - 100, EY - 100);
    Pose((EX - 32) / TAILLE_CASE, (EY + 30) / TAILLE_CASE, {CODE_MUR});
    Pose((EX + 30) / TAILLE_CASE, (EY - 32) / TAILLE_CASE, {CODE_MUR});
    EXPECT_EQ(CompteMursGauche(i), 2);
    EXPECT_EQ(CompteMursHaut(i), 2);
    PoseBoule(EX + 100, EY + 100);
    EXPECT_EQ(CompteMursBas(i), 0);
}

TEST_F(Vue, UneBouleLoinHorsDuNiveauEstDerriereUnMur) {
    const int i = AjouteEnnemi(EX, EY, RANGEE_MARCHE_DROITE);
    PoseBoule(1e12, 1e12);
    EXPECT_GT(CompteMursDroite(i), 0);
    EXPECT_GT(CompteMursBas(i), 0);
    PoseBoule(-1e12, -1e12);
    EXPECT_GT(CompteMursGauche(i), 0);
    EXPECT_GT(CompteMursHaut(i), 0);
}

}  // namespace
