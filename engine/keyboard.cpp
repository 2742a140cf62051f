// Pending key events and the per-frame key states.
//
// Each pending slot is one byte that the message thread stores and the main
// thread drains with an atomic exchange, so an event posted during an update
// waits for the next update instead of being lost. No lock is taken.
#include "engine/keyboard.h"

#include <atomic>

namespace tessil {

namespace {

std::atomic<std::uint8_t> pendingKeys[kKeyCount] = {};

bool validCode(int code) { return code >= 0 && code < kKeyCount; }

}  // namespace

Keyboard keyboard;

void postKeyEvent(int code, KeyEvent event) {
    if (!validCode(code) || event == KeyEvent::None) return;
    pendingKeys[code].store(static_cast<std::uint8_t>(event));
}

void Keyboard::update() {
    for (int k = 0; k < kKeyCount; ++k) {
        KeyState& state = states_[k];
        if (state == KeyState::Released) state = KeyState::Up;
        if (state >= KeyState::Pressed) state = KeyState::Held;

        auto event = static_cast<KeyEvent>(
            pendingKeys[k].exchange(static_cast<std::uint8_t>(KeyEvent::None)));
        switch (event) {
        case KeyEvent::Up: state = KeyState::Released; break;
        case KeyEvent::Down: state = KeyState::Pressed; break;
        case KeyEvent::Repeat: state = KeyState::Repeated; break;
        case KeyEvent::None: break;
        }
    }
}

KeyState Keyboard::state(int code) const {
    return validCode(code) ? states_[code] : KeyState::Up;
}

bool Keyboard::isPressed(int code, bool includeRepeats) const {
    KeyState s = state(code);
    return s == KeyState::Pressed || (includeRepeats && s == KeyState::Repeated);
}

bool Keyboard::isHeld(int code) const { return state(code) > KeyState::Up; }

}  // namespace tessil
