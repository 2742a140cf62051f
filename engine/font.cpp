// The bitmap font: atlas layout and rasterisation at construction, then text
// drawn as one quad per byte in the colour OpenGL has (the current colour).
#include "engine/font.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/font_raster.h"
#include "engine/frame_queue.h"
#include "engine/gl_api.h"
#include "engine/render_state.h"
#include "engine/render_state_quads.h"
#include "engine/window.h"

namespace tessil {

namespace {

constexpr int FACE_CHARS = 31;
const Color INK(0xFFFFFFFFu);    // opaque white
const Color PAPER(0x00FFFFFFu);  // white, alpha 0

}  // namespace

Font::Font(const char* face, int height, bool bold, bool italic) {
    char faceName[FACE_CHARS + 1] = {};
    std::strncpy(faceName, face ? face : "", FACE_CHARS);

    GlyphRasterizer raster(faceName, height, bold, italic);
    if (!raster.ready()) {
        // This runs during static initialisation, before the game can show
        // an error box: say what is missing and stop.
        std::fprintf(stderr,
                     "Fenvoral cannot draw text: no font for \"%s\" was found "
                     "(it needs /usr/share/wine/fonts/tahomabd.ttf from the package fonts-wine, "
                     "or DejaVu Sans Condensed Bold from fonts-dejavu-extra).\n",
                     faceName);
        std::exit(EXIT_FAILURE);
    }

    lineHeight = height;
    for (int code = 0; code < CODES; ++code) advance[code] = raster.advance(code);
    layOutCells(advance, lineHeight, cellX, cellY);

    atlas.reset(new Texture);
    const int atlasHeight = cellY[CODES - 1] + lineHeight;
    atlas->create(ATLAS_WIDTH, static_cast<std::uint32_t>(atlasHeight), defaultPixelFormat);

    InkCanvas canvas;
    canvas.width = ATLAS_WIDTH;
    canvas.height = atlasHeight;
    canvas.ink.assign(static_cast<std::size_t>(ATLAS_WIDTH) * atlasHeight, 0);
    for (int code = 0; code < CODES; ++code) raster.draw(code, canvas, cellX[code], cellY[code]);
    for (int y = 0; y < atlasHeight; ++y)
        for (int x = 0; x < ATLAS_WIDTH; ++x)
            atlas->setPixel(x, y, canvas.ink[static_cast<std::size_t>(y) * ATLAS_WIDTH + x] ? INK : PAPER);
}

void Font::layOutCells(const int advance[CODES], int lineHeight, int cellX[CODES], int cellY[CODES]) {
    int cursorX = 0, cursorY = 0;
    for (int code = 0; code < CODES; ++code) {
        // A cell whose gap ends exactly at the edge stays on its row.
        if (cursorX + advance[code] + CELL_GAP > ATLAS_WIDTH) {
            cursorX = 0;
            cursorY += lineHeight;
        }
        cellX[code] = cursorX;
        cellY[code] = cursorY;
        cursorX += advance[code] + CELL_GAP;
    }
}

Font::~Font() {
    if (atlas) atlas->release();
}

int Font::textWidth(const char* text) const {
    int width = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) width += advance[*p];
    return width;
}

void Font::drawText(int x, int y, const char* text) const {
    // Without OpenGL and without the shortcuts every glyph only binds the
    // atlas; the first glyph is always drawn.
    if (drawsNothing()) {
        if (*text) atlas->bind();
        return;
    }
    const int right = screenWidth;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        drawGlyph(x, y, *p);
        x += advance[*p];
        if (x > right) break;
    }
}

void Font::drawGlyph(int x, int y, int code) const {
    if (drawsNothing()) {
        atlas->bind();
        return;
    }
    code &= 0xFF;
    const int w = advance[code], h = lineHeight;
    const int cx = cellX[code], cy = cellY[code];
    const int left = x - 1, right = x + w + 1;
    if (drawingShortcuts() && (quads::outsideWindow(left, y, right, y + h) ||
                               atlas->transparentIn(cx - 1, cy, cx + w + 1, cy + h, quads::wholePixelMatrix())))
        return;
    if (drawingShortcuts() && framequeue::holdGlyph(*atlas, cx - 1, cy, cx + w + 1, cy + h, left, y, right, y + h))
        return;
    atlas->bind();
    quads::textureOnly(false);  // the glyph takes the colour OpenGL has
    quads::begin();
    gl.TexCoord2i(cx - 1, cy);
    gl.Vertex2i(left, y);
    gl.TexCoord2i(cx + w + 1, cy);
    gl.Vertex2i(right, y);
    gl.TexCoord2i(cx + w + 1, cy + h);
    gl.Vertex2i(right, y + h);
    gl.TexCoord2i(cx - 1, cy + h);
    gl.Vertex2i(left, y + h);
    quads::end();
}

Font defaultFont("Tahoma", 13, true, false);

}  // namespace tessil
