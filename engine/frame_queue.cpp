// Holding the frame's quads (frame_queue.h): each quad drawn in a frame with
// the shortcuts on is kept with what it needs to be sent later, and what is
// held is sent when anything else needs OpenGL. Emptying the queue decides
// which quads are hidden (quad_fates.cpp), copies what can be copied
// (quad_copies.cpp) and sends the rest (quad_sending.cpp), oldest first, as
// they would have been sent when drawn.
#include "engine/frame_queue.h"

#include <algorithm>
#include <cmath>

#include "engine/gl_api.h"
#include "engine/gl_guard.h"
#include "engine/held_quads.h"
#include "engine/render_state_quads.h"
#include "engine/texture.h"

namespace tessil {
namespace framequeue {
namespace {

// Quads this large that are not opaque throughout are searched for an opaque
// core (a panel with a soft edge); smaller ones are not worth the look.
constexpr long CORE_AREA = 2048;

HeldQuads held;
CoverageMask mask;

// The queue's own state between quads.
struct QueueState {
    bool frameOpen = false;
    bool frameUntouched = false;  // nothing drawn yet since the frame opened
    bool emptying = false;
    bool intoObject = false;  // frames drawn into a framebuffer object: no copies
    // The colour OpenGL has once what is held is drawn, as far as the engine
    // knows; and the one it had when the first quad was held.
    KnownColour known, start;
    GlApi realGl;
    unsigned heldGeneration = 0;  // the GL table the held quads were meant for
} queue;

// Installed while quads are held: any OpenGL call empties the queue first.
constexpr GlApi GUARDS = glguard::table<flush>();

// Pixels a quad with these corners may touch: its box under the model-view,
// widened by a pixel against rounding unless it is exact, within the window.
Rect reachOf(const Corner (&k)[4], bool exact) {
    const Bounds b = boundsOf(k);
    double x1 = held.mvSx * b.minX + held.mvTx, x2 = held.mvSx * b.maxX + held.mvTx;
    double y1 = held.mvSy * b.minY + held.mvTy, y2 = held.mvSy * b.maxY + held.mvTy;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const double margin = exact ? 0 : 1;
    x1 = std::floor(x1) - margin;
    y1 = std::floor(y1) - margin;
    x2 = std::ceil(x2) + margin;
    y2 = std::ceil(y2) + margin;
    if (!(x1 < held.windowW && y1 < held.windowH && x2 > 0 && y2 > 0)) return Rect{};  // also NaN
    Rect r;
    r.left = static_cast<int>(std::max(x1, 0.0));
    r.top = static_cast<int>(std::max(y1, 0.0));
    r.right = static_cast<int>(std::min(x2, static_cast<double>(held.windowW)));
    r.bottom = static_cast<int>(std::min(y2, static_cast<double>(held.windowH)));
    return r;
}

// A free entry for a quad of this texture, or null when the quad must be
// drawn now (after what is held, which is drawn first).
Entry* claim(Texture& texture) {
    double sx, sy, tx, ty;
    if (!queue.frameOpen || queue.emptying || !texture.uploadedHere() || !quads::modelViewAffine(sx, sy, tx, ty)) {
        flush();
        return nullptr;
    }
    if (held.count == CAPACITY) flush();
    if (held.count == 0) {
        held.mvSx = sx;
        held.mvSy = sy;
        held.mvTx = tx;
        held.mvTy = ty;
        queue.start = queue.known;
        held.anyCover = false;
        queue.realGl = gl;
        gl = GUARDS;
        queue.heldGeneration = glContextGeneration();
        // A bind while quads are held must draw them first (they bind their
        // own textures): no texture counts as ready to bind meanwhile.
        detail::readyTexture = nullptr;
    }
    Entry& e = held.entries[held.count++];
    e.texture = &texture;
    e.cover = e.splittable = false;
    return &e;
}

}  // namespace

Bounds boundsOf(const Corner (&corners)[4]) {
    Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Corner& c : corners) {
        b.minX = std::min(b.minX, c.x);
        b.maxX = std::max(b.maxX, c.x);
        b.minY = std::min(b.minY, c.y);
        b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}

void openFrame() {
    flush();
    int w = 0, h = 0;
    if (!quads::windowSize(w, h)) return;
    if (w != held.windowW || h != held.windowH || !mask.sized()) {
        held.windowW = w;
        held.windowH = h;
        mask.resize(w, h);
    }
    queue.frameOpen = true;
    queue.frameUntouched = true;
}

void noteDrawn() { queue.frameUntouched = false; }

void closeFrame() {
    flush();
    queue.frameOpen = false;
}

bool holdSprite(Texture& texture, const Corner corners[4], Color colour, Color after, bool replace, bool exact) {
    Entry* e = claim(texture);
    if (!e) return false;
    std::copy(corners, corners + 4, e->corners);
    e->kind = Kind::Sprite;
    e->colour = colour;
    e->after = after;
    e->replace = replace;
    e->reach = reachOf(e->corners, exact);
    const Corner* k = e->corners;
    // Exact and unflipped: corner 0 shows texel (u, v) at the top left.
    const bool upright =
        exact && k[0].u < k[1].u && k[0].v < k[3].v && k[0].x < k[1].x && k[0].y < k[3].y && !texture.smooth;
    e->splittable = upright;
    e->opaque = e->cover = false;
    if (upright && colour.alpha() == 255) {
        int l = static_cast<int>(k[0].u), t = static_cast<int>(k[0].v);
        int r = static_cast<int>(k[2].u), b = static_cast<int>(k[2].v);
        e->opaque = texture.opaqueIn(l, t, r, b);
        e->cover = e->opaque || (static_cast<long>(r - l) * (b - t) >= CORE_AREA && texture.opaqueCore(l, t, r, b));
        if (e->cover) {
            // Window pixel of texel (u, v): corner 0's, moved as far.
            const int dx = static_cast<int>(k[0].x + held.mvTx - k[0].u);
            const int dy = static_cast<int>(k[0].y + held.mvTy - k[0].v);
            e->coverage = intersection(Rect{l + dx, t + dy, r + dx, b + dy}, Rect{0, 0, held.windowW, held.windowH});
            e->cover = !e->coverage.empty();
        }
    }
    held.anyCover = held.anyCover || e->cover;
    return true;
}

bool holdGlyph(Texture& atlas, int u1, int v1, int u2, int v2, int x1, int y1, int x2, int y2) {
    if (!queue.known.known) {
        flush();
        return false;
    }
    Entry* e = claim(atlas);
    if (!e) return false;
    const double a = u1, b = v1, c = u2, d = v2, l = x1, t = y1, r = x2, bo = y2;
    e->corners[0] = Corner{a, b, l, t};
    e->corners[1] = Corner{c, b, r, t};
    e->corners[2] = Corner{c, d, r, bo};
    e->corners[3] = Corner{a, d, l, bo};
    e->kind = Kind::Glyph;
    e->opaque = false;
    e->colour = queue.known.colour;
    e->after = queue.known.colour;
    e->replace = false;
    e->reach = reachOf(e->corners, false);
    return true;
}

bool noteColor(Color sent) {
    queue.known = KnownColour{sent, true};
    return held.count > 0 && !queue.emptying;
}

void forgetColor() { queue.known.known = false; }

void flush() {
    if (queue.emptying || held.count == 0) return;
    if (gl.Begin == GUARDS.Begin) gl = queue.realGl;
    if (queue.heldGeneration != glContextGeneration()) {
        // The context they were for is gone, and their textures' names
        // with it: there is nowhere to draw them.
        held.count = 0;
        return;
    }
    queue.emptying = true;
    const bool culling = decideFates(held, mask);
    const bool blendingOn = culling && gl.IsEnabled(GL_BLEND);
    KnownColour replay = queue.start;
    if (culling && queue.frameUntouched && !queue.intoObject && glCanBlit()) copyFirst(held, mask);
    sendLeft(held, blendingOn, replay);
    // Colours set after the last quad was held.
    if (queue.known.known && (!replay.known || replay.colour != queue.known.colour))
        sendColour(queue.known.colour, replay);
    held.count = 0;
    held.piecesUsed = 0;
    queue.emptying = false;
}

void setFramesInFramebufferObject(bool inObject) { queue.intoObject = inObject; }

}  // namespace framequeue
}  // namespace tessil
