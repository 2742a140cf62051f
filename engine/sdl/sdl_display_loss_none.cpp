// Where there is no X11 (Windows): the system ends a program whose display
// goes away, and there is no connection to lose (sdl_display_loss.h).
#include "engine/sdl/sdl_display_loss.h"

namespace tessil::sdl {

void endOnDisplayLoss() {}

}  // namespace tessil::sdl
