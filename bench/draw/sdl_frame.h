// The benchmark frame through SDL2's software 2-D renderer; median ms/frame.
#pragma once

namespace bench {
double sdlFrameMillis();
}
