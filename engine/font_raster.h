// Engine-internal: the rasteriser behind Font. Finds the face through
// fontconfig (the Tahoma Bold clone of Debian's wine fonts, added as an
// application font folder; DejaVu Sans Condensed as the fallback) and renders
// each Windows-1252 byte code with FreeType in monochrome, at the pixel size
// whose ascent plus descent fills the cell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessil {

// One bit per pixel of the atlas, 1 where there is ink.
struct InkCanvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;
    void mark(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) ink[static_cast<std::size_t>(y) * width + x] = 1;
    }
};

class GlyphRasterizer {
public:
    // Empty `file()` when no face could be found.
    GlyphRasterizer(const char* face, int cellHeight, bool bold, bool italic);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool ready() const;
    const std::string& file() const { return file_; }
    int pixelsPerEm() const { return ppem_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }

    int advance(int code);
    // Inks the glyph with its cell's top-left corner at (x, y).
    void draw(int code, InkCanvas& canvas, int x, int y);

private:
    struct Library;
    std::unique_ptr<Library> ft_;
    std::string file_;
    int ppem_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    bool load(int code);
};

// The Unicode character of a Windows-1252 byte; codes the code page leaves
// undefined stand for the control character of the same number.
std::uint32_t windows1252ToUnicode(int code);

}  // namespace tessil
