// The level source reader: the legend and the logic text, and how each
// malformed input is refused with its place and reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>

#include <unistd.h>

#include "fixture.h"
#include "source.h"

using namespace niveau;

namespace {

// Turns a call's outcome into text a table of cases can compare: the message of the ErreurNiveau
// it throws, or "(accepted)" when it returns, which equals no expected message and so fails the
// case. An exception of another type is not caught here and fails the whole test.
std::string refus(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErreurNiveau& e) {
        return e.what();
    }
    return "(accepted)";
}

const char* LEGENDE = "# comment\n0\t.\tfloor\n1\t#\twall\n24\to\tpit\n";

}  // namespace

TEST(Source, ReadsEachCharacterAsItsCode) {
    const auto leg = analyseLegende(LEGENDE, "l.tsv");
    const auto g = analyseLogique("#.o\n.#.\n", "n.txt", leg, 3, 2);
    // Cells are stored row after row, so column c of row r is at r * 3 + c: the wall in the middle
    // of the second row is entry 1 * 3 + 1 = 4.
    EXPECT_EQ(g.cases, (std::vector<std::int32_t>{1, 0, 24, 0, 1, 0}));
}

// A carriage return kept as a character would make each row 3 long in a level 2 wide, and the text
// would be refused.
TEST(Source, AcceptsWindowsLineEnds) {
    const auto leg = analyseLegende("0\t.\tfloor\r\n1\t#\twall\r\n", "l.tsv");
    const auto g = analyseLogique("#.\r\n.#\r\n", "n.txt", leg, 2, 2);
    EXPECT_EQ(g.cases, (std::vector<std::int32_t>{1, 0, 0, 1}));
}

// Places are line, then column, both counted from 1. A character that would not show in a message,
// such as the tab, is given by its byte value.
TEST(Source, RefusesMalformedLogicWithPlaceAndReason) {
    const auto leg = analyseLegende(LEGENDE, "l.tsv");
    struct Cas {
        const char* texte;
        const char* message;
    } cas[] = {
        {"#.o\n.x.\n", "n.txt:2:2: 'x' is not in the legend"},
        {"#.o\n.\t.\n", "n.txt:2:2: byte 9 is not in the legend"},
        {"#.o\n", "n.txt: 1 lines, the level has 2 rows"},
        {"#.o\n...\n...\n", "n.txt: 3 lines, the level has 2 rows"},
        {"#.o\n..\n", "n.txt:2: 2 characters, a row has 3"},
        {"#.oo\n...\n", "n.txt:1: 4 characters, a row has 3"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(refus([&] { analyseLogique(c.texte, "n.txt", leg, 3, 2); }), c.message) << c.texte;
}

// The column in a place counts characters, not fields: after a one-digit code and a tab, the
// character field starts at 3. A repeated character is reported on its second line.
TEST(Source, RefusesMalformedLegendWithPlaceAndReason) {
    struct Cas {
        const char* texte;
        const char* message;
    } cas[] = {
        {"0\t.\tfloor\n1\t.\twall\n", "l.tsv:2:3: character '.' is given twice"},
        {"0 . floor\n", "l.tsv:1: expected code<TAB>character<TAB>name"},
        {"x\t.\tfloor\n", "l.tsv:1:1: code 'x' is not a small non-negative integer"},
        {"-1\t.\tfloor\n", "l.tsv:1:1: code '-1' is not a small non-negative integer"},
        {"0\t..\tfloor\n", "l.tsv:1:3: the character column must hold exactly one character, not '..'"},
        {"0\t \tfloor\n", "l.tsv:1:3: ' ' cannot stand for a cell: use a visible ASCII character"},
        {"# only comments\n\n", "l.tsv: the legend names no character"},
    };
    for (const auto& c : cas) EXPECT_EQ(refus([&] { analyseLegende(c.texte, "l.tsv"); }), c.message) << c.texte;
}

TEST(Source, ShippedLegendGivesEveryCodeTheGameNames) {
    // Every code with a rule in the game, and the wall character the
    // fixtures rely on, can be written.
    const auto& leg = niveau_test::legende();
    std::set<std::int32_t> codes;
    // The table is indexed by character, and a negative entry marks one with no code.
    for (auto v : leg.codes)
        if (v >= 0) codes.insert(v);
    for (std::int32_t v = 0; v <= 26; ++v)
        if (v != 10) {
            EXPECT_TRUE(codes.count(v)) << "code " << v;
        }
    EXPECT_EQ(leg.codes[static_cast<unsigned char>('#')], CODE_MUR);
}

TEST(Couche, RoundTripsAndRefusesAWrongSize) {
    Grille g(3, 2);
    // Both ends of the 32-bit range and a negative value, so a lost sign or a dropped byte shows.
    // The lowest is written as a subtraction because 2147483648 does not fit an int.
    g.cases = {0, 1, -5, 2147483647, -2147483647 - 1, 24};
    // The process in the name: another user's run may have left its own.
    const std::string chemin = ::testing::TempDir() + "couche_" + std::to_string(getpid()) + ".bin";
    ecritCouche(chemin, g);
    EXPECT_EQ(litFichier(chemin).size(), 24u);
    // Four bytes a cell: byte 8 is the lowest of the third cell, and -5 is 0xFFFFFFFB.
    EXPECT_EQ(static_cast<unsigned char>(litFichier(chemin)[8]), 0xFB);  // -5, little-endian
    EXPECT_EQ(litCouche(chemin, 3, 2).cases, g.cases);
    EXPECT_EQ(refus([&] { litCouche(chemin, 4, 2); }), chemin + ": 24 bytes, a layer of 4 x 2 cells holds 32");
    EXPECT_EQ(refus([&] { litCouche(chemin + ".absent"); }), chemin + ".absent: cannot be read");
    std::remove(chemin.c_str());
}
