// Offscreen drawing for the pixel tests: an OSMesa compatibility context of
// the game's window size, with the GL table filled from OSMesaGetProcAddress
// (the test does not link libGL) and the engine's own drawing set-up
// (initDrawing) run on it through a small stand-in platform.
#pragma once

#include "engine/color.h"

#include <cstdint>
#include <vector>

namespace fixtures {

constexpr int SCREEN_WIDTH = 960;
constexpr int SCREEN_HEIGHT = 544;

class Offscreen {
public:
    Offscreen();  // throws std::runtime_error when no context can be made
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Waits for the drawing and returns the picture, top row first.
    std::vector<tessil::Color> picture();
    tessil::Color at(int x, int y);  // from the last picture()
    // Back to black, the engine state as at program start.
    void clear();

private:
    struct Context;
    Context* context_;
    std::vector<tessil::Color> last_;
};

}  // namespace fixtures
