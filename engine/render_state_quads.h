// Engine-internal: how the drawing files emit textured quads. With the
// drawing shortcuts on, consecutive quads of the bound texture share one
// glBegin(GL_QUADS) that stays open until some other OpenGL call needs it
// closed (flushDrawing); with them off, each quad has its own glBegin/glEnd.
// Also tells whether a quad lies wholly outside the window, from the engine's
// copy of the model-view matrix.
#pragma once

#include <cstddef>

namespace tessil {

// After the GL table has been replaced (a new context), forgets the engine's
// record of the old context's state: the bound texture, the texturing switch,
// the texture environment, the window size. Cheap when nothing changed.
void followGlContext();

namespace quads {

// The most quads one glBegin(GL_QUADS) carries before it is closed and the
// next one opened. Mesa 22.3 was seen to draw a batch of about 3,100 quads
// (a frame's cut pieces) wrongly, with no error; a few hundred keep each
// batch within one of Mesa's vertex buffers and cost one glEnd/glBegin per
// few hundred quads.
constexpr std::size_t RUN_QUADS = 256;

// Before the four vertices of a textured quad (the texture already bound).
void begin();
// After them.
void end();

// With the shortcuts on, a quad whose colour is opaque white is drawn with
// the texture environment GL_REPLACE instead of GL_MODULATE: a texel times
// one is the texel, and the software rasteriser shades such quads markedly
// faster. on = the quad's colour is opaque white. Call before begin().
void textureOnly(bool on);

// True only when the shortcuts are on, the model-view matrix is known and the
// rectangle (screen units before the model-view transform) cannot touch a
// pixel of the window.
bool outsideWindow(double minX, double minY, double maxX, double maxY);

// True when the model-view matrix is known to move whole pixels only (no
// scale, integer translation), so a quad at whole-pixel corners samples its
// texels exactly once each.
bool wholePixelMatrix();

// The model-view matrix as x' = sx x + tx, y' = sy y + ty; false when the
// engine has lost track of it.
bool modelViewAffine(double& sx, double& sy, double& tx, double& ty);
// The window's size in pixels; false until a context has told it.
bool windowSize(int& width, int& height);
// True while the engine's blend mode adds to what is there, so that no quad
// hides what is under it.
bool additiveBlending();

}  // namespace quads
}  // namespace tessil
