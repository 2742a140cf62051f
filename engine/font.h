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

    // face: at most 31 characters; height: the cell height in pixels. The
    // face is looked for and rasterised by load(), not here, so that a
    // program that never draws text (--help) never needs a face.
    Font(const char* face, int height, bool bold, bool italic);

    // Rasterises the atlas, once; the window loads the default font when it
    // opens, and the drawing calls below load it if nobody did. Touches no
    // OpenGL state. Throws GeneralError, in the player's language, when no
    // usable face is installed.
    void load();
    bool loaded() const { return atlas != nullptr; }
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

    // Set by load().
    std::unique_ptr<Texture> atlas;
    int advance[CODES] = {};
    int cellX[CODES] = {};
    int cellY[CODES] = {};
    int lineHeight = 0;

private:
    void ensureLoaded() const;

    char face_[32] = {};
    int height_;
    bool bold_, italic_;
};

// "Tahoma", 13-pixel cells, bold; loaded when the window opens.
extern Font defaultFont;

}  // namespace tessil
