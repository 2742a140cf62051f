// Offscreen drawing for the pixel tests: an OSMesa compatibility context of
// the game's window size, with the GL table filled from OSMesaGetProcAddress
// (the test does not link libGL) and the engine's own drawing set-up
// (initDrawing) run on it through a small stand-in platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/color.h"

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

// What reached OpenGL while a scene was drawn, so a test can tell that the
// drawing shortcuts took effect.
struct Sent {
    int begins = 0;
    int vertices = 0;      // glVertex3d and glVertex2i
    int blits = 0;         // glBlitFramebuffer
    int longestBatch = 0;  // vertices between one glBegin and its glEnd, at most
};

// Draws `scene` in a fresh frame on the cleared screen with the drawing
// shortcuts on or off, counting into `sent`, and returns the picture; the
// shortcuts are on again afterwards.
std::vector<tessil::Color> drawnWith(Offscreen& screen, bool shortcuts, const std::function<void()>& scene, Sent& sent);

// How many pixels of two pictures differ (all of them when the sizes do).
std::size_t differing(const std::vector<tessil::Color>& a, const std::vector<tessil::Color>& b);

}  // namespace fixtures
