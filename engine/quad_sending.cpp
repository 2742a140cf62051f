// The held quads left to draw, sent to OpenGL (held_quads.h): the same calls
// drawing at once would have made, but for pieces in place of cut quads,
// blending off for large opaque ones, and those of one texture together
// where no quad between them is in the way (quad_order.h).
#include "engine/gl_api.h"
#include "engine/held_quads.h"
#include "engine/quad_order.h"
#include "engine/render_state_quads.h"
#include "engine/texture.h"

namespace tessil {
namespace framequeue {

namespace {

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
void sendPiece(const HeldQuads& held, const Entry& e, const Rect& r) {
    const Corner& origin = e.corners[0];  // top left, on (u, v)
    const double left = r.left - held.mvTx, top = r.top - held.mvTy;
    const double right = r.right - held.mvTx, bottom = r.bottom - held.mvTy;
    const double du = origin.u - origin.x, dv = origin.v - origin.y;
    const Corner piece[4] = {
        {left + du, top + dv, left, top},
        {right + du, top + dv, right, top},
        {right + du, bottom + dv, right, bottom},
        {left + du, bottom + dv, left, bottom},
    };
    sendCorners(piece, Kind::Sprite);
}

void send(const HeldQuads& held, const Entry& e, bool blendingOn, KnownColour& colour) {
    e.texture->bind();
    quads::textureOnly(e.replace);
    if (e.kind == Kind::Glyph) {
        if (!colour.known || colour.colour != e.colour) sendColour(e.colour, colour);
        sendCorners(e.corners, e.kind);
        return;
    }
    sendColour(e.colour, colour);
    // Blending an opaque texel over anything gives the texel; llvmpipe fills
    // markedly faster without it. Only for large quads: the switch ends a run.
    const bool unblended = blendingOn && e.opaque && e.reach.area() >= SPLIT_AREA;
    if (unblended) gl.Disable(GL_BLEND);
    if (e.fate == Fate::Pieces)
        for (std::size_t p = 0; p < e.pieces; ++p) sendPiece(held, e, held.pieceRects[e.firstPiece + p]);
    else
        sendCorners(e.corners, e.kind);
    if (unblended) gl.Enable(GL_BLEND);
    sendColour(e.after, colour);
}

}  // namespace

void sendColour(Color c, KnownColour& colour) {
    gl.Color4ub(static_cast<GLubyte>(c.red()), static_cast<GLubyte>(c.green()), static_cast<GLubyte>(c.blue()),
                static_cast<GLubyte>(c.alpha()));
    colour.colour = c;
    colour.known = true;
}

void sendLeft(const HeldQuads& held, bool blendingOn, KnownColour& colour) {
    quadorder::begin(held.windowW, held.windowH);
    std::size_t index[CAPACITY];
    std::size_t n = 0;
    for (std::size_t i = 0; i < held.count; ++i) {
        const Entry& e = held.entries[i];
        if (e.fate == Fate::Dropped || e.fate == Fate::Copied) continue;
        index[n++] = i;
        quadorder::place(e.texture, e.replace ? 1u : 0u,
                         quadorder::Box{e.reach.left, e.reach.top, e.reach.right, e.reach.bottom});
    }
    for (std::size_t p = 0; p < n; ++p) send(held, held.entries[index[quadorder::at(p)]], blendingOn, colour);
}

}  // namespace framequeue
}  // namespace tessil
