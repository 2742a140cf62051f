// Patrols walked by the game's own enemy step, and how full the level plays:
// a loop round a block comes round with four quarter turns; a loop with a
// corner marker missing is refused where the enemy walks off its path; the
// shipped level plays fuller, never emptier, from zone to zone, with a patrol
// in view from nearly all of its floor.
#include <gtest/gtest.h>

#include "fixture.h"
#include "remplissage.h"
#include "source.h"
#include "verification.h"

using namespace niveau;

namespace {

// A loop laid out as tools/niveau/plan_niveau.py's Plan.boucle lays one:
// counterclockwise round the block, starting down its left side.
const char* BOUCLE = R"(
##############
#............#
#..v-----<...#
#..||----|...#
#..||....|...#
#.1v|.##.|...#
#..||.##.|...#
#..||....|...#
#..>-----^...#
#............#
#............#
##############
)";

std::string liste(const std::vector<Faute>& f) {
    std::string s;
    for (const auto& x : f) s += "  " + x.texte() + "\n";
    return s;
}

}  // namespace

TEST(Rondes, ALoopRoundABlockComesRoundOnItsPath) {
    const Grille g = niveau_test::grille(BOUCLE);
    const auto rondes = trouveRondes(g);
    ASSERT_EQ(rondes.size(), 1u);
    const Ronde& e = rondes[0];
    ASSERT_TRUE(e.bienFormee) << e.defaut;
    EXPECT_TRUE(e.tour.revient);
    EXPECT_EQ(e.tour.genre, Genre::Boucle);
    EXPECT_EQ(e.tour.virages, 4);
    EXPECT_EQ(e.tour.demiTours, 0);
    // One round is the perimeter walked at a pixel a frame: each side 6 cells,
    // less the 31 pixels by which the enemy enters the next marker's cell
    // from its far side or stops short of it.
    EXPECT_EQ(e.tour.tramesTour(), 4 * (6 * 32 - 31));
    EXPECT_EQ(e.tour.cases.size(), 24u);  // the ring of marker and path cells
    // The lane beside the left and top sides is read by the enemy's core.
    EXPECT_FALSE(e.tour.coeurs.empty());
    Attendus a;
    a.largeur = g.largeur;
    a.hauteur = g.hauteur;
    a.ennemis = {1, 0, 0};
    a.portes = {0, 0, 0, 0};
    a.clefs = {0, 0, 0, 0};
    a.reprises = {{32 * 11, 32 * 9}};
    const auto v = verifie(g, a, nullptr);
    for (const auto& f : v.fautes)
        for (const char* refus : {"path is broken", "walks into this wall", "belongs to no enemy", "share this cell"})
            EXPECT_EQ(f.raison.find(refus), std::string::npos) << liste(v.fautes);
}

TEST(Rondes, ALoopWithACornerMissingIsRefusedWhereTheEnemyLeavesIt) {
    struct Cas {
        int c, r;
        char ch;
        int cFaute, rFaute;
    } cas[] = {
        {9, 8, '-', 10, 8},  // no turn up: it walks on right off the ring
        {3, 2, '-', 2, 2},   // no turn down at the top-left: on left off the ring
        {9, 2, '|', 9, 1},   // no turn left: on up off the ring
    };
    for (const auto& k : cas) {
        std::string t(BOUCLE + 1);
        const std::size_t ligne = t.find('\n') + 1;
        t[k.r * ligne + k.c] = k.ch;
        const auto rondes = trouveRondes(niveau_test::grille(t));
        ASSERT_EQ(rondes.size(), 1u);
        EXPECT_FALSE(rondes[0].bienFormee);
        EXPECT_EQ(rondes[0].cDefaut, k.cFaute) << rondes[0].defaut;
        EXPECT_EQ(rondes[0].rDefaut, k.rFaute) << rondes[0].defaut;
        EXPECT_NE(rondes[0].defaut.find("path is broken here"), std::string::npos) << rondes[0].defaut;
    }
}

TEST(Remplissage, TheShippedLevelGetsFullerFromZoneToZone) {
    const Grille g = litCouche(std::string(NIVEAU_BINAIRES) + "/codes.bin");
    const Attendus a;
    const auto v = verifie(g, a, nullptr);
    const auto m = mesureRemplissage(g, a, v);
    for (int z = 0; z < NB_ZONES; ++z) {
        const auto& k = m.zones[z];
        EXPECT_GT(k.soldats, 0) << "zone " << z + 1;
        EXPECT_GE(k.partEcrans, 0.9) << "zone " << z + 1 << ": too much floor with no patrol in view";
        if (z > 0) {
            EXPECT_LE(k.solParSoldat, m.zones[z - 1].solParSoldat) << "zone " << z + 1 << " plays emptier";
        }
    }
    EXPECT_TRUE(m.tourneeComplete);
    int boucles = 0;
    for (const auto& k : m.zones) boucles += k.boucles;
    EXPECT_GT(boucles, 0);
}

// The way back from each checkpoint to the ground that restarts there (from
// its own x to the next one's), along the floor, worked out by hand on a
// corridor two cells high with a pit in it, which the way goes round.
TEST(Remplissage, TheWayBackIsCountedFromEachCheckpointToItsZone) {
    const Grille g = niveau_test::grille(R"(
##########
#........#
#...o....#
##########
)");
    Attendus a;
    a.largeur = 10;
    a.hauteur = 4;
    a.ennemis = {0, 0, 0};
    a.portes = {0, 0, 0, 0};
    a.clefs = {0, 0, 0, 0};
    a.reprises = {{32, 64}, {192, 32}};
    a.verifieParcours = false;
    const auto v = verifie(g, a, nullptr);
    const auto m = mesureRemplissage(g, a, v);
    // Zone 1, from (1, 2): row 1 cells 1..5 at 1 to 5 steps, row 2 cells 1..3
    // at 0 to 2 and cell 5, round the pit at 4, at 6: sorted 0 1 1 2 2 3 4 5 6,
    // median the fifth, 2; farthest 6.
    EXPECT_EQ(m.zones[0].retourMedian, 2);
    EXPECT_EQ(m.zones[0].retourMax, 6);
    // Zone 2 from (6, 1): row 1 cells 6..8 at 0..2, row 2 cells 6..8 at 1..3:
    // sorted 0 1 1 2 2 3, median 2, farthest 3.
    EXPECT_EQ(m.zones[1].retourMedian, 2);
    EXPECT_EQ(m.zones[1].retourMax, 3);
    EXPECT_DOUBLE_EQ(secondesDeRoulement(281), 281 * 32 / 5.0 / 60);
}
