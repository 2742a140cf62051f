// The rising pressure: a zone whose share of floor under fire, or in
// crossfire, is not above the zone's before it is refused, once per share;
// and the shares are counted over the floor joined to a checkpoint, by the
// soldiers' own sight, on a corridor that runs through the four zones.
#include <gtest/gtest.h>

#include "fixture.h"
#include "pression.h"

using namespace niveau;

namespace {

PressionZone zone(int sol, int sousLeFeu, int croises) { return {sol, sousLeFeu, croises}; }

}  // namespace

TEST(Pression, AZoneWhoseFireDoesNotRiseIsRefused) {
    struct Cas {
        const char* nom;
        Pressions p;
        std::vector<std::string> refus;  // the parts of the reasons expected, in order
    } cas[] = {
        {"both rise", {zone(100, 50, 5), zone(100, 55, 6), zone(200, 120, 14), zone(100, 61, 15)}, {}},
        {"zone 3 as safe as zone 2",
         {zone(100, 50, 5), zone(100, 55, 6), zone(200, 110, 14), zone(100, 61, 15)},
         {"zone 3: floor under fire is 55.0% of its floor, not more than zone 2's 55.0%"}},
        {"crossfire falls in zone 4",
         {zone(100, 50, 5), zone(100, 55, 6), zone(200, 120, 14), zone(100, 61, 6)},
         {"zone 4: crossfire is 6.0% of its floor, not more than zone 3's 7.0%"}},
        {"both fall in zone 2",
         {zone(100, 50, 5), zone(100, 40, 4), zone(100, 60, 6), zone(100, 70, 7)},
         {"zone 2: floor under fire is 40.0%", "zone 2: crossfire is 4.0%"}},
        // A zone with no floor is passed over: zone 3 is held to zone 1.
        {"no floor in zone 2",
         {zone(100, 50, 5), zone(0, 0, 0), zone(100, 49, 6), zone(100, 70, 7)},
         {"zone 3: floor under fire is 49.0% of its floor, not more than zone 1's 50.0%"}},
    };
    for (const auto& k : cas) {
        const auto f = fautesPression(k.p);
        ASSERT_EQ(f.size(), k.refus.size()) << k.nom;
        for (std::size_t i = 0; i < f.size(); ++i) {
            EXPECT_EQ(f[i].c, -1) << k.nom;
            EXPECT_NE(f[i].raison.find(k.refus[i]), std::string::npos) << k.nom << ": " << f[i].raison;
            EXPECT_NE(f[i].raison.find("must rise from zone to zone"), std::string::npos) << k.nom;
        }
    }
}

// A corridor one cell high through the four zones (zone 2 begins at column
// 110), with a soldier walking right near its west end: he shoots along the
// row ahead of him, so only zone 1 has floor under fire, and the check
// refuses zone 2. Beyond a pit at column 300 the floor is joined to no
// checkpoint and not counted.
TEST(Pression, TheSharesAreCountedOverTheJoinedFloorBySight) {
    std::string ligne = "#1>---<" + std::string(412, '.') + "#";
    ligne[300] = 'o';
    const std::string mur(ligne.size(), '#');
    const Grille g = niveau_test::grille(mur + "\n" + ligne + "\n" + mur + "\n");
    Attendus a;
    a.largeur = static_cast<int>(ligne.size());
    a.hauteur = 3;
    a.reprises = {{32 * 60, 32}};
    const auto rondes = trouveRondes(g);
    ASSERT_EQ(rondes.size(), 1u);
    const Pressions p = pressionParZone(g, solJoint(g, a), feux(g, rondes));
    // Columns 1..109 (the type's cell too), 110..261, 262..299 joined.
    EXPECT_EQ(p[0].sol, 109);
    EXPECT_EQ(p[1].sol, 152);
    EXPECT_EQ(p[2].sol, 38);
    EXPECT_EQ(p[3].sol, 0);
    EXPECT_GT(p[0].sousLeFeu, 0);
    EXPECT_LT(p[0].sousLeFeu, p[0].sol);  // behind him, and past his reach, he shoots nothing
    EXPECT_EQ(p[0].croises, 0);           // one soldier: no crossfire
    EXPECT_EQ(p[1].sousLeFeu, 0);
    Verification v;
    v.rondes = rondes;
    verifiePression(g, a, v);
    ASSERT_FALSE(v.fautes.empty());
    EXPECT_NE(v.fautes[0].raison.find("zone 2: floor under fire is 0.0%"), std::string::npos) << v.fautes[0].raison;
    EXPECT_EQ(v.feu.size(), g.cases.size());
}
