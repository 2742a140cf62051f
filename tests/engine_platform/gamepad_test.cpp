// Controllers as the keyboard: a virtual controller (SDL's virtual joystick)
// is plugged in, its buttons and stick are moved, and the key states the game
// would see are checked, with the auto-repeat of a held direction on a clock
// the test moves, the window commands, and unplugging while a button is held.
#include <gtest/gtest.h>

#include <vector>

#include "engine/keyboard.h"
#include "engine/sdl/sdl_gamepad.h"

namespace {

using tessil::keyboard;
using tessil::KeyState;
using tessil::sdl::Gamepads;

// Plays the window's part for the pads: pauses and quits count the commands received, while taking
// and keys are set by a test beforehand to choose where a press goes.
struct Commands : tessil::sdl::PadCommands {
    int pauses = 0;
    int quits = 0;
    bool taking = false;  // as the window does while its options screen is open
    std::vector<int> taken;
    tessil::KeyBindings keys;
    void pause() override { ++pauses; }
    void quit() override { ++quits; }
    // The answer tells the pads whether the window kept the press. It is asked for presses, not
    // releases: three buttons pressed and let go leave three entries in taken.
    bool takeButton(int button) override {
        if (taking) taken.push_back(button);
        return taking;
    }
    // Hands out the live bindings, so a bindButton on keys between two events counts from the next
    // press without telling the pads.
    const tessil::KeyBindings& bindings() override { return keys; }
};

// Gives each test a started Gamepads and one virtual controller already plugged in. Tests move the
// controller with button and axis, which pump the events through, then advance the keyboard with
// after. The keyboard is global, so TearDown has to leave it with no key down.
class VirtualPad : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The pads start before the device exists, so the controller reaches them as a plug-in
        // event through pump, not as one found at start.
        ASSERT_TRUE(pads.start()) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a virtual device whose description lacks a known version; the rest of the
        // structure stays zeroed.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // With this type and the full counts, SDL maps raw button and axis numbers one to one onto
        // its controller enums. That is why button and axis can pass those enums to the joystick
        // calls.
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Manette d'essai";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        pump();
        keyboard.update();
    }
    // The order matters: the joystick is closed before its device is detached, and the removal is
    // pumped to the pads while SDL still runs. The pointer is null if a test had already closed
    // it.
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(device);
        pump();
        SDL_Quit();
        // Two updates, since a key let go by the detaching reads Released after the first and Up
        // only after the second. The next test then starts from Up.
        keyboard.update();
        keyboard.update();
    }

    // Lets SDL turn the virtual device's state into events, and hands them over.
    void pump() {
        // Setting a virtual button or axis only stores the value; this update compares it with the
        // previous one and queues the events.
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event)) pads.handle(event, now);
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        pump();
    }
    // The cast keeps 16 bits, so values must stay within -32768 to 32767; negative is left or up.
    void axis(SDL_GameControllerAxis a, int value) {
        SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(value));
        pump();
    }
    // Each call is one keyboard pass, so two calls in a row on a held key give Pressed, then Held.
    // To compare two keys in the same pass, call update once and read both states.
    KeyState after(int vk) {
        keyboard.update();
        return keyboard.state(vk);
    }

    // Declared before pads, which is built from it: members are built in this order and destroyed
    // in reverse.
    Commands commands;
    Gamepads pads{commands};
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    // Milliseconds given to the pads with each event. It never moves by itself; tests pass later
    // times to tick.
    std::uint32_t now = 1000;
};

TEST_F(VirtualPad, FaceButtonsAreReturnSpaceAndR) {
    const std::pair<SDL_GameControllerButton, int> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, tessil::VK_RETURN},
        {SDL_CONTROLLER_BUTTON_Y, tessil::VK_SPACE},
        {SDL_CONTROLLER_BUTTON_X, tessil::VK_R},
    };
    for (const auto& [b, vk] : buttons) {
        SCOPED_TRACE(vk);
        button(b, true);
        EXPECT_EQ(after(vk), KeyState::Pressed);
        EXPECT_EQ(after(vk), KeyState::Held);
        button(b, false);
        EXPECT_EQ(after(vk), KeyState::Released);
    }
    // B is not the game's.
    button(SDL_CONTROLLER_BUTTON_B, true);
    // This pass also takes R from Released to Up, so the scan below finds every key at rest unless
    // B pressed one.
    keyboard.update();
    for (int k = 0; k < tessil::kKeyCount; ++k) EXPECT_EQ(keyboard.state(k), KeyState::Up) << k;
    EXPECT_EQ(commands.pauses + commands.quits, 0);
}

TEST_F(VirtualPad, AHeldDirectionRepeatsAsTheKeyboardWould) {
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Pressed);
    std::uint32_t due = 0;
    ASSERT_TRUE(pads.repeatPending(due));
    EXPECT_EQ(due, now + Gamepads::kRepeatDelayMs);
    // One millisecond short of the due time: nothing may be posted yet.
    pads.tick(now + Gamepads::kRepeatDelayMs - 1);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Held);
    // One tick at the due time gives a single Repeated pass, then Held again until the shorter
    // interval has gone by.
    pads.tick(now + Gamepads::kRepeatDelayMs);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Repeated);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Held);
    pads.tick(now + Gamepads::kRepeatDelayMs + Gamepads::kRepeatIntervalMs);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Repeated);
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Released);
    EXPECT_FALSE(pads.repeatPending(due));
}

TEST_F(VirtualPad, TheLeftStickGivesArrowsPastItsDeadZone) {
    axis(SDL_CONTROLLER_AXIS_LEFTX, 8000);  // a stick at rest drifts a little
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Up);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Pressed);
    // 20000 pressed the key, 14000 keeps it and 10000 lets it go, so the release threshold lies
    // between the last two. The gap stops a stick hovering near one value from pressing over and
    // over.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 14000);  // between the two thresholds: still held
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Held);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 10000);
    EXPECT_EQ(after(tessil::VK_RIGHT), KeyState::Released);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(after(tessil::VK_LEFT), KeyState::Pressed);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    EXPECT_EQ(after(tessil::VK_UP), KeyState::Pressed);
    // SDL's vertical axis grows downwards. The stick jumps from one end to the other without an
    // event at the centre, so this one event must both let Up go and press Down.
    axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    keyboard.update();
    EXPECT_EQ(keyboard.state(tessil::VK_DOWN), KeyState::Pressed);
    EXPECT_EQ(keyboard.state(tessil::VK_UP), KeyState::Released);
}

// Two sources hold the same key: it goes down with the first and comes up only when the last lets
// go.
TEST_F(VirtualPad, DpadAndStickTogetherGiveOnePressAndOneRelease) {
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(after(tessil::VK_LEFT), KeyState::Pressed);
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(after(tessil::VK_LEFT), KeyState::Held);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(after(tessil::VK_LEFT), KeyState::Released);
}

TEST_F(VirtualPad, StartPausesBackWithStartQuits) {
    button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(after(tessil::VK_PAUSE), KeyState::Pressed);
    EXPECT_EQ(commands.pauses, 1);
    button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_EQ(after(tessil::VK_PAUSE), KeyState::Released);

    button(SDL_CONTROLLER_BUTTON_BACK, true);
    // With Back already held, Start becomes the quit command: pauses stays at 1 from the first
    // half and no pause key is posted.
    button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(commands.quits, 1);
    EXPECT_EQ(commands.pauses, 1);
    EXPECT_EQ(after(tessil::VK_PAUSE), KeyState::Up);
}

TEST_F(VirtualPad, ButtonsAreTheGameKeysThePlayerBoundThemTo) {
    tessil::bindButton(commands.keys, tessil::GameT, tessil::kPadButtonLeftShoulder);
    tessil::bindButton(commands.keys, tessil::GameReturn, tessil::kNoButton);
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_EQ(after(tessil::VK_T), KeyState::Pressed);
    // Bound elsewhere while held: the release still lets T go.
    tessil::bindButton(commands.keys, tessil::GameC, tessil::kPadButtonLeftShoulder);
    // The release follows the key remembered at the press, T, not the current binding, C. Looking
    // it up afresh would leave T held for good.
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    EXPECT_EQ(after(tessil::VK_T), KeyState::Released);
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_EQ(after(tessil::VK_C), KeyState::Pressed);
    button(SDL_CONTROLLER_BUTTON_A, true);  // A has no game key now
    EXPECT_EQ(after(tessil::VK_RETURN), KeyState::Up);
}

TEST_F(VirtualPad, WhileTheWindowTakesTheButtonsTheGameGetsNone) {
    commands.taking = true;
    // The direction pad and Start are in the list because the window must be asked before arrows
    // or the pause command are worked out.
    for (auto b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_START}) {
        button(b, true);
        button(b, false);
    }
    EXPECT_EQ(commands.taken, (std::vector<int>{SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                SDL_CONTROLLER_BUTTON_START}));
    keyboard.update();
    for (int k = 0; k < tessil::kKeyCount; ++k) EXPECT_EQ(keyboard.state(k), KeyState::Up) << k;
    EXPECT_EQ(commands.pauses, 0);
    // A button pressed before the screen opened is let go as usual.
    commands.taking = false;
    button(SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(after(tessil::VK_SPACE), KeyState::Pressed);
    commands.taking = true;
    button(SDL_CONTROLLER_BUTTON_Y, false);
    EXPECT_EQ(after(tessil::VK_SPACE), KeyState::Released);
}

TEST_F(VirtualPad, UnpluggedWhileHeldLetsGoAndPluggingInAgainWorks) {
    button(SDL_CONTROLLER_BUTTON_Y, true);
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    // Lets the presses become Pressed first; otherwise the releases from unplugging would fall in
    // the same pass and the keys would never show as Released.
    keyboard.update();
    SDL_JoystickClose(joystick);
    // Cleared so that TearDown does not close it a second time if an assertion below ends the
    // test.
    joystick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    pump();
    keyboard.update();
    EXPECT_EQ(keyboard.state(tessil::VK_SPACE), KeyState::Released);
    EXPECT_EQ(keyboard.state(tessil::VK_DOWN), KeyState::Released);

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Stored in the fixture's device, so TearDown detaches this second controller.
    device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0);
    joystick = SDL_JoystickOpen(device);
    pump();
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(after(tessil::VK_RETURN), KeyState::Pressed);
}

}  // namespace
