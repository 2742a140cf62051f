// A shot's throw: how far a ball hit at 8 pixels a frame travels while the
// player steers against it, and which pits it still reaches.
#include <gtest/gtest.h>

#include <vector>

#include "game/boule.h"
#include "recul.h"

using namespace niveau;

TEST(Recul, ThrowReachesNearPitsOnly) {
    // A floor 40 cells long; the ball's 46-pixel box at column 2, thrown right.
    struct Cas {
        const char* nom;
        int trou;        // column of a pit row across the floor, -1 for none
        int mur;         // column of a wall across the floor, -1 for none
        int croissance;  // growth ground from column 2 up to this one, -1 for none
        bool tombe;
    } cas[] = {
        {"a pit 105 pixels ahead of the centre", 6, -1, -1, true},
        {"a pit 137 pixels ahead: the steering stops the ball first", 7, -1, -1, false},
        {"a wall before the pit", 6, 5, -1, false},
        {"growth ground keeps the ball's speed", 8, -1, 7, true},
        {"the same pit with plain floor", 8, -1, -1, false},
    };
    for (const auto& k : cas) {
        Grille g(40, 5, CODE_SOL);
        for (int r = 0; r < 5; ++r) {
            if (k.trou >= 0) g.at(k.trou, r) = CODE_TROU;
            if (k.mur >= 0) g.at(k.mur, r) = CODE_MUR;
            for (int c = 2; c <= k.croissance; ++c) g.at(c, r) = CODE_CROISSANCE;
        }
        int c = -1, r = -1;
        EXPECT_EQ(reculeDansUnTrou(g, 64, 40, 46, 1, 0, c, r), k.tombe) << k.nom;
        if (k.tombe) {
            EXPECT_EQ(c, k.trou) << k.nom;
        }
    }
}

TEST(Recul, ThrowFollowsTheHitsDirection) {
    Grille g(20, 20, CODE_SOL);
    g.at(10, 4) = CODE_TROU;  // above a ball at (10, 8)
    g.at(14, 8) = CODE_TROU;  // on its right
    int c, r;
    EXPECT_TRUE(reculeDansUnTrou(g, 320, 256, 46, 0, -1, c, r));
    EXPECT_EQ(r, 4);
    EXPECT_FALSE(reculeDansUnTrou(g, 320, 256, 46, 0, 1, c, r));
    EXPECT_FALSE(reculeDansUnTrou(g, 320, 256, 46, -1, 0, c, r));
    EXPECT_TRUE(reculeDansUnTrou(g, 320, 256, 46, 1, 0, c, r));
    EXPECT_EQ(c, 14);
}

namespace {}  // namespace

TEST(Recul, ThrowsInTheOpenFallOnlyIntoNearPits) {
    // Throws in the open, in the four directions and over both grounds.
    struct Cas {
        const char* nom;
        int hx, hy;
        int trou;  // column (thrown across) or row (thrown down or up) of a row of pits, -1 for none
        bool croissance;
        int cote;
        // The centre's way to the pit's near edge: 105 pixels to column 14,
        // 137 to 15, 120 to row 6, 152 to row 5, 161 to column 5 (the 64
        // ball); the steering stops a throw on plain floor within 137.
        bool tombe;
    } cas[] = {
        {"right on plain floor", 1, 0, -1, false, 46, false},
        {"left on plain floor", -1, 0, -1, false, 46, false},
        {"down on plain floor", 0, 1, -1, false, 64, false},
        {"up on plain floor", 0, -1, -1, false, 64, false},
        {"right into a near pit", 1, 0, 14, false, 46, true},
        {"right short of a far pit", 1, 0, 15, false, 46, false},
        {"up into a near pit", 0, -1, 6, false, 46, true},
        {"up short of a far pit", 0, -1, 5, false, 46, false},
        {"right over growth ground", 1, 0, -1, true, 46, false},
        {"left over growth ground into a pit", -1, 0, 5, true, 64, true},
        {"left on plain floor short of the same pit", -1, 0, 5, false, 64, false},
    };
    for (const auto& k : cas) {
        Grille g(24, 24, k.croissance ? CODE_CROISSANCE : CODE_SOL);
        if (k.trou >= 0)
            for (int i = 0; i < 24; ++i) (k.hx != 0 ? g.at(k.trou, i) : g.at(i, k.trou)) = CODE_TROU;
        const double bx = 320, by = 320;
        std::vector<Vecteur> trace;
        int c = -1, r = -1;
        EXPECT_EQ(reculeDansUnTrou(g, bx, by, k.cote, k.hx, k.hy, c, r, &trace), k.tombe) << k.nom;
        ASSERT_FALSE(trace.empty()) << k.nom;
        // The throw goes the way of the hit.
        EXPECT_GT((trace.back().x - bx) * k.hx + (trace.back().y - by) * k.hy, 0) << k.nom;
    }
}

// The ball's box grazing a wall's corner is pushed aside by the game's step
// and goes on past it: a pit beyond the wall's side is reached, which a
// throw stopped dead at the first wall touched would never reach. Ball of
// 46 pixels at (180, 192), columns 5 to 7, thrown down; a wall at row 8
// under column 7 (2 pixels of the box) or under the whole box; pits across
// row 10 under columns 4 to 6.
TEST(Recul, ABallPushedOffAWallsCornerGoesOnIntoThePitBeyond) {
    const struct {
        const char* nom;
        int mur0, mur1;  // columns of the wall on row 8
        bool tombe;
    } cas[] = {
        {"a corner under the box's edge", 7, 7, true},
        {"a wall under the whole box", 5, 7, false},
    };
    for (const auto& k : cas) {
        Grille g(20, 20, CODE_SOL);
        for (int c = k.mur0; c <= k.mur1; ++c) g.at(c, 8) = CODE_MUR;
        for (int c = 4; c <= 6; ++c) g.at(c, 10) = CODE_TROU;
        int c = -1, r = -1;
        EXPECT_EQ(reculeDansUnTrou(g, 180, 192, 46, 0, 1, c, r), k.tombe) << k.nom;
        if (k.tombe) {
            EXPECT_EQ(r, 10) << k.nom;
            EXPECT_GE(c, 4) << k.nom;
            EXPECT_LE(c, 6) << k.nom;
        }
    }
}
