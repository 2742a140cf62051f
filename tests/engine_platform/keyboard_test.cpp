// The keyboard's per-frame states for sequences of posted events.
//
// Each case is a list of frames: the events posted for one key before the
// frame's update, and what the queries must answer after it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/keyboard.h"

namespace {

using tessil::KeyEvent;
using tessil::KeyState;

// Posts key events and checks what a Keyboard answers after its next update. Posted events wait
// outside the Keyboard objects, which is why a temporary one can drain them before each test. An
// event gives a key the state Pressed, Repeated or Released for one update; an update without
// events then ages it to Held or Up. Most expectations are tables of frames, replayed by posting a
// frame's events, calling update once and querying.
constexpr int kKey = tessil::VK_RIGHT;

// One update's worth of input and answers. The booleans are, in order, isPressed without repeats,
// isPressed with repeats, and isHeld.
struct Frame {
    std::vector<KeyEvent> posted;
    KeyState state;
    bool pressed;
    bool pressedWithRepeats;
    bool held;
};

struct Sequence {
    const char* name;
    std::vector<Frame> frames;
};

constexpr KeyEvent D = KeyEvent::Down;
constexpr KeyEvent R = KeyEvent::Repeat;
constexpr KeyEvent U = KeyEvent::Up;

// A frame with no events, for a key that was Released or already Up.
const Frame kUp{{}, KeyState::Up, false, false, false};
// The counterpart for a key that is down: Pressed, Repeated and Held all read Held after an update
// without events.
const Frame kHeld{{}, KeyState::Held, false, false, true};

// The last event of a frame decides its state. Down then Up gives Released, so isPressed never
// reports that tap; Up then Down gives Pressed again, although the key was held before. A Repeat
// without an earlier Down still counts as held.
const Sequence kSequences[] = {
    {"press and hold", {{{D}, KeyState::Pressed, true, true, true}, kHeld, kHeld}},
    {"auto-repeat while held",
     {{{D}, KeyState::Pressed, true, true, true},
      kHeld,
      {{R}, KeyState::Repeated, false, true, true},
      kHeld,
      {{R, R}, KeyState::Repeated, false, true, true}}},
    {"release",
     {{{D}, KeyState::Pressed, true, true, true}, kHeld, {{U}, KeyState::Released, false, false, false}, kUp}},
    {"press and release within one frame", {{{D, U}, KeyState::Released, false, false, false}, kUp}},
    {"release and press again within one frame",
     {{{D}, KeyState::Pressed, true, true, true}, kHeld, {{U, D}, KeyState::Pressed, true, true, true}, kHeld}},
    {"repeat of a key already down when the window got it", {{{R}, KeyState::Repeated, false, true, true}, kHeld}},
    {"pressed reads held at the next update without events", {{{D}, KeyState::Pressed, true, true, true}, kHeld}},
    {"nothing posted", {kUp, kUp}},
};

class KeyboardSequences : public ::testing::Test {
protected:
    // Drains whatever earlier tests left pending.
    void SetUp() override { tessil::Keyboard().update(); }
};

TEST_F(KeyboardSequences, StatesFollowThePostedEvents) {
    for (const Sequence& seq : kSequences) {
        SCOPED_TRACE(seq.name);
        // A new object for each sequence, since several of them end with the key held and the next
        // must start from Up.
        tessil::Keyboard kb;
        // Asked before the first update: a new keyboard must already answer that nothing is down.
        EXPECT_FALSE(kb.isHeld(kKey));
        EXPECT_FALSE(kb.isPressed(kKey, true));
        int n = 0;
        for (const Frame& f : seq.frames) {
            SCOPED_TRACE(n++);
            for (KeyEvent e : f.posted) tessil::postKeyEvent(kKey, e);
            kb.update();
            EXPECT_EQ(kb.state(kKey), f.state);
            EXPECT_EQ(kb.isPressed(kKey), f.pressed);
            EXPECT_EQ(kb.isPressed(kKey, true), f.pressedWithRepeats);
            EXPECT_EQ(kb.isHeld(kKey), f.held);
        }
    }
}

TEST_F(KeyboardSequences, KeysAreIndependent) {
    tessil::Keyboard kb;
    tessil::postKeyEvent(tessil::VK_LEFT, KeyEvent::Down);
    tessil::postKeyEvent(tessil::VK_SPACE, KeyEvent::Down);
    kb.update();
    tessil::postKeyEvent(tessil::VK_SPACE, KeyEvent::Up);
    kb.update();
    // LEFT had no event in the second update and aged from Pressed to Held, while SPACE went from
    // Pressed straight to Released.
    EXPECT_EQ(kb.state(tessil::VK_LEFT), KeyState::Held);
    EXPECT_EQ(kb.state(tessil::VK_SPACE), KeyState::Released);
    for (int k = 0; k < tessil::kKeyCount; ++k) {
        if (k == tessil::VK_LEFT || k == tessil::VK_SPACE) continue;
        EXPECT_EQ(kb.state(k), KeyState::Up) << k;
    }
}

// The update ages the whole table at once: every code, the first and the
// last included, goes through press, hold, release and up on its own.
TEST_F(KeyboardSequences, EveryCodeAges) {
    // One keyboard serves all codes. That works because the frames end in Up, so each code starts
    // with the whole table at rest.
    tessil::Keyboard kb;
    const std::vector<Frame> frames = {{{D}, KeyState::Pressed, true, true, true},     kHeld,
                                       {{R}, KeyState::Repeated, false, true, true},   kHeld,
                                       {{U}, KeyState::Released, false, false, false}, kUp};
    for (int k = 0; k < tessil::kKeyCount; ++k) {
        SCOPED_TRACE(k);
        for (const Frame& f : frames) {
            for (KeyEvent e : f.posted) tessil::postKeyEvent(k, e);
            kb.update();
            EXPECT_EQ(kb.state(k), f.state);
            // Its neighbours saw nothing of it.
            if (k > 0) {
                // The code below has finished its own frames and the one above has not begun, so
                // both must read Up throughout. The conditions keep the queries inside the table
                // at its two ends.
                EXPECT_EQ(kb.state(k - 1), KeyState::Up);
            }
            if (k + 1 < tessil::kKeyCount) {
                EXPECT_EQ(kb.state(k + 1), KeyState::Up);
            }
        }
    }
}

TEST_F(KeyboardSequences, CodesOutsideTheTableAreIgnored) {
    tessil::Keyboard kb;
    tessil::postKeyEvent(-1, KeyEvent::Down);
    tessil::postKeyEvent(256, KeyEvent::Down);
    kb.update();
    EXPECT_FALSE(kb.isHeld(-1));
    EXPECT_FALSE(kb.isHeld(256));
    EXPECT_FALSE(kb.isPressed(1000));
    // Shows that the stray codes were not folded into the table: cut to a byte, 256 would have
    // pressed key 0.
    for (int k = 0; k < tessil::kKeyCount; ++k) EXPECT_EQ(kb.state(k), KeyState::Up) << k;
}

}  // namespace
