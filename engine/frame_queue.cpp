// The held quads of the frame (frame_queue.h) and the coverage mask that
// tells which of them a later opaque quad paints over.
//
// When the queue is emptied it is walked from the newest quad back to the
// oldest with a bit per window pixel: set where an opaque quad held later
// paints. A quad every pixel of which is set is dropped; a large exact quad
// with whole cells of the window set is cut into the rectangles it still
// shows; an opaque quad then sets its own pixels. The quads are then sent
// oldest first, exactly as they would have been sent when drawn, large
// opaque ones without blending.
#include "engine/frame_queue.h"

#include "engine/gl_api.h"
#include "engine/gl_guard.h"
#include "engine/quad_order.h"
#include "engine/render_state_quads.h"
#include "engine/texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessil {
namespace framequeue {
namespace {

// A frame of play holds a few hundred quads; a frame that holds more is
// drawn in several goes, each culled on its own.
constexpr std::size_t CAPACITY = 4096;
constexpr std::size_t PIECE_CAPACITY = 4096;
// Cutting a quad costs OpenGL a quad per piece; only quads this large (in
// pixels) are cut, smaller ones are drawn whole or dropped whole.
constexpr long SPLIT_AREA = 8192;
// Quads this large that are not opaque throughout are searched for an opaque
// core (a panel with a soft edge); smaller ones are not worth the look.
constexpr long CORE_AREA = 2048;
constexpr int WORD_BITS = 64;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // window pixels, half-open
    bool empty() const { return left >= right || top >= bottom; }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    long area() const { return static_cast<long>(right - left) * (bottom - top); }
};

enum class Kind : std::uint8_t { Sprite, Glyph };
enum class Fate : std::uint8_t { Whole, Dropped, Pieces, Copied };

struct Entry {
    Texture* texture;
    Corner corners[4];
    Color colour, after;
    Kind kind;
    bool replace;
    bool cover;       // leaves the pixels of coverage independent of what was under them
    bool opaque;      // the whole quad does: drawn as well without blending
    bool splittable;  // exact, unturned, unflipped, nearest texels
    Rect reach;       // the window pixels it may touch
    Rect coverage;    // the window pixels it hides, when a cover
    Fate fate;
    std::size_t firstPiece, pieces;
};

Entry entries[CAPACITY];
std::size_t held = 0;
Rect pieceRects[PIECE_CAPACITY];
std::size_t piecesUsed = 0;
bool anyCover = false;

bool frameOpen = false;
bool frameUntouched = false;  // nothing drawn yet since the frame opened
bool emptying = false;
int windowW = 0, windowH = 0;
double mvSx = 1, mvSy = 1, mvTx = 0, mvTy = 0;  // the model-view of the held quads

// The colour OpenGL has once what is held is drawn, as far as the engine
// knows; and the one it had when the first quad was held.
Color knownColour{0u};
bool colourKnown = false;
Color startColour{0u};
bool startKnown = false;

std::vector<std::uint64_t> mask;
int maskWords = 0;

GlApi realGl;
unsigned heldGeneration = 0;  // the GL table the held quads were meant for

// Installed while quads are held: any OpenGL call empties the queue first.
constexpr GlApi GUARDS = glguard::table<flush>();

// ---- the coverage mask ----

std::uint64_t* row(int y) { return mask.data() + static_cast<std::size_t>(y) * maskWords; }

// The bits of word w that fall in [left, right).
std::uint64_t bitsIn(int w, int left, int right) {
    const int lo = std::max(left - w * WORD_BITS, 0);
    const int hi = std::min(right - w * WORD_BITS, WORD_BITS);
    if (lo >= hi) return 0;
    const std::uint64_t upTo = hi == WORD_BITS ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1;
    return upTo & ~((std::uint64_t{1} << lo) - 1);
}

// Calls f(word, the bits of r in it) for each word of the mask under r, row
// by row; true as soon as f is.
template <typename F>
bool anyWordOf(const Rect& r, F f) {
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint64_t* bits = row(y);
        for (int w = r.left / WORD_BITS; w <= (r.right - 1) / WORD_BITS; ++w)
            if (f(bits[w], bitsIn(w, r.left, r.right))) return true;
    }
    return false;
}

bool wholeRectSet(const Rect& r) {
    return !anyWordOf(r, [](std::uint64_t word, std::uint64_t in) { return (~word & in) != 0; });
}

bool anySet(const Rect& r) {
    return anyWordOf(r, [](std::uint64_t word, std::uint64_t in) { return (word & in) != 0; });
}

void setRect(const Rect& r) {
    anyWordOf(r, [](std::uint64_t& word, std::uint64_t in) {
        word |= in;
        return false;
    });
}

void clearRect(const Rect& r) {
    anyWordOf(r, [](std::uint64_t& word, std::uint64_t in) {
        word &= ~in;
        return false;
    });
}

// Cutting works on square cells of the window, the size of llvmpipe's bins:
// cut along the tile edges of a scrolled layer, the background became many
// thin pieces whose seams and diagonals cost more to shade than the hidden
// pixels saved (measured), so a cell is only left out when all of it is
// hidden.
constexpr int CELL = 64;

// The clear parts of r as rectangles of whole cells (clipped to r): rows of
// cells with the same hidden cells make one band, each run of cells that are
// not hidden one piece. False (and nothing kept) when they do not fit.
bool cutClearParts(const Rect& r, Entry& e) {
    constexpr int MAX_CELLS = 1024;
    bool hidden[2][MAX_CELLS];
    const int q = CELL;
    const int c0 = r.left / q, c1 = (r.right + q - 1) / q;
    if (c1 - c0 > MAX_CELLS) return false;
    e.firstPiece = piecesUsed;
    auto cellRow = [&](int cy, bool* out) {
        for (int cx = c0; cx < c1; ++cx) {
            const Rect cell{std::max(cx * q, r.left), std::max(cy * q, r.top),
                            std::min(cx * q + q, r.right), std::min(cy * q + q, r.bottom)};
            out[cx - c0] = wholeRectSet(cell);
        }
    };
    const int rowsEnd = (r.bottom + q - 1) / q;
    int cy = r.top / q;
    cellRow(cy, hidden[0]);
    while (cy < rowsEnd) {
        int next = cy + 1;
        bool* band = hidden[0];
        while (next < rowsEnd) {
            cellRow(next, hidden[1]);
            if (!std::equal(band, band + (c1 - c0), hidden[1])) break;
            ++next;
        }
        const int top = std::max(cy * q, r.top), bottom = std::min(next * q, r.bottom);
        for (int cx = c0; cx < c1;) {
            if (band[cx - c0]) {
                ++cx;
                continue;
            }
            int stop = cx + 1;
            while (stop < c1 && !band[stop - c0]) ++stop;
            if (piecesUsed == PIECE_CAPACITY) {
                piecesUsed = e.firstPiece;
                return false;
            }
            pieceRects[piecesUsed++] = Rect{std::max(cx * q, r.left), top, std::min(stop * q, r.right), bottom};
            cx = stop;
        }
        if (next < rowsEnd) std::copy(hidden[1], hidden[1] + (c1 - c0), hidden[0]);
        cy = next;
    }
    e.pieces = piecesUsed - e.firstPiece;
    return true;
}

// True when covers count (the blend mode lets them hide what is under them).
bool decideFates() {
    piecesUsed = 0;
    for (std::size_t i = 0; i < held; ++i) entries[i].fate = Fate::Whole;
    if (!anyCover || quads::additiveBlending() || mask.empty()) return false;
    std::fill(mask.begin(), mask.end(), 0);
    for (std::size_t i = held; i-- > 0;) {
        Entry& e = entries[i];
        if (e.reach.empty() || wholeRectSet(e.reach)) {
            e.fate = Fate::Dropped;
            continue;
        }
        if (e.splittable && e.reach.area() >= SPLIT_AREA && anySet(e.reach) &&
            cutClearParts(e.reach, e)) {
            // No whole cell hidden: the one piece is the quad itself.
            if (e.pieces == 1 && pieceRects[e.firstPiece] == e.reach)
                piecesUsed = e.firstPiece;
            else
                e.fate = Fate::Pieces;
        }
        if (e.cover) setRect(e.coverage);
    }
    return true;
}

// ---- sending ----

Color replayColour{0u};
bool replayKnown = false;
bool blendingOn = false;  // GL_BLEND is on and the queue's quads blend by alpha

void sendColour(Color c) {
    gl.Color4ub(static_cast<GLubyte>(c.red()), static_cast<GLubyte>(c.green()),
                static_cast<GLubyte>(c.blue()), static_cast<GLubyte>(c.alpha()));
    replayColour = c;
    replayKnown = true;
}

void sendCorners(const Corner (&k)[4], Kind kind) {
    quads::begin();
    for (const Corner& c : k) {
        if (kind == Kind::Glyph) {
            gl.TexCoord2i(static_cast<GLint>(c.u), static_cast<GLint>(c.v));
            gl.Vertex2i(static_cast<GLint>(c.x), static_cast<GLint>(c.y));
        } else {
            gl.TexCoord2d(c.u, c.v);
            gl.Vertex3d(c.x, c.y, 0);
        }
    }
    quads::end();
}

// The piece of an exact quad that shows window pixels r: the same texels
// as the whole quad shows there.
void sendPiece(const Entry& e, const Rect& r) {
    const Corner& origin = e.corners[0];  // top left, on (u, v)
    const double left = r.left - mvTx, top = r.top - mvTy;
    const double right = r.right - mvTx, bottom = r.bottom - mvTy;
    const double du = origin.u - origin.x, dv = origin.v - origin.y;
    const Corner piece[4] = {
        {left + du, top + dv, left, top},
        {right + du, top + dv, right, top},
        {right + du, bottom + dv, right, bottom},
        {left + du, bottom + dv, left, bottom},
    };
    sendCorners(piece, Kind::Sprite);
}

// Opaque quads in opaque white that show their texels one for one are copied
// from their textures by framebuffer blits: the same pixels, without shading.
// Rows of a texture go down the window while OpenGL counts window rows up,
// so each copy is turned over on the way.
//
// The copies are made first, before anything else of the frame is drawn: a
// blit made after quads of the same frame has been seen to lose some of
// those quads on llvmpipe (Mesa 22.3), while blits that open a frame come out
// exact; and a blit after quads waits for the rasteriser to finish them,
// which made frames slower when tried. A copied quad thus goes ahead of the quads held before it, which is
// only allowed when none of them may touch a pixel it paints: what it paints
// does not depend on what is under it, so it then ends the same. The mask,
// done with for the fates, marks the pixels the quads left to draw may touch.
constexpr long COPY_AREA = 256;  // smaller quads cost less to shade than to copy

void blitRect(const Entry& e, const Rect& r) {
    const Corner& origin = e.corners[0];
    const int du = static_cast<int>(origin.u - origin.x - mvTx);
    const int dv = static_cast<int>(origin.v - origin.y - mvTy);
    gl.BlitFramebuffer(r.left + du, r.top + dv, r.right + du, r.bottom + dv, r.left, windowH - r.top,
                       r.right, windowH - r.bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool copyable(const Entry& e) {
    return e.kind == Kind::Sprite && e.opaque && e.replace && e.fate != Fate::Dropped &&
           e.reach.area() >= COPY_AREA;
}

// A quad opaque but for its rim (the panel's soft edge) has its opaque core
// copied and only the rim drawn, as the pieces around the core.
bool coreCopyable(const Entry& e) {
    return e.kind == Kind::Sprite && e.cover && !e.opaque && e.replace && e.splittable &&
           e.fate == Fate::Whole && e.coverage.area() >= COPY_AREA;
}

// Keeps of entry e the pieces of its reach around `inside` (a rectangle
// within it), for room of four pieces: false, and nothing changed, without.
bool keepAround(Entry& e, const Rect& inside) {
    const Rect& r = e.reach;
    const Rect& c = inside;
    const Rect around[] = {{r.left, r.top, r.right, c.top},
                           {r.left, c.bottom, r.right, r.bottom},
                           {r.left, c.top, c.left, c.bottom},
                           {c.right, c.top, r.right, c.bottom}};
    if (piecesUsed + 4 > PIECE_CAPACITY) return false;
    e.firstPiece = piecesUsed;
    for (const Rect& piece : around)
        if (!piece.empty()) pieceRects[piecesUsed++] = piece;
    e.pieces = piecesUsed - e.firstPiece;
    e.fate = e.pieces == 0 ? Fate::Dropped : Fate::Pieces;
    return true;
}

Rect intersection(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// True when no quad held before entry `before` and left to draw may touch
// r, the rectangle that entry would copy. If some may, and mayCut, those
// quads' pixels in r never show, since the quad copied (opaque there, in its
// place in the order) paints all of r whatever was under it: exact quads are
// cut to leave r out, as the pieces around it, and when every quad in the way
// could be cut, the way is clear. Small copies are not worth the look.
constexpr long CLEAR_WAY_AREA = SPLIT_AREA;

bool clearWay(std::size_t before, const Rect& r, bool mayCut) {
    if (!anySet(r)) return true;
    if (!mayCut || r.area() < CLEAR_WAY_AREA) return false;
    std::size_t room = 0;
    for (std::size_t j = 0; j < before; ++j) {
        const Entry& q = entries[j];
        if (q.fate == Fate::Dropped || q.fate == Fate::Copied || intersection(q.reach, r).empty()) continue;
        if (q.fate != Fate::Whole || !q.splittable) return false;
        room += 4;
    }
    if (piecesUsed + room > PIECE_CAPACITY) return false;
    for (std::size_t j = 0; j < before; ++j) {
        Entry& q = entries[j];
        const Rect hidden = intersection(q.reach, r);
        if (q.fate == Fate::Whole && !hidden.empty()) keepAround(q, hidden);
    }
    clearRect(r);
    return true;
}

void copyFirst() {
    std::fill(mask.begin(), mask.end(), 0);
    bool bound = false;
    for (std::size_t i = 0; i < held; ++i) {
        Entry& e = entries[i];
        if (e.fate == Fate::Dropped) continue;
        if (copyable(e)) {
            if (clearWay(i, e.reach, e.fate == Fate::Whole) && e.texture->bindForReading()) {
                bound = true;
                if (e.fate == Fate::Pieces)
                    for (std::size_t p = 0; p < e.pieces; ++p) blitRect(e, pieceRects[e.firstPiece + p]);
                else
                    blitRect(e, e.reach);
                e.fate = Fate::Copied;
                continue;
            }
        } else if (coreCopyable(e)) {
            if (clearWay(i, e.coverage, true) && e.texture->bindForReading() && keepAround(e, e.coverage)) {
                bound = true;
                blitRect(e, e.coverage);
                // Only the rim is left to draw.
                for (std::size_t p = 0; p < e.pieces; ++p) setRect(pieceRects[e.firstPiece + p]);
                continue;
            }
        }
        setRect(e.reach);
    }
    if (bound) gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void send(const Entry& e) {
    e.texture->bind();
    quads::textureOnly(e.replace);
    if (e.kind == Kind::Glyph) {
        if (!replayKnown || replayColour != e.colour) sendColour(e.colour);
        sendCorners(e.corners, e.kind);
        return;
    }
    sendColour(e.colour);
    // Blending an opaque texel over anything gives the texel; llvmpipe fills
    // markedly faster without it. Only for large quads: the switch ends a run.
    const bool unblended = blendingOn && e.opaque && e.reach.area() >= SPLIT_AREA;
    if (unblended) gl.Disable(GL_BLEND);
    if (e.fate == Fate::Pieces)
        for (std::size_t p = 0; p < e.pieces; ++p) sendPiece(e, pieceRects[e.firstPiece + p]);
    else
        sendCorners(e.corners, e.kind);
    if (unblended) gl.Enable(GL_BLEND);
    sendColour(e.after);
}

// The quads left to draw, those of one texture together where no quad
// between them is in the way (quad_order.h).
void sendGrouped() {
    quadorder::begin(windowW, windowH);
    std::size_t index[CAPACITY];
    std::size_t n = 0;
    for (std::size_t i = 0; i < held; ++i) {
        const Entry& e = entries[i];
        if (e.fate == Fate::Dropped || e.fate == Fate::Copied) continue;
        index[n++] = i;
        quadorder::place(e.texture, e.replace ? 1u : 0u,
                         quadorder::Box{e.reach.left, e.reach.top, e.reach.right, e.reach.bottom});
    }
    for (std::size_t p = 0; p < n; ++p) send(entries[index[quadorder::at(p)]]);
}

// ---- holding ----

// Pixels a quad with these corners may touch: its box under the model-view,
// widened by a pixel against rounding unless it is exact, within the window.
Rect reachOf(const Corner (&k)[4], bool exact) {
    const Bounds b = boundsOf(k);
    double x1 = mvSx * b.minX + mvTx, x2 = mvSx * b.maxX + mvTx;
    double y1 = mvSy * b.minY + mvTy, y2 = mvSy * b.maxY + mvTy;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const double margin = exact ? 0 : 1;
    x1 = std::floor(x1) - margin;
    y1 = std::floor(y1) - margin;
    x2 = std::ceil(x2) + margin;
    y2 = std::ceil(y2) + margin;
    if (!(x1 < windowW && y1 < windowH && x2 > 0 && y2 > 0)) return Rect{};  // also NaN
    Rect r;
    r.left = static_cast<int>(std::max(x1, 0.0));
    r.top = static_cast<int>(std::max(y1, 0.0));
    r.right = static_cast<int>(std::min(x2, static_cast<double>(windowW)));
    r.bottom = static_cast<int>(std::min(y2, static_cast<double>(windowH)));
    return r;
}

// A free entry for a quad of this texture, or null when the quad must be
// drawn now (after what is held, which is drawn first).
Entry* claim(Texture& texture) {
    double sx, sy, tx, ty;
    if (!frameOpen || emptying || !texture.uploadedHere() || !quads::modelViewAffine(sx, sy, tx, ty)) {
        flush();
        return nullptr;
    }
    if (held == CAPACITY) flush();
    if (held == 0) {
        mvSx = sx;
        mvSy = sy;
        mvTx = tx;
        mvTy = ty;
        startColour = knownColour;
        startKnown = colourKnown;
        anyCover = false;
        realGl = gl;
        gl = GUARDS;
        heldGeneration = glContextGeneration();
        // A bind while quads are held must draw them first (they bind their
        // own textures): no texture counts as ready to bind meanwhile.
        detail::readyTexture = nullptr;
    }
    Entry& e = entries[held++];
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
    if (w != windowW || h != windowH || mask.empty()) {
        windowW = w;
        windowH = h;
        maskWords = (w + WORD_BITS - 1) / WORD_BITS;
        mask.assign(static_cast<std::size_t>(maskWords) * h, 0);
    }
    frameOpen = true;
    frameUntouched = true;
}

void noteDrawn() { frameUntouched = false; }

void closeFrame() {
    flush();
    frameOpen = false;
}

bool holdSprite(Texture& texture, const Corner corners[4], Color colour, Color after, bool replace,
                bool exact) {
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
    const bool upright = exact && k[0].u < k[1].u && k[0].v < k[3].v && k[0].x < k[1].x &&
                         k[0].y < k[3].y && !texture.smooth;
    e->splittable = upright;
    e->opaque = e->cover = false;
    if (upright && colour.alpha() == 255) {
        int l = static_cast<int>(k[0].u), t = static_cast<int>(k[0].v);
        int r = static_cast<int>(k[2].u), b = static_cast<int>(k[2].v);
        e->opaque = texture.opaqueIn(l, t, r, b);
        e->cover = e->opaque ||
                   (static_cast<long>(r - l) * (b - t) >= CORE_AREA && texture.opaqueCore(l, t, r, b));
        if (e->cover) {
            // Window pixel of texel (u, v): corner 0's, moved as far.
            const int dx = static_cast<int>(k[0].x + mvTx - k[0].u);
            const int dy = static_cast<int>(k[0].y + mvTy - k[0].v);
            e->coverage = intersection(Rect{l + dx, t + dy, r + dx, b + dy}, Rect{0, 0, windowW, windowH});
            e->cover = !e->coverage.empty();
        }
    }
    anyCover = anyCover || e->cover;
    return true;
}

bool holdGlyph(Texture& atlas, int u1, int v1, int u2, int v2, int x1, int y1, int x2, int y2) {
    if (!colourKnown) {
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
    e->colour = knownColour;
    e->after = knownColour;
    e->replace = false;
    e->reach = reachOf(e->corners, false);
    return true;
}

bool noteColor(Color sent) {
    knownColour = sent;
    colourKnown = true;
    return held > 0 && !emptying;
}

void forgetColor() { colourKnown = false; }

void flush() {
    if (emptying || held == 0) return;
    if (gl.Begin == GUARDS.Begin) gl = realGl;
    if (heldGeneration != glContextGeneration()) {
        // The context they were for is gone, and their textures' names
        // with it: there is nowhere to draw them.
        held = 0;
        return;
    }
    emptying = true;
    const bool culling = decideFates();
    blendingOn = culling && gl.IsEnabled(GL_BLEND);
    replayColour = startColour;
    replayKnown = startKnown;
    if (culling && frameUntouched && glCanBlit()) copyFirst();
    sendGrouped();
    // Colours set after the last quad was held.
    if (colourKnown && (!replayKnown || replayColour != knownColour)) sendColour(knownColour);
    held = 0;
    piecesUsed = 0;
    emptying = false;
}

}  // namespace framequeue
}  // namespace tessil
