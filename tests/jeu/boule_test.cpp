// The ball's motion over small fixture levels: steering and its limit,
// friction, the wall pushes with their halving and the truncation that makes
// left and right differ, knock-back beyond the limit, door rectangles, and
// the camera's band with its truncation.
#include <gtest/gtest.h>

#include "clavier_essai.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "niveau_essai.h"
#include "tests/cas_nommes.h"

namespace {

using essai::operator<<;

class BouleTest : public ::testing::Test {
protected:
    void SetUp() override {
        jeu = EtatJeu{};
        jeu.boucle = Boucle::Jeu;
        RelacheTouches();
        Boule& b = jeu.boule;
        b.taille = Vecteur(TAILLES_BOULE[0], TAILLES_BOULE[0]);
        b.amorti = AMORTI_SOL;
        // Far from the level's edges, with the camera already on it.
        b.position = Vecteur(2000, 2000);
        jeu.camera = {1600, 1780};
    }
    void TearDown() override { RelacheTouches(); }

    // One frame of the ball: the key states, then the ball step.
    static void Trame() {
        tessil::keyboard.update();
        DeplaceBoule();
    }

    NiveauEssai niveau;
};

TEST_F(BouleTest, AuReposSansToucheRienNeBouge) {
    for (int i = 0; i < 10; ++i) Trame();
    EXPECT_EQ(jeu.boule.position.x, 2000);
    EXPECT_EQ(jeu.boule.position.y, 2000);
    EXPECT_EQ(jeu.boule.deplacement.x, 0);
    EXPECT_EQ(jeu.boule.deplacement.y, 0);
}

TEST_F(BouleTest, TenueADroiteDepuisLeReposLaVitesseAtteintCinqALaVingtEtUniemeTrame) {
    Enfonce({TOUCHE_DROITE});
    Trame();
    // The move comes before the keys: the first frame held does not move.
    EXPECT_EQ(jeu.boule.position.x, 2000);
    EXPECT_DOUBLE_EQ(jeu.boule.vitesse.x, 0.3);
    Trame();
    EXPECT_DOUBLE_EQ(jeu.boule.vitesse.x, 0.594);
    Trame();
    EXPECT_NEAR(jeu.boule.vitesse.x, 0.88212, 1e-12);
    for (int trame = 4; trame <= 20; ++trame) {
        Trame();
        EXPECT_LT(jeu.boule.vitesse.x, VITESSE_LIMITE) << "frame " << trame;
    }
    for (int trame = 21; trame <= 40; ++trame) {
        Trame();
        EXPECT_EQ(jeu.boule.vitesse.x, VITESSE_LIMITE) << "frame " << trame;
    }
    EXPECT_EQ(jeu.boule.vitesse.y, 0);
}

TEST_F(BouleTest, DeuxTouchesOpposeesSAnnulentLoinDesLimitesSeulement) {
    jeu.boule.amorti = AMORTI_GLISSANT;
    jeu.boule.vitesse = Vecteur(-4.9, 0);
    Enfonce({TOUCHE_GAUCHE, TOUCHE_DROITE});
    Trame();
    // Left clamps at -5, right then adds 0.3.
    EXPECT_NEAR(jeu.boule.vitesse.x, -4.7, 1e-12);

    jeu.boule.vitesse = Vecteur(0, 0);
    Trame();
    EXPECT_EQ(jeu.boule.vitesse.x, 0);
}

struct CasRecul {
    const char* nom;
    double vitesse;
    int touche;
    double attendue;
};


class ReculTest : public BouleTest, public ::testing::WithParamInterface<CasRecul> {};

TEST_P(ReculTest, UnReculAuDelaDeLaLimiteNEstPasPousseParLaToucheDeMemeSens) {
    const CasRecul& cas = GetParam();
    jeu.boule.vitesse = Vecteur(cas.vitesse, 0);
    Enfonce({cas.touche});
    Trame();
    EXPECT_NEAR(jeu.boule.vitesse.x, cas.attendue, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Touches, ReculTest,
                         ::testing::Values(CasRecul{"droite_meme_sens", 8, TOUCHE_DROITE, 8 * 0.98},
                                           CasRecul{"droite_contre", 8, TOUCHE_GAUCHE, 8 * 0.98 - 0.3},
                                           CasRecul{"gauche_meme_sens", -8, TOUCHE_GAUCHE, -8 * 0.98},
                                           CasRecul{"gauche_contre", -8, TOUCHE_DROITE, -8 * 0.98 + 0.3}),
                         essai::NomDuCas{});

// A box touching a wall, moving into it at 5 pixels a frame, friction 1 so
// that the velocity is seen as the collisions left it. Towards the right and
// down the last sub-step of 0.5 stays clear (1.25); towards the left and up
// the same half pixel truncates into the wall's cell and halves once more.
struct CasMur {
    const char* nom;
    Vecteur position;
    Vecteur vitesse;
    Vecteur positionFinale;
    Vecteur vitesseFinale;
};


class MurTest : public BouleTest, public ::testing::WithParamInterface<CasMur> {};

TEST_P(MurTest, LesSousPasPoussentHorsDuMurEtDivisentLaVitesse) {
    const CasMur& cas = GetParam();
    niveau.Remplit(20, 50, 20, 80, CODE_MUR);  // a wall column, x 640..671
    niveau.Remplit(50, 70, 80, 70, CODE_MUR);  // a wall row, y 2240..2271
    jeu.boule.amorti = AMORTI_GLISSANT;
    jeu.boule.position = cas.position;
    jeu.boule.vitesse = cas.vitesse;
    Trame();
    EXPECT_EQ(jeu.boule.position.x, cas.positionFinale.x);
    EXPECT_EQ(jeu.boule.position.y, cas.positionFinale.y);
    EXPECT_EQ(jeu.boule.vitesse.x, cas.vitesseFinale.x);
    EXPECT_EQ(jeu.boule.vitesse.y, cas.vitesseFinale.y);
}

INSTANTIATE_TEST_SUITE_P(Cotes, MurTest,
                         ::testing::Values(CasMur{"droite", {594, 2000}, {5, 0}, {594.5, 2000}, {1.25, 0}},
                                           CasMur{"gauche", {672, 2000}, {-5, 0}, {672.5, 2000}, {-0.625, 0}},
                                           CasMur{"bas", {2000, 2194}, {0, 5}, {2000, 2194.5}, {0, 1.25}},
                                           CasMur{"haut", {2000, 2272}, {0, -5}, {2000, 2272.5}, {0, -0.625}}),
                         essai::NomDuCas{});

TEST_F(BouleTest, LaBouleGlisseLeLongDUnMurSansSeRetourner) {
    niveau.Remplit(20, 50, 20, 80, CODE_MUR);
    jeu.boule.amorti = AMORTI_GLISSANT;
    jeu.boule.position = Vecteur(594, 2000);
    jeu.boule.vitesse = Vecteur(4, 3);
    Trame();
    EXPECT_GT(jeu.boule.vitesse.x, 0);  // halved, never reversed
    EXPECT_LT(jeu.boule.vitesse.x, 4);
    EXPECT_EQ(jeu.boule.vitesse.y, 3);
    EXPECT_EQ(jeu.boule.position.y, 2003);
    EXPECT_LE(jeu.boule.position.x + jeu.boule.taille.x, 640);
}

TEST_F(BouleTest, LaPositionEstBorneeAZero) {
    jeu.camera = {0, 0};
    jeu.boule.position = Vecteur(1, 0.5);
    jeu.boule.vitesse = Vecteur(-2, -2);
    jeu.boule.amorti = AMORTI_GLISSANT;
    Trame();
    EXPECT_EQ(jeu.boule.position.x, 0);
    EXPECT_EQ(jeu.boule.position.y, 0);
}

TEST_F(BouleTest, UnMurQuiVaJusquAuBordNeBloquePasLaTrame) {
    // Wall to the level's edge and beyond (outside reads as wall): the push
    // gives up instead of looping for ever.
    niveau.Remplit(0, 0, LARGEUR_NIVEAU - 1, HAUTEUR_NIVEAU - 1, CODE_MUR);
    jeu.boule.vitesse = Vecteur(1, 1);
    Trame();
    // The frame ended, and the contacts were seen.
    EXPECT_LT(jeu.boule.vitesse.x, 1);
    EXPECT_LT(jeu.boule.vitesse.y, 1);
}

// Door rectangles: a face pushes only when the box was clear of it one
// whole velocity earlier.
TEST_F(BouleTest, UnePorteAbordeeParLeHautArreteLaBouleContreSonBord) {
    const double rx = 2000, ry = 2100, rw = 30, rh = 96;
    jeu.boule.position = Vecteur(1990, 2100 - 46 + 2);  // 2 pixels in, after a move of 3
    jeu.boule.vitesse = Vecteur(0, 3);
    RepousseRectangle(4, rx, ry, rw, rh);
    EXPECT_EQ(jeu.boule.position.y, ry - 46);
    EXPECT_EQ(jeu.boule.vitesse.y, 1.5);
    EXPECT_EQ(jeu.porteTouchee, 5);
}

TEST_F(BouleTest, UneBouleDejaTropEnfonceeDansUnePorteResteOuElleEst) {
    jeu.boule.position = Vecteur(1990, 2100 - 46 + 10);  // deeper than one frame's 3 pixels
    jeu.boule.vitesse = Vecteur(0, 3);
    RepousseRectangle(0, 2000, 2100, 30, 96);
    EXPECT_EQ(jeu.boule.position.y, 2064);
    EXPECT_EQ(jeu.boule.vitesse.y, 3);
    EXPECT_EQ(jeu.porteTouchee, 0);
}

TEST_F(BouleTest, UnePorteQueLaBouleNeToucheMemePasNeFaitRien) {
    jeu.boule.vitesse = Vecteur(5, 0);
    RepousseRectangle(0, 2047, 2000, 30, 96);  // one pixel right of the box's right side
    EXPECT_EQ(jeu.boule.position.x, 2000);
    EXPECT_EQ(jeu.porteTouchee, 0);
}

struct CasRectangles {
    double ax, ay, aw, ah, bx, by, bw, bh;
    bool chevauche;
};

TEST(Chevauche, LesBordsQuiSeTouchentComptent) {
    const CasRectangles cas[] = {
        {0, 0, 10, 10, 10, 0, 5, 5, true},                                            // a's right edge on b's left
        {0, 0, 10, 10, 10.01, 0, 5, 5, false}, {20, 0, 10, 10, 10, 0, 10, 10, true},  // b's right edge on a's left
        {0, 0, 10, 10, 0, 10, 5, 5, true},                                            // bottom on top
        {0, 0, 10, 10, 0, -5.5, 5, 5, false},
    };
    for (const CasRectangles& c : cas)
        EXPECT_EQ(Chevauche(c.ax, c.ay, c.aw, c.ah, c.bx, c.by, c.bw, c.bh), c.chevauche)
            << c.ax << "," << c.ay << " / " << c.bx << "," << c.by;
}

// The camera keeps the box's corner in the window band 270..556 x 200..274,
// moving by truncated amounts, never below 0.
struct CasCamera {
    const char* nom;
    Camera avant;
    Vecteur position;
    Camera apres;
};


class CameraTest : public BouleTest, public ::testing::WithParamInterface<CasCamera> {};

TEST_P(CameraTest, LaCameraSuitLaBandeAvecTroncature) {
    const CasCamera& cas = GetParam();
    jeu.camera = cas.avant;
    jeu.boule.position = cas.position;
    Trame();
    EXPECT_EQ(jeu.camera.x, cas.apres.x);
    EXPECT_EQ(jeu.camera.y, cas.apres.y);
}

INSTANTIATE_TEST_SUITE_P(
    Bande, CameraTest,
    ::testing::Values(CasCamera{"a_droite_de_44", {1000, 1000}, {1600, 1237}, {1044, 1000}},
                      CasCamera{"un_demi_pixel_a_gauche_ne_bouge_pas", {1000, 1000}, {1269.5, 1237}, {1000, 1000}},
                      CasCamera{"a_gauche", {1000, 1000}, {1100, 1237}, {830, 1000}},
                      CasCamera{"en_bas", {1000, 1000}, {1300, 1300.75}, {1000, 1026}},
                      CasCamera{"un_demi_pixel_en_haut_ne_bouge_pas", {1000, 1000}, {1300, 1199.5}, {1000, 1000}},
                      CasCamera{"coin_du_niveau_reste_a_zero", {0, 0}, {100, 100}, {0, 0}},
                      CasCamera{"bornee_a_zero", {100, 100}, {30, 20}, {0, 0}},
                      CasCamera{"saut_vers_le_premier_point_de_reprise", {0, 0}, {1536, 2882}, {980, 2608}}),
    essai::NomDuCas{});

}  // namespace
