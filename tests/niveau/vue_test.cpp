// The enemies' sight as the checker models it, held to the game's ranges:
// which ball positions an enemy sees in each direction, the different band
// of an enemy walking left, and a wall cell anywhere on the line hiding it.
#include <gtest/gtest.h>

#include "vue.h"

using namespace niveau;

namespace {

// An open floor of 40 x 40 cells with the enemy near the middle.
constexpr int X = 640, Y = 640;

}  // namespace

TEST(Vue, RangesInEachDirection) {
    const Grille sol(40, 40, CODE_SOL);
    struct Cas {
        Marche marche;
        double bx, by;
        bool vu;
    } cas[] = {
        // Right: bx from x + 40 to x + 200, both included.
        {Marche::Droite, X + 40, Y, true},
        {Marche::Droite, X + 39.5, Y, false},
        {Marche::Droite, X + 200, Y, true},
        {Marche::Droite, X + 200.5, Y, false},
        {Marche::Droite, X + 100, Y + 40, true},
        {Marche::Droite, X + 100, Y + 41, false},
        {Marche::Droite, X + 100, Y - 40, true},
        {Marche::Droite, X + 100, Y - 41, false},
        // Left: bx from x - 250 to x - 30.
        {Marche::Gauche, X - 30, Y, true},
        {Marche::Gauche, X - 29, Y, false},
        {Marche::Gauche, X - 250, Y, true},
        {Marche::Gauche, X - 251, Y, false},
        // A left-walking enemy's band reaches y + 30, one walking down y + 40.
        {Marche::Gauche, X - 100, Y + 30, true},
        {Marche::Gauche, X - 100, Y + 31, false},
        {Marche::Bas, X - 100, Y + 40, true},
        {Marche::Bas, X - 100, Y + 41, false},
        // Down: by from y + 40 to y + 200; up: by from y - 250 to y - 50.
        {Marche::Bas, X, Y + 40, true},
        {Marche::Bas, X, Y + 200, true},
        {Marche::Bas, X, Y + 201, false},
        {Marche::Haut, X, Y - 50, true},
        {Marche::Haut, X, Y - 49, false},
        {Marche::Haut, X, Y - 250, true},
        {Marche::Haut, X, Y - 251, false},
        // Never behind: walking right, a ball on the left is not seen.
        {Marche::Droite, X - 100, Y, false},
        {Marche::Bas, X, Y - 100, false},
        // Both sides of a vertical walker.
        {Marche::Haut, X + 100, Y, true},
        {Marche::Haut, X - 100, Y, true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(voitBoule(sol, X, Y, c.marche, c.bx, c.by), c.vu)
            << static_cast<int>(c.marche) << " " << c.bx - X << "," << c.by - Y;
}

TEST(Vue, AnyWallCellOnTheLineHidesTheBall) {
    // Samples every 16 pixels at y + 30, up to the ball's own x.
    for (int mur : {X / 32 + 1, X / 32 + 3, (X + 150) / 32}) {
        Grille g(40, 40, CODE_SOL);
        g.at(mur, (Y + 30) / 32) = CODE_MUR;
        EXPECT_FALSE(voitBoule(g, X, Y, Marche::Droite, X + 150, Y)) << mur;
    }
    // A wall beyond the ball, or off the line, does not.
    Grille g(40, 40, CODE_SOL);
    g.at((X + 190) / 32, (Y + 30) / 32) = CODE_MUR;
    g.at((X + 60) / 32, (Y + 30) / 32 + 2) = CODE_MUR;
    EXPECT_TRUE(voitBoule(g, X, Y, Marche::Droite, X + 150, Y));
}
