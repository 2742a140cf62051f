// Image::draw: one textured quad showing the source rectangle at a position,
// at the draw size, turned about the hotspot, in the image's colour; then
// OpenGL's colour goes back to the current colour. Draws that cannot change a
// pixel (nothing but transparent texels, or wholly outside the window) are
// left out when the drawing shortcuts are on. Over the no-op GL table without
// the shortcuts (the fast headless simulator) only the binding is done.
#include <cmath>

#include "engine/frame_queue.h"
#include "engine/gl_api.h"
#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/render_state_quads.h"

namespace tessil {

namespace {

using Corner = framequeue::Corner;

Color tinted(Color c) {
    const Color tint = renderState().tint;
    return tint.isNone() ? c : tint.modulate(c);
}

bool isWhole(double v) { return v == std::floor(v); }

}  // namespace

void Image::drawQuad(double px, double py) {
    const bool plain = angle == 0 && hotX == 0 && hotY == 0;
    Corner corners[4] = {
        {srcLeft, srcTop, 0, 0},
        {srcRight, srcTop, drawWidth, 0},
        {srcRight, srcBottom, drawWidth, drawHeight},
        {srcLeft, srcBottom, 0, drawHeight},
    };
    if (plain) {
        for (Corner& c : corners) {
            c.x += px;
            c.y += py;
        }
    } else {
        if (drawWidth == 0 || drawHeight == 0) {
            if (!drawingShortcuts()) {
                bind();
                applyColor(color);
            }
            applyColor(renderState().currentColor);
            return;
        }
        // The hotspot scales with the draw size, so it stays on its texel.
        const double ox = -hotX * drawWidth / (srcRight - srcLeft);
        const double oy = -hotY * drawHeight / (srcBottom - srcTop);
        const float s = std::sin(angle);
        const float c = std::cos(angle);
        for (Corner& k : corners) {
            const double u = ox + k.x, v = oy + k.y;
            k.x = px + u * c - v * s;
            k.y = py + u * s + v * c;
        }
    }

    bool exact = false;
    if (drawingShortcuts()) {
        const framequeue::Bounds box = framequeue::boundsOf(corners);
        exact = angle == 0 && drawWidth == sourceWidth() && drawHeight == sourceHeight() && isWhole(box.minX) &&
                isWhole(box.minY) && isWhole(srcLeft) && isWhole(srcTop) && isWhole(srcRight) && isWhole(srcBottom) &&
                quads::wholePixelMatrix();
        if (tinted(color).alpha() == 0 || quads::outsideWindow(box.minX, box.minY, box.maxX, box.maxY) ||
            transparentIn(srcLeft, srcTop, srcRight, srcBottom, exact)) {
            applyColor(renderState().currentColor);
            return;
        }
        const Color sent = tinted(color);
        if (framequeue::holdSprite(*this, corners, sent, tinted(renderState().currentColor), sent == Color(Color::NONE),
                                   exact)) {
            applyColor(renderState().currentColor);
            return;
        }
    }

    bind();
    quads::textureOnly(tinted(color) == Color(Color::NONE));
    applyColor(color);
    quads::begin();
    for (const Corner& k : corners) {
        gl.TexCoord2d(k.u, k.v);
        gl.Vertex3d(k.x, k.y, 0);
    }
    quads::end();
    applyColor(renderState().currentColor);
}

}  // namespace tessil
