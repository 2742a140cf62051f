// Pending key events and the per-frame key states.
//
// Each pending slot is one byte that the message thread stores and the main
// thread drains with an atomic exchange, so an event posted during an update
// waits for the next update instead of being lost. No lock is taken. A count
// of posted events lets an update that has nothing new skip the 256
// exchanges: an event counted after the update read the count is drained by
// the next update, as one posted during the exchanges would be.
#include "engine/keyboard.h"

#include <atomic>

#include "engine/key_feed.h"

namespace tessil {

namespace {

std::atomic<std::uint8_t> pendingKeys[kKeyCount] = {};
std::atomic<std::uint32_t> postedEvents{0};
std::uint32_t drainedEvents = 0;  // main thread only

bool validCode(int code) { return code >= 0 && code < kKeyCount; }

}  // namespace

Keyboard keyboard;

void postKeyEvent(int code, KeyEvent event) {
    if (!validCode(code) || event == KeyEvent::None) return;
    if (keyFeedTakes(code, event)) return;
    deliverKeyEvent(code, event);
}

void deliverKeyEvent(int code, KeyEvent event) {
    if (!validCode(code) || event == KeyEvent::None) return;
    pendingKeys[code].store(static_cast<std::uint8_t>(event), std::memory_order_release);
    postedEvents.fetch_add(1, std::memory_order_release);
}

// Ageing maps Released to Up and Pressed and Repeated to Held: a clamp of the
// state to Up..Held, which the compiler does for all the keys at once instead
// of key by key.
static_assert(KeyState::Released < KeyState::Up && KeyState::Up < KeyState::Held &&
                  KeyState::Held < KeyState::Pressed && KeyState::Pressed < KeyState::Repeated,
              "ageing clamps the states to Up..Held");

void Keyboard::update() {
    const std::uint32_t posted = postedEvents.load(std::memory_order_acquire);
    const bool anyPending = posted != drainedEvents;
    drainedEvents = posted;
    constexpr auto up = static_cast<std::int8_t>(KeyState::Up);
    constexpr auto held = static_cast<std::int8_t>(KeyState::Held);
    for (KeyState& state : states_) {
        const auto s = static_cast<std::int8_t>(state);
        state = static_cast<KeyState>(s < up ? up : s > held ? held : s);
    }
    if (!anyPending) return;
    for (int k = 0; k < kKeyCount; ++k) {
        auto event = static_cast<KeyEvent>(pendingKeys[k].exchange(static_cast<std::uint8_t>(KeyEvent::None)));
        switch (event) {
        case KeyEvent::Up: states_[k] = KeyState::Released; break;
        case KeyEvent::Down: states_[k] = KeyState::Pressed; break;
        case KeyEvent::Repeat: states_[k] = KeyState::Repeated; break;
        case KeyEvent::None: break;
        }
    }
}

KeyState Keyboard::state(int code) const { return validCode(code) ? states_[code] : KeyState::Up; }

bool Keyboard::isPressed(int code, bool includeRepeats) const {
    KeyState s = state(code);
    return s == KeyState::Pressed || (includeRepeats && s == KeyState::Repeated);
}

bool Keyboard::isHeld(int code) const { return state(code) > KeyState::Up; }

}  // namespace tessil
