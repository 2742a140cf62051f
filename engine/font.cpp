// The bitmap font: atlas layout and rasterisation at construction, then text
// drawn as one quad per byte in the colour OpenGL has (the current colour).
#include "engine/font.h"

#include <cstring>
#include <string>

#include "engine/exceptions.h"
#include "engine/face_message.h"
#include "engine/font_raster.h"
#include "engine/frame_queue.h"
#include "engine/gl_api.h"
#include "engine/language.h"
#include "engine/render_state.h"
#include "engine/render_state_quads.h"
#include "engine/window.h"

namespace tessil {

namespace {

constexpr int FACE_CHARS = 31;
const Color INK(0xFFFFFFFFu);    // opaque white
const Color PAPER(0x00FFFFFFu);  // white, alpha 0

}  // namespace

Font::Font(const char* face, int height, bool bold, bool italic) : height_(height), bold_(bold), italic_(italic) {
    std::strncpy(face_, face ? face : "", FACE_CHARS);
}

void Font::load() {
    if (loaded()) return;
    GlyphRasterizer raster(face_, height_, bold_, italic_);
    if (!raster.ready()) throw GeneralError(utf8ToWindows1252(noFaceMessage(face_, bold_)).c_str());

    const int height = height_;
    lineHeight = height;
    for (int code = 0; code < CODES; ++code) advance[code] = raster.advance(code);
    layOutCells(advance, lineHeight, cellX, cellY);

    auto made = std::make_unique<Texture>();
    const int atlasHeight = cellY[CODES - 1] + lineHeight;
    made->create(ATLAS_WIDTH, static_cast<std::uint32_t>(atlasHeight), defaultPixelFormat);

    InkCanvas canvas;
    canvas.width = ATLAS_WIDTH;
    canvas.height = atlasHeight;
    canvas.ink.assign(static_cast<std::size_t>(ATLAS_WIDTH) * atlasHeight, 0);
    for (int code = 0; code < CODES; ++code) raster.draw(code, canvas, cellX[code], cellY[code]);
    for (int y = 0; y < atlasHeight; ++y)
        for (int x = 0; x < ATLAS_WIDTH; ++x)
            made->setPixel(x, y, canvas.ink[static_cast<std::size_t>(y) * ATLAS_WIDTH + x] ? INK : PAPER);
    atlas = std::move(made);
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

// Loading on first use is no change a caller can see: the texts measure and
// draw the same as after an explicit load().
void Font::ensureLoaded() const {
    if (!loaded()) const_cast<Font*>(this)->load();
}

Font::~Font() {
    if (atlas) atlas->release();
}

int Font::textWidth(const char* text) const {
    ensureLoaded();
    int width = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) width += advance[*p];
    return width;
}

void Font::drawText(int x, int y, const char* text) const {
    ensureLoaded();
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
    ensureLoaded();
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
