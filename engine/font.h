// The engine's one bitmap font: every byte code 0-255 (Windows-1252) is
// rasterised once, in monochrome, into a glyph atlas 512 pixels wide, and a
// text is then drawn as one textured quad per byte in the current colour, so
// text costs what sprites cost.
#pragma once

#include <memory>

#include "engine/texture.h"

namespace tessil {

class Font {
public:
    static constexpr int ATLAS_WIDTH = 512;
    static constexpr int CELL_GAP = 2;  // between neighbouring cells of a row
    static constexpr int CODES = 256;

    // face: at most 31 characters; height: the cell height in pixels. Touches
    // no OpenGL state, so it can be built before the window exists. Ends the
    // program with a message on standard error when no usable face is found.
    Font(const char* face, int height, bool bold, bool italic);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Cells left to right, CELL_GAP apart, wrapping to a new row of
    // lineHeight when a cell and its gap would end past ATLAS_WIDTH.
    static void layOutCells(const int advance[CODES], int lineHeight, int cellX[CODES], int cellY[CODES]);

    int textWidth(const char* text) const;
    // (x, y): top-left corner of the first cell. Stops after the glyph that
    // takes the pen past the right edge of the window.
    void drawText(int x, int y, const char* text) const;
    void drawGlyph(int x, int y, int code) const;

    std::unique_ptr<Texture> atlas;
    int advance[CODES] = {};
    int cellX[CODES] = {};
    int cellY[CODES] = {};
    int lineHeight = 0;
};

// "Tahoma", 13-pixel cells, bold; built during static initialisation.
extern Font defaultFont;

}  // namespace tessil
