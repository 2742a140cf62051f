// The overlays' plates and outlined letters (label_picture.h).
#include "engine/label_picture.h"

#include "engine/font.h"

namespace tessil {

namespace {

// Whether (x, y) lies inside the rectangle with corners rounded by `r`.
bool insideRounded(int x, int y, int x0, int y0, int x1, int y1, int r) {
    if (x < x0 || y < y0 || x >= x1 || y >= y1) return false;
    // Clamps the point into the rectangle of the corner circles' centres, so along a straight edge
    // one difference is zero and only the corners are cut. In a plate from (0, 0) with r = 10, (0,
    // 0) gives dx = dy = -10 and 200 > 100, outside; (0, 10) gives 100, still inside.
    const int cx = x < x0 + r ? x0 + r : (x >= x1 - r ? x1 - r - 1 : x);
    const int cy = y < y0 + r ? y0 + r : (y >= y1 - r ? y1 - r - 1 : y);
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// The bounds are tested first, or a position beside the glyph would read another part of the
// atlas. The caller must already have checked that there is an atlas.
bool inked(const Font& font, int code, int gx, int gy) {
    if (gx < 0 || gy < 0 || gx >= font.advance[code] || gy >= font.lineHeight) return false;
    return font.atlas->getPixel(font.cellX[code] + gx, font.cellY[code] + gy).alpha() != 0;
}

}  // namespace

LabelPicture blankPicture(int width, int height) {
    LabelPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<std::size_t>(width) * height, Color(0u));
    return picture;
}

void paintPlate(LabelPicture& picture, int x0, int y0, int x1, int y1, int radius, Color fill) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!insideRounded(x, y, x0, y0, x1, y1, radius)) continue;
            Color c = fill;
            // Each inset shrinks the radius by as much, which keeps the corner arcs on the same
            // centres: one pixel of outline, then two of rim.
            if (!insideRounded(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1))
                c = kOutline;
            else if (!insideRounded(x, y, x0 + 3, y0 + 3, x1 - 3, y1 - 3, radius - 3))
                c = kPlateRim;
            picture.set(x, y, c);
        }
}

void paintText(LabelPicture& picture, const Font& font, int x, int y, const char* text, Color ink) {
    if (!font.atlas || !font.atlas->pixels) return;
    // The outline of the whole text first, so that no letter's outline
    // covers its neighbour's ink.
    for (int pass = 0; pass < 2; ++pass) {
        int penX = x;
        // Read as unsigned, since a Windows-1252 byte from 0x80 up would be a negative index where
        // char is signed.
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
            const int code = *p;
            for (int gy = 0; gy < font.lineHeight; ++gy)
                for (int gx = 0; gx < font.advance[code]; ++gx) {
                    if (!inked(font, code, gx, gy)) continue;
                    if (pass == 1) {
                        picture.set(penX + gx, y + gy, ink);
                        continue;
                    }
                    // Covers the pixel and its eight neighbours; the second pass puts the ink back
                    // on top.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) picture.set(penX + gx + dx, y + gy + dy, kOutline);
                }
            penX += font.advance[code];
        }
    }
}

LabelPicture drawLabel(const Font& font, const char* text) {
    const int w = font.textWidth(text) + 2 * kPlatePadX;
    const int h = font.lineHeight + 2 * kPlatePadY;
    LabelPicture label = blankPicture(w, h);
    paintPlate(label, 0, 0, w, h, kPlateRadius, kPlateFill);
    paintText(label, font, kPlatePadX, kPlatePadY, text, kInk);
    return label;
}

}  // namespace tessil
