// The engine's render state and its byte stack, the matrix transforms, the
// untextured primitives, and the quad batching and window culling behind the
// drawing shortcuts (render_state_quads.h).
#include "engine/render_state.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/exceptions.h"
#include "engine/frame_queue.h"
#include "engine/gl_api.h"
#include "engine/gl_guard.h"
#include "engine/render_state_quads.h"
#include "engine/texture.h"

namespace tessil {

namespace {

constexpr std::size_t FLAGS_BYTES = 2;
constexpr std::size_t COLORS_BYTES = 8;
constexpr std::size_t BLEND_BYTES = 12;

// OpenGL guarantees at least this many model-view levels; deeper saves are
// lost by OpenGL, so our copy of the matrix stops being trusted.
constexpr int MODELVIEW_DEPTH = 32;

RenderState state;

// The model-view matrix as the engine's transforms leave it: only scales and
// translations, so x' = sx * x + tx. OpenGL starts with the identity.
struct Affine {
    double sx = 1, sy = 1, tx = 0, ty = 0;
};
struct ModelView {
    Affine stack[MODELVIEW_DEPTH];
    int depth = 0;
    bool known = true;
    // Viewport of the window, read once a context answers; until then
    // nothing is taken to be outside the window.
    double width = 0, height = 0;
    bool viewportKnown = false;
} modelView;

bool replaceTexels = false;  // GL_TEXTURE_ENV_MODE is GL_REPLACE (else the default GL_MODULATE)
bool additive = false;       // the engine last set the additive blend function

// While a run of quads is open, `gl` is a guard table: vertices, texture
// coordinates and colours go straight to OpenGL, and any other entry first
// closes the run (glEnd) and puts the real table back. So code that calls
// OpenGL itself (the frame operations, a test reading pixels) never lands
// inside an open glBegin, whether or not it called flushDrawing first.
GlApi realGl;

void closeRun() {
    gl = realGl;
    gl.End();
}

constexpr GlApi GUARDS = glguard::table<closeRun>();

bool runOpen() { return gl.Begin == GUARDS.Begin; }

// Quads in the open run after its first (RUN_QUADS bounds them).
std::size_t quadsInRun = 0;

void openRun() {
    realGl = gl;
    GlApi guarded = GUARDS;
    guarded.Vertex2d = realGl.Vertex2d;
    guarded.Vertex2i = realGl.Vertex2i;
    guarded.Vertex3d = realGl.Vertex3d;
    guarded.TexCoord2d = realGl.TexCoord2d;
    guarded.TexCoord2i = realGl.TexCoord2i;
    guarded.Color4ub = realGl.Color4ub;
    guarded.Color4f = realGl.Color4f;
    gl = guarded;
}

std::size_t recordSize(std::uint16_t flags) {
    std::size_t size = FLAGS_BYTES;
    if (flags & SaveColors) size += COLORS_BYTES;
    if (flags & SaveBlend) size += BLEND_BYTES;
    return size;
}

template <typename T>
void put(std::size_t& at, T value) {
    std::memcpy(state.stack + at, &value, sizeof value);
    at += sizeof value;
}

template <typename T>
T take(std::size_t& at) {
    T value;
    std::memcpy(&value, state.stack + at, sizeof value);
    at += sizeof value;
    return value;
}

unsigned followedGeneration = 0;

void readViewport() {
    GLint viewport[4] = {0, 0, 0, 0};
    gl.GetIntegerv(GL_VIEWPORT, viewport);
    modelView.width = viewport[2];
    modelView.height = viewport[3];
    modelView.viewportKnown = viewport[2] > 0 && viewport[3] > 0;
}

}  // namespace

namespace detail {
bool drawingShortcutsOn = true;
}

const RenderState& renderState() { return state; }

void followGlContext() {
    if (followedGeneration == glContextGeneration()) return;
    followedGeneration = glContextGeneration();
    // A new context starts as OpenGL starts: nothing bound, texturing off,
    // GL_MODULATE, the identity matrix.
    boundTexture = NO_TEXTURE;
    detail::readyTexture = nullptr;
    state.texturing = false;
    replaceTexels = false;
    additive = false;
    modelView = ModelView{};
    framequeue::forgetColor();
}

void initStateStack() { state.top = STATE_STACK_SIZE; }

void resetRenderState() {
    framequeue::closeFrame();
    flushDrawing();
    framequeue::forgetColor();
    replaceTexels = false;
    additive = false;
    state = RenderState{};
    detail::readyTexture = nullptr;
    modelView = ModelView{};
    detail::drawingShortcutsOn = true;
}

void applyColor(Color c) {
    if (!state.tint.isNone()) c = state.tint.modulate(c);
    if (framequeue::noteColor(c)) return;  // held with the quads before it
    gl.Color4ub(static_cast<GLubyte>(c.red()), static_cast<GLubyte>(c.green()), static_cast<GLubyte>(c.blue()),
                static_cast<GLubyte>(c.alpha()));
}

void setColor(Color c) {
    applyColor(c);
    state.currentColor = c;
}

void setTexturing(bool on) {
    framequeue::flush();  // the held quads switch texturing on
    followGlContext();
    if (on == state.texturing) return;
    flushDrawing();
    detail::readyTexture = nullptr;
    if (on)
        gl.Enable(GL_TEXTURE_2D);
    else
        gl.Disable(GL_TEXTURE_2D);
    state.texturing = on;
}

void setBlendMode(int mode, int param1, int param2) {
    state.blendMode = mode;
    state.blendParam1 = param1;
    state.blendParam2 = param2;
    if (mode == BlendAlpha) {
        flushDrawing();
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        additive = false;
    } else if (mode == BlendAdditive) {
        flushDrawing();
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
        additive = true;
    }
}

void translate(double x, double y, double z) {
    flushDrawing();
    gl.Translated(x, y, z);
    Affine& m = modelView.stack[modelView.depth];
    m.tx += m.sx * x;
    m.ty += m.sy * y;
}

void scale(double x, double y, double z) {
    flushDrawing();
    gl.Scaled(x, y, z);
    Affine& m = modelView.stack[modelView.depth];
    m.sx *= x;
    m.sy *= y;
}

void fillRect(double x1, double y1, double x2, double y2) {
    setTexturing(false);
    flushDrawing();
    framequeue::noteDrawn();
    gl.Begin(GL_QUADS);
    gl.Vertex3d(x1, y1, 0);
    gl.Vertex3d(x2, y1, 0);
    gl.Vertex3d(x2, y2, 0);
    gl.Vertex3d(x1, y2, 0);
    gl.End();
}

void fillRect(double x1, double y1, double x2, double y2, Color c) {
    applyColor(c);
    fillRect(x1, y1, x2, y2);
    applyColor(state.currentColor);
}

// A point at whole pixel coordinates is sent at that pixel's centre: a point
// on a pixel corner is rounded differently by different rasterisers (Mesa
// puts it one row up), and the ending's marks must land on their pixels.
constexpr double kPixelCentre = 0.5;

void drawPoint(double x, double y) {
    setTexturing(false);
    flushDrawing();
    framequeue::noteDrawn();
    gl.Begin(GL_POINTS);
    gl.Vertex3d(x + kPixelCentre, y + kPixelCentre, 0);
    gl.End();
}

void pushState(int flags) {
    const auto stored = static_cast<std::uint16_t>(flags);
    const std::size_t size = recordSize(stored);
    if (size >= state.top) throw MemoryError("Not enough memory on the state stack");
    state.top = static_cast<std::uint16_t>(state.top - size);
    std::size_t at = state.top;
    put(at, stored);
    if (stored & SaveMatrix) {
        flushDrawing();
        gl.PushMatrix();
        if (modelView.depth + 1 < MODELVIEW_DEPTH) {
            modelView.stack[modelView.depth + 1] = modelView.stack[modelView.depth];
            ++modelView.depth;
        } else {
            modelView.known = false;  // OpenGL drops this save
        }
    }
    if (stored & SaveColors) {
        put(at, state.tint.value());
        put(at, state.currentColor.value());
    }
    if (stored & SaveBlend) {
        put(at, static_cast<std::int32_t>(state.blendMode));
        put(at, static_cast<std::int32_t>(state.blendParam1));
        put(at, static_cast<std::int32_t>(state.blendParam2));
    }
}

void popState() {
    if (state.top == STATE_STACK_SIZE) throw MemoryError("Trying to pop state from an empty stack");
    std::size_t at = state.top;
    const auto flags = take<std::uint16_t>(at);
    state.top = static_cast<std::uint16_t>(state.top + recordSize(flags));
    if (flags & SaveMatrix) {
        flushDrawing();
        gl.PopMatrix();
        if (modelView.depth > 0)
            --modelView.depth;
        else
            modelView.known = false;  // a pop we did not see pushed
    }
    if (flags & SaveColors) {
        state.tint = Color(take<std::uint32_t>(at));
        setColor(Color(take<std::uint32_t>(at)));
    }
    if (flags & SaveBlend) {
        const auto mode = take<std::int32_t>(at);
        const auto p1 = take<std::int32_t>(at);
        const auto p2 = take<std::int32_t>(at);
        setBlendMode(mode, p1, p2);
    }
}

void flushDrawing() {
    framequeue::flush();
    if (runOpen()) closeRun();
}

void resetModelView() {
    flushDrawing();
    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadIdentity();
    modelView = ModelView{};
    readViewport();
    if (detail::drawingShortcutsOn) framequeue::openFrame();
}

void setDrawingShortcuts(bool on) {
    if (!on) {
        framequeue::closeFrame();
        quads::textureOnly(false);
    }
    flushDrawing();
    detail::drawingShortcutsOn = on;
}


namespace quads {

void begin() {
    if (runOpen()) {
        if (++quadsInRun < RUN_QUADS) return;
        closeRun();  // bounded: the next quad opens the next batch
    }
    framequeue::noteDrawn();
    gl.Begin(GL_QUADS);
    quadsInRun = 0;
    if (detail::drawingShortcutsOn) openRun();
}

void end() {
    if (!runOpen()) gl.End();
}

bool outsideWindow(double minX, double minY, double maxX, double maxY) {
    followGlContext();
    if (!detail::drawingShortcutsOn || !modelView.known) return false;
    if (!modelView.viewportKnown) {
        if (runOpen()) return false;  // no queries inside glBegin
        readViewport();
        if (!modelView.viewportKnown) return false;
    }
    const Affine& m = modelView.stack[modelView.depth];
    double x1 = m.sx * minX + m.tx, x2 = m.sx * maxX + m.tx;
    double y1 = m.sy * minY + m.ty, y2 = m.sy * maxY + m.ty;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A pixel is only lit when the quad covers its centre; one pixel of
    // margin keeps rounding at the edges on the safe side.
    constexpr double MARGIN = 1;
    return x2 < -MARGIN || y2 < -MARGIN || x1 > modelView.width + MARGIN || y1 > modelView.height + MARGIN;
}

void textureOnly(bool on) {
    framequeue::flush();  // the held quads set the environment their way
    followGlContext();
    on = on && detail::drawingShortcutsOn;
    if (on == replaceTexels) return;
    flushDrawing();
    gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, on ? GL_REPLACE : GL_MODULATE);
    replaceTexels = on;
}

bool modelViewAffine(double& sx, double& sy, double& tx, double& ty) {
    if (!modelView.known) return false;
    const Affine& m = modelView.stack[modelView.depth];
    sx = m.sx;
    sy = m.sy;
    tx = m.tx;
    ty = m.ty;
    return true;
}

bool windowSize(int& width, int& height) {
    if (!modelView.viewportKnown) return false;
    width = static_cast<int>(modelView.width);
    height = static_cast<int>(modelView.height);
    return true;
}

bool additiveBlending() { return additive; }

bool wholePixelMatrix() {
    if (!modelView.known) return false;
    const Affine& m = modelView.stack[modelView.depth];
    return m.sx == 1 && m.sy == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

}  // namespace quads

}  // namespace tessil
