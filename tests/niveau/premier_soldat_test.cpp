// The first soldier met: a room where the ball starts at (64, 448) and rolls
// down towards one soldier who looks up at it. His upward sight reaches
// 250 pixels, the frame below the ball's box only 270 minus his sprite:
// placed low enough he sees the ball from off the screen.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "rondes.h"
#include "verification.h"

using namespace niveau;

namespace {

// 12 columns, 32 rows of open floor in walls, the soldier's patrol in row `r`.
Grille salle(int r) {
    std::string t;
    for (int rang = 0; rang < 32; ++rang) {
        std::string ligne = rang == 0 || rang == 31 ? std::string(12, '#') : "#" + std::string(10, '.') + "#";
        if (rang == r) ligne.replace(1, 7, "1>----<");
        t += ligne + "\n";
    }
    return niveau_test::grille(t);
}

Attendus attendus() {
    Attendus a;
    a.largeur = 12;
    a.hauteur = 32;
    a.reprises = {{64, 448}};
    return a;
}

}  // namespace

TEST(PremierSoldat, ASoldierSeeingTheBallFromOffTheScreenIsRefusedAtHisCell) {
    const struct {
        const char* nom;
        int rangee;   // the soldier's row
        int chemin;   // pixels rolled down to his sight
        bool refuse;  // he sees the ball from off the screen
    } cas[] = {
        // Row 20 (y 640): he sees the ball where it starts, 192 pixels above
        // him, on the screen.
        {"in sight and on screen at the start", 20, 0, false},
        // Row 24 (y 768): first seen 248 pixels above him, at y 520; the
        // frame ends at 520 - 274 + 544 = 790, above his sprite's foot at 828.
        {"below the frame's edge", 24, 72, true},
    };
    for (const auto& k : cas) {
        const Grille g = salle(k.rangee);
        Verification v;
        v.rondes = trouveRondes(g);
        ASSERT_EQ(v.rondes.size(), 1u) << k.nom;
        ASSERT_TRUE(v.rondes[0].bienFormee) << k.nom;
        verifiePremierSoldat(g, attendus(), v);
        ASSERT_EQ(v.premiers.size(), 1u) << k.nom;
        EXPECT_EQ(v.premiers[0].bx, 64) << k.nom;
        EXPECT_EQ(v.premiers[0].chemin, k.chemin) << k.nom;
        if (!k.refuse) {
            EXPECT_TRUE(v.fautes.empty()) << k.nom << ": " << v.fautes[0].texte();
            EXPECT_TRUE(v.premiers[0].depuisLeDepart) << k.nom;
            continue;
        }
        EXPECT_EQ(v.premiers[0].avance, -1) << k.nom;
        ASSERT_EQ(v.fautes.size(), 1u) << k.nom;
        EXPECT_EQ(v.fautes[0].texte(), "cell (2, " + std::to_string(k.rangee) +
                                           "): the first enemy met, patrolling from here, sees the smallest ball at "
                                           "(64, 520), 72 pixels from the start, from off the screen");
    }
}

// A door in the wall between the start and the soldier, who sees no farther
// west than the door: the first soldier is met after a key, not on the way
// out of the start; with the door's gap open, he is met there.
TEST(PremierSoldat, NoneIsMetBeforeADoor) {
    for (const char porte : {'A', '.'}) {
        std::string t;
        for (int rang = 0; rang < 32; ++rang) {
            std::string ligne = rang == 0 || rang == 31 ? std::string(24, '#') : "#" + std::string(22, '.') + "#";
            if (rang > 0 && rang < 31 && (rang < 13 || rang > 15)) ligne.replace(8, 2, "##");
            if (rang == 13) ligne[8] = porte;
            if (rang == 14) ligne.replace(17, 5, "1>--<");
            t += ligne + "\n";
        }
        const Grille g = niveau_test::grille(t);
        Verification v;
        v.rondes = trouveRondes(g);
        ASSERT_EQ(v.rondes.size(), 1u);
        verifiePremierSoldat(g, attendus(), v);
        EXPECT_EQ(v.premiers.empty(), porte == 'A') << "door cell: " << porte;
    }
}
