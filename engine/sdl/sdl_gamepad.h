// Game controllers as a second keyboard: SDL's game controller API on the
// window's message thread, with hot-plug. A controller posts the very
// virtual-key events the keyboard would, so the game and its key scripts do
// not know it is there:
//
//   d-pad, left stick (past a dead zone)  arrow keys, with Repeat while held
//                                          as the keyboard's auto-repeat gives it
//   A, B, X, Y, the shoulders, the sticks  the game key the player bound to
//                                          them (key_bindings.h; by default
//                                          A Return, Y Space, X R)
//   Start                                 the options screen (posted as Pause too)
//   Back (Select) held, then Start        a close request, as Ctrl+Q
//
// While the window's options screen is open, it takes the buttons pressed
// (the d-pad moves in it, A chooses, B goes back).
#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/key_bindings.h"

namespace tessil::sdl {

// The window commands a controller can give.
class PadCommands {
public:
    virtual void pause() = 0;
    virtual void quit() = 0;
    // Offered every button pressed before anything else; true when the
    // window took it (its options screen is open). Releases are never offered.
    virtual bool takeButton(int button) {
        (void)button;
        return false;
    }
    // The player's bindings of the buttons, read at each press.
    virtual const KeyBindings& bindings() {
        static const KeyBindings defaults;
        return defaults;
    }

protected:
    ~PadCommands() = default;
};

class Gamepads {
public:
    // Auto-repeat of a held direction: the first Repeat after this long, then one per interval.
    static constexpr std::uint32_t kRepeatDelayMs = 500;
    static constexpr std::uint32_t kRepeatIntervalMs = 33;
    // A stick direction counts from this tilt and stops below kStickRelease,
    // so that a stick held near the edge does not flicker.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 12000;

    explicit Gamepads(PadCommands& commands) : commands_(commands) {}
    ~Gamepads();

    // Starts SDL's controller subsystem; false, quietly, when it cannot start
    // (the game then simply has no controllers).
    bool start();

    // Takes one SDL event at time `nowMs` (SDL_GetTicks); false when it is
    // not a controller's.
    bool handle(const SDL_Event& event, std::uint32_t nowMs);
    // Posts the Repeats that are due at `nowMs`.
    void tick(std::uint32_t nowMs);
    // Whether a Repeat is due some time, and when.
    bool repeatPending(std::uint32_t& dueMs) const;

private:
    enum Direction { Left, Up, Right, Down, DirectionCount };
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        bool dpad[DirectionCount] = {};
        bool stick[DirectionCount] = {};
        bool back = false;
        bool startPosted = false;                    // Start went down as the Pause key
        int posted[SDL_CONTROLLER_BUTTON_MAX] = {};  // the key each held button posted, 0 for none
    };

    Pad* find(SDL_JoystickID id);
    void open(int deviceIndex);
    void close(SDL_JoystickID id);
    void button(Pad& pad, int button, bool down);
    void axis(Pad& pad, int axis, int value);
    // Posts the arrow keys' changes once the pads' directions have changed.
    void updateDirections(std::uint32_t nowMs);
    void buttonKey(int vk, bool down);

    PadCommands& commands_;
    bool started_ = false;
    std::vector<Pad> pads_;
    bool held_[DirectionCount] = {};
    std::uint32_t repeatDue_[DirectionCount] = {};
    int buttonsHeld_[256] = {};  // per virtual key, how many pads hold it
};

}  // namespace tessil::sdl
