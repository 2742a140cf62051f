// The options screen's model: moves over its items, what each change does to
// the settings and what the window is told, the keys page and its waits for a
// key or a button, and the notes it shows.
#include <gtest/gtest.h>

#include "engine/keyboard.h"
#include "engine/options_menu.h"

namespace {

using namespace tessil;
using Menu = OptionsMenu;

// Drives the options menu without a window: moves, keys and buttons go in, and the returned
// outcome, the settings, the lines and the note are checked. A fresh menu opens with default
// settings and 3 as the largest window scale, its first row selected. The item and game key names
// are row numbers, used both as indexes into lines() and as the count of Down moves in to(). So
// to() must be called with the first row selected, or it lands too far down. KeysPageTest reaches
// its page through these same moves.
class OptionsMenuTest : public testing::Test {
protected:
    void SetUp() override { menu.open(PlayerSettings(), 3); }
    // Moves down to an item of the current page (from the first).
    void to(int row) {
        for (int i = 0; i < row; ++i) menu.move(Menu::Down);
    }
    // Finds the selection in the lines to be shown, so it holds for both pages. The result is -1
    // when no line is marked, which equals no row.
    int selected() const {
        const auto lines = menu.lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].selected) return static_cast<int>(i);
        return -1;
    }
    Menu menu;
};

TEST_F(OptionsMenuTest, UpAndDownGoRoundTheItems) {
    EXPECT_EQ(menu.lines().size(), std::size_t(Menu::kItems));
    EXPECT_EQ(selected(), Menu::Resume);
    menu.move(Menu::Up);
    EXPECT_EQ(selected(), Menu::Quit);
    // The first Down goes round from Quit to Resume, the second on to FullScreen.
    menu.move(Menu::Down);
    menu.move(Menu::Down);
    EXPECT_EQ(selected(), Menu::FullScreen);
}

TEST_F(OptionsMenuTest, EachItemChangesItsSetting) {
    struct Case {
        int item;
        Menu::Move move;
        bool (*check)(const PlayerSettings&);
    };
    // The expected values start from the defaults: window scale 0, both volumes 10. Right takes
    // the scale to 1, and Left goes round from 0 to 3. Each volume case also checks that the other
    // volume stayed at 10. An on/off item such as FullScreen answers to Left as it does to Enter.
    const Case cases[] = {
        {Menu::FullScreen, Menu::Enter, [](const PlayerSettings& s) { return s.fullScreen; }},
        {Menu::FullScreen, Menu::Left, [](const PlayerSettings& s) { return s.fullScreen; }},
        {Menu::WindowSize, Menu::Right, [](const PlayerSettings& s) { return s.windowScale == 1; }},
        {Menu::WindowSize, Menu::Left,
         [](const PlayerSettings& s) { return s.windowScale == 3; }},  // wraps to the largest
        {Menu::Music, Menu::Left, [](const PlayerSettings& s) { return s.musicVolume == 9 && s.effectsVolume == 10; }},
        {Menu::Effects, Menu::Left,
         [](const PlayerSettings& s) { return s.effectsVolume == 9 && s.musicVolume == 10; }},
        {Menu::Mute, Menu::Enter, [](const PlayerSettings& s) { return s.muted; }},
        {Menu::Language, Menu::Right, [](const PlayerSettings& s) { return s.language == LanguageChoice::French; }},
        {Menu::Language, Menu::Left, [](const PlayerSettings& s) { return s.language == LanguageChoice::English; }},
        {Menu::FocusPause, Menu::Enter, [](const PlayerSettings& s) { return !s.pauseOnFocusLoss; }},
    };
    for (const Case& c : cases) {
        // Opened afresh for each case, so that changes do not add up and to() counts from the
        // first row again.
        menu.open(PlayerSettings(), 3);
        to(c.item);
        EXPECT_EQ(menu.move(c.move), Menu::Changed) << c.item;
        EXPECT_TRUE(c.check(menu.settings())) << c.item;
        EXPECT_TRUE(menu.isOpen());
    }
}

TEST_F(OptionsMenuTest, VolumesStayWithinTheirRangeAndReturnLeavesThem) {
    to(Menu::Music);
    // The volume is already at its top, yet the answer is Changed: for a volume that outcome does
    // not prove that the value moved.
    EXPECT_EQ(menu.move(Menu::Right), Menu::Changed);
    EXPECT_EQ(menu.settings().musicVolume, kVolumeSteps);
    EXPECT_EQ(menu.move(Menu::Enter), Menu::Nothing);
    // Fifteen steps down from 10 go past the end on purpose: the volume stops at 0 and does not go
    // round as the window size does.
    for (int i = 0; i < 15; ++i) menu.move(Menu::Left);
    EXPECT_EQ(menu.settings().musicVolume, 0);
    EXPECT_EQ(menu.lines()[Menu::Music].value, "0/10");
}

TEST_F(OptionsMenuTest, ResumeBackAndQuitCloseIt) {
    // Resume is the first row, so Enter needs no move before it.
    EXPECT_EQ(menu.move(Menu::Enter), Menu::Close);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(menu.move(Menu::Down), Menu::Nothing);  // a closed menu does nothing

    menu.open(PlayerSettings(), 1);
    EXPECT_EQ(menu.move(Menu::Back), Menu::Close);

    // Closing ended the last round, so the menu is opened again. Quit closes it too, but its own
    // outcome tells the window to end the game.
    menu.open(PlayerSettings(), 1);
    to(Menu::Quit);
    EXPECT_EQ(menu.move(Menu::Enter), Menu::QuitGame);
    EXPECT_FALSE(menu.isOpen());
}

TEST_F(OptionsMenuTest, TheLanguageSaysItWaitsForTheNextStart) {
    to(Menu::Language);
    menu.move(Menu::Right);
    // Matches a part of the note, so that the rest of its wording can change.
    EXPECT_NE(menu.note().find("prochain lancement"), std::string::npos);
}

class KeysPageTest : public OptionsMenuTest {
protected:
    void SetUp() override {
        // The base must open the menu first, since to() counts from the row that opening selects.
        OptionsMenuTest::SetUp();
        to(Menu::Keys);
        menu.move(Menu::Enter);
    }
};

TEST_F(KeysPageTest, ShowsEachGameKeyWithItsKeyAndButton) {
    ASSERT_TRUE(menu.onKeysPage());
    const auto lines = menu.lines();
    // The rows follow the game keys' numbers, which is why a game key can index the lines. The
    // value is the key's name and pad the button's, "aucun" when there is none.
    ASSERT_EQ(lines.size(), std::size_t(Menu::kKeysRows));
    EXPECT_EQ(lines[GameLeft].value, "Flèche gauche");
    EXPECT_EQ(lines[GameReturn].pad, "A (croix)");
    EXPECT_EQ(lines[GameT].pad, "aucun");
    EXPECT_EQ(lines[GameC].value, "C");
}

TEST_F(KeysPageTest, ReturnWaitsForAKeyThatIsThenBound) {
    to(GameDown);
    // Starting the wait changes no setting, so it returns Nothing; Changed comes from pressKey
    // once the key is bound.
    EXPECT_EQ(menu.move(Menu::Enter), Menu::Nothing);
    ASSERT_TRUE(menu.waitingForKey());
    EXPECT_EQ(menu.lines()[GameDown].value, "...");
    // While it waits the arrows are keys like any other, not moves.
    EXPECT_EQ(menu.move(Menu::Up), Menu::Nothing);
    // Letter codes follow one another, so A plus 18 is the nineteenth letter.
    EXPECT_EQ(menu.pressKey(VK_A + 18), Menu::Changed);  // S
    EXPECT_FALSE(menu.waitingForKey());
    EXPECT_EQ(menu.settings().keys.keys[GameDown], VK_A + 18);
    EXPECT_EQ(menu.lines()[GameDown].value, "S");
    EXPECT_TRUE(menu.note().empty());
}

TEST_F(KeysPageTest, AKeyTakenFromAnotherSaysWhose) {
    EXPECT_EQ(menu.move(Menu::Enter), Menu::Nothing);  // Left
    EXPECT_EQ(menu.pressKey(VK_R), Menu::Changed);
    // The two game keys swap: Left takes R, and R gets the arrow that Left gave up, so neither is
    // without a key.
    EXPECT_EQ(menu.settings().keys.keys[GameR], VK_LEFT);
    EXPECT_NE(menu.note().find("R (recommencer)"), std::string::npos) << menu.note();
}

TEST_F(KeysPageTest, AReservedKeyIsRefusedAndItGoesOnWaiting) {
    menu.move(Menu::Enter);
    EXPECT_EQ(menu.pressKey(VK_P), Menu::Nothing);
    EXPECT_TRUE(menu.waitingForKey());
    EXPECT_NE(menu.note().find("réservée"), std::string::npos);
    // Escape ends the wait and is not bound itself, so the bindings still equal the defaults.
    EXPECT_EQ(menu.pressKey(VK_ESCAPE), Menu::Nothing);  // gives up
    EXPECT_FALSE(menu.waitingForKey());
    EXPECT_EQ(menu.settings().keys, KeyBindings());
}

TEST_F(KeysPageTest, TheButtonColumnWaitsForAButton) {
    to(GameT);
    // Right goes from the key column to the button column; Enter then waits for a button.
    menu.move(Menu::Right);
    menu.move(Menu::Enter);
    ASSERT_TRUE(menu.waitingForButton());
    EXPECT_EQ(menu.pressKey(VK_A), Menu::Nothing);  // a key is no button
    EXPECT_TRUE(menu.waitingForButton());
    EXPECT_EQ(menu.pressButton(kPadButtonLeftShoulder), Menu::Changed);
    EXPECT_EQ(menu.settings().keys.padButtons[GameT], kPadButtonLeftShoulder);
    // Delete leaves a game key without a button.
    menu.move(Menu::Up);  // R
    // Up kept the button column, so this waits for R's button without another Right.
    menu.move(Menu::Enter);
    EXPECT_EQ(menu.pressKey(VK_DELETE), Menu::Changed);
    EXPECT_EQ(menu.settings().keys.padButtons[GameR], kNoButton);
}

TEST_F(KeysPageTest, TheDefaultsComeBackAndBackReturnsToTheMainPage) {
    // Binds A to the first game key, so that the defaults have something to undo.
    menu.move(Menu::Enter);
    menu.pressKey(VK_A);
    to(Menu::DefaultKeys);
    EXPECT_EQ(menu.move(Menu::Enter), Menu::Changed);
    EXPECT_EQ(menu.settings().keys, KeyBindings());
    // Here Changed is kept for a real difference, unlike a volume at its end.
    EXPECT_EQ(menu.move(Menu::Enter), Menu::Nothing);  // already the defaults
    menu.move(Menu::Back);
    EXPECT_FALSE(menu.onKeysPage());
    EXPECT_TRUE(menu.isOpen());
    // The main page comes back with the row that led to the keys page selected, not the first one.
    EXPECT_EQ(selected(), Menu::Keys);
}

}  // namespace
