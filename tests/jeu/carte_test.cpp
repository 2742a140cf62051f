// The scrolling grids: which cells the map renderer asks for, where it puts
// each frame, the cells it leaves undrawn, the grid's answer outside its
// bounds, and the background's cover of the window at every offset.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dessin_essai.h"
#include "engine/image.h"
#include "game/apparences.h"
#include "game/carte.h"
#include "png_essai.h"

namespace {

// Answers one frame per cell and remembers the order of the questions.
class MapEspionne : public VirtualMap {
public:
    std::int32_t valeur(std::int32_t c, std::int32_t r) const override {
        demandes.emplace_back(c, r);
        if (c == trouC && r == trouR) return -1;
        return (c + r) % 4;
    }
    mutable std::vector<std::pair<int, int>> demandes;
    int trouC = -100, trouR = -100;
};

class CarteTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareDessinEssai();
        tuiles = std::make_unique<tessil::Image>(EcrisPngEssai("tuiles", 64, 64).c_str());
        tuiles->frameWidth = 32;
        tuiles->frameHeight = 32;
    }
    std::unique_ptr<tessil::Image> tuiles;
};

TEST_F(CarteTest, CameraEnZeroDixHuitRangeesDeTrenteEtUneTuiles) {
    MapEspionne map;
    AfficheurMap afficheur(*tuiles, map);
    afficheur.positionne(0, 0);
    afficheur.affiche();
    const std::vector<Quad> quads = QuadsDessines();
    ASSERT_EQ(quads.size(), 18u * 31u);
    EXPECT_EQ(quads.front().x, 0);
    EXPECT_EQ(quads.front().y, 0);
    EXPECT_EQ(quads.back().x, 30 * 32);
    EXPECT_EQ(quads.back().y, 544);  // the last row starts just below the window
    // Rows outside, columns inside.
    EXPECT_EQ(map.demandes[1], std::make_pair(1, 0));
    EXPECT_EQ(map.demandes[31], std::make_pair(0, 1));
    // Cell (1, 0) shows frame 1: the second tile of the first row of the picture.
    EXPECT_EQ(quads[1].u, 32);
    EXPECT_EQ(quads[1].v, 0);
}

TEST_F(CarteTest, LeDecalageChoisitLaPremiereCaseEtLeReste) {
    MapEspionne map;
    AfficheurMap afficheur(*tuiles, map);
    afficheur.positionne(33, 65);
    afficheur.affiche();
    const std::vector<Quad> quads = QuadsDessines();
    EXPECT_EQ(map.demandes.front(), std::make_pair(1, 2));
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads.front().x, -1);
    EXPECT_EQ(quads.front().y, -1);
    EXPECT_EQ(quads.front().largeur, 32);
}

TEST_F(CarteTest, UneValeurNegativeLaisseLaCaseSansDessin) {
    MapEspionne map;
    map.trouC = 3;
    map.trouR = 2;
    AfficheurMap afficheur(*tuiles, map);
    afficheur.affiche();
    const std::vector<Quad> quads = QuadsDessines();
    EXPECT_EQ(quads.size(), 18u * 31u - 1);
    for (const Quad& q : quads) EXPECT_FALSE(q.x == 3 * 32 && q.y == 2 * 32);
}

// A grid whose chosen cells are left undrawn (negative), the others showing
// one of the four frames of the test picture.
class MapTrouee : public VirtualMap {
public:
    explicit MapTrouee(bool (*trou)(int, int)) : trou_(trou) {}
    std::int32_t valeur(std::int32_t c, std::int32_t r) const override { return trou_(c, r) ? -1 : (3 * c + r) % 4; }

private:
    bool (*trou_)(int, int);
};

// At offset (33, 65) the window shows columns 1 to 31 and rows 2 to 19.
struct CasSansSortie {
    const char* nom;
    int x, y;
    bool (*trou)(int, int);
};

const CasSansSortie CAS_SANS_SORTIE[] = {
    {"every cell drawn", 0, 0, [](int, int) { return false; }},
    {"every cell drawn, offset", 33, 65, [](int, int) { return false; }},
    {"the last cell undrawn", 33, 65, [](int c, int r) { return c == 31 && r == 19; }},
    {"the last row undrawn", 33, 65, [](int, int r) { return r == 19; }},
    {"only the first cell drawn", 33, 65, [](int c, int r) { return c != 1 || r != 2; }},
    {"nothing drawn", 33, 65, [](int, int) { return true; }},
};

// Without output the renderer draws less; the picture and the engine's
// records must come out of the pass as they do when every cell is drawn.
TEST_F(CarteTest, SansSortieLaGrilleLaisseLImageCommeLePassageComplet) {
    for (const CasSansSortie& cas : CAS_SANS_SORTIE) {
        SCOPED_TRACE(cas.nom);
        auto passe = [&](bool sortie) {
            PrepareDessin(sortie);
            tessil::Image image(EcrisPngEssai("tuiles_sans_sortie", 64, 64).c_str());
            image.frameWidth = 32;
            image.frameHeight = 32;
            const MapTrouee map(cas.trou);
            AfficheurMap afficheur(image, map);
            afficheur.positionne(cas.x, cas.y);
            afficheur.affiche();
            return EtatDe(image);
        };
        const EtatImage complet = passe(true);
        const EtatImage sansSortie = passe(false);
        EXPECT_EQ(sansSortie, complet);
    }
    PrepareDessinEssai();
}

TEST(IntVirtualMap, ZeroHorsDeSesBornesEtLesValeursSigneesRendues) {
    const std::uint32_t cases[] = {1, 2, 3, 4, 5, static_cast<std::uint32_t>(-7)};
    const IntVirtualMap<std::uint32_t> map(cases, 3, 2);
    EXPECT_EQ(map.valeur(0, 0), 1);
    EXPECT_EQ(map.valeur(2, 0), 3);
    EXPECT_EQ(map.valeur(0, 1), 4);
    EXPECT_EQ(map.valeur(2, 1), -7);
    EXPECT_EQ(map.valeur(3, 0), 0);
    EXPECT_EQ(map.valeur(0, 2), 0);
    EXPECT_EQ(map.valeur(-1, 0), 0);
    EXPECT_EQ(map.valeur(0, -1), 0);
}

// The background repeats one picture; whatever its size and the offset, the
// copies drawn cover the whole window.
struct CasFond {
    int largeur, hauteur;
    int copies;  // quads at offset (0, 0)
};

void PrintTo(const CasFond& cas, std::ostream* os) { *os << cas.largeur << "x" << cas.hauteur; }


class FondTest : public ::testing::TestWithParam<CasFond> {
protected:
    void SetUp() override { PrepareDessinEssai(); }
};

TEST_P(FondTest, LesCopiesDuFondCouvrentLaFenetreATousLesDecalages) {
    const CasFond& cas = GetParam();
    tessil::Image fond(EcrisPngEssai("fond", cas.largeur, cas.hauteur).c_str());
    const MapCirculaire map;
    for (int ox : {0, 1, cas.largeur / 2, cas.largeur - 1, 3 * cas.largeur + 7}) {
        for (int oy : {0, 1, cas.hauteur / 2, cas.hauteur - 1, 5 * cas.hauteur + 3}) {
            tessil::glrecorder::clearLog();
            AfficheurMap afficheur(fond, map);
            afficheur.positionne(ox, oy);
            afficheur.affiche();
            const std::vector<Quad> quads = QuadsDessines();
            ASSERT_FALSE(quads.empty());
            double gauche = 1e9, haut = 1e9, droite = -1e9, bas = -1e9;
            for (const Quad& q : quads) {
                gauche = std::min(gauche, q.x);
                haut = std::min(haut, q.y);
                droite = std::max(droite, q.x + q.largeur);
                bas = std::max(bas, q.y + q.hauteur);
            }
            EXPECT_EQ(quads.front().x, -(ox % cas.largeur));
            EXPECT_EQ(quads.front().y, -(oy % cas.hauteur));
            EXPECT_LE(gauche, 0);
            EXPECT_LE(haut, 0);
            EXPECT_GE(droite, 960) << "offset " << ox << ", " << oy;
            EXPECT_GE(bas, 544) << "offset " << ox << ", " << oy;
            if (ox == 0 && oy == 0) {
                EXPECT_EQ(static_cast<int>(quads.size()), cas.copies);
            }
        }
    }
}

// The floor under a cell, frames of fond.png worked out by hand from its
// layout (15 frames a row: 17 rows of sand, 4 rows for each other zone, then
// the thresholds at frame 435 on).
TEST(SolsTest, ChaqueZoneASonSolEtUnSeuilOuUnPassageFranchitLaCouture) {
    const struct {
        int c, r;
        bool passage;
        int cadre;
    } cas[] = {
        {0, 0, true, 0},         // sand, first frame
        {16, 18, true, 16},      // sand: column 16 % 15, row 18 % 17
        {99, 26, true, 144},     // sand up to the first seam: 99 % 15 + 15 x (26 % 17)
        {100, 26, true, 435},    // a way crossing into zone 1: its threshold
        {100, 20, false, 265},   // the seam's column against a wall: zone 1's floor, 15 x 17 + 100 % 15
        {101, 26, true, 296},    // zone 1: 15 x (17 + 26 % 4) + 101 % 15
        {246, 20, true, 436},    // the door to checkpoint 3's landing: zone 2's threshold
        {250, 40, true, 265},    // below row 32 that seam is at 254: still zone 1
        {254, 40, true, 436},    // ... where zone 2 begins
        {255, 41, true, 330},    // zone 2: 15 x (21 + 41 % 4) + 255 % 15
        {392, 95, true, 437},    // the way into checkpoint 4's landing
        {395, 110, true, 350},   // below row 100 the seam is at 396: zone 2, 15 x 23 + 5
        {539, 159, false, 434},  // the last cell: zone 3, 15 x 28 + 14
    };
    for (const auto& k : cas) EXPECT_EQ(apparences::CadreDuSol(k.c, k.r, k.passage), k.cadre) << k.c << "," << k.r;
}

INSTANTIATE_TEST_SUITE_P(Tailles, FondTest,
                         ::testing::Values(CasFond{480, 272, 9},  // divides the window: 3 x 3
                                           CasFond{500, 300, 9},  // does not: one more each way
                                           CasFond{700, 544, 6}, CasFond{32, 32, 558}));

}  // namespace
