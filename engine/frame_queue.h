// Engine-internal: the frame's textured quads held back until something
// needs them drawn, so that quads whose pixels a later opaque quad paints
// over anyway can be left out or cut down before they reach OpenGL.
//
// On llvmpipe a frame costs what its pixels cost, and a frame of play paints
// most of the window twice: the background, then walls, the panel and the
// gauge over it. A quad that is axis-aligned, texel for pixel at whole pixels,
// alpha 255 in every texel it samples and in its colour, drawn with alpha
// blending, leaves pixels that do not depend on what was under them; every
// earlier pixel it covers is wasted work. The queue keeps the frame's order:
// it only drops quads (or the covered pieces of large exact ones), and it
// sends the same calls, in the same order, that drawing at once would have.
//
// The queue takes quads only inside a frame (from beginFrame on) with the
// drawing shortcuts on; any OpenGL call that is not its own empties it first,
// so code that reads pixels or changes state never sees it. Fixed capacity,
// allocated when the window size is first known: a frame never allocates.
#pragma once

#include <cstddef>

#include "engine/color.h"
#include "engine/quad_order.h"

namespace tessil {

class Texture;

namespace framequeue {

// A frame of play holds a few hundred quads; a frame that holds more is
// drawn in several goes, each culled on its own. The sending order takes as
// many (quad_order.h).
constexpr std::size_t CAPACITY = quadorder::CAPACITY;
// Room for the pieces the held quads are cut into; a quad that would not fit
// is drawn whole.
constexpr std::size_t PIECE_CAPACITY = 4096;

// One corner of a quad: texture coordinates in texels, position in the
// model-view's units.
struct Corner {
    double u, v;
    double x, y;
};

// The box of a quad's corners, in the model-view's units.
struct Bounds {
    double minX, minY, maxX, maxY;
};
Bounds boundsOf(const Corner (&corners)[4]);
// The frame begins: the model-view matrix is the identity and the window
// size is read; from now on quads may be held.
void openFrame();
// No more holding (the shortcuts go off, the engine starts over).
void closeFrame();

// Holds a sprite's quad when it can be held; false means draw it now.
// `colour` and `after` are the colours sent before and after the quad (tint
// applied), `replace` whether it is drawn with GL_REPLACE, `exact` whether it
// samples the source rectangle texel for pixel at whole-pixel positions.
bool holdSprite(Texture& texture, const Corner corners[4], Color colour, Color after, bool replace, bool exact);
// Holds a glyph's quad (integer corners, the colour OpenGL has).
bool holdGlyph(Texture& atlas, int u1, int v1, int u2, int v2, int x1, int y1, int x2, int y2);

// The engine sent, or would send, this colour to OpenGL. While quads are
// held the call is kept back with them; returns true then (nothing to send).
bool noteColor(Color sent);
// Forgets which colour OpenGL has (a new context, a fresh start).
void forgetColor();

// Something was drawn (a glBegin): the frame's later large quads are shaded
// rather than copied.
void noteDrawn();
// Draws what is held (nothing when empty or already drawing).
void flush();

// Whether frames are drawn into a framebuffer object (the presenter's) rather
// than the window's own framebuffer; then no quad is copied. Mesa keeps a
// window's rows top first, as a texture's, so a copy into it is a plain
// memory copy. A framebuffer object's rows go up: each copy into it is
// turned over, which llvmpipe does as a shaded pass in a batch of its own
// (hundreds of batches a frame of play, each a fence to wait for), while the
// quad drawn instead is shaded in the frame's one batch.
void setFramesInFramebufferObject(bool inObject);

}  // namespace framequeue
}  // namespace tessil
