// The enemies' drawing pass: the ball's shadow under the enemies, the ball
// over them, and each name centred over its sprite, read back from the quads
// the recording GL table saw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/glrecorder/gl_recorder.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "images_essai.h"

namespace {

namespace rec = tessil::glrecorder;

// Sets up the smallest scene the enemies' pass can draw: one ball, one living enemy and a camera
// moved off the origin, so that a forgotten camera offset shows in the coordinates. The pictures
// are plain grey files; only their sizes and texture names matter, since the tests read quads and
// not pixels.
class Etiquettes : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dossier = essai::DossierTemporaire();
        // The picture belongs to `images`; `ressources` gets only the bare pointer, so it must not
        // outlive the fixture. A `cadre` of 0 leaves the frame size as the picture set it at
        // loading.
        auto charge = [&](const char* nom, int l, int h, int cadre) {
            const std::string chemin = dossier + "/" + nom;
            essai::EcritPng(chemin, l, h, 0xFF808080u);
            images.emplace_back(std::make_unique<tessil::Image>(chemin.c_str()));
            tessil::Image* image = images.back().get();
            if (cadre > 0) image->frameWidth = image->frameHeight = cadre;
            return image;
        };
        // A sheet of 480 by 1020 in frames of 60 has 8 columns and 17 rows, enough for the frame
        // in row 16 that the dead enemy's test asks for.
        for (int t = 0; t < NB_TYPES_ENNEMIS; ++t)
            ressources.imgEnnemi[t] = charge(("ennemi" + std::to_string(t) + ".png").c_str(), 480, 1020, 60);
        ressources.imgSang = charge("sang.png", 240, 60, 60);
        ressources.imgBoule[0] = charge("boule.png", 70, 70, 0);
        ressources.imgOmbre[0] = charge("ombre.png", 70, 70, 0);
        jeu.boule.taille = Vecteur(46, 46);
        jeu.boule.position = Vecteur(400, 300);
        jeu.camera = Camera{100, 200};
        jeu.nbEnnemis = 1;
        Ennemi& e = jeu.ennemis[0];
        // `jeu` outlives each test, so the enemy is cleared before its fields are set; otherwise a
        // name or a blood counter could leak from one test into the next.
        e = Ennemi{};
        e.type = 1;
        e.x = 500;
        e.y = 400;
        e.etat = 1;
        tessil::screenWidth = 960;
        tessil::screenHeight = 544;
        rec::install();
        rec::setViewport(960, 544);
    }

    // Draws the text alone and returns its vertices by value, so that they survive the next
    // clearLog().
    std::vector<rec::Vertex> TexteSeul(int x, int y, const char* texte) {
        rec::clearLog();
        tessil::defaultFont.drawText(x, y, texte);
        return rec::model().vertices;
    }

    void TearDown() override { ressources = Ressources{}; }  // the pictures die with the test

    std::vector<std::unique_ptr<tessil::Image>> images;
};

TEST_F(Etiquettes, UneEtiquettePlusLargeQueSonSpriteDepasseAutantDeChaqueCote) {
    std::snprintf(jeu.ennemis[0].nom, sizeof jeu.ennemis[0].nom, "%s", "Capitaine Irma");
    const int largeur = tessil::defaultFont.textWidth("Capitaine Irma");
    // A label no wider than the 60-pixel sprite would not stick out, and the test would prove
    // nothing.
    ASSERT_GT(largeur, 60);
    const int sx = 500 - 100, sy = 400 - 200;
    // The sprite's middle is at sx + 30 and the label starts half its width to the left of it: a
    // width of 101 would start at 430 - 50 = 380, five pixels above the sprite's top.
    const auto attendu = TexteSeul(sx + 30 - largeur / 2, sy - 5, "Capitaine Irma");

    rec::clearLog();
    AfficheEnnemis();
    const auto& vus = rec::model().vertices;
    // Shadow, sprite, the label's glyphs, then the ball.
    ASSERT_EQ(vus.size(), 4 + 4 + attendu.size() + 4);
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_EQ(vus[8 + i].x, attendu[i].x) << i;
        EXPECT_EQ(vus[8 + i].y, attendu[i].y) << i;
    }
    EXPECT_EQ(vus[0].texture, ressources.imgOmbre[0]->textureName);
    // Enemy types count from 1 and the picture tables from 0, so type 1 draws with imgEnnemi[0].
    EXPECT_EQ(vus[4].texture, ressources.imgEnnemi[0]->textureName);
    EXPECT_EQ(vus[4].x, sx);
    EXPECT_EQ(vus[4].y, sy);
    EXPECT_EQ(vus.back().texture, ressources.imgBoule[0]->textureName);
}

TEST_F(Etiquettes, UnEnnemiMortGitSurSaFlaqueDeSangDansSaRangee) {
    Ennemi& e = jeu.ennemis[0];
    e.type = 3;
    e.etat = 0;
    // `rangee` is counted in frames, not in rows: 128 + 5 is frame 133, and 133 divided by 8
    // columns gives row 16, column 5.
    e.rangee = 128;
    e.image = 5;
    e.imageSang = 2;
    e.tempoSang = 0;
    rec::clearLog();
    AfficheEnnemis();
    const auto& vus = rec::model().vertices;
    ASSERT_GE(vus.size(), 16u);
    // The pool's frame 2, then the sprite's frame 133 (row 16, column 5).
    EXPECT_EQ(vus[4].texture, ressources.imgSang->textureName);
    EXPECT_EQ(vus[4].u, 120);
    EXPECT_EQ(vus[8].texture, ressources.imgEnnemi[2]->textureName);
    EXPECT_EQ(vus[8].u, 5 * 60);
    EXPECT_EQ(vus[8].v, 16 * 60);
    // The drawing pass takes one step of the pool's animation.
    EXPECT_EQ(e.tempoSang, 1);
}

}  // namespace
