// The markers of the last soldiers: where the marker of a soldier out of
// sight goes on the play area's edge (values worked out by hand: the area is
// 896 x 544, its centre (448, 272), the marker 22 pixels inside the edge),
// and which soldiers get one, read back from the quads the recording GL
// table saw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/glrecorder/gl_recorder.h"
#include "engine/image.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/ennemis.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "images_essai.h"
#include "screens/reperes.h"

namespace {

namespace rec = tessil::glrecorder;

constexpr double PI = 3.14159265358979323846;

TEST(Reperes, LeRepereEstSurLeBordDeLAireDeJeuVersLeSoldat) {
    tessil::screenHeight = 544;
    const struct {
        double x, y;
        bool montre;
        double rx, ry, angle;
    } cas[] = {
        {100, 100, false, 0, 0, 0},           // in sight
        {895, 543, false, 0, 0, 0},           // the last pixel of the play area
        {896, 272, true, 874, 272, 0},        // under the panel: out of sight
        {2000, 272, true, 874, 272, 0},       // far right, on the centre's row
        {-500, 272, true, 22, 272, PI},       // left
        {448, 1000, true, 448, 522, PI / 2},  // straight down
        // up-left on the diagonal: the top edge comes first, 250 up and 250 left
        {448 - 1448, 272 - 1448, true, 198, 22, -3 * PI / 4},
    };
    for (const auto& k : cas) {
        double rx = -1, ry = -1, angle = -1;
        ASSERT_EQ(PlaceRepere(k.x, k.y, rx, ry, angle), k.montre) << k.x << "," << k.y;
        if (!k.montre) continue;
        EXPECT_NEAR(rx, k.rx, 1e-9) << k.x << "," << k.y;
        EXPECT_NEAR(ry, k.ry, 1e-9) << k.x << "," << k.y;
        EXPECT_NEAR(angle, k.angle, 1e-9) << k.x << "," << k.y;
    }
}

class AfficheReperesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string chemin = essai::DossierTemporaire() + "/repere.png";
        essai::EcritPng(chemin, 28, 28, 0xFF808080u);
        image = std::make_unique<tessil::Image>(chemin.c_str());
        image->centerHotspot();
        ressources.imgRepere = image.get();
        rec::install();
        rec::setViewport(960, 544);
        tessil::screenWidth = 960;
        tessil::screenHeight = 544;
        jeu.camera = {1000, 1000};
        // Four soldiers: one in sight, three far off to the right, below,
        // and to the left of the view.
        const int places[][2] = {{1300, 1200}, {5000, 1242}, {1418, 4000}, {100, 1242}};
        jeu.nbEnnemis = 4;
        for (int i = 0; i < 4; ++i) {
            jeu.ennemis[i] = Ennemi{};
            jeu.ennemis[i].type = 1;
            jeu.ennemis[i].etat = ENNEMI_PATROUILLE;
            jeu.ennemis[i].x = places[i][0];
            jeu.ennemis[i].y = places[i][1];
        }
    }
    void TearDown() override {
        ActiveReperes(false);
        jeu.nbEnnemis = 0;
        ressources.imgRepere = nullptr;
    }

    // The centres of the markers drawn.
    std::vector<std::array<double, 2>> Centres() {
        tessil::flushDrawing();
        std::vector<std::array<double, 2>> centres;
        const auto& s = rec::model().vertices;
        for (std::size_t i = 0; i + 3 < s.size(); i += 4)
            if (s[i].texture == image->textureName)
                centres.push_back({(s[i].x + s[i + 1].x + s[i + 2].x + s[i + 3].x) / 4,
                                   (s[i].y + s[i + 1].y + s[i + 2].y + s[i + 3].y) / 4});
        return centres;
    }

    std::unique_ptr<tessil::Image> image;
};

TEST_F(AfficheReperesTest, AuPlusTroisSoldatsChacunHorsDeVueASonRepere) {
    ActiveReperes(true);
    rec::clearLog();
    AfficheReperes();
    EXPECT_TRUE(Centres().empty()) << "four are left: no markers yet";

    jeu.ennemis[0].etat = ENNEMI_MORT;  // three left, all out of sight
    rec::clearLog();
    AfficheReperes();
    // Their centres on the screen: (4030, 272), (448, 3030), (-870, 272).
    const std::vector<std::array<double, 2>> attendus = {{874, 272}, {448, 522}, {22, 272}};
    const auto centres = Centres();
    ASSERT_EQ(centres.size(), attendus.size());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        EXPECT_NEAR(centres[i][0], attendus[i][0], 1e-3) << i;
        EXPECT_NEAR(centres[i][1], attendus[i][1], 1e-3) << i;
    }

    jeu.ennemis[1].x = 1300;  // back in sight: no marker for it
    rec::clearLog();
    AfficheReperes();
    EXPECT_EQ(Centres().size(), 2u);
}

TEST_F(AfficheReperesTest, SansLeReglageRienNEstDessine) {
    jeu.ennemis[0].etat = ENNEMI_MORT;
    rec::clearLog();
    AfficheReperes();
    EXPECT_TRUE(Centres().empty());
}

}  // namespace
