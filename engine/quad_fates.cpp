// Which held quads a later opaque quad paints over (held_quads.h).
//
// The queue is walked from the newest quad back to the oldest with a bit per
// window pixel: set where an opaque quad held later paints. A quad every
// pixel of which is set is dropped; a large exact quad with whole cells of
// the window set is cut into the rectangles it still shows; an opaque quad
// then sets its own pixels.
#include <algorithm>

#include "engine/held_quads.h"
#include "engine/render_state_quads.h"

namespace tessil {
namespace framequeue {

namespace {

// Cutting works on square cells of the window, the size of llvmpipe's bins:
// cut along the tile edges of a scrolled layer, the background became many
// thin pieces whose seams and diagonals cost more to shade than the hidden
// pixels saved (measured), so a cell is only left out when all of it is
// hidden.
constexpr int CELL = 64;

// The clear parts of r as rectangles of whole cells (clipped to r): rows of
// cells with the same hidden cells make one band, each run of cells that are
// not hidden one piece. False (and nothing kept) when they do not fit.
bool cutClearParts(HeldQuads& held, const CoverageMask& mask, const Rect& r, Entry& e) {
    constexpr int MAX_CELLS = 1024;
    bool hidden[2][MAX_CELLS];
    const int q = CELL;
    const int c0 = r.left / q, c1 = (r.right + q - 1) / q;
    if (c1 - c0 > MAX_CELLS) return false;
    e.firstPiece = held.piecesUsed;
    auto cellRow = [&](int cy, bool* out) {
        for (int cx = c0; cx < c1; ++cx) {
            const Rect cell{std::max(cx * q, r.left), std::max(cy * q, r.top), std::min(cx * q + q, r.right),
                            std::min(cy * q + q, r.bottom)};
            out[cx - c0] = mask.allSet(cell);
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
            if (held.piecesUsed == PIECE_CAPACITY) {
                held.piecesUsed = e.firstPiece;
                return false;
            }
            held.pieceRects[held.piecesUsed++] =
                Rect{std::max(cx * q, r.left), top, std::min(stop * q, r.right), bottom};
            cx = stop;
        }
        if (next < rowsEnd) std::copy(hidden[1], hidden[1] + (c1 - c0), hidden[0]);
        cy = next;
    }
    e.pieces = held.piecesUsed - e.firstPiece;
    return true;
}

}  // namespace

bool decideFates(HeldQuads& held, CoverageMask& mask) {
    held.piecesUsed = 0;
    for (std::size_t i = 0; i < held.count; ++i) held.entries[i].fate = Fate::Whole;
    if (!held.anyCover || quads::additiveBlending() || !mask.sized()) return false;
    mask.clear();
    for (std::size_t i = held.count; i-- > 0;) {
        Entry& e = held.entries[i];
        if (e.reach.empty() || mask.allSet(e.reach)) {
            e.fate = Fate::Dropped;
            continue;
        }
        if (e.splittable && e.reach.area() >= SPLIT_AREA && mask.anySet(e.reach) &&
            cutClearParts(held, mask, e.reach, e)) {
            // No whole cell hidden: the one piece is the quad itself.
            if (e.pieces == 1 && held.pieceRects[e.firstPiece] == e.reach)
                held.piecesUsed = e.firstPiece;
            else
                e.fate = Fate::Pieces;
        }
        if (e.cover) mask.set(e.coverage);
    }
    return true;
}

bool HeldQuads::keepAround(Entry& e, const Rect& inside) {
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

}  // namespace framequeue
}  // namespace tessil
