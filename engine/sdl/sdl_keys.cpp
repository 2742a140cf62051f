// The one table from SDL key codes to virtual-key codes. SDL key codes follow
// the keyboard layout (the key that types 'a' is SDLK_a), as virtual-key codes
// do, so letters land where the player sees them. Left and right modifier keys
// both give the generic code, as a key message on Windows does.
#include "engine/sdl/sdl_keys.h"

#include "engine/keyboard.h"

namespace tessil::sdl {

namespace {

// A run of consecutive SDL codes mapped to consecutive virtual-key codes.
struct KeyRun {
    SDL_Keycode first;
    SDL_Keycode last;
    int firstVirtualKey;
};

constexpr KeyRun kKeyTable[] = {
    {SDLK_BACKSPACE, SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, SDLK_TAB, VK_TAB},
    {SDLK_RETURN, SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, SDLK_KP_ENTER, VK_RETURN},
    {SDLK_PAUSE, SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, SDLK_END, VK_END},
    {SDLK_HOME, SDLK_HOME, VK_HOME},
    {SDLK_LEFT, SDLK_LEFT, VK_LEFT},
    {SDLK_UP, SDLK_UP, VK_UP},
    {SDLK_RIGHT, SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, SDLK_DOWN, VK_DOWN},
    {SDLK_PRINTSCREEN, SDLK_PRINTSCREEN, 0x2C},
    {SDLK_INSERT, SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, SDLK_DELETE, VK_DELETE},
    {SDLK_0, SDLK_9, VK_0},
    {SDLK_a, SDLK_z, VK_A},
    {SDLK_LGUI, SDLK_LGUI, 0x5B},
    {SDLK_RGUI, SDLK_RGUI, 0x5C},
    {SDLK_APPLICATION, SDLK_APPLICATION, 0x5D},
    {SDLK_KP_1, SDLK_KP_9, VK_NUMPAD0 + 1},
    {SDLK_KP_0, SDLK_KP_0, VK_NUMPAD0},
    {SDLK_KP_MULTIPLY, SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_F1, SDLK_F12, VK_F1},
    {SDLK_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_LSHIFT, SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, SDLK_LALT, VK_MENU},
    {SDLK_RALT, SDLK_RALT, VK_MENU},
    {SDLK_SEMICOLON, SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_PLUS, SDLK_PLUS, VK_OEM_PLUS},  // layouts with + on a key of its own
    {SDLK_COMMA, SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, SDLK_QUOTE, VK_OEM_7},
};

}  // namespace

int virtualKey(SDL_Keycode key) {
    for (const KeyRun& run : kKeyTable)
        if (key >= run.first && key <= run.last) return run.firstVirtualKey + (key - run.first);
    return 0;
}

}  // namespace tessil::sdl
