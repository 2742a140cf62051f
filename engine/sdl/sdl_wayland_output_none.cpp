// Where there is no Wayland (Windows): no window takes its pixels this way,
// so every frame goes through OpenGL and the buffer swap
// (sdl_wayland_output.h).
#include "engine/sdl/sdl_wayland_output.h"

namespace tessil::sdl {

struct WaylandOutput::State {};

WaylandOutput::WaylandOutput() = default;
WaylandOutput::~WaylandOutput() = default;

bool WaylandOutput::open(SDL_Window*) { return false; }

std::uint32_t* WaylandOutput::pixels(int, int, int&, bool&) { return nullptr; }
void WaylandOutput::show(int, int, int, int) {}

}  // namespace tessil::sdl
