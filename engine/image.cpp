// Image: loading with its default view, frames of a sprite sheet, scale and
// hotspot.
#include "engine/image.h"

namespace tessil {

Image::Image(const char* path, Color colorKey, std::uint32_t frameW, std::uint32_t frameH) {
    loadPixels(path, colorKey);
    resetView();
    color = Color(Color::NONE);
    if (frameW > 0 && frameH > 0) {
        frameWidth = frameW;
        frameHeight = frameH;
    }
}

void Image::resetView() {
    x = y = 0;
    drawWidth = width;
    drawHeight = height;
    srcLeft = srcTop = 0;
    srcRight = width;
    srcBottom = height;
    hotX = hotY = 0;
    angle = 0;
    frameWidth = width;
    frameHeight = height;
}

void Image::setFrame(int n) {
    if (frameWidth == 0 || frameHeight == 0) return;
    const std::uint32_t columns = (width + frameWidth - 1) / frameWidth;
    // An empty picture has no column to divide by.
    if (columns == 0) return;
    const auto frame = static_cast<std::uint32_t>(n);
    const std::uint32_t row = frame / columns;
    const std::uint32_t column = frame % columns;
    srcLeft = static_cast<double>(column) * frameWidth;
    srcTop = static_cast<double>(row) * frameHeight;
    srcRight = srcLeft + frameWidth;
    srcBottom = srcTop + frameHeight;
    drawWidth = frameWidth;
    drawHeight = frameHeight;
}

void Image::setScale(double sx, double sy) {
    drawWidth = sourceWidth() * sx;
    drawHeight = sourceHeight() * sy;
}

void Image::centerHotspot() {
    hotX = sourceWidth() / 2;
    hotY = sourceHeight() / 2;
}

}  // namespace tessil
