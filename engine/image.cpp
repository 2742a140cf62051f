// Image: loading with its default view, frames of a sprite sheet, scale and
// hotspot.
#include "engine/image.h"

#include <cstdint>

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

void Image::countColumns() {
    columnsForWidth_ = width;
    columnsForFrameWidth_ = frameWidth;
    columnsForFrameHeight_ = frameHeight;
    frameWidthD_ = frameWidth;
    frameHeightD_ = frameHeight;
    lastFrame_ = 0;  // frame 0 is in the top-left corner
    lastLeft_ = lastTop_ = 0;
    columns_ = (width + frameWidth - 1) / frameWidth;
    // floor(2^64 / columns) + 1: the high half of its product with a 32-bit
    // frame number is the quotient, exactly, for every frame number. One
    // column needs no division at all (and 2^64 has no room).
    columnsReciprocal_ = columns_ > 1 ? UINT64_MAX / columns_ + 1 : 0;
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
