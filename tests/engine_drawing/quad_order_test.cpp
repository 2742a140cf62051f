// The order held quads are sent in: quads of one texture go out together,
// but a quad never moves ahead of one that may touch its pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quad_order.h"

namespace {

namespace order = tessil::quadorder;

struct Quad {
    char texture;  // 'A', 'B', ...
    unsigned variant;
    order::Box reach;
};

// Letters stand for textures; the result is the quads' numbers in sending order.
std::vector<std::size_t> sendingOrder(const std::vector<Quad>& quads) {
    static const char TEXTURES[] = "ABCDEFGHIJKLMNOP";
    order::begin(960, 544);
    for (const Quad& q : quads) order::place(TEXTURES + (q.texture - 'A'), q.variant, q.reach);
    std::vector<std::size_t> sent;
    for (std::size_t p = 0; p < order::count(); ++p) sent.push_back(order::at(p));
    return sent;
}

TEST(QuadOrder, QuadsOfATextureGoTogetherUnlessAnotherIsInTheWay) {
    // Boxes: an enemy's sprite and, above it, its name; enemies far apart.
    const order::Box sprite1{100, 100, 160, 160}, name1{72, 56, 150, 69};
    const order::Box sprite2{400, 300, 460, 360}, name2{372, 256, 450, 269};
    const order::Box overName1{90, 60, 130, 90};  // a sprite over the first name
    const order::Box offscreen{0, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<Quad> quads;
        std::vector<std::size_t> sent;
    };
    const Case cases[] = {
        {"enemies apart: sprites, then names",
         {{'A', 0, sprite1}, {'F', 0, name1}, {'A', 0, sprite2}, {'F', 0, name2}},
         {0, 2, 1, 3}},
        {"a sprite over a name stays after it",
         {{'A', 0, sprite1}, {'F', 0, name1}, {'A', 0, overName1}, {'F', 0, name2}},
         {0, 1, 3, 2}},
        {"three sheets taking turns with the font",
         {{'A', 0, sprite1},
          {'F', 0, name1},
          {'B', 0, sprite2},
          {'F', 0, name2},
          {'C', 0, {700, 100, 760, 160}},
          {'A', 0, {700, 400, 760, 460}}},
         {0, 5, 1, 3, 2, 4}},
        {"a quad joins its texture's group behind a later group it does not touch",
         {{'A', 0, sprite1}, {'B', 0, sprite2}, {'A', 0, {410, 310, 420, 320}}, {'B', 0, {600, 0, 610, 10}}},
         {0, 1, 3, 2}},
        {"boxes that share an edge are not in each other's way",
         {{'A', 0, {0, 0, 8, 8}}, {'B', 0, {8, 0, 16, 8}}, {'A', 0, {16, 0, 24, 8}}},
         {0, 2, 1}},
        {"one pixel of overlap is enough to keep the order",
         {{'A', 0, {0, 0, 9, 8}}, {'B', 0, {8, 0, 16, 8}}, {'A', 0, {15, 0, 24, 8}}},
         {0, 1, 2}},
        {"another texture environment is another group",
         {{'A', 0, sprite1}, {'A', 1, sprite2}, {'A', 0, {700, 0, 710, 10}}},
         {0, 2, 1}},
        {"a quad that touches no pixel goes with its texture",
         {{'A', 0, sprite1}, {'B', 0, sprite1}, {'A', 0, offscreen}},
         {0, 2, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(sendingOrder(c.quads), c.sent) << c.what;
}

}  // namespace
