// Autotiling against the tile numbering the tileset is drawn to: the
// numbering is read from data/level/tuiles.tsv, and these tests hold the
// compiler to the layout that file documents (2 x 2 wall groups per zone,
// masks reduced at the corners, objects on plain floor).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "fixture.h"
#include "tuiles.h"

using namespace niveau;

namespace {

const TableTuiles& table() {
    static const TableTuiles t = litTuiles(std::string(NIVEAU_DONNEES) + "/tuiles.tsv");
    return t;
}

// The documented layout, written out independently of the reader.
int indexBlob(int masque) {
    std::set<int> tous;
    for (int m = 0; m < 256; ++m) tous.insert(masqueReduit(m));
    return static_cast<int>(std::distance(tous.begin(), tous.find(masque)));
}
int tuileMur(int zone, int masque, int c, int r) {
    const int k = indexBlob(masque);
    return (4 + 6 * zone + 2 * (k / 16)) * 32 + 2 * (k % 16) + (c % 2) + 32 * (r % 2);
}

}  // namespace

TEST(Tuiles, ReducedMasksAreTheFortySevenBlobs) {
    std::set<int> tous;
    for (int m = 0; m < 256; ++m) tous.insert(masqueReduit(m));
    EXPECT_EQ(tous.size(), 47u);
    EXPECT_EQ(masqueReduit(V_NE), 0);  // a lone corner does not count
    EXPECT_EQ(masqueReduit(V_N | V_E | V_NE), V_N | V_E | V_NE);
    EXPECT_EQ(masqueReduit(V_N | V_NE | V_NW), V_N);
}

TEST(Tuiles, WallsFollowMaskZoneAndQuarter) {
    // A band of wall across the first seam, at column 100 (west of the
    // landing of checkpoint 2): cells inside, on the edge, and at the level's edge
    // (outside counts as wall).
    Grille g(120, 6, CODE_SOL);
    for (int r = 0; r < 3; ++r)
        for (int c = 96; c < 104; ++c) g.at(c, r) = CODE_MUR;
    g.at(0, 5) = CODE_MUR;
    const auto d = autotuile(g, table());
    struct Cas {
        int c, r, zone, masque;
    } cas[] = {
        {97, 1, 0, 255},                             // surrounded
        {99, 1, 0, 255},                             // the last column before the seam
        {100, 1, 1, 255},                            // the first past it
        {99, 0, 0, 255},                             // top row: the outside above counts as wall
        {101, 2, 1, V_N | V_NE | V_E | V_W | V_NW},  // bottom edge of the band
        {96, 2, 0, V_N | V_NE | V_E},                // its bottom-left corner
        // Bottom-left corner of the level: outside below and left is wall;
        // SE and NW are dropped because E and N are floor.
        {0, 5, 0, V_S | V_SW | V_W},
    };
    for (const auto& k : cas) EXPECT_EQ(d.at(k.c, k.r), tuileMur(k.zone, k.masque, k.c, k.r)) << k.c << "," << k.r;
}

// The zone whose material a wall tile of the numbering shows, or -1.
int zoneDeTuileMur(int tuile) {
    const int rangee = tuile / 32;
    return rangee >= 4 && rangee < 4 + 6 * NB_ZONES ? (rangee - 4) / 6 : -1;
}

const Grille& decorLivre() {
    static const Grille g = litCouche(std::string(NIVEAU_BINAIRES) + "/decor.bin");
    return g;
}

const Grille& codesLivre() {
    static const Grille g = litCouche(std::string(NIVEAU_BINAIRES) + "/codes.bin");
    return g;
}

// No patchwork where two zones meet: along every row of the shipped level the
// walls' materials come in the zones' order, each change on a whole group.
TEST(Tuiles, OnEveryRowTheWallMaterialsComeInOrderAndChangeOnWholeGroups) {
    const Grille& d = decorLivre();
    for (int r = 0; r < d.hauteur; ++r) {
        int avant = 0;
        for (int c = 0; c < d.largeur; ++c) {
            const int z = zoneDeTuileMur(d.at(c, r));
            if (z < 0) continue;
            ASSERT_GE(z, avant) << c << "," << r;
            avant = z;
            // the two columns of a group are one material
            const int voisin = zoneDeTuileMur(d.at(c ^ 1, r));
            if (voisin >= 0) {
                EXPECT_EQ(voisin, z) << c << "," << r;
            }
        }
    }
}

// The room a player restarts in after a death wears the look of the zone
// the checkpoint belongs to: every wall that borders the open ground within
// seven cells of it.
TEST(Tuiles, EachCheckpointsRoomWearsItsOwnZonesWalls) {
    const Grille& d = decorLivre();
    const Grille& codes = codesLivre();
    constexpr int RAYON = 7;
    for (int i = 0; i < NB_POINTS_DE_REPRISE; ++i) {
        const int c0 = POINTS_DE_REPRISE[i].x / TAILLE_CASE, r0 = POINTS_DE_REPRISE[i].y / TAILLE_CASE;
        int murs = 0;
        for (int r = r0 - RAYON; r <= r0 + RAYON; ++r)
            for (int c = c0 - RAYON; c <= c0 + RAYON; ++c) {
                const int z = zoneDeTuileMur(d.at(c, r));
                bool bordeLeSol = false;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        bordeLeSol |= std::abs(c + dc - c0) <= RAYON && std::abs(r + dr - r0) <= RAYON &&
                                      codes.at(c + dc, r + dr) != CODE_MUR;
                if (z < 0 || !bordeLeSol) continue;
                ++murs;
                EXPECT_EQ(z, i) << "checkpoint " << i + 1 << ": " << c << "," << r;
            }
        EXPECT_GT(murs, 0) << "checkpoint " << i + 1;
    }
}

// Floor details: the ones every zone shares belong on the first zone's sand;
// past the first seam only a zone's own ones appear.
TEST(Tuiles, PastTheSandOnlyAZonesOwnDetailsAppear) {
    Grille g(140, 40, CODE_SOL);
    const auto d = autotuile(g, table());
    std::set<int> communs(table().details.begin(), table().details.end());
    std::array<int, 2> vus{};
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c) {
            const bool commun = communs.count(d.at(c, r)) > 0;
            if (c >= 100) {
                EXPECT_FALSE(commun) << c << "," << r;
            }
            vus[c >= 100] += d.at(c, r) != table().sol;
        }
    EXPECT_GT(vus[0], 0);
    EXPECT_GT(vus[1], 0);
}

TEST(Tuiles, ZonesFollowTheCheckpointBorders) {
    const std::pair<int, int> cas[] = {{0, 0}, {109, 0}, {110, 1}, {261, 1}, {262, 2}, {403, 2}, {404, 3}, {539, 3}};
    for (auto [c, z] : cas) EXPECT_EQ(zoneDeColonne(c), z) << c;
}

TEST(Tuiles, GrowthAndPitsByTheirOwnMask) {
    const auto g = niveau_test::grille(R"(
.....
.++o.
.+.o.
)");
    const auto d = autotuile(g, table());
    EXPECT_EQ(d.at(1, 1), table().croissance.at(V_E | V_S));
    EXPECT_EQ(d.at(2, 1), table().croissance.at(V_W));
    EXPECT_EQ(d.at(1, 2), table().croissance.at(V_N));
    EXPECT_EQ(d.at(3, 1), table().trou.at(V_S));  // the level's edge is not pit
    EXPECT_EQ(d.at(3, 2), table().trou.at(V_N));
    EXPECT_EQ(table().croissance.at(0), 32);
    EXPECT_EQ(table().trou.at(0), 80);
}

TEST(Tuiles, ObjectsAndPatrolsShowPlainFloor) {
    const auto g = niveau_test::grille(R"(
A.a1>-<
B.b2v..
C.c3|..
D.d.^..
)");
    const auto d = autotuile(g, table());
    for (int r = 0; r < g.hauteur; ++r)
        for (int c = 0; c < g.largeur; ++c)
            if (g.at(c, r) != CODE_SOL) {
                EXPECT_EQ(d.at(c, r), 25) << c << "," << r;
            }
}

TEST(Tuiles, DetailsOnlyOnPlainFloorAndTheSameEachTime) {
    Grille sol(60, 60, CODE_SOL), chemin(60, 60, CODE_CHEMIN_HORIZONTAL);
    const auto d1 = autotuile(sol, table()), d2 = autotuile(sol, table());
    EXPECT_EQ(d1.cases, d2.cases);
    int details = 0;
    // Zone 0's floor: the details of every zone and its own.
    std::set<int> permis(table().details.begin(), table().details.end());
    permis.insert(table().detailsZone[0].begin(), table().detailsZone[0].end());
    EXPECT_FALSE(table().detailsZone[0].empty());
    std::set<int> vus;
    for (auto t : d1.cases) {
        EXPECT_TRUE(t == 25 || permis.count(t)) << t;
        details += t != 25;
        vus.insert(t);
    }
    std::size_t propres = 0;
    for (int t : table().detailsZone[0]) propres += vus.count(t);
    EXPECT_GT(propres, 0u);
    EXPECT_GT(details, 0);
    EXPECT_LT(details, 3600 / 5);  // a sprinkle, not a carpet
    for (auto t : autotuile(chemin, table()).cases) EXPECT_EQ(t, 25);
}

TEST(Tuiles, RefusesAnIncompleteNumbering) {
    const std::string texte = litFichier(std::string(NIVEAU_DONNEES) + "/tuiles.tsv");
    // Drop the last line: a wall quarter of zone 3.
    std::string court = texte.substr(0, texte.find_last_of('\n', texte.size() - 2) + 1);
    try {
        analyseTuiles(court, "t.tsv");
        FAIL() << "accepted";
    } catch (const ErreurNiveau& e) {
        EXPECT_EQ(std::string(e.what()), "t.tsv: zone 3 lacks wall tiles for mask 255");
    }
    try {
        analyseTuiles(texte + "999\tlave\t-\t-\t-\n", "t.tsv");
        FAIL() << "accepted";
    } catch (const ErreurNiveau& e) {
        EXPECT_NE(std::string(e.what()).find("unknown terrain 'lave'"), std::string::npos) << e.what();
    }
}

TEST(Tuiles, DeepWallIsTheZonesSolidInterior) {
    // One open cell in a mass of wall: walls show within three cells of it
    // (corners included), the zone's interior beyond, in quarters.
    Grille g(21, 21, CODE_MUR);
    g.at(10, 10) = CODE_SOL;
    const auto d = autotuile(g, table());
    const struct {
        int c, r;
        bool mur;
    } cas[] = {{10, 13, true}, {13, 13, true}, {7, 7, true}, {10, 14, false}, {14, 10, false}, {0, 0, false}};
    for (const auto& k : cas) {
        if (k.mur) {
            EXPECT_EQ(d.at(k.c, k.r), tuileMur(0, 255, k.c, k.r)) << k.c << "," << k.r;
        } else {
            EXPECT_EQ(d.at(k.c, k.r), table().dedans[0][(k.c % 2) + 2 * (k.r % 2)]) << k.c << "," << k.r;
        }
    }
    EXPECT_EQ(table().dehors, 0);
    EXPECT_NE(table().dedans[0][0], table().dehors);
    // The wall next to the open cell sees it in its mask.
    EXPECT_EQ(d.at(10, 9), tuileMur(0, masqueReduit(255 & ~V_S), 10, 9));
}

TEST(Tuiles, TheGardensLoneRectanglesOfWallAreHedges) {
    const auto g = niveau_test::grille(R"(
#############
#...........#
#.###...##..#
#.###...#...#
#...........#
#############
)");
    const auto d = autotuile(g, table());
    const auto& haie = table().haie[0];
    ASSERT_EQ(haie.size(), 9u);
    // The 3 x 2 block: corners and edges by their sides of the same block.
    EXPECT_EQ(d.at(2, 2), haie.at(V_E | V_S));
    EXPECT_EQ(d.at(3, 2), haie.at(V_E | V_S | V_W));
    EXPECT_EQ(d.at(4, 3), haie.at(V_N | V_W));
    // An L of wall, and the outer wall, stay stone.
    for (auto [c, r] : {std::pair{8, 2}, {9, 2}, {8, 3}, {0, 0}, {12, 5}})
        for (const auto& [m, t] : haie) EXPECT_NE(d.at(c, r), t) << c << "," << r;
    // Past the garden, no zone has hedges.
    EXPECT_TRUE(table().haie[1].empty() && table().haie[2].empty() && table().haie[3].empty());
}

TEST(Tuiles, FlowerBedsAndCheckpointPlatesLieOnPlainFloor) {
    const std::string texte = "..........\n.::::.:...\n.::::.:...\n......:...\n..........\n..........\n";
    const auto g = niveau_test::grille(texte);
    const auto ornements = analyseOrnements(texte, niveau_test::legende(), g.largeur, g.hauteur);
    // A plate whose box's centre lies nearest the group of cells (7..8, 3..4).
    const auto d = autotuile(g, table(), &ornements, {{7 * 32 + 9, 3 * 32 + 9}});
    const auto& p = table().parterre;
    EXPECT_EQ(d.at(1, 1), p.at(V_E | V_S));
    EXPECT_EQ(d.at(2, 2), p.at(V_N | V_E | V_W));
    EXPECT_EQ(d.at(4, 1), p.at(V_S | V_W));
    // A bed one cell wide is no rectangle: plain floor.
    EXPECT_EQ(d.at(6, 1), table().sol);
    EXPECT_EQ(d.at(6, 3), table().sol);
    EXPECT_EQ(d.at(7, 3), table().reprise[0]);
    EXPECT_EQ(d.at(8, 3), table().reprise[1]);
    EXPECT_EQ(d.at(7, 4), table().reprise[2]);
    EXPECT_EQ(d.at(8, 4), table().reprise[3]);
}
