// The player's keys: what reaches the game for each key, swaps instead of two
// game keys on one key, refusals, and the names the settings file uses.
#include <gtest/gtest.h>

#include "engine/key_bindings.h"
#include "engine/keyboard.h"

namespace {

using namespace tessil;

// Letter codes follow each other from VK_A, so F is 5 further and Z 25.
constexpr int VK_F = VK_A + 5;
constexpr int VK_Z = VK_A + 25;

TEST(KeyBindings, TheDefaultsAreTodaysKeys) {
    const KeyBindings keys;
    // By default each game key sits on its own code, so the lookup returns what it was given.
    for (int vk : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_SPACE, VK_R, VK_T, VK_C, VK_D})
        EXPECT_EQ(gameKeyFor(keys, vk), vk);
    EXPECT_EQ(gameKeyFor(keys, VK_F), VK_F);  // any other key passes as it is
    EXPECT_EQ(gameKeyForButton(keys, kPadButtonA), VK_RETURN);
    EXPECT_EQ(gameKeyForButton(keys, kPadButtonY), VK_SPACE);
    EXPECT_EQ(gameKeyForButton(keys, kPadButtonX), VK_R);
    EXPECT_EQ(gameKeyForButton(keys, kPadButtonB), 0);
    // T starts with no button, so a plain search for kNoButton would find it; the lookup must
    // answer 0 instead.
    EXPECT_EQ(gameKeyForButton(keys, kNoButton), 0);
}

TEST(KeyBindings, ABoundKeyIsTheGamesAndTheOldOneReachesNothing) {
    KeyBindings keys;
    EXPECT_EQ(bindKey(keys, GameLeft, VK_F).outcome, Rebinding::Bound);
    EXPECT_EQ(gameKeyFor(keys, VK_F), VK_LEFT);
    // Unlike F in the defaults, an unbound key that is itself a game key does not pass through: it
    // would otherwise still steer.
    EXPECT_EQ(gameKeyFor(keys, VK_LEFT), 0);  // the arrow no longer steers
    EXPECT_EQ(gameKeyFor(keys, VK_UP), VK_UP);
}

TEST(KeyBindings, TakingAnotherGameKeysKeySwapsThemAndSaysWhose) {
    KeyBindings keys;
    const Rebinding r = bindKey(keys, GameLeft, VK_UP);
    EXPECT_EQ(r.outcome, Rebinding::Swapped);
    EXPECT_EQ(r.other, GameUp);
    EXPECT_EQ(keys.keys[GameLeft], VK_UP);
    EXPECT_EQ(keys.keys[GameUp], VK_LEFT);
    // The lookup gives the game key's own code, not the key pressed: Up now sits on GameLeft and
    // so yields VK_LEFT, and the reverse below.
    EXPECT_EQ(gameKeyFor(keys, VK_UP), VK_LEFT);
    EXPECT_EQ(gameKeyFor(keys, VK_LEFT), VK_UP);

    const Rebinding b = bindButton(keys, GameT, kPadButtonA);
    EXPECT_EQ(b.outcome, Rebinding::Swapped);
    EXPECT_EQ(b.other, GameReturn);
    EXPECT_EQ(keys.padButtons[GameReturn], kNoButton);  // T had none: Return now has none
    EXPECT_EQ(gameKeyForButton(keys, kPadButtonA), VK_T);
}

TEST(KeyBindings, TheWindowsKeysAndUnnamedOnesAreRefused) {
    // VK_F1 + 10 is F11 and VK_A + 12 is M. Fresh bindings for each key let the comparison below
    // show that a refusal changes nothing.
    for (int vk : {VK_ESCAPE, VK_P, VK_PAUSE, VK_F10, VK_F1 + 10, VK_A + 12, VK_OEM_MINUS, VK_ADD, VK_MENU, 0xE2}) {
        KeyBindings keys;
        EXPECT_EQ(bindKey(keys, GameLeft, vk).outcome, Rebinding::Refused) << vk;
        EXPECT_EQ(keys, KeyBindings()) << vk;
    }
    KeyBindings keys;
    for (int button : {4 /* Back */, 6 /* Start */, 11 /* d-pad */, 99}) {
        EXPECT_EQ(bindButton(keys, GameLeft, button).outcome, Rebinding::Refused) << button;
        EXPECT_EQ(keys, KeyBindings()) << button;
    }
    // Taking the button away is Bound, not Refused, and A then reaches nothing.
    EXPECT_EQ(bindButton(keys, GameReturn, kNoButton).outcome, Rebinding::Bound);  // a game key may have none
    EXPECT_EQ(gameKeyForButton(keys, kPadButtonA), 0);
}

TEST(KeyBindings, EveryKeyWithANameReadsBackFromIt) {
    int named = 0;
    for (int vk = 1; vk < 256; ++vk) {
        const std::string name = keyFileName(vk);
        // Reserved keys are left out because their names are refused when read, as "m" shows
        // below.
        if (name.empty() || reservedKey(vk)) continue;
        ++named;
        int back = 0;
        ASSERT_TRUE(keyFromFileName(name, back)) << name;
        EXPECT_EQ(back, vk) << name;  // no two keys share a name
        EXPECT_NE(keyShownName(vk), "?") << name;
    }
    // At least 37 names, more than the letters and digits together, so the loop cannot pass by
    // skipping nearly everything.
    EXPECT_GT(named, 26 + 10);
    const std::pair<int, const char*> samples[] = {{VK_LEFT, "gauche"},
                                                   {VK_Z, "z"},
                                                   {VK_0 + 7, "7"},
                                                   {VK_NUMPAD0 + 4, "pave_4"},
                                                   {VK_F1 + 4, "f5"}};
    for (const auto& [vk, name] : samples) EXPECT_EQ(keyFileName(vk), name);
    int vk = 0;
    EXPECT_FALSE(keyFromFileName("echap", vk));
    EXPECT_FALSE(keyFromFileName("m", vk));  // mute's key is the window's
    EXPECT_FALSE(keyFromFileName("", vk));
}

TEST(KeyBindings, ButtonNamesReadBack) {
    for (int button : {kNoButton, kPadButtonA, kPadButtonB, kPadButtonX, kPadButtonY, kPadButtonLeftStick,
                       kPadButtonRightStick, kPadButtonLeftShoulder, kPadButtonRightShoulder}) {
        // A value no button has, so a reader that returned true without writing would be caught,
        // even for kNoButton.
        int back = -7;
        ASSERT_TRUE(buttonFromFileName(buttonFileName(button), back)) << button;
        EXPECT_EQ(back, button);
    }
    int back = 0;
    // Start cannot be bound, so its name is refused in the settings file too.
    EXPECT_FALSE(buttonFromFileName("start", back));
}

}  // namespace
