// Frames of play through the game's own main-loop pass: the fade-in after
// start-up, the death countdown and its veil frame by frame, R during play
// and during a death, the display switches, and the play clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "clavier_essai.h"
#include "engine/headless/headless.h"
#include "engine/window.h"
#include "game/boule.h"
#include "game/jeu.h"
#include "partie_essai.h"
#include "tests/cas_nommes.h"

namespace {

using essai::operator<<;

class PartieTest : public ::testing::Test {
protected:
    void SetUp() override { DemarrePartieEssai(); }
    void TearDown() override { RelacheTouches(); }

    static void Passes(int n) {
        for (int i = 0; i < n; ++i) PasseJeu();
    }
};

TEST_F(PartieTest, LeJeuCommenceAuPremierPointDeRepriseDansLeNoir) {
    EXPECT_EQ(jeu.boucle, Boucle::Jeu);
    EXPECT_EQ(jeu.boule.position.x, 1536);
    EXPECT_EQ(jeu.boule.position.y, 2882);
    EXPECT_EQ(jeu.boule.niveau, 0);
    EXPECT_EQ(jeu.boule.amorti, AMORTI_GLISSANT);
    EXPECT_EQ(jeu.fondu, 255);
    EXPECT_EQ(jeu.pasFondu, PAS_ECLAIRCIT);
    // The view is on the ball from the start, before any ball step.
    EXPECT_EQ(jeu.camera.x, 980);
    EXPECT_EQ(jeu.camera.y, 2608);
    PasseJeu();
    EXPECT_EQ(jeu.camera.x, 980);
    EXPECT_EQ(jeu.camera.y, 2608);
    Passes(30);
    EXPECT_EQ(jeu.fondu, 7);
    PasseJeu();
    EXPECT_EQ(jeu.fondu, 0);  // out of black in 32 frames
}

TEST_F(PartieTest, OnzePasSurLaCroissanceOnzeFrottementsEtLePlopAuDernier) {
    // Growth ground all around the first checkpoint; at 3 pixels a frame
    // with no friction there, a roll step every 4th frame.
    NiveauPartie().Remplit(40, 85, 70, 95, CODE_CROISSANCE);
    jeu.boule.vitesse = Vecteur(3, 0);
    Passes(43);
    int n = 0;
    const char* const* sons = SonsEntendus(n);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(jeu.boule.niveau, 0);
    PasseJeu();
    sons = SonsEntendus(n);
    ASSERT_EQ(n, 12);
    for (int i = 0; i < 11; ++i) EXPECT_STREQ(sons[i], "sonFrot") << i;
    EXPECT_STREQ(sons[11], "sonPlop");
    EXPECT_EQ(jeu.boule.niveau, 1);
    NiveauPartie().Remplit(40, 85, 70, 95, CODE_SOL);
}

// The veil and the countdown of a death, counting the frame in which the ball
// died as frame 1; `fonduDepart` is the veil before it.
struct CasMort {
    const char* nom;
    int fonduDepart;
};

class MortTest : public PartieTest, public ::testing::WithParamInterface<CasMort> {};

int FonduAttendu(int fonduDepart, int trame) {
    if (trame <= 33) return std::max(0, fonduDepart - 8 * trame);
    if (trame <= 128) return std::min(255, 4 * (trame - 33));
    return std::max(0, 255 - 8 * (trame - 128));
}

TEST_P(MortTest, LeVoileSAssombritDesQuatreVingtSeizeDernieresTramesEtSEclaircitApresLaReprise) {
    const CasMort& cas = GetParam();
    jeu.fondu = cas.fonduDepart;
    jeu.pasFondu = PAS_ECLAIRCIT;
    jeu.boule.position = Vecteur(4000, 900);  // the second zone
    jeu.camera = {3600, 700};
    FrappeBoule(0, 1);  // at size 0: death
    ASSERT_EQ(jeu.compteMort, DUREE_MORT);
    for (int trame = 1; trame <= 170; ++trame) {
        PasseJeu();
        ASSERT_EQ(jeu.fondu, FonduAttendu(cas.fonduDepart, trame)) << "frame " << trame;
        ASSERT_EQ(jeu.compteMort, trame < 128 ? 128 - trame : 0) << "frame " << trame;
        if (trame == 127) {
            // Still dying: shrunk to the smallest, coasting.
            EXPECT_EQ(jeu.boule.retrecissement, 1);
        }
        if (trame == 128) {
            EXPECT_EQ(jeu.boule.position.x, 3456);
            EXPECT_EQ(jeu.boule.position.y, 825);
            EXPECT_EQ(jeu.boule.retrecissement, 0);
            EXPECT_EQ(jeu.pasFondu, PAS_ECLAIRCIT);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Voiles, MortTest,
                         ::testing::Values(CasMort{"voile_leve", 0},
                                           CasMort{"pendant_l_eclaircissement_d_une_reprise", 255}),
                         essai::NomDuCas{});

TEST_F(PartieTest, RPendantUneMortRecommenceAussitotEtLeVoileSEclaircitDOuIlEtait) {
    jeu.fondu = 0;
    jeu.boule.position = Vecteur(9000, 900);
    jeu.camera = {8600, 700};
    FrappeBoule(-1, 0);
    Passes(50);
    ASSERT_EQ(jeu.compteMort, 78);
    ASSERT_EQ(jeu.fondu, 68);  // 4 x (50 - 33)
    Enfonce({TOUCHE_R});
    PasseJeu();
    EXPECT_EQ(jeu.compteMort, 0);
    EXPECT_EQ(jeu.fondu, 60);
    EXPECT_EQ(jeu.pasFondu, PAS_ECLAIRCIT);
    EXPECT_EQ(jeu.boule.position.x, 8300);
    EXPECT_EQ(jeu.boule.position.y, 760);
    EXPECT_EQ(jeu.boule.niveau, 0);
    EXPECT_EQ(jeu.boule.retrecissement, 0);
    // Held, R does not restart again.
    jeu.boule.vitesse = Vecteur(2, 0);
    Passes(10);
    EXPECT_GT(jeu.boule.position.x, 8300);
    EXPECT_EQ(jeu.fondu, 0);
}

TEST_F(PartieTest, RPendantLeJeuRameneAuPointDeLaZoneSansVoile) {
    Passes(40);
    ASSERT_EQ(jeu.fondu, 0);
    jeu.boule.position = Vecteur(13000, 3000);
    jeu.boule.niveau = 3;
    jeu.boule.vitesse = Vecteur(4, 4);
    Enfonce({TOUCHE_R});
    PasseJeu();
    EXPECT_EQ(jeu.boule.position.x, 12864);
    EXPECT_EQ(jeu.boule.position.y, 2870);
    EXPECT_EQ(jeu.boule.vitesse.x, 0);
    EXPECT_EQ(jeu.boule.niveau, 0);
    EXPECT_EQ(jeu.fondu, 0);
    // The frame of the restart already shows the ball.
    EXPECT_EQ(jeu.camera.x, 12864 - 556);
    EXPECT_EQ(jeu.camera.y, 2870 - 274);
}

// R on a checkpoint, or a death there, comes back to that same checkpoint,
// and the frame drawn in the pass of the restart is already on the ball: the
// box's corner at the band's right and bottom edges (556, 274) from the
// level's corner, as the next ball step would leave it, which it then keeps.
struct CasReprise {
    const char* nom;
    int x, y;
    Camera camera;
};

class RepriseTest : public PartieTest, public ::testing::WithParamInterface<CasReprise> {};

TEST_P(RepriseTest, RSurLePointDeRepriseYRevientEtLaVueEstSurLaBoule) {
    const CasReprise& cas = GetParam();
    Passes(40);
    for (int fois = 0; fois < 3; ++fois) {
        jeu.boule.position = Vecteur(cas.x, cas.y);
        jeu.camera = {cas.x > 5000 ? 100 : 9000, 0};  // anywhere but on the ball
        Enfonce({TOUCHE_R});
        PasseJeu();
        Relache({TOUCHE_R});
        EXPECT_EQ(jeu.boule.position.x, cas.x) << fois;
        EXPECT_EQ(jeu.boule.position.y, cas.y) << fois;
        EXPECT_EQ(jeu.camera.x, cas.camera.x) << fois;
        EXPECT_EQ(jeu.camera.y, cas.camera.y) << fois;
        PasseJeu();
        EXPECT_EQ(jeu.camera.x, cas.camera.x) << fois;
        EXPECT_EQ(jeu.camera.y, cas.camera.y) << fois;
    }
    // A death on the checkpoint restarts there too.
    FrappeBoule(0, 1);
    Passes(DUREE_MORT);
    EXPECT_EQ(jeu.compteMort, 0);
    EXPECT_EQ(jeu.boule.position.x, cas.x);
    EXPECT_EQ(jeu.boule.position.y, cas.y);
}

INSTANTIATE_TEST_SUITE_P(Points, RepriseTest,
                         ::testing::Values(CasReprise{"depart", 1536, 2882, {980, 2608}},
                                           CasReprise{"zone_2", 3456, 825, {2900, 551}},
                                           CasReprise{"zone_3", 8300, 760, {7744, 486}},
                                           CasReprise{"zone_4", 12864, 2870, {12308, 2596}}),
                         essai::NomDuCas{});

TEST_F(PartieTest, CEtDAllumentLesCoordonneesCSeulEteintDSeulNeChangeRien) {
    const struct {
        bool c, d;
        bool attendu;
    } etapes[] = {
        {false, true, false}, {true, true, true},    {false, false, true}, {false, true, true},
        {true, false, false}, {false, false, false}, {true, true, true},   {false, true, true},
    };
    for (const auto& e : etapes) {
        Relache({TOUCHE_C, TOUCHE_D});
        if (e.c) Enfonce({TOUCHE_C});
        if (e.d) Enfonce({TOUCHE_D});
        PasseJeu();
        EXPECT_EQ(jeu.afficheCoordonnees, e.attendu) << "C " << e.c << " D " << e.d;
    }
}

TEST_F(PartieTest, LHorlogeSAfficheTantQueTEstTenu) {
    Enfonce({TOUCHE_T});
    Passes(3);
    EXPECT_TRUE(jeu.afficheHorloge);
    Relache({TOUCHE_T});
    PasseJeu();
    EXPECT_FALSE(jeu.afficheHorloge);
}

TEST_F(PartieTest, ApresTroisMilleSixCentsPassesUneMinuteJuste) {
    jeu.trames = jeu.secondes = jeu.minutes = jeu.heures = 0;
    Passes(3599);
    EXPECT_EQ(jeu.minutes, 0);
    EXPECT_EQ(jeu.secondes, 59);
    EXPECT_EQ(jeu.trames, 59);
    PasseJeu();
    EXPECT_EQ(jeu.minutes, 1);
    EXPECT_EQ(jeu.secondes, 0);
    EXPECT_EQ(jeu.trames, 0);
    EXPECT_EQ(jeu.heures, 0);
}

TEST_F(PartieTest, LHorlogePasseLHeureEtNeSArretePasALaReprise) {
    jeu.trames = 59;
    jeu.secondes = 59;
    jeu.minutes = 59;
    jeu.heures = 7;
    Enfonce({TOUCHE_R});
    PasseJeu();
    EXPECT_EQ(jeu.heures, 8);
    EXPECT_EQ(jeu.minutes, 0);
    EXPECT_EQ(jeu.secondes, 0);
    EXPECT_EQ(jeu.trames, 0);
}

TEST_F(PartieTest, EchapNeFaitRienEtLaFermetureArreteAuDebutDeLaPasseSuivante) {
    Enfonce({tessil::VK_ESCAPE});
    Passes(3);
    EXPECT_FALSE(tessil::quitRequested);
    const int trames = jeu.trames;
    tessil::headless::requestQuit();
    BoucleJeu();  // returns at its first test of the flag: no pass runs
    EXPECT_EQ(jeu.trames, trames);
    tessil::quitRequested = false;
}

}  // namespace
