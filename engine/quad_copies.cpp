// Opaque quads in opaque white that show their texels one for one are copied
// from their textures by framebuffer blits (held_quads.h): the same pixels,
// without shading. Rows of a texture go down the window while OpenGL counts
// window rows up, so each copy is turned over on the way.
//
// The copies are made first, before anything else of the frame is drawn: a
// blit made after quads of the same frame has been seen to lose some of
// those quads on llvmpipe (Mesa 22.3), while blits that open a frame come out
// exact; and a blit after quads waits for the rasteriser to finish them,
// which made frames slower when tried. A copied quad thus goes ahead of the
// quads held before it, which is only allowed when none of them may touch a
// pixel it paints: what it paints does not depend on what is under it, so it
// then ends the same. The mask, done with for the fates, marks the pixels the
// quads left to draw may touch.
#include "engine/gl_api.h"
#include "engine/held_quads.h"
#include "engine/texture.h"

namespace tessil {
namespace framequeue {

namespace {

constexpr long COPY_AREA = 256;  // smaller quads cost less to shade than to copy

void blitRect(const HeldQuads& held, const Entry& e, const Rect& r) {
    const Corner& origin = e.corners[0];
    const int du = static_cast<int>(origin.u - origin.x - held.mvTx);
    const int dv = static_cast<int>(origin.v - origin.y - held.mvTy);
    gl.BlitFramebuffer(r.left + du, r.top + dv, r.right + du, r.bottom + dv, r.left, held.windowH - r.top, r.right,
                       held.windowH - r.bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool copyable(const Entry& e) {
    return e.kind == Kind::Sprite && e.opaque && e.replace && e.fate != Fate::Dropped && e.reach.area() >= COPY_AREA;
}

// A quad opaque but for its rim (the panel's soft edge) has its opaque core
// copied and only the rim drawn, as the pieces around the core.
bool coreCopyable(const Entry& e) {
    return e.kind == Kind::Sprite && e.cover && !e.opaque && e.replace && e.splittable && e.fate == Fate::Whole &&
           e.coverage.area() >= COPY_AREA;
}

// True when no quad held before entry `before` and left to draw may touch
// r, the rectangle that entry would copy. If some may, and mayCut, those
// quads' pixels in r never show, since the quad copied (opaque there, in its
// place in the order) paints all of r whatever was under it: exact quads are
// cut to leave r out, as the pieces around it, and when every quad in the way
// could be cut, the way is clear. Small copies are not worth the look.
constexpr long CLEAR_WAY_AREA = SPLIT_AREA;

bool clearWay(HeldQuads& held, CoverageMask& mask, std::size_t before, const Rect& r, bool mayCut) {
    if (!mask.anySet(r)) return true;
    if (!mayCut || r.area() < CLEAR_WAY_AREA) return false;
    std::size_t room = 0;
    for (std::size_t j = 0; j < before; ++j) {
        const Entry& q = held.entries[j];
        if (q.fate == Fate::Dropped || q.fate == Fate::Copied || intersection(q.reach, r).empty()) continue;
        if (q.fate != Fate::Whole || !q.splittable) return false;
        room += 4;
    }
    if (held.piecesUsed + room > PIECE_CAPACITY) return false;
    for (std::size_t j = 0; j < before; ++j) {
        Entry& q = held.entries[j];
        const Rect hidden = intersection(q.reach, r);
        if (q.fate == Fate::Whole && !hidden.empty()) held.keepAround(q, hidden);
    }
    mask.unset(r);
    return true;
}

}  // namespace

void copyFirst(HeldQuads& held, CoverageMask& mask) {
    mask.clear();
    bool bound = false;
    for (std::size_t i = 0; i < held.count; ++i) {
        Entry& e = held.entries[i];
        if (e.fate == Fate::Dropped) continue;
        if (copyable(e)) {
            if (clearWay(held, mask, i, e.reach, e.fate == Fate::Whole) && e.texture->bindForReading()) {
                bound = true;
                if (e.fate == Fate::Pieces)
                    for (std::size_t p = 0; p < e.pieces; ++p) blitRect(held, e, held.pieceRects[e.firstPiece + p]);
                else
                    blitRect(held, e, e.reach);
                e.fate = Fate::Copied;
                continue;
            }
        } else if (coreCopyable(e)) {
            if (clearWay(held, mask, i, e.coverage, true) && e.texture->bindForReading() &&
                held.keepAround(e, e.coverage)) {
                bound = true;
                blitRect(held, e, e.coverage);
                // Only the rim is left to draw.
                for (std::size_t p = 0; p < e.pieces; ++p) mask.set(held.pieceRects[e.firstPiece + p]);
                continue;
            }
        }
        mask.set(e.reach);
    }
    if (bound) gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace framequeue
}  // namespace tessil
