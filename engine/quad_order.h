// Engine-internal: the order the frame queue sends its quads in. Each texture
// switch makes Mesa draw what it has gathered, and a frame of play switches
// for every enemy (its sprite, then its name in the font); so quads of one
// texture are gathered into groups that are sent together. A quad may only
// move ahead of quads that cannot touch any pixel it may touch: two quads
// with no pixel in common give the same pixels in either order, whatever the
// blending, so the picture stays the one drawn in the game's order.
#pragma once
#include <cstddef>
#include <cstdint>

namespace tessil {
namespace quadorder {

// The most quads one order takes: the frame queue's capacity.
constexpr std::size_t CAPACITY = 4096;

// Pixels a quad may touch, half-open, within the window.
struct Box {
    int left, top, right, bottom;
};

// Starts an order over a window of this size (in pixels).
void begin(int windowWidth, int windowHeight);
// Places the next quad of the drawing order: quads of the same texture and
// variant (texture environment) may go out together; `reach` is the pixels
// it may touch. Quads are numbered from 0 in the order placed.
void place(const void* texture, unsigned variant, Box reach);
// The quads in the order to send them.
std::size_t count();
std::size_t at(std::size_t position);

}  // namespace quadorder
}  // namespace tessil
