// The little OpenGL state the engine keeps itself instead of reading it back:
// the current colour, the tint, the texturing switch and the blend mode, with
// a byte stack on which callers save and restore them together with the
// model-view matrix; plus the two matrix transforms and the untextured
// primitives (filled rectangles, points) the game draws fades and dots with.
//
// Main thread only, like every OpenGL call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/color.h"

namespace tessil {

// Flag bits of pushState. Other bits are stored with the record and ignored.
enum StateFlags : int {
    SaveMatrix = 1,  // model-view matrix, on OpenGL's own matrix stack
    SaveColors = 2,  // tint and current colour (8 bytes)
    SaveBlend = 4,   // blend mode and its two parameters (12 bytes)
};

// Blend modes of setBlendMode.
enum BlendMode : int {
    BlendAlpha = 0,     // source alpha over what is there
    BlendAdditive = 1,  // source alpha added to what is there
};

constexpr std::size_t STATE_STACK_SIZE = 8192;

struct RenderState {
    Color currentColor{255, 255, 255, 255};
    Color tint{Color::NONE};
    bool texturing = false;  // our record of GL_TEXTURE_2D
    int blendMode = 0;
    int blendParam1 = 0;
    int blendParam2 = 0;
    // Records are written from the end of the buffer towards its start; `top`
    // is the offset of the newest one, STATE_STACK_SIZE when empty.
    std::uint16_t top = STATE_STACK_SIZE;
    std::uint8_t stack[STATE_STACK_SIZE] = {};
};

// Read-only view for tests and tools.
const RenderState& renderState();

// Empties the state stack (initEngine calls it once).
void initStateStack();
// Back to the values the program starts with (tests start over with it).
void resetRenderState();

void setColor(Color c);
// Sends c, through the tint, to OpenGL without making it current: sprites and
// coloured primitives draw in their own colour, then go back to currentColor.
void applyColor(Color c);
void setTexturing(bool on);
void setBlendMode(int mode, int param1, int param2);

void translate(double x, double y, double z);
void scale(double x, double y, double z);

// Two opposite corners, in pixels; untextured. Without a colour the quad takes
// the colour OpenGL has.
void fillRect(double x1, double y1, double x2, double y2);
void fillRect(double x1, double y1, double x2, double y2, Color c);
void drawPoint(double x, double y);

// Throws MemoryError when the record would not leave a byte free, or when
// there is nothing to pop; the stack is unchanged then.
void pushState(int flags);
void popState();

// The engine lets consecutive quads of one texture share one glBegin/glEnd
// and skips draws that cannot change a pixel (fully transparent frames, quads
// wholly outside the window). An open run of quads closes by itself before
// any other call goes through `gl`; flushDrawing closes it now. Within a
// frame the textured quads are also held back (frame_queue.h) so that those a
// later opaque quad paints over are not drawn; flushDrawing draws them.
void flushDrawing();

// The model-view matrix back to identity (for beginFrame); keeps the engine's
// own copy of the matrix, used to tell which quads fall outside the window,
// in step even if a frame left a transform unbalanced.
void resetModelView();

// Switches the shortcuts above off (every draw then makes its own
// glBegin/glEnd and nothing is skipped) or back on; on by default. The
// pictures are the same either way.
void setDrawingShortcuts(bool on);

namespace detail {
extern bool drawingShortcutsOn;
extern bool noOpGlLoaded;  // see glDrawsNothing (gl_api.h)
}  // namespace detail

// Inline: every sprite and glyph asks.
inline bool drawingShortcuts() { return detail::drawingShortcutsOn; }

// The no-op GL table without the shortcuts: a draw then changes nothing but
// the engine's records (the bound texture, texturing on), and the drawing
// files do only that.
inline bool drawsNothing() { return detail::noOpGlLoaded && !detail::drawingShortcutsOn; }

}  // namespace tessil
