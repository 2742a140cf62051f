// Driving the engine's keyboard from a test: events are posted as the window
// would post them and taken by the next Keyboard::update, as in a frame.
#pragma once

#include <initializer_list>

#include "engine/keyboard.h"

inline void RelacheTouches() {
    for (int k = 0; k < tessil::kKeyCount; ++k) tessil::postKeyEvent(k, tessil::KeyEvent::Up);
    tessil::keyboard.update();
    tessil::keyboard.update();
}

inline void Enfonce(std::initializer_list<int> touches) {
    for (int k : touches) tessil::postKeyEvent(k, tessil::KeyEvent::Down);
}

inline void Relache(std::initializer_list<int> touches) {
    for (int k : touches) tessil::postKeyEvent(k, tessil::KeyEvent::Up);
}
