// The packed colour: byte order, channels and modulation.
#include <gtest/gtest.h>

#include "engine/color.h"

namespace {

using tessil::Color;

// 10, 20, 30, 40 are 0x0A, 0x14, 0x1E, 0x28, which read from the high byte down give 0x281E140A.
// Without a fourth argument alpha is 255.
TEST(Color, PacksRedInTheLowByteAndAlphaInTheHighByte) {
    struct Case {
        Color color;
        std::uint32_t value;
        int r, g, b, a;
    };
    const Case cases[] = {
        {Color(10, 20, 30, 40), 0x281E140Au, 10, 20, 30, 40},
        {Color(10, 20, 30), 0xFF1E140Au, 10, 20, 30, 255},
        {Color(0xFFFFFFFFu), 0xFFFFFFFFu, 255, 255, 255, 255},
        {Color(0xFF000000u), 0xFF000000u, 0, 0, 0, 255},
        {Color(0u), 0u, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.color.value(), c.value);
        EXPECT_EQ(c.color.red(), c.r);
        EXPECT_EQ(c.color.green(), c.g);
        EXPECT_EQ(c.color.blue(), c.b);
        EXPECT_EQ(c.color.alpha(), c.a);
    }
}

// Alpha counts as well as the three colours: white at alpha 254 is already not none, and neither
// is the all-zero colour.
TEST(Color, OnlyOpaqueWhiteIsNone) {
    EXPECT_TRUE(Color(255, 255, 255, 255).isNone());
    EXPECT_FALSE(Color(255, 255, 255, 254).isNone());
    EXPECT_FALSE(Color(0u).isNone());
}

// White is not neutral here: 255 * 255 = 65025, and shifted down by 8 that is 254. Likewise 128 *
// 255 gives 127 and 200 * 1 gives 0. Both orders are checked, since the product must not depend on
// which colour comes first.
TEST(Color, ModulateShiftsEachProductDownByEightBits) {
    struct Case {
        Color a, b, product;
    };
    const Case cases[] = {
        {Color(255, 255, 255, 255), Color(255, 255, 255, 255), Color(254, 254, 254, 254)},
        {Color(255, 255, 255, 255), Color(0u), Color(0u)},
        {Color(128, 64, 200, 255), Color(255, 128, 1, 128), Color(127, 32, 0, 127)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.modulate(c.b), c.product) << std::hex << c.a.value() << " x " << c.b.value();
        EXPECT_EQ(c.b.modulate(c.a), c.product);
    }
}

}  // namespace
