// The ball's ground, sizes, hits and checkpoints: the rolling pace that
// times the ground tests, growth ground and its counter, pits, hits at each
// size, the contact test, the directions, and the four checkpoint zones at
// their borders.
#include <gtest/gtest.h>

#include "clavier_essai.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"
#include "niveau_essai.h"
#include "tests/cas_nommes.h"

namespace {

using essai::operator<<;

// The ball's ground and hit rules are held to exact values by driving the global jeu directly.
// SetUp builds a known state and a test lays cells in niveau; it then runs ball steps through
// Trame or calls one rule, such as TesteSol or FrappeBoule, by itself. Movement adds up in
// distance, 12 pixels make a roll step, and that step tests the ground, so ground effects follow
// the distance rolled and not the frames. The tests without the fixture set just the fields they
// use.
class SolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because it would wipe the fields set below; it also brings the
        // counters of an earlier test back to their start.
        jeu = EtatJeu{};
        jeu.boucle = Boucle::Jeu;
        // The keyboard outlives a test and this fixture has no TearDown, so keys left down by an
        // earlier test are let go here.
        RelacheTouches();
        Boule& b = jeu.boule;
        b.taille = Vecteur(TAILLES_BOULE[0], TAILLES_BOULE[0]);
        b.amorti = AMORTI_SOL;
        b.position = Vecteur(2000, 2000);  // centre (2023, 2023): cell (63, 63)
        // The ball's corner then shows at (400, 220) in the window, where the camera has no need
        // to move.
        jeu.camera = {1600, 1780};
    }

    // The update takes the posted key events before the ball step reads the keys; in the other
    // order a press would act one frame late.
    static void Trame() {
        tessil::keyboard.update();
        DeplaceBoule();
    }

    NiveauEssai niveau;
};

TEST_F(SolTest, AUneVitesseDeDeuxEtDemiUnPasDeRoulementToutesLesCinqTrames) {
    niveau.Remplit(55, 55, 120, 70, CODE_CROISSANCE);  // friction 1.0: the speed stays
    jeu.boule.amorti = AMORTI_GLISSANT;
    jeu.boule.vitesse = Vecteur(2.5, 0);
    for (int trame = 1; trame <= 20; ++trame) {
        Trame();
        EXPECT_EQ(jeu.boule.phase, trame / 5) << "frame " << trame;
        // The half pixel beyond 12 is dropped at each step.
        EXPECT_EQ(jeu.boule.distance, 2.5 * (trame % 5)) << "frame " << trame;
    }
    // Twenty frames give four counts, one for each roll step. The centre goes from x 2023 to 2073,
    // cells 63 to 64, inside the filled area.
    EXPECT_EQ(jeu.boule.compteurCroissance, 4);
}

// Exactly 12 pixels are enough for a step, and phase runs from 0 to 5.
TEST_F(SolTest, LaPhaseFaitLeTourEnSixPas) {
    jeu.boule.phase = 5;
    jeu.boule.deplacement = Vecteur(12, 0);
    AnimeBoule();
    EXPECT_EQ(jeu.boule.phase, 0);
}

// Growth ground: one count per roll step on it, growth at every 11th.
// Each string is a run of roll steps: 'g' on growth ground, 'f' on floor.
struct CasCroissance {
    const char* nom;
    int niveauDepart;
    const char* pas;
    int niveauFinal;
    int compteurFinal;
};


class CroissanceTest : public SolTest, public ::testing::WithParamInterface<CasCroissance> {};

// The ball stays still while the cell under its centre is rewritten before each call, so one
// character is one ground test. Friction follows the ground at each step, even at the largest
// size, where nothing is counted.
TEST_P(CroissanceTest, LeCompteurDeCroissanceFaitGrossirAuOnziemePas) {
    const CasCroissance& cas = GetParam();
    jeu.boule.niveau = cas.niveauDepart;
    for (const char* p = cas.pas; *p != '\0'; ++p) {
        niveau.Case(63, 63, *p == 'g' ? CODE_CROISSANCE : CODE_SOL);
        TesteSol();
        EXPECT_EQ(jeu.boule.amorti, *p == 'g' ? AMORTI_GLISSANT : AMORTI_SOL);
    }
    EXPECT_EQ(jeu.boule.niveau, cas.niveauFinal);
    EXPECT_EQ(jeu.boule.compteurCroissance, cas.compteurFinal);
}

// Floor steps only pause the count: 5 + 6 growth steps around 3 floor steps still make 11. From
// size 3, the 11th of 14 steps reaches size 4 and the last 3 leave the counter at 0.
INSTANTIATE_TEST_SUITE_P(
    Pas, CroissanceTest,
    ::testing::Values(CasCroissance{"dix_pas_ne_suffisent_pas", 0, "gggggggggg", 0, 10},
                      CasCroissance{"onze_pas_font_grossir", 0, "ggggggggggg", 1, 0},
                      CasCroissance{"le_sol_n_efface_pas_le_compte", 0, "gggggfffgggggg", 1, 0},
                      CasCroissance{"vingt_deux_pas_deux_tailles", 2, "gggggggggggggggggggggg", 4, 0},
                      CasCroissance{"la_plus_grosse_ne_stocke_rien", 4, "ggggggggggggggg", 4, 0},
                      CasCroissance{"qui_atteint_la_plus_grosse_arrete_de_compter", 3, "gggggggggggggg", 4, 0}),
    essai::NomDuCas{});

TEST_F(SolTest, UnTrouSousLeCentreTueAuPasDeRoulementSuivant) {
    niveau.Case(63, 63, CODE_TROU);            // x 2016..2047
    jeu.boule.position = Vecteur(1990, 2000);  // centre at x 2013, left of the pit
    // Friction 1.0 holds the speed at 1, so the 12 pixels of a roll step are complete at exactly
    // the 12th frame.
    jeu.boule.amorti = AMORTI_GLISSANT;
    jeu.boule.vitesse = Vecteur(1, 0);
    // The centre is over the pit from the 3rd frame; the first roll step is at the 12th.
    for (int trame = 1; trame < 12; ++trame) {
        Trame();
        ASSERT_EQ(jeu.compteMort, 0) << "frame " << trame;
    }
    Trame();
    EXPECT_EQ(jeu.compteMort, DUREE_MORT);
    EXPECT_EQ(jeu.boule.retrecissement, RETRECISSEMENT_MORT - 1);  // counted down once in the same step
    EXPECT_EQ(jeu.boule.amorti, AMORTI_TROU);
}

// Without movement no distance adds up, so no roll step comes to test the ground.
TEST_F(SolTest, UneBouleArreteeAuDessusDUnTrouSurvit) {
    niveau.Case(63, 63, CODE_TROU);
    for (int trame = 0; trame < 200; ++trame) Trame();
    EXPECT_EQ(jeu.compteMort, 0);
}

TEST_F(SolTest, UneBouleMourranteNeTestePlusLeSol) {
    niveau.Case(63, 63, CODE_CROISSANCE);
    jeu.compteMort = 50;
    TesteSol();
    EXPECT_EQ(jeu.boule.compteurCroissance, 0);
    EXPECT_EQ(jeu.boule.amorti, AMORTI_SOL);
}

TEST_F(SolTest, UnTirRetireUneTailleEtReculeLaBoule) {
    jeu.boule.niveau = 2;
    FrappeBoule(1, 0);
    EXPECT_EQ(jeu.boule.vitesse.x, 8);
    EXPECT_EQ(jeu.boule.vitesse.y, 0);
    EXPECT_EQ(jeu.boule.niveau, 1);
    EXPECT_EQ(jeu.boule.protection, DUREE_PROTECTION);
    EXPECT_TRUE(BouleProtegee());
    EXPECT_EQ(jeu.compteMort, 0);
    // The new size shows from the next ball step.
    EXPECT_EQ(jeu.boule.taille.x, 46);
    // The ball step copies the size of the current niveau into taille and takes one from
    // protection.
    Trame();
    EXPECT_EQ(jeu.boule.taille.x, 52);
    EXPECT_EQ(jeu.boule.protection, DUREE_PROTECTION - 1);
}

TEST_F(SolTest, LaProtectionDureSoixanteTrames) {
    jeu.boule.niveau = 1;
    FrappeBoule(0, -1);
    // Clearing the knock-back keeps the ball in place during the count.
    jeu.boule.vitesse = Vecteur(0, 0);
    for (int trame = 1; trame <= 60; ++trame) {
        // The check precedes the step, so frame 1 sees the full counter and frame 60 sees its last
        // 1; the 60th step brings it to 0.
        EXPECT_TRUE(BouleProtegee()) << "frame " << trame;
        Trame();
    }
    EXPECT_FALSE(BouleProtegee());
}

// The fixture starts at niveau 0, where a hit has no size to take and starts the death instead.
// The knock-back is 8 on each axis, diagonals included. A hit during the death changes neither
// speed, countdown nor size.
TEST_F(SolTest, UnTirALaPlusPetiteTailleTueEtUnSecondNeFaitRien) {
    FrappeBoule(-1, 1);
    EXPECT_EQ(jeu.compteMort, DUREE_MORT);
    EXPECT_EQ(jeu.boule.retrecissement, RETRECISSEMENT_MORT);
    EXPECT_EQ(jeu.boule.vitesse.x, -8);
    EXPECT_EQ(jeu.boule.vitesse.y, 8);
    jeu.compteMort = 100;
    FrappeBoule(1, 0);
    EXPECT_EQ(jeu.boule.vitesse.x, -8);
    EXPECT_EQ(jeu.compteMort, 100);
    EXPECT_EQ(jeu.boule.niveau, 0);
}

// A nonzero compteMort makes the ball step ignore the held keys. The shrink counter needs 99 steps
// to go from 100 to 1, and the remaining frames show that it stays there.
TEST_F(SolTest, UneBouleMourranteRouleSansDirection) {
    jeu.compteMort = 100;
    jeu.boule.retrecissement = 100;
    Enfonce({TOUCHE_DROITE, TOUCHE_BAS});
    for (int trame = 0; trame < 150; ++trame) Trame();
    EXPECT_EQ(jeu.boule.vitesse.x, 0);
    EXPECT_EQ(jeu.boule.position.x, 2000);
    // The shrink counter stops at 1 until the next reset.
    EXPECT_EQ(jeu.boule.retrecissement, 1);
}

// GrossitBoule keeps the upper limit itself, whatever its caller has checked.
TEST_F(SolTest, LaTailleMaximaleNeGrossitPlus) {
    jeu.boule.niveau = NIVEAU_MAXIMAL;
    GrossitBoule();
    EXPECT_EQ(jeu.boule.niveau, NIVEAU_MAXIMAL);
}

// Each axis counts as still at 0.4 and as moving at 0.5, in both signs. When both are still, as at
// (0.3, 0.3) or (0, 0), the answer is right.
TEST(DirectionBoule, LaPremiereLigneQuiConvientGagne) {
    const struct {
        Vecteur deplacement;
        int direction;
    } cas[] = {
        {{-3, 0.4}, DIRECTION_GAUCHE},    {{0.3, 0.3}, DIRECTION_DROITE},      {{-1, -1}, DIRECTION_HAUT_GAUCHE},
        {{0, 0}, DIRECTION_DROITE},       {{0.4, -2}, DIRECTION_HAUT},         {{-0.4, 2}, DIRECTION_BAS},
        {{1, -1}, DIRECTION_HAUT_DROITE}, {{-1, 1}, DIRECTION_BAS_GAUCHE},     {{1, 1}, DIRECTION_BAS_DROITE},
        {{0.2, 0.5}, DIRECTION_BAS},      {{-0.5, 0.5}, DIRECTION_BAS_GAUCHE},
    };
    for (const auto& c : cas) {
        jeu.boule.deplacement = c.deplacement;
        EXPECT_EQ(DirectionBoule(), c.direction) << c.deplacement.x << ", " << c.deplacement.y;
    }
}

// The ball's box loses 10 pixels on each side and touching edges count. At kx - 26 its right edge
// is kx + 20, shrunk to kx + 10, the left edge of the key's square; at kx + 20 its left edge
// shrinks to kx + 30, the square's right edge. One pixel further out misses on either side.
TEST(Touche, UneClefEstPriseQuandLaBouleRetreceDeDixAtteintSonCarre) {
    // A 46-pixel ball whose top edge is level with the key's cell.
    const double kx = 3200, ky = 640;
    const struct {
        double x;
        bool prise;
    } cas[] = {{kx - 27, false}, {kx - 26, true}, {kx, true}, {kx + 20, true}, {kx + 21, false}};
    for (const auto& c : cas) EXPECT_EQ(Touche(c.x, ky, 46, 46, kx + 10, ky + 10, 20, 20), c.prise) << c.x - kx;
    EXPECT_FALSE(Touche(kx, ky - 27, 46, 46, kx + 10, ky + 10, 20, 20));
    EXPECT_TRUE(Touche(kx, ky - 26, 46, 46, kx + 10, ky + 10, 20, 20));
}

// Each zone begins at its own checkpoint's x, the last at its landing's west
// wall: the checkpoint itself lies in its zone, the pixel before the zone's
// start in the zone before.
TEST(PointDeReprise, LaZoneDeXChoisitLePointAuxBornesPres) {
    const struct {
        double x;
        Vecteur point;
    } cas[] = {
        {0, {1536, 2882}},      {3455.9, {1536, 2882}}, {3456, {3456, 825}},
        {8299.9, {3456, 825}},  {8300, {8300, 760}},    {12671.9, {8300, 760}},
        {12672, {12864, 2870}}, {12864, {12864, 2870}}, {17000, {12864, 2870}},
    };
    for (const auto& c : cas) {
        jeu.boule.position = Vecteur(c.x, 999);
        jeu.boule.vitesse = Vecteur(3, -4);
        PlaceAuPointDeReprise();
        EXPECT_EQ(jeu.boule.position.x, c.point.x) << c.x;
        EXPECT_EQ(jeu.boule.position.y, c.point.y) << c.x;
        EXPECT_EQ(jeu.boule.vitesse.x, 0);
        EXPECT_EQ(jeu.boule.vitesse.y, 0);
    }
}

}  // namespace
