// Where there is no X11 (Windows): no window takes its pixels this way, so
// every frame goes through OpenGL and the buffer swap (sdl_x11_output.h).
#include "engine/sdl/sdl_x11_output.h"

namespace tessil::sdl {

struct X11Output::State {};

X11Output::X11Output() = default;
X11Output::~X11Output() = default;

bool X11Output::open(SDL_Window*) { return false; }
bool X11Output::ready() const { return false; }

std::uint32_t* X11Output::pixels(int, int, int&, bool&) { return nullptr; }
void X11Output::show() {}
void X11Output::show(int, int, int, int) {}
void X11Output::show(int, int, int, int, const std::function<void(int, int)>&) {}

}  // namespace tessil::sdl
