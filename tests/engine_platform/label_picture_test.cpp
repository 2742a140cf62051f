// The overlays' pictures: a plate with transparent rounded corners, its
// outline, rim and fill, and letters in ink with the dark outline around
// them, none of it past the picture; the options screen's picture grows with
// its lines and shows the chosen one in gold.
#include <gtest/gtest.h>

#include <set>

#include "engine/font.h"
#include "engine/label_picture.h"
#include "engine/options_picture.h"

namespace {

using namespace tessil;

std::set<std::uint32_t> coloursIn(const LabelPicture& p, int x0, int y0, int x1, int y1) {
    std::set<std::uint32_t> colours;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) colours.insert(p.at(x, y).value());
    return colours;
}

TEST(Plate, RoundedCornersAreTransparentAndItsEdgesAreOutlineRimAndFill) {
    LabelPicture p = blankPicture(80, 40);
    paintPlate(p, 0, 0, 80, 40, 10, kPlateFill);
    EXPECT_EQ(p.at(0, 0).alpha(), 0);
    EXPECT_EQ(p.at(79, 39).alpha(), 0);
    EXPECT_EQ(p.at(2, 2).alpha(), 0);  // inside the square, outside the round
    EXPECT_EQ(p.at(40, 0), kOutline);
    EXPECT_EQ(p.at(0, 20), kOutline);
    EXPECT_EQ(p.at(40, 1), kPlateRim);
    EXPECT_EQ(p.at(40, 39), kOutline);
    EXPECT_EQ(p.at(40, 20), kPlateFill);
    EXPECT_EQ(p.at(79, 20), kOutline);
}

TEST(Plate, APlatePartlyOutsideThePictureIsCut) {
    LabelPicture p = blankPicture(20, 20);
    paintPlate(p, -30, -30, 10, 10, 4, kPlateFill);  // writes nothing out of bounds
    EXPECT_EQ(p.at(5, 5), kPlateFill);
    EXPECT_EQ(p.at(15, 15).alpha(), 0);
}

class Letters : public testing::Test {
protected:
    static void SetUpTestSuite() { defaultFont.load(); }
};

TEST_F(Letters, ALabelHasInkOutlinedOnItsPlate) {
    const LabelPicture label = drawLabel(defaultFont, "Pause");
    EXPECT_EQ(label.width, defaultFont.textWidth("Pause") + 2 * kPlatePadX);
    EXPECT_EQ(label.height, defaultFont.lineHeight + 2 * kPlatePadY);
    const auto text = coloursIn(label, kPlatePadX, kPlatePadY, label.width - kPlatePadX, label.height - kPlatePadY);
    EXPECT_TRUE(text.count(kInk.value()));
    EXPECT_TRUE(text.count(kOutline.value()));
    EXPECT_TRUE(text.count(kPlateFill.value()));
    // No ink touches the fill: every inked pixel's neighbours are ink or outline.
    for (int y = 1; y + 1 < label.height; ++y)
        for (int x = 1; x + 1 < label.width; ++x) {
            if (label.at(x, y) != kInk) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) ASSERT_NE(label.at(x + dx, y + dy), kPlateFill) << x << "," << y;
        }
}

TEST_F(Letters, TheOptionsScreenShowsTheChosenLineInGold) {
    OptionsMenu menu;
    menu.open(PlayerSettings(), 2);
    const LabelPicture main = drawOptionsMenu(defaultFont, defaultFont, menu);
    EXPECT_EQ(main.at(0, 0).alpha(), 0);
    // Gold appears only on the chosen line: moving it down moves the gold.
    auto goldRows = [](const LabelPicture& p) {
        int first = -1;
        for (int y = 0; y < p.height && first < 0; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.at(x, y) == kInkChosen) {
                    first = y;
                    break;
                }
        return first;
    };
    const int before = goldRows(main);
    menu.move(OptionsMenu::Down);
    const int after = goldRows(drawOptionsMenu(defaultFont, defaultFont, menu));
    ASSERT_GE(before, 0);
    EXPECT_GT(after, before);

    // The keys page has two more lines than the main one: a taller picture.
    for (int i = 0; i < OptionsMenu::Keys - 1; ++i) menu.move(OptionsMenu::Down);
    menu.move(OptionsMenu::Enter);
    ASSERT_TRUE(menu.onKeysPage());
    EXPECT_GT(drawOptionsMenu(defaultFont, defaultFont, menu).height, main.height);
}

}  // namespace
