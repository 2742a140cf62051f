// The level query: truncation toward zero before the division by 32, the
// strip up to 32 pixels left of and above the level that reads column or
// row 0, and the wall answered outside the level.
#include <gtest/gtest.h>

#include "game/niveau.h"
#include "niveau_essai.h"

namespace {

TEST(CodeCase, LitLaCaseDuPointAvecTroncature) {
    NiveauEssai niveau;
    // A distinct code in each probed cell (none of them a wall).
    niveau.Case(0, 0, 5);
    niveau.Case(1, 0, 6);
    niveau.Case(0, 1, 7);
    niveau.Case(LARGEUR_NIVEAU - 1, HAUTEUR_NIVEAU - 1, 8);
    niveau.Case(LARGEUR_NIVEAU - 1, 0, 9);
    const struct {
        double x, y;
        int code;
    } cas[] = {
        {0, 0, 5},           {31.99, 31.99, 5},      {32, 0, 6},           {0, 32, 7},
        {-1.5, -0.5, 5},                          // left of and above the level: column 0, row 0
        {-31.9, 10, 5},      {-32, 0, CODE_MUR},  // outside
        {0, -32, CODE_MUR},  {17279.9, 5119.9, 8},   {17279.9, 0, 9},      {17280, 0, CODE_MUR},
        {0, 5120, CODE_MUR}, {1e12, 1e12, CODE_MUR}, {-1e12, 3, CODE_MUR},
    };
    for (const auto& c : cas) EXPECT_EQ(CodeCase(c.x, c.y), c.code) << "(" << c.x << ", " << c.y << ")";
}

TEST(CodeCase, LitLesCouchesEnPlace) {
    const std::int32_t* avant = couches.codes;
    {
        NiveauEssai niveau;
        niveau.Case(10, 20, CODE_TROU);
        EXPECT_EQ(CodeCase(10 * 32 + 5, 20 * 32 + 5), CODE_TROU);
        EXPECT_EQ(CodeCellule(10, 20), CODE_TROU);
    }
    EXPECT_EQ(couches.codes, avant);
    EXPECT_EQ(couches.codes, CoucheCodes);
}

}  // namespace
