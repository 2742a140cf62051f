// The screens' small computations: the title's easing curves, the ending's
// check column, the credits' picture paths and their grey conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/tessil.h"
#include "engine/window.h"
#include "images_essai.h"
#include "screens/controle.h"
#include "screens/credits.h"
#include "screens/rampes.h"

namespace {

TEST(Rampes, StraightRampIsZeroThenLinearThenOne)
{
    struct Cas { int t; double attendu; };
    for (const Cas& c : {Cas{39, 0.0}, Cas{40, 0.0}, Cas{50, 0.25}, Cas{79, 39.0 / 40.0}, Cas{80, 1.0}, Cas{500, 1.0}})
        EXPECT_DOUBLE_EQ(Rampe(c.t, 40, 80), c.attendu) << "t = " << c.t;
}

TEST(Rampes, MenuAlphaReaches248InPass79)
{
    EXPECT_EQ(static_cast<int>(Rampe(79, 40, 80) * 255) & 0xFF, 248);
    EXPECT_EQ(static_cast<int>(Rampe(80, 40, 80) * 255) & 0xFF, 255);
}

TEST(Rampes, PowerRampIsComputedInSinglePrecision)
{
    EXPECT_EQ(RampePuissance(59, 60, 100, 0.4f), 0.0f);
    EXPECT_EQ(RampePuissance(60, 60, 100, 0.4f), 0.0f);
    EXPECT_EQ(RampePuissance(70, 60, 100, 0.4f), std::pow(0.25f, 0.4f));
    EXPECT_EQ(RampePuissance(100, 60, 100, 0.4f), 1.0f);
    // Fast at first, slow at the end.
    EXPECT_GT(RampePuissance(64, 60, 100, 0.4f), 0.35f);
    EXPECT_LT(RampePuissance(96, 60, 100, 0.4f), 1.0f);
}

TEST(Controle, EveryPlayTimeUpTo100HoursGivesAColumnOfTheWindow)
{
    tessil::screenWidth = 960;
    int immobiles = 0;
    for (int t = 0; t <= 100 * 3600; ++t) {
        const int c = PositionControle(t);
        ASSERT_GE(c, 0) << "t = " << t;
        ASSERT_LT(c, 960) << "t = " << t;
        if (t > 0 && c == PositionControle(t - 1))
            ++immobiles;
    }
    // A second more almost always moves the mark.
    EXPECT_LT(immobiles, 100 * 3600 / 100);
}

TEST(Controle, SameTimeSameColumnAndNeighbouringTimesDiffer)
{
    tessil::screenWidth = 960;
    EXPECT_EQ(PositionControle(754), PositionControle(754));
    EXPECT_NE(PositionControle(754), PositionControle(755));
    EXPECT_NE(PositionControle(754), PositionControle(753));
}

TEST(Controle, WrapsLikeThirtyTwoBitArithmeticBeyondTheRealisticRange)
{
    tessil::screenWidth = 960;
    // Far past any play time the product wraps; the result is still the
    // truncating remainder of the wrapped value, never undefined behaviour.
    const int t = 1 << 30;
    const std::int32_t enroule = static_cast<std::int32_t>(static_cast<std::uint32_t>(t) * MULTIPLICATEUR_CONTROLE);
    EXPECT_EQ(PositionControle(t), (enroule ^ MASQUE_CONTROLE) % 960);
}

TEST(CheminPortrait, BuildsTheGifPathOfAName)
{
    char chemin[TAILLE_CHEMIN_PORTRAIT];
    ASSERT_TRUE(CheminPortrait(chemin, "Gaspard R"));
    EXPECT_STREQ(chemin, "data/gfx/avy/Gaspard R.gif");
}

TEST(CheminPortrait, RefusesANameThatWouldBeCutIntoAnotherFilesName)
{
    char chemin[TAILLE_CHEMIN_PORTRAIT];
    const std::string prefixe = "data/gfx/avy/";
    const std::string juste(TAILLE_CHEMIN_PORTRAIT - 1 - prefixe.size() - 4, 'a');  // 259 characters in all
    ASSERT_TRUE(CheminPortrait(chemin, juste.c_str()));
    EXPECT_EQ(std::strlen(chemin), TAILLE_CHEMIN_PORTRAIT - 1u);

    const std::string tropLong = juste + "a";
    EXPECT_FALSE(CheminPortrait(chemin, tropLong.c_str()));
    EXPECT_STREQ(chemin, "");
}

TEST(GriseImage, TurnsColoursGreyKeepingAlphaOverThePictureOnly)
{
    const std::string chemin = essai::DossierTemporaire() + "/portrait.png";
    essai::EcritPng(chemin, 3, 2, 0x80FFFFFFu);  // white, half transparent
    tessil::Image image(chemin.c_str());
    image.setPixel(1, 0, tessil::Color(255, 0, 0, 255));
    image.setPixel(2, 1, tessil::Color(0, 0, 255, 7));
    GriseImage(image);
    struct Cas { int x, y, gris, alpha; };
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
