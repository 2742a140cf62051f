// The player's keys and their names (key_bindings.h).
#include "engine/key_bindings.h"

#include <cstring>

#include "engine/keyboard.h"
#include "engine/language.h"

namespace tessil {

namespace {

// Four steps are covered here: what a key or button sends to the game, how a binding is changed,
// and how keys and buttons are turned into names and back. The constant tables feed all of it; the
// player's choices live in the caller's KeyBindings. A lookup finds the slot holding the pressed
// key and answers with the game's own code at the same index. Changes pass a check first, then one
// shared routine that swaps on conflict. That check relies on the naming code, so what can be
// bound is what has a name.
constexpr int kGameVirtualKeys[kGameKeys] = {VK_LEFT,  VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN,
                                             VK_SPACE, VK_R,  VK_T,     VK_C,    VK_D};
// Same order as the GameKey enum, which indexes all three tables; moving an entry in one alone
// would pair a key with another's name.
constexpr const char* kGameKeyFileNames[kGameKeys] = {"gauche", "haut", "droite", "bas", "entree",
                                                      "espace", "r",    "t",      "c",   "d"};
constexpr const char* kGameKeyShownNames[kGameKeys] = {trLater("Gauche"),          trLater("Haut"),
                                                       trLater("Droite"),          trLater("Bas"),
                                                       trLater("Entrée"),          trLater("Espace (crédits)"),
                                                       trLater("R (recommencer)"), trLater("T (chrono)"),
                                                       trLater("C (coordonnées)"), trLater("D (coordonnées)")};

constexpr int VK_M = 0x4D;
constexpr int VK_F11 = VK_F1 + 10;

// Keys with a name of their own; letters, digits, the keypad's digits and
// F1 to F12 are named from their code.
struct NamedKey {
    int vk;
    const char* file;
    const char* shown;
};
// Searched before the letter, digit, keypad and function key rules. A file name here must differ
// from those they build ("a", "7", "pave_4", "f5"), or reading a name back would stop at the lower
// code.
constexpr NamedKey kNamedKeys[] = {
    {VK_LEFT, "gauche", trLater("Flèche gauche")},
    {VK_UP, "haut", trLater("Flèche haut")},
    {VK_RIGHT, "droite", trLater("Flèche droite")},
    {VK_DOWN, "bas", trLater("Flèche bas")},
    {VK_RETURN, "entree", trLater("Entrée")},
    {VK_SPACE, "espace", trLater("Espace")},
    {VK_TAB, "tab", trLater("Tab")},
    {VK_BACK, "retour_arriere", trLater("Retour arrière")},
    {VK_SHIFT, "maj", trLater("Maj")},
    {VK_CONTROL, "ctrl", trLater("Ctrl")},
    {VK_INSERT, "inser", trLater("Inser")},
    {VK_DELETE, "suppr", trLater("Suppr")},
    {VK_HOME, "debut", trLater("Début")},
    {VK_END, "fin", trLater("Fin")},
    {VK_PRIOR, "page_haut", trLater("Page haut")},
    {VK_NEXT, "page_bas", trLater("Page bas")},
    {VK_MULTIPLY, "pave_etoile", trLater("Pavé *")},
    {VK_DIVIDE, "pave_barre", trLater("Pavé /")},
    {VK_DECIMAL, "pave_point", trLater("Pavé .")},
    {VK_OEM_1, "point_virgule", ";"},
    {VK_OEM_COMMA, "virgule", ","},
    {VK_OEM_PERIOD, "point", "."},
    {VK_OEM_2, "barre", "/"},
    {VK_OEM_3, "accent_grave", "`"},
    {VK_OEM_4, "crochet_ouvrant", "["},
    {VK_OEM_5, "barre_inverse", "\\"},
    {VK_OEM_6, "crochet_fermant", "]"},
    {VK_OEM_7, "apostrophe", "'"},
};

struct NamedButton {
    int button;
    const char* file;
    const char* shown;
};
// Also the list of buttons that may be bound: a number absent here, such as 4, is refused. The
// kNoButton entry lets "aucun" be read back as a value.
constexpr NamedButton kNamedButtons[] = {
    {kNoButton, "aucun", trLater("aucun")},
    {kPadButtonA, "a", trLater("A (croix)")},
    {kPadButtonB, "b", trLater("B (rond)")},
    {kPadButtonX, "x", trLater("X (carré)")},
    {kPadButtonY, "y", trLater("Y (triangle)")},
    {kPadButtonLeftStick, "stick_gauche", trLater("Stick gauche")},
    {kPadButtonRightStick, "stick_droit", trLater("Stick droit")},
    {kPadButtonLeftShoulder, "lb", trLater("LB")},
    {kPadButtonRightShoulder, "rb", trLater("RB")},
};

bool letter(int vk) { return vk >= VK_A && vk < VK_A + 26; }
bool digit(int vk) { return vk >= VK_0 && vk < VK_0 + 10; }
bool padDigit(int vk) { return vk >= VK_NUMPAD0 && vk < VK_NUMPAD0 + 10; }
bool functionKey(int vk) { return vk >= VK_F1 && vk < VK_F1 + 12; }

const NamedKey* namedKey(int vk) {
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == vk) return &k;
    return nullptr;
}

const NamedButton* namedButton(int button) {
    for (const NamedButton& b : kNamedButtons)
        if (b.button == button) return &b;
    return nullptr;
}

// Where another game key already has the key (or button), it takes `key`'s
// old one: a binding never leaves two game keys on one key.
Rebinding bind(int (&table)[kGameKeys], GameKey key, int value) {
    // Stays Bound, with `other` left at GameLeft, when no other game key had the value; `other`
    // means something only for Swapped.
    Rebinding r;
    for (int other = 0; other < kGameKeys; ++other) {
        // Several game keys may be without a button, so kNoButton is not a conflict.
        if (other == key || table[other] != value || value == kNoButton) continue;
        table[other] = table[key];
        r.outcome = Rebinding::Swapped;
        r.other = static_cast<GameKey>(other);
    }
    // Written after the loop, which still needs the old value. With R on button 2 and T on none,
    // binding T to 2 first gives R -1, then T 2.
    table[key] = value;
    return r;
}

}  // namespace

KeyBindings::KeyBindings() {
    for (int k = 0; k < kGameKeys; ++k) {
        keys[k] = kGameVirtualKeys[k];
        padButtons[k] = kNoButton;
    }
    padButtons[GameReturn] = kPadButtonA;
    padButtons[GameSpace] = kPadButtonY;
    padButtons[GameR] = kPadButtonX;
}

bool KeyBindings::operator==(const KeyBindings& o) const {
    // Comparing bytes is sound because both members are plain int arrays, which hold no padding.
    return std::memcmp(keys, o.keys, sizeof keys) == 0 && std::memcmp(padButtons, o.padButtons, sizeof padButtons) == 0;
}

int gameVirtualKey(GameKey key) { return kGameVirtualKeys[key]; }

int gameKeyFor(const KeyBindings& bindings, int vk) {
    // The player's choices are tried before the game's own keys. If Left and Up are swapped, VK_UP
    // matches Left's slot and gives VK_LEFT; with the loops reversed it would give 0.
    for (int k = 0; k < kGameKeys; ++k)
        if (bindings.keys[k] == vk) return kGameVirtualKeys[k];
    for (int k = 0; k < kGameKeys; ++k)
        if (kGameVirtualKeys[k] == vk) return 0;
    return vk;
}

int gameKeyForButton(const KeyBindings& bindings, int button) {
    // Without this test, -1 would match the first game key that has no button, which is Left with
    // the default bindings.
    if (button == kNoButton) return 0;
    for (int k = 0; k < kGameKeys; ++k)
        if (bindings.padButtons[k] == button) return kGameVirtualKeys[k];
    return 0;
}

bool reservedKey(int vk) {
    // P, M, F10 and F11 have file names, so this list is what keeps them from being bound; the
    // others listed have none and would be refused for that as well.
    switch (vk) {
    case VK_ESCAPE:
    case VK_P:
    case VK_PAUSE:
    case VK_F10:
    case VK_F11:
    case VK_M:
    case VK_OEM_MINUS:
    case VK_OEM_PLUS:
    case VK_SUBTRACT:
    case VK_ADD:
    case VK_MENU: return true;
    default: return false;
    }
}

bool bindableButton(int button) { return button != kNoButton && namedButton(button) != nullptr; }

Rebinding bindKey(KeyBindings& bindings, GameKey key, int vk) {
    // A key without a file name is refused because keyFromFileName could not find it again.
    // Bindings are left unchanged, and `other` is just the key asked for.
    if (reservedKey(vk) || keyFileName(vk).empty()) return Rebinding{Rebinding::Refused, key};
    return bind(bindings.keys, key, vk);
}

Rebinding bindButton(KeyBindings& bindings, GameKey key, int button) {
    // kNoButton is let through although bindableButton rejects it: that is how a game key's button
    // is removed.
    if (button != kNoButton && !bindableButton(button)) return Rebinding{Rebinding::Refused, key};
    return bind(bindings.padButtons, key, button);
}

const char* gameKeyFileName(GameKey key) { return kGameKeyFileNames[key]; }
const char* gameKeyShownName(GameKey key) { return tr(kGameKeyShownNames[key]); }

std::string keyFileName(int vk) {
    if (const NamedKey* k = namedKey(vk)) return k->file;
    if (letter(vk)) return std::string(1, static_cast<char>('a' + (vk - VK_A)));
    if (digit(vk)) return std::string(1, static_cast<char>('0' + (vk - VK_0)));
    if (padDigit(vk)) return "pave_" + std::to_string(vk - VK_NUMPAD0);
    // VK_F1 is 0x70, so 0x74 gives 0x74 - 0x70 + 1 = 5, hence "f5".
    if (functionKey(vk)) return "f" + std::to_string(vk - VK_F1 + 1);
    return "";
}

bool keyFromFileName(const std::string& name, int& vk) {
    // Every key with a name is below 256: the name is looked for among them
    // (an empty one is every unnamed key's).
    if (name.empty()) return false;
    // Inverts keyFileName by trying each code, so the two cannot disagree. Reserved keys are
    // skipped: "f10" is a valid name but returns false, and `vk` is then left as it was.
    for (int code = 1; code < 256; ++code)
        if (!reservedKey(code) && keyFileName(code) == name) {
            vk = code;
            return true;
        }
    return false;
}

std::string keyShownName(int vk) {
    if (const NamedKey* k = namedKey(vk)) return tr(k->shown);
    if (letter(vk) || digit(vk) || functionKey(vk)) {
        std::string name = keyFileName(vk);
        // These names are plain ASCII, so "f5" becomes "F5" and digits stay as they are.
        for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return name;
    }
    if (padDigit(vk)) return formatText(tr("Pavé %d"), vk - VK_NUMPAD0);
    return "?";
}

const char* buttonFileName(int button) {
    const NamedButton* b = namedButton(button);
    return b != nullptr ? b->file : "aucun";
}

// "aucun" succeeds and gives kNoButton; an unknown name returns false and leaves `button` alone.
bool buttonFromFileName(const std::string& name, int& button) {
    for (const NamedButton& b : kNamedButtons)
        if (name == b.file) {
            button = b.button;
            return true;
        }
    return false;
}

const char* buttonShownName(int button) {
    const NamedButton* b = namedButton(button);
    return b != nullptr ? tr(b->shown) : tr("aucun");
}

}  // namespace tessil
