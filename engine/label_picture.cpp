// A label's picture from the glyph atlas's own pixels: where a glyph cell has
// ink (alpha above zero), the label gets the ink colour.
#include "engine/label_picture.h"

#include "engine/font.h"

namespace tessil {

namespace {

constexpr int kMargin = 6;  // font pixels between the rim and the text
constexpr int kRim = 1;

void fill(LabelPicture& label, int left, int top, int right, int bottom, Color colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) label.pixels[static_cast<std::size_t>(y) * label.width + x] = colour;
}

}  // namespace

LabelPicture drawLabel(const Font& font, const char* text, int zoom) {
    if (zoom < 1) zoom = 1;
    LabelPicture label;
    const int inner = kMargin + kRim;
    label.width = (font.textWidth(text) + 2 * inner) * zoom;
    label.height = (font.lineHeight + 2 * inner) * zoom;
    label.pixels.assign(static_cast<std::size_t>(label.width) * label.height, kLabelRim);
    fill(label, kRim * zoom, kRim * zoom, label.width - kRim * zoom, label.height - kRim * zoom, kLabelBox);
    if (!font.atlas || !font.atlas->pixels) return label;

    int penX = inner;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const int code = *p;
        for (int gy = 0; gy < font.lineHeight; ++gy)
            for (int gx = 0; gx < font.advance[code]; ++gx) {
                if (font.atlas->getPixel(font.cellX[code] + gx, font.cellY[code] + gy).alpha() == 0) continue;
                const int x = (penX + gx) * zoom, y = (inner + gy) * zoom;
                fill(label, x, y, x + zoom, y + zoom, kLabelInk);
            }
        penX += font.advance[code];
    }
    return label;
}

}  // namespace tessil
