// The shipped level as the build compiled it (codes.bin): sound as it is,
// and refused at the right cell when one thing in it is broken, so that the
// checker's verdict on it means something.
#include <gtest/gtest.h>

#include <functional>

#include "source.h"
#include "tuiles.h"
#include "verification.h"

using namespace niveau;

namespace {

const Grille& livre() {
    static const Grille g = litCouche(std::string(NIVEAU_BINAIRES) + "/codes.bin");
    return g;
}

std::array<int, 3> noms() { return compteNoms(litFichier(std::string(NIVEAU_DONNEES) + "/../noms.txt"), "noms.txt"); }

// The leftmost cell holding a code: the first met on the way through the level.
std::pair<int, int> premiere(const Grille& g, std::int32_t code) {
    for (int c = 0; c < g.largeur; ++c)
        for (int r = 0; r < g.hauteur; ++r)
            if (g.at(c, r) == code) return {c, r};
    return {-1, -1};
}

}  // namespace

TEST(Livre, IsSoundAndCanBeFinished) {
    const auto n = noms();
    const auto v = verifie(livre(), Attendus{}, &n);
    for (const auto& f : v.fautes) ADD_FAILURE() << f.texte();
    EXPECT_TRUE(v.parcours.finissable);
    EXPECT_FALSE(v.parcours.impasse);
    EXPECT_EQ(v.parcours.ordre.size(), 16u);
    EXPECT_EQ(v.rondes.size(), 63u);
    // Every door of the shipped level opens onto somewhere the ball must go.
    EXPECT_TRUE(v.parcours.portesContournables.empty());
    // The way out of the start meets a soldier in zone 1, so the rule that he
    // is seen coming holds on someone.
    ASSERT_FALSE(v.premiers.empty());
    for (const auto& p : v.premiers) EXPECT_EQ(zoneDeColonne(v.rondes[p.soldat].c), 0);
}

TEST(Livre, OneBreakageIsRefusedAtItsCell) {
    const auto n = noms();
    const Grille& g = livre();
    const auto porte = premiere(g, CODE_PORTE_0);
    const auto clef = premiere(g, CODE_CLEF_0);
    const auto type1 = premiere(g, CODE_ENNEMI_1);
    ASSERT_GE(porte.first, 0);
    struct Cas {
        const char* nom;
        std::function<void(Grille&)> casse;
        int c, r;
        const char* raison;
    } cas[] = {
        {"the first key of colour A moved just behind the first door of colour A",
         [&](Grille& h) {
             h.at(clef.first, clef.second) = CODE_SOL;
             h.at(porte.first + 3, porte.second + 1) = CODE_CLEF_0;
         },
         porte.first, porte.second, "leaves the ball stuck at this door of colour A"},
        {"a hole in the wall above a door", [&](Grille& h) { h.at(porte.first + 1, porte.second - 2) = CODE_SOL; },
         porte.first + 1, porte.second - 2, "four rows of wall needed"},
        // The hall of pits' guard shooting down a walkway between two pools:
        // the ball, one size smaller after the hit, is pushed off the lane
        // wall's corner into the west pool.
        {"the lane wall over the hall of pits' walkway opened",
         [&](Grille& h) {
             for (int c = 284; c <= 287; ++c) h.at(c, 62) = CODE_SOL;
         },
         274, 59, "can throw the ball into the pit at cell (283, 64)"},
        {"one type 1 enemy fewer", [&](Grille& h) { h.at(type1.first, type1.second) = CODE_SOL; }, -1, -1,
         "the names list gives 42 names of type 1 for 41 enemies"},
    };
    for (const auto& k : cas) {
        Grille h = g;
        k.casse(h);
        const auto v = verifie(h, Attendus{}, &n);
        bool vue = false;
        for (const auto& f : v.fautes)
            vue = vue || (f.c == k.c && f.r == k.r && f.raison.find(k.raison) != std::string::npos);
        std::string liste;
        for (const auto& f : v.fautes) liste += "  " + f.texte() + "\n";
        EXPECT_TRUE(vue) << k.nom << ": expected \"" << k.raison << "\" at (" << k.c << ", " << k.r << "), got:\n"
                         << liste;
    }
}
