// Where the ball and its shadow are drawn: the 70-pixel frame centred on the
// box, the shadow 6 pixels up and left, and the shrink of a death about the
// picture's centre.
#include <gtest/gtest.h>

#include <memory>

#include "dessin_essai.h"
#include "engine/image.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "niveau_essai.h"
#include "png_essai.h"

namespace {

class DessinBouleTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareDessinEssai();
        jeu = EtatJeu{};
        planche = std::make_unique<tessil::Image>(EcrisPngEssai("boule", 420, 560).c_str());
        planche->frameWidth = 70;
        planche->frameHeight = 70;
        planche->setFrame(0);
        ombre = std::make_unique<tessil::Image>(EcrisPngEssai("ombre", 70, 70).c_str());
        ressources.imgBoule[0] = planche.get();
        ressources.imgOmbre[0] = ombre.get();
        jeu.camera = {1000, 2000};
    }
    void TearDown() override { ressources = Ressources{}; }  // the pictures die with the test
    std::unique_ptr<tessil::Image> planche;
    std::unique_ptr<tessil::Image> ombre;
};

TEST_F(DessinBouleTest, LeCadreDeSoixanteDixEstCentreSurLaBoiteEtLOmbreDecalee) {
    // A 46-pixel box at window position (556, 274).
    jeu.boule.taille = Vecteur(46, 46);
    jeu.boule.position = Vecteur(1556, 2274);
    AfficheOmbre();
    AfficheBoule();
    const std::vector<Quad> quads = QuadsDessines();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].x, 538.5);
    EXPECT_EQ(quads[0].y, 256.5);
    EXPECT_EQ(quads[1].x, 544.5);
    EXPECT_EQ(quads[1].y, 262.5);
    EXPECT_EQ(quads[1].largeur, 70);
}

TEST_F(DessinBouleTest, LaPlusGrosseBouleRemplitSonCadre) {
    jeu.boule.taille = Vecteur(70, 70);
    jeu.boule.position = Vecteur(1100, 2100);
    AfficheBoule();
    const std::vector<Quad> quads = QuadsDessines();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x, 100.5);
    EXPECT_EQ(quads[0].y, 100.5);
}

TEST_F(DessinBouleTest, AMiRetrecissementLaBouleEstDessineeDeMoitieEtRecentree) {
    jeu.boule.taille = Vecteur(46, 46);
    jeu.boule.position = Vecteur(1556, 2274);
    jeu.boule.retrecissement = 50;
    AfficheBoule();
    AfficheOmbre();
    jeu.boule.retrecissement = 0;
    AfficheBoule();
    const std::vector<Quad> quads = QuadsDessines();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].largeur, 35);
    EXPECT_EQ(quads[0].hauteur, 35);
    EXPECT_EQ(quads[0].x, 544.5 + 17.5);
    EXPECT_EQ(quads[0].y, 262.5 + 17.5);
    EXPECT_EQ(quads[1].largeur, 35);
    EXPECT_EQ(quads[1].x, 538.5 + 17.5);
    // Back to full size once the shrink counter is cleared.
    EXPECT_EQ(quads[2].largeur, 70);
    EXPECT_EQ(quads[2].x, 544.5);
}

// Each size has its own sheet, which shows the frame of the last roll step
// taken at that size: a size change shows the other sheet as it was left.
TEST_F(DessinBouleTest, ChaqueTailleMontreLeCadreDeSonDernierPasDeRoulement) {
    const NiveauEssai niveau;  // plain floor: the roll steps' ground tests do nothing
    auto deuxieme = std::make_unique<tessil::Image>(EcrisPngEssai("boule2", 420, 560).c_str());
    deuxieme->frameWidth = 70;
    deuxieme->frameHeight = 70;
    ressources.imgBoule[1] = deuxieme.get();
    jeu.boule.taille = Vecteur(46, 46);
    jeu.boule.position = Vecteur(1556, 2274);

    jeu.boule.tailleDessinee = 1;
    jeu.boule.deplacement = Vecteur(0, 12);  // a step down: frames 18 to 23
    AnimeBoule();
    jeu.boule.tailleDessinee = 0;
    jeu.boule.deplacement = Vecteur(-12, 0);  // a step left: frames 6 to 11
    AnimeBoule();
    EXPECT_EQ(jeu.boule.cadres[1], 19);
    EXPECT_EQ(jeu.boule.cadres[0], 8);

    jeu.boule.tailleDessinee = 1;
    AfficheBoule();
    jeu.boule.tailleDessinee = 0;
    AfficheBoule();
    const std::vector<Quad> quads = QuadsDessines();
    ASSERT_EQ(quads.size(), 2u);
    // Six frames of 70 pixels a row: frame 19 is row 3, column 1; frame 8 row 1, column 2.
    EXPECT_EQ(quads[0].u, 70);
    EXPECT_EQ(quads[0].v, 210);
    EXPECT_EQ(quads[1].u, 140);
    EXPECT_EQ(quads[1].v, 70);
}

}  // namespace
