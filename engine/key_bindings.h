// The player's own keys: each of the game's ten keys (the four arrows,
// Return, Space, R, T, C and D) is pressed with a key of the player's choice
// and with a controller button. The platform turns the player's key into the
// game's virtual key before it is posted, so the game, its key scripts and
// its demos only ever see the game's keys. A key nobody chose that is one of
// the game's keys reaches nothing (the arrows bound elsewhere stop moving the
// ball); every other key passes as it is.
#pragma once

#include <string>

namespace tessil {

enum GameKey { GameLeft, GameUp, GameRight, GameDown, GameReturn, GameSpace, GameR, GameT, GameC, GameD, kGameKeys };

// The controller buttons a game key can be bound to, in SDL's numbering of
// game controller buttons (A, B, X, Y, then the sticks' and shoulders'); Back
// and Start are the window's, and the d-pad and left stick always steer.
constexpr int kNoButton = -1;
constexpr int kPadButtonA = 0, kPadButtonB = 1, kPadButtonX = 2, kPadButtonY = 3;
constexpr int kPadButtonLeftStick = 7, kPadButtonRightStick = 8;
constexpr int kPadButtonLeftShoulder = 9, kPadButtonRightShoulder = 10;

struct KeyBindings {
    int keys[kGameKeys];        // the player's virtual key for each game key
    int padButtons[kGameKeys];  // a controller button, or kNoButton

    KeyBindings();  // today's keys: each game key is its own, A Return, Y Space, X R
    bool operator==(const KeyBindings& o) const;
    bool operator!=(const KeyBindings& o) const { return !(*this == o); }
};

// The game's own virtual key for a game key.
int gameVirtualKey(GameKey key);

// What the game receives for the player's key `vk`: see the header's comment.
// 0 when it must reach nothing.
int gameKeyFor(const KeyBindings& bindings, int vk);
// The game's virtual key for a controller button, or 0 when none is bound to it.
int gameKeyForButton(const KeyBindings& bindings, int button);

// Keys the window keeps for itself (Escape, P and Pause, F10, F11, M, the
// volume keys, Alt): binding one is refused.
bool reservedKey(int vk);
// Whether the button is one a game key may take.
bool bindableButton(int button);

// The outcome of a binding: Bound, Refused (a reserved key, or one without a
// name), or Swapped: the key or button was another game key's, which now has
// `key`'s old one (`other` says which).
struct Rebinding {
    enum Outcome { Bound, Refused, Swapped } outcome = Bound;
    GameKey other = GameLeft;
};
Rebinding bindKey(KeyBindings& bindings, GameKey key, int vk);
Rebinding bindButton(KeyBindings& bindings, GameKey key, int button);

// Names: the settings file's (ASCII, never translated: "gauche", "f", "f5",
// "pave_4") and the one shown to the player (UTF-8, through tr()). The file's
// names of the game keys are those of the settings' lines (touche_NAME,
// manette_NAME).
const char* gameKeyFileName(GameKey key);
const char* gameKeyShownName(GameKey key);  // translated
std::string keyFileName(int vk);            // empty for a key without a name
bool keyFromFileName(const std::string& name, int& vk);
std::string keyShownName(int vk);        // translated
const char* buttonFileName(int button);  // "aucun" for kNoButton
bool buttonFromFileName(const std::string& name, int& button);
const char* buttonShownName(int button);  // translated

}  // namespace tessil
