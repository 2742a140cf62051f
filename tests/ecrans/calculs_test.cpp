// The screens' small computations: the title's easing curves, the ending's
// check column, the credits' picture paths and their grey conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/tessil.h"
#include "engine/window.h"
#include "images_essai.h"
#include "screens/controle.h"
#include "screens/credits.h"
#include "screens/rampes.h"

namespace {

TEST(Rampes, LaRampeDroiteVautZeroPuisMonteDroitPuisUn) {
    struct Cas {
        int t;
        double attendu;
    };
    for (const Cas& c : {Cas{39, 0.0}, Cas{40, 0.0}, Cas{50, 0.25}, Cas{79, 39.0 / 40.0}, Cas{80, 1.0}, Cas{500, 1.0}})
        EXPECT_DOUBLE_EQ(Rampe(c.t, 40, 80), c.attendu) << "t = " << c.t;
}

TEST(Rampes, LAlphaDuMenuAtteint248ALaPasse79) {
    EXPECT_EQ(static_cast<int>(Rampe(79, 40, 80) * 255) & 0xFF, 248);
    EXPECT_EQ(static_cast<int>(Rampe(80, 40, 80) * 255) & 0xFF, 255);
}

TEST(Rampes, LaRampePuissanceSeCalculeEnSimplePrecision) {
    EXPECT_EQ(RampePuissance(59, 60, 100, 0.4f), 0.0f);
    EXPECT_EQ(RampePuissance(60, 60, 100, 0.4f), 0.0f);
    EXPECT_EQ(RampePuissance(70, 60, 100, 0.4f), 0x1.261118p-1f);  // 0.25 ** 0.4
    // 0.175 ** 0.4 in single precision; in double, then rounded, it would end
    // in ...78p-2, and the title's credits picture would scale differently.
    EXPECT_EQ(RampePuissance(67, 60, 100, 0.4f), 0x1.fdef76p-2f);
    EXPECT_EQ(RampePuissance(100, 60, 100, 0.4f), 1.0f);
    // Fast at first, slow at the end.
    EXPECT_GT(RampePuissance(64, 60, 100, 0.4f), 0.35f);
    EXPECT_LT(RampePuissance(96, 60, 100, 0.4f), 1.0f);
}

TEST(Controle, ChaqueTempsJusquACentHeuresDonneUneColonneDeLaFenetre) {
    tessil::screenWidth = 960;
    int immobiles = 0;
    for (int t = 0; t <= 100 * 3600; ++t) {
        const int c = PositionControle(t);
        ASSERT_GE(c, 0) << "t = " << t;
        ASSERT_LT(c, 960) << "t = " << t;
        if (t > 0 && c == PositionControle(t - 1)) ++immobiles;
    }
    // A second more almost always moves the mark.
    EXPECT_LT(immobiles, 100 * 3600 / 100);
}

// The column of the black check pixel in row 2, read from pictures of the
// ending that fenvoral-sim drew for these play times.
TEST(Controle, LaColonneEstCelleDesImagesDeLaFin) {
    tessil::screenWidth = 960;
    struct Cas {
        int heures, minutes, secondes, colonne;
    };
    for (const Cas& c : {Cas{0, 0, 1, 376}, Cas{0, 12, 34, 165}, Cas{0, 59, 59, 758}, Cas{1, 23, 45, 216},
                         Cas{2, 0, 0, 323}, Cas{100, 0, 0, 867}}) {
        EXPECT_EQ(PositionControle(c.heures * 3600 + c.minutes * 60 + c.secondes), c.colonne)
            << c.heures << " h " << c.minutes << " min " << c.secondes << " s";
    }
}

TEST(Controle, AuDelaDesTempsRealistesLeProduitBoucleSurTrenteDeuxBits) {
    tessil::screenWidth = 960;
    // 2^30 * 5147 wraps to -2^30; XOR 0xB6A3 gives -1,073,695,069, whose
    // truncating remainder by 960 is -349: defined, if outside the window.
    EXPECT_EQ(PositionControle(1 << 30), -349);
}

TEST(CheminPortrait, DonneLeCheminDuGifDUnNom) {
    char chemin[TAILLE_CHEMIN_PORTRAIT];
    ASSERT_TRUE(CheminPortrait(chemin, "Gaspard R"));
    EXPECT_STREQ(chemin, "data/gfx/avy/Gaspard R.gif");
}

TEST(CheminPortrait, RefuseUnNomQueLaCoupureChangeraitEnUnAutreFichier) {
    char chemin[TAILLE_CHEMIN_PORTRAIT];
    const std::string prefixe = "data/gfx/avy/";
    const std::string juste(TAILLE_CHEMIN_PORTRAIT - 1 - prefixe.size() - 4, 'a');  // 259 characters in all
    ASSERT_TRUE(CheminPortrait(chemin, juste.c_str()));
    EXPECT_EQ(std::strlen(chemin), TAILLE_CHEMIN_PORTRAIT - 1u);

    const std::string tropLong = juste + "a";
    EXPECT_FALSE(CheminPortrait(chemin, tropLong.c_str()));
    EXPECT_STREQ(chemin, "");
}

TEST(GriseImage, GriseLesCouleursEtGardeLAlphaSurLImageSeulement) {
    const std::string chemin = essai::DossierTemporaire() + "/portrait.png";
    essai::EcritPng(chemin, 3, 2, 0x80FFFFFFu);  // white, half transparent
    tessil::Image image(chemin.c_str());
    image.setPixel(1, 0, tessil::Color(255, 0, 0, 255));
    image.setPixel(2, 1, tessil::Color(0, 0, 255, 7));
    GriseImage(image);
    struct Cas {
        int x, y, gris, alpha;
    };
    for (const Cas& c : {Cas{0, 0, 254, 128}, Cas{1, 0, 75, 255}, Cas{2, 1, 28, 7}}) {
        const tessil::Color p = image.getPixel(c.x, c.y);
        EXPECT_EQ(p.red(), c.gris) << c.x << "," << c.y;
        EXPECT_EQ(p.green(), c.gris);
        EXPECT_EQ(p.blue(), c.gris);
        EXPECT_EQ(p.alpha(), c.alpha);
    }
    // The power-of-two padding outside the picture stays transparent black.
    EXPECT_EQ(image.getPixel(3, 0).value(), 0u);
}

}  // namespace
