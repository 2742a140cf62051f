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
#include "png_essai.h"

namespace {

class DessinBouleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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

TEST_F(DessinBouleTest, LeCadreDeSoixanteDixEstCentreSurLaBoiteEtLOmbreDecalee)
{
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

TEST_F(DessinBouleTest, LaPlusGrosseBouleRemplitSonCadre)
{
    jeu.boule.taille = Vecteur(70, 70);
    jeu.boule.position = Vecteur(1100, 2100);
    AfficheBoule();
    const std::vector<Quad> quads = QuadsDessines();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x, 100.5);
    EXPECT_EQ(quads[0].y, 100.5);
}

TEST_F(DessinBouleTest, AMiRetrecissementLaBouleEstDessineeDeMoitieEtRecentree)
{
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

}  // namespace
