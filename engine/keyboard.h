// The keyboard as the game polls it: one state per key and per frame.
//
// Key events arrive on the window's message thread at any moment and are
// posted into a small table of pending events, the last event per key
// winning. Once a frame the game's `keyboard.update()` ages every key's state
// by one frame and folds the pending events in, so every part of the game sees
// the same keyboard during one frame. Keys are Windows virtual-key codes,
// 0-255; the backends translate their own key codes into these.
#pragma once

#include <cstdint>

namespace tessil {

// The last event posted for a key since the previous update.
enum class KeyEvent : std::uint8_t { None = 0, Down = 2, Repeat = 3, Up = 255 };

// A key's state during one frame.
enum class KeyState : std::int8_t { Released = -1, Up = 0, Held = 1, Pressed = 2, Repeated = 3 };

constexpr int kKeyCount = 256;

// Virtual-key codes the game and the window use.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
// Digits and letters are their ASCII capitals: '0'..'9' = 0x30..0x39,
// 'A'..'Z' = 0x41..0x5A.
constexpr int VK_0 = 0x30;
constexpr int VK_A = 0x41;
constexpr int VK_C = 0x43;
constexpr int VK_D = 0x44;
constexpr int VK_P = 0x50;
constexpr int VK_Q = 0x51;
constexpr int VK_R = 0x52;
constexpr int VK_T = 0x54;
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;  // F1..F12 = 0x70..0x7B
constexpr int VK_F10 = 0x79;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;
constexpr int VK_OEM_1 = 0xBA;  // ;:
constexpr int VK_OEM_PLUS = 0xBB;
constexpr int VK_OEM_COMMA = 0xBC;
constexpr int VK_OEM_MINUS = 0xBD;
constexpr int VK_OEM_PERIOD = 0xBE;
constexpr int VK_OEM_2 = 0xBF;  // /?
constexpr int VK_OEM_3 = 0xC0;  // `~
constexpr int VK_OEM_4 = 0xDB;  // [{
constexpr int VK_OEM_5 = 0xDC;  // \|
constexpr int VK_OEM_6 = 0xDD;  // ]}
constexpr int VK_OEM_7 = 0xDE;  // '"

// Records the last event of a key; called by the window's message thread
// (or a script). Codes outside 0-255 and None are ignored.
// While a demo runs (engine/key_feed.h) the event goes to it instead.
void postKeyEvent(int code, KeyEvent event);

// Records the event in the keyboard past any demo: the demo's own posting.
void deliverKeyEvent(int code, KeyEvent event);

class Keyboard {
public:
    constexpr Keyboard() : states_{} {}
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Once per frame, before any query: ages every key by one frame and takes
    // the pending events.
    void update();

    // The key went down since the previous update (or auto-repeated, if
    // includeRepeats).
    bool isPressed(int code, bool includeRepeats = false) const;
    // The key is down (Held, Pressed or Repeated).
    bool isHeld(int code) const;

    KeyState state(int code) const;

private:
    KeyState states_[kKeyCount];
};

// The engine's one keyboard.
extern Keyboard keyboard;

}  // namespace tessil
