// The level checker on small fixtures: a sound level passes, and each kind
// of fault the game cannot live with is refused at its cell with its reason.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"
#include "salle_portes.h"
#include "verification.h"

using namespace niveau;

namespace {

// A key, a door in its wall, one enemy behind it, a checkpoint at (64, 64).
const char* SAINE = R"(
##########################
#..........##............#
#..........##............#
#..........##............#
#..........##............#
#..........##............#
#...a......A.............#
#........................#
#........................#
#..........##............#
#..........##..1>----<...#
#..........##............#
#..........##............#
##########################
)";

// Builds the expectations that match SAINE exactly, so a test that changes one cell or one field
// departs from a level known to pass. The counts are indexed by enemy type (type 1 first) and by
// colour (A first), so an enemy, key or door added to or taken from the drawing must be changed
// here too.
Attendus attendusSaine() {
    Attendus a;
    a.largeur = 26;
    a.hauteur = 14;
    a.ennemis = {1, 0, 0};
    a.portes = {1, 0, 0, 0};
    a.clefs = {1, 0, 0, 0};
    // Checkpoints are in pixels while faults are in cells of 32 pixels: (64, 64) is the corner of
    // cell (2, 2), in the room left of the door.
    a.reprises = {{64, 64}};
    return a;
}

// One cell of a drawn level to overwrite: column, row, both from 0, and the drawing's character to
// put there.
struct Retouche {
    int c, r;
    char ch;
};

// Works on the text before it is parsed, so a replaced character goes through the same reading as
// the rest of the drawing. Retouches apply in order, a later one winning on the same cell. There
// is no range check: the rows must all have the same width, and a column equal to that width would
// overwrite a line break and join two rows.
Grille retouchee(const char* texte, const std::vector<Retouche>& retouches) {
    std::string t(texte);
    // The raw strings open with a line break. Left in, it would be found first below and give a
    // row length of 1, so each retouch would land on the wrong cell.
    if (t[0] == '\n') t.erase(0, 1);
    // The line break counts in the stride: SAINE has 26 columns, so a row takes 27 characters and
    // cell (16, 10) is at 10 * 27 + 16 = 286.
    const std::size_t ligne = t.find('\n') + 1;
    for (const auto& x : retouches) t[x.r * ligne + x.c] = x.ch;
    return niveau_test::grille(t);
}

// Puts one indented fault on each line for the failure messages; with no faults it gives an empty
// string.
std::string liste(const std::vector<Faute>& f) {
    std::string s;
    for (const auto& x : f) s += "  " + x.texte() + "\n";
    return s;
}

// The cell must match exactly, but the reason only needs to contain the given piece of text. Other
// faults in the list are ignored, since one changed cell can break several rules at once. Faults
// that concern the level as a whole are looked up at (-1, -1).
bool contient(const std::vector<Faute>& f, int c, int r, const std::string& morceau) {
    for (const auto& x : f)
        if (x.c == c && x.r == r && x.raison.find(morceau) != std::string::npos) return true;
    return false;
}

}  // namespace

// Guards the other tests as well: they look for a fault after altering this level, which says
// little if the unaltered level is already refused.
TEST(Verification, SoundFixturePassesEveryCheck) {
    // One name for the single enemy of type 1 and none for types 2 and 3, so the names check has
    // nothing to report either.
    const std::array<int, 3> noms = {1, 0, 0};
    const auto v = verifie(niveau_test::grille(SAINE), attendusSaine(), &noms);
    EXPECT_TRUE(v.fautes.empty()) << liste(v.fautes);
    // These two must stop the test on failure, because the next line reads the first element of
    // the order.
    ASSERT_TRUE(v.parcours.finissable);
    ASSERT_EQ(v.parcours.ordre.size(), 1u);
    // The order holds indices into the list of doors, not cells, hence the double lookup; the only
    // door stands at column 11.
    EXPECT_EQ(v.portes[v.parcours.ordre[0]].c, 11);
    EXPECT_FALSE(v.parcours.impasse);
    // The report writes a door as its colour letter followed by its cell.
    const std::string r = rapport(niveau_test::grille(SAINE), v);
    EXPECT_NE(r.find("A(11,6)"), std::string::npos) << r;
}

// Each case makes a small change to SAINE or to its expectations and names the cell and the words
// of the fault it must cause. The cell is where the rule is broken, which may not be the cell
// retouched: a '1' put at (14, 10), left of the enemy's own type code, is reported at (15, 10).
TEST(Verification, RefusesEachFaultAtItsCell) {
    struct Cas {
        const char* nom;
        std::vector<Retouche> retouches;
        int c, r;
        const char* raison;
        // Changes the expectations instead of the drawing, for limits such as the table sizes.
        // Most cases leave it empty, and an empty function must not be called, so the loop tests
        // it first.
        std::function<void(Attendus&)> attendus;
    } cas[] = {
        {"type code with no start marker",
         {{16, 10, '.'}},
         16,
         10,
         "must be followed on its right by a start marker",
         {}},
        {"broken path", {{18, 10, '.'}}, 18, 10, "path is broken here by code 0", {}},
        {"diagonal start", {{16, 10, ')'}}, 16, 10, "must start with a turn-right (21) or turn-down (16)", {}},
        {"sprite walks into a wall", {{22, 11, '#'}}, 22, 11, "walks into this wall", {}},
        {"stray marker", {{5, 11, '<'}}, 5, 11, "belongs to no enemy's patrol", {}},
        {"two type codes side by side", {{14, 10, '1'}}, 15, 10, "two enemy type codes side by side", {}},
        {"type code in the last column", {{25, 3, '1'}}, 25, 3, "in the last column pairs with the next row", {}},
        {"type code in the level's last cell", {{25, 13, '1'}}, 25, 13, "in the level's last cell starts no enemy", {}},
        {"unknown code", {{20, 2, '\\'}}, 20, 2, "belongs to diagonal patrols", {}},
        {"one enemy too many",
         {{14, 3, '1'}, {15, 3, '>'}, {16, 3, '-'}, {17, 3, '<'}},
         -1,
         -1,
         "2 enemies of type 1, the level must hold 1",
         {}},
        {"more enemies than the table holds",
         {},
         -1,
         -1,
         "1 enemies, the game has room for 0",
         [](Attendus& a) { a.maxEnnemis = 0; }},
        {"more keys than the table holds",
         {},
         -1,
         -1,
         "1 keys, the game has room for 0",
         [](Attendus& a) { a.maxClefs = 0; }},
        {"more doors than the table holds",
         {},
         -1,
         -1,
         "1 doors, the game has room for 0",
         [](Attendus& a) { a.maxPortes = 0; }},
        {"a key missing", {{4, 6, '.'}}, -1, -1, "0 keys of colour A, the level must hold 1", {}},
        {"a door of the wrong colour", {{11, 6, 'B'}}, -1, -1, "0 doors of colour A, the level must hold 1", {}},
        {"too little wall above the door", {{11, 2, '.'}}, 11, 2, "four rows of wall needed", {}},
        {"gap open below", {{12, 9, '.'}}, 12, 9, "closed by wall below", {}},
        {"gap not floor", {{12, 7, '#'}}, 12, 7, "must be plain floor", {}},
        {"wall thicker than two cells", {{10, 7, '#'}}, 10, 7, "two cells thick", {}},
        {"a way out of the walls", {{0, 5, '.'}}, 0, 5, "way out to the level's edge", {}},
        {"checkpoint on a wall", {{3, 3, '#'}}, 3, 3, "must come back on plain floor, this cell holds code 1", {}},
        {"checkpoint on growth ground", {{2, 2, '+'}}, 2, 2, "this cell holds code 2", {}},
        {"checkpoint in an enemy's sight",
         {{5, 2, '1'}, {6, 2, '>'}, {7, 2, '-'}, {8, 2, '<'}},
         6,
         2,
         "in sight of the enemy that patrols from here",
         {}},
        // 320 pixels below the checkpoint, out of its reach, but in sight of
        // where a restarting ball is within its first second (255 pixels).
        {"a restart's first second in an enemy's sight",
         {{1, 12, '1'}, {2, 12, '>'}, {3, 12, '-'}, {4, 12, '<'}},
         2,
         12,
         "the ground of a restart's first second is in sight of the enemy",
         {}},
        {"growth ground of the start room in an enemy's sight",
         {{1, 12, '1'}, {2, 12, '>'}, {3, 12, '-'}, {4, 12, '<'}, {8, 12, '+'}, {9, 12, '+'}},
         2,
         12,
         "the growth ground of the start room is in sight of the enemy",
         {}},
        {"key behind its own door",
         {{4, 6, '.'}, {20, 3, 'a'}},
         11,
         6,
         "leaves the ball stuck at this door of colour A with no key of its colour left",
         {}},
        {"enemy in a passage too low for the largest ball",
         {{13, 9, '#'},
          {14, 9, '#'},
          {15, 9, '#'},
          {16, 9, '#'},
          {17, 9, '#'},
          {18, 9, '#'},
          {19, 9, '#'},
          {20, 9, '#'},
          {21, 9, '#'},
          {22, 9, '#'},
          {23, 9, '#'},
          {24, 9, '#'}},
         16,
         10,
         "enemy is out of reach of the largest ball even with every door open",
         {}},
        {"a door with a way around it",
         {{11, 10, '.'}, {12, 10, '.'}, {11, 11, '.'}, {12, 11, '.'}, {11, 12, '.'}, {12, 12, '.'}},
         11,
         6,
         "the ball can go around this door",
         {}},
        {"a pit in the line of fire",
         {{14, 7, 'o'},
          {15, 7, 'o'},
          {16, 7, 'o'},
          {17, 7, 'o'},
          {18, 7, 'o'},
          {19, 7, 'o'},
          {20, 7, 'o'},
          {21, 7, 'o'},
          {22, 7, 'o'},
          {23, 7, 'o'}},
         16,
         10,
         "can throw the ball into the pit at cell (",
         {}},
    };
    for (const auto& k : cas) {
        // A fresh copy for each case, so that a limit lowered to 0 by one case does not carry over
        // to the next.
        Attendus a = attendusSaine();
        if (k.attendus) k.attendus(a);
        // A null names list leaves the names out of the check, so no case has to keep one in step
        // with its enemies.
        const auto v = verifie(retouchee(SAINE, k.retouches), a, nullptr);
        EXPECT_TRUE(contient(v.fautes, k.c, k.r, k.raison))
            << k.nom << ": expected at (" << k.c << ", " << k.r << ") \"" << k.raison << "\", got:\n"
            << liste(v.fautes);
    }
}

// Position i of the array counts the names of type i + 1. Too many names are refused both for a
// type that has an enemy (2 for 1) and for one that has none (1 for 0).
TEST(Verification, NamesMustMatchTheEnemiesOfEachType) {
    const std::array<int, 3> noms = {2, 0, 1};
    const auto v = verifie(niveau_test::grille(SAINE), attendusSaine(), &noms);
    EXPECT_TRUE(contient(v.fautes, -1, -1, "the names list gives 2 names of type 1 for 1 enemies")) << liste(v.fautes);
    EXPECT_TRUE(contient(v.fautes, -1, -1, "the names list gives 1 names of type 3 for 0 enemies")) << liste(v.fautes);
    // The line starting with '#' is not counted, "B c" is one name despite its space, and the
    // absent type 2 stays at 0. The parentheses around the array keep the macro from splitting it
    // at its commas.
    EXPECT_EQ(compteNoms("# c\n[type1]\nA\nB c\n[type3]\nD\n", "n"), (std::array<int, 3>{2, 0, 1}));
    // A name before any section has no type to count for, and type 4 does not exist: both throw
    // rather than being skipped.
    EXPECT_THROW(compteNoms("A\n", "n"), ErreurNiveau);
    EXPECT_THROW(compteNoms("[type4]\nA\n", "n"), ErreurNiveau);
}

// The code is written straight into the parsed grid, which allows values such as -1 and 1000. Cell
// (20, 2) is open floor away from the door and the patrol.
TEST(Verification, CodesWithNoMeaningAreRefused) {
    for (std::int32_t code : {10, 27, 28, -1, 1000}) {
        Grille g = niveau_test::grille(SAINE);
        g.at(20, 2) = code;
        const auto v = verifie(g, attendusSaine(), nullptr);
        EXPECT_TRUE(contient(v.fautes, 20, 2, "code " + std::to_string(code) + " has no meaning in the game"))
            << liste(v.fautes);
    }
}

TEST(Verification, MoreDoorsThanTheReachAnalysisFollowsAreRefused) {
    // A row of doors in a room (found by fuzzing: the doors open at a time
    // are one 64-bit mask, and the 65th door's bit was shifted out of it).
    for (const int portes : {64, 65, 68}) {
        // The room's floor spans columns 1 to 70, and the doors start at column 2, so even 68 of
        // them end at column 69, inside the walls.
        Grille g(72, 6, CODE_MUR);
        for (int r = 1; r < 5; ++r)
            for (int c = 1; c < 71; ++c) g.at(c, r) = 0;
        for (int c = 0; c < portes; ++c) g.at(2 + c, 3) = CODE_PORTE_0;
        Attendus a = attendusSaine();
        a.largeur = 72;
        a.hauteur = 6;
        // Raised above the largest count tried, so that the table's limit is not what these rows
        // of doors run into.
        a.maxPortes = 100;
        const auto v = verifie(g, a, nullptr);
        // Compares presence with the limit in both directions: 64 doors must not give this
        // message, 65 and 68 must. The rows cause other faults, such as a door count that differs
        // from the expected 1, so the list is not required to be empty.
        EXPECT_EQ(contient(v.fautes, -1, -1, std::to_string(portes) + " doors, the reach analysis follows at most 64"),
                  portes > 64)
            << liste(v.fautes);
    }
}

// Only the expected width changes; the height still agrees at 14, yet the message gives both
// dimensions.
TEST(Verification, SizeIsTheGamesOwn) {
    Attendus a = attendusSaine();
    a.largeur = 540;
    const auto v = verifie(niveau_test::grille(SAINE), a, nullptr);
    EXPECT_TRUE(contient(v.fautes, -1, -1, "the level is 26 x 14 cells, it must be 540 x 14")) << liste(v.fautes);
}

// Two doors of one colour on either side of the start room and one key: the
// ball that opens the dead end's door first has no key left for the way on.
const char* DEUX_PORTES = R"(
####################################
#......##..........##..............#
#......##..........##..............#
#......##..........##..............#
#......##..........##..............#
#......A.....a.....A...............#
#..................................#
#..................................#
#......##..........##..1>---<......#
#......##..........##..............#
#......##..........##..............#
####################################
)";

// A level that can be finished is still refused if some order of doors strands the ball, so
// finissable and the fault hold together here. With the single key spent on A(7,5), the door at
// (19, 5) stays shut and the enemy beyond it cannot be reached.
TEST(Verification, AnOrderOfDoorsThatStrandsTheBallIsRefused) {
    Attendus a = attendusSaine();
    a.largeur = 36;
    a.hauteur = 12;
    a.portes = {2, 0, 0, 0};
    // Pixel (320, 64) is cell (10, 2), in the middle room between the two doors.
    a.reprises = {{320, 64}};
    const auto v = verifie(niveau_test::grille(DEUX_PORTES), a, nullptr);
    EXPECT_TRUE(v.parcours.finissable);  // opening the right door first works...
    EXPECT_TRUE(contient(v.fautes, 19, 5,
                         "opening the doors in the order A(7,5) leaves the ball stuck at this door of colour A with no "
                         "key of its colour left; out of reach: enemy at cell (24, 8)"))
        << liste(v.fautes);

    // ...and with a second key no order strands it.
    a.clefs = {2, 0, 0, 0};
    // The expected key count goes up along with the added key; otherwise the count check would
    // refuse the level and hide what this part tests.
    const auto w = verifie(retouchee(DEUX_PORTES, {{14, 7, 'a'}}), a, nullptr);
    EXPECT_TRUE(w.fautes.empty()) << liste(w.fautes);
    EXPECT_FALSE(w.parcours.impasse);
}

TEST(Verification, TheDoorSearchGivesUpOnTooManyOrders) {
    // Ten doors and ten keys: 2^10 orders' states, searched to their end.
    const auto petite = niveau_test::sallePortes(10, 10);
    const auto v = verifie(petite.grille, petite.attendus, nullptr);
    // A state is the set of doors open, not the order that led there: ten doors that are each open
    // or shut give 1024 states, where counting orders would give 10! = 3,628,800.
    EXPECT_EQ(v.parcours.etats, 1024);
    EXPECT_FALSE(v.parcours.tropDEtats);
    EXPECT_TRUE(v.parcours.finissable);
    // Thirty-two: 2^32 states, given up on and refused with its reason.
    const auto grande = niveau_test::sallePortes(32, 32);
    const auto w = verifie(grande.grille, grande.attendus, nullptr);
    EXPECT_TRUE(w.parcours.tropDEtats);
    // Giving up is itself a fault of the whole level, so a search that was cut short cannot pass
    // for a sound level.
    EXPECT_TRUE(contient(w.fautes, -1, -1, "too many orders of opening the doors to try them all")) << liste(w.fautes);
}

// The way back from a checkpoint to the far end of its zone, on a corridor
// one cell high from the checkpoint's cell (1, 1) eastwards: 281 cells are
// 29.97 s of rolling at 5 pixels a frame, 282 cells are over 30 s and are
// refused at the far cell. A zone that ends where the game ends it, before
// the next checkpoint's x, leaves the cells past its end to that checkpoint.
TEST(Verification, AWayBackOfMoreThanThirtySecondsIsRefusedAtItsFarCell) {
    const struct {
        const char* nom;
        int longueur;  // floor cells of the corridor
        // A third value, where given, is the x in pixels at which the checkpoint's zone ends.
        std::vector<niveau::PointDeReprise> reprises;
        int c;  // the far cell refused; -1: none
    } cas[] = {
        {"281 cells", 282, {{32, 32}}, -1},
        {"282 cells", 283, {{32, 32}}, 283},
        {"the next zone beginning at column 200", 400, {{32, 32, 32 * 200}, {32 * 300, 32}}, -1},
        {"the next zone beginning at its checkpoint, column 300", 400, {{32, 32}, {32 * 300, 32}}, 299},
    };
    for (const auto& k : cas) {
        // Two cells more than the corridor, for the walls at its ends: the floor is columns 1 to
        // longueur, and the far cell of a corridor of 283 is column 283, 282 cells from the
        // checkpoint.
        const std::string mur(k.longueur + 2, '#');
        const Grille g = niveau_test::grille(mur + "\n#" + std::string(k.longueur, '.') + "#\n" + mur + "\n");
        Attendus a;
        a.largeur = k.longueur + 2;
        a.hauteur = 3;
        a.reprises = k.reprises;
        std::vector<Faute> f;
        // Called on its own rather than through verifie, since a bare corridor has none of the
        // enemies, keys and doors that the full check counts.
        verifieRetours(g, a, f);
        if (k.c < 0) {
            EXPECT_TRUE(f.empty()) << k.nom << ":\n" << liste(f);
            continue;
        }
        // One fault for a zone, however many of its cells are too far: in the last case columns
        // 283 to 299 are all over 30 s, and only 299, at 298 * 32 / 5 / 60 = 31.8 s, is reported.
        ASSERT_EQ(f.size(), 1u) << k.nom << ":\n" << liste(f);
        EXPECT_TRUE(contient(f, k.c, 1, "the way back to here after a death is")) << k.nom << ":\n" << liste(f);
        EXPECT_TRUE(contient(f, k.c, 1, "more than 30 s")) << k.nom << ":\n" << liste(f);
    }
}
