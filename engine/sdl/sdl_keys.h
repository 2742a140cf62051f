// SDL key codes as the Windows virtual-key codes the game reads.
#pragma once

#include <SDL2/SDL_keycode.h>

namespace tessil::sdl {

// The virtual-key code of an SDL key, or 0 for a key the table does not know.
int virtualKey(SDL_Keycode key);

}  // namespace tessil::sdl
