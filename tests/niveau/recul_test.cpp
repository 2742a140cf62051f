// A shot's throw: how far a ball hit at 8 pixels a frame travels while the
// player steers against it, and which pits it still reaches.
#include <gtest/gtest.h>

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
