// Controllers to key events (sdl_gamepad.h). The arrow keys are the union of
// every pad's d-pad and left stick, so that two pads, or a d-pad and a stick
// held together, give one press and one release.
#include "engine/sdl/sdl_gamepad.h"

#include "engine/keyboard.h"

namespace tessil::sdl {

namespace {

// Each controller event first changes one pad's own state, and updateDirections then compares the
// union of all pads with held_ and posts only the differences. Buttons that stand for keys skip
// that step and go through buttonKey's counts per key. Between events, tick posts the repeats for
// the directions in held_, and repeatPending tells the caller when to wake for the next one. This
// table is indexed by Direction, so its order must stay that of the enum.
constexpr int kArrowKeys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};

// Tilt past the threshold on one side of an axis, with the release threshold
// for a direction already held.
bool tilted(int value, int sign, bool wasHeld) {
    // At 13000 a new tilt does not count, but one already held goes on until the value is 12000 or
    // less.
    const int threshold = wasHeld ? Gamepads::kStickRelease : Gamepads::kStickPress;
    return sign * value > threshold;
}

}  // namespace

Gamepads::~Gamepads() {
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

bool Gamepads::start() {
    // Controllers already plugged in arrive as device-added events too.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started_;
}

Gamepads::Pad* Gamepads::find(SDL_JoystickID id) {
    for (Pad& pad : pads_)
        if (pad.id == id) return &pad;
    return nullptr;
}

void Gamepads::open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    // Later events name a pad by this instance id, not by the device index it was opened with.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (find(id) != nullptr) {
        SDL_GameControllerClose(controller);  // opened twice: the count stays one
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.id = id;
    pads_.push_back(pad);
}

void Gamepads::close(SDL_JoystickID id) {
    Pad* pad = find(id);
    if (pad == nullptr) return;
    // What it held is let go, as if every button came up.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (pad->posted[b] != 0) button(*pad, b, false);
    button(*pad, SDL_CONTROLLER_BUTTON_START, false);
    SDL_GameControllerClose(pad->controller);
    pads_.erase(pads_.begin() + (pad - pads_.data()));
}

// With two pads pressing the same button, the count goes 1, 2, 1, 0: Down is posted at the first
// step and Up at the last. vk indexes buttonsHeld_, so it must be below 256.
void Gamepads::buttonKey(int vk, bool down) {
    int& count = buttonsHeld_[vk];
    if (down) {
        if (count++ == 0) postKeyEvent(vk, KeyEvent::Down);
    } else if (count > 0 && --count == 0) {
        postKeyEvent(vk, KeyEvent::Up);
    }
}

void Gamepads::button(Pad& pad, int button, bool down) {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    if (down && commands_.takeButton(button)) return;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad.dpad[Left] = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: pad.dpad[Up] = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad.dpad[Right] = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad.dpad[Down] = down; break;
    case SDL_CONTROLLER_BUTTON_BACK: pad.back = down; break;
    case SDL_CONTROLLER_BUTTON_START:
        if (down && pad.back) {
            commands_.quit();
        } else if (down && !pad.startPosted) {
            pad.startPosted = true;
            buttonKey(VK_PAUSE, true);
            commands_.pause();
        } else if (!down && pad.startPosted) {
            pad.startPosted = false;
            buttonKey(VK_PAUSE, false);
        }
        break;
    default: {
        // A release lets go of what the press posted, whatever the bindings are now.
        int& posted = pad.posted[button];
        if (down && posted == 0) {
            posted = gameKeyForButton(commands_.bindings(), button);
            if (posted != 0) buttonKey(posted, true);
        } else if (!down && posted != 0) {
            buttonKey(posted, false);
            posted = 0;
        }
        break;
    }
    }
}

void Gamepads::axis(Pad& pad, int axis, int value) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Both sides are tested on every motion, so a stick flicked from left to right drops one
        // and sets the other in one event.
        pad.stick[Left] = tilted(value, -1, pad.stick[Left]);
        pad.stick[Right] = tilted(value, +1, pad.stick[Right]);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad.stick[Up] = tilted(value, -1, pad.stick[Up]);
        pad.stick[Down] = tilted(value, +1, pad.stick[Down]);
    }
}

void Gamepads::updateDirections(std::uint32_t nowMs) {
    for (int d = 0; d < DirectionCount; ++d) {
        bool held = false;
        for (const Pad& pad : pads_) held = held || pad.dpad[d] || pad.stick[d];
        if (held == held_[d]) continue;
        held_[d] = held;
        postKeyEvent(kArrowKeys[d], held ? KeyEvent::Down : KeyEvent::Up);
        // A press at 1000 makes the first repeat due at 1500.
        repeatDue_[d] = nowMs + kRepeatDelayMs;
    }
}

bool Gamepads::handle(const SDL_Event& event, std::uint32_t nowMs) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Pad* pad = find(event.cbutton.which))
            button(*pad, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* pad = find(event.caxis.which)) axis(*pad, event.caxis.axis, event.caxis.value);
        break;
    default: return false;
    }
    updateDirections(nowMs);
    return true;
}

void Gamepads::tick(std::uint32_t nowMs) {
    for (int d = 0; d < DirectionCount; ++d) {
        if (!held_[d]) continue;
        // Ticks wrap after 49 days; the difference does not.
        while (static_cast<std::int32_t>(nowMs - repeatDue_[d]) >= 0) {
            postKeyEvent(kArrowKeys[d], KeyEvent::Repeat);
            repeatDue_[d] += kRepeatIntervalMs;
        }
    }
}

bool Gamepads::repeatPending(std::uint32_t& dueMs) const {
    bool any = false;
    for (int d = 0; d < DirectionCount; ++d) {
        if (!held_[d]) continue;
        // The first held direction sets dueMs whatever it contained; when none is held it stays
        // untouched.
        if (!any || static_cast<std::int32_t>(repeatDue_[d] - dueMs) < 0) dueMs = repeatDue_[d];
        any = true;
    }
    return any;
}

}  // namespace tessil::sdl
