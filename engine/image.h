// A loaded picture with its drawing attributes: where it is drawn, how large,
// which part of it (the source rectangle, in texels), around which point and
// in which colour. Sprite sheets are cut into equal frames numbered row by
// row; setFrame selects one. Drawing itself is in sprite.cpp.
#pragma once

#include <cstdint>

#include "engine/color.h"
#include "engine/render_state.h"
#include "engine/texture.h"

namespace tessil {

class Image : public Texture {
public:
    // Loads the picture (Texture::loadPixels); frame size 0 x 0 keeps the
    // whole picture as one frame.
    explicit Image(const char* path, Color colorKey = Color(0u), std::uint32_t frameWidth = 0,
                   std::uint32_t frameHeight = 0);

    void resetView();
    inline void setFrame(int n);
    double sourceWidth() const { return srcRight - srcLeft; }
    double sourceHeight() const { return srcBottom - srcTop; }
    void setScale(double sx, double sy);
    void centerHotspot();

    // Draws the source rectangle with its top-left corner (or, with a
    // hotspot, the hotspot) at (x, y), in client pixels. When drawing changes
    // nothing but the binding (drawsNothing), only that is done, inline.
    void draw(double x, double y) {
        if (drawsNothing())
            bind();
        else
            drawQuad(x, y);
    }
    void draw() { draw(x, y); }

    double x = 0, y = 0;
    double drawWidth = 0, drawHeight = 0;
    double srcLeft = 0, srcTop = 0, srcRight = 0, srcBottom = 0;
    double hotX = 0, hotY = 0;
    float angle = 0;  // radians, clockwise on the screen
    std::uint32_t frameWidth = 0, frameHeight = 0;
    Color color{Color::NONE};

private:
    // The number of frame columns, worked out again only when the picture's
    // or the frame's size changes (all public), with its reciprocal: the tile
    // layer selects hundreds of frames every frame, and two divisions each
    // cost more than the rest of setFrame. The corner of the frame chosen
    // last is kept too, since neighbouring cells mostly show the same frame.
    std::uint32_t columnsForWidth_ = 0, columnsForFrameWidth_ = 0, columnsForFrameHeight_ = 0;
    std::uint32_t columns_ = 0;
    std::uint64_t columnsReciprocal_ = 0;
    double frameWidthD_ = 0, frameHeightD_ = 0;
    int lastFrame_ = 0;
    double lastLeft_ = 0, lastTop_ = 0;
    void countColumns();
    void drawQuad(double x, double y);
};

// Inline: the tile layer selects hundreds of frames every frame.
void Image::setFrame(int n) {
    if (frameWidth == 0 || frameHeight == 0) return;
    if (width != columnsForWidth_ || frameWidth != columnsForFrameWidth_ || frameHeight != columnsForFrameHeight_)
        countColumns();
    // An empty picture has no column to divide by.
    if (columns_ == 0) return;
    if (n != lastFrame_) {
        const auto frame = static_cast<std::uint32_t>(n);
        std::uint32_t row = frame, column = 0;
        if (columns_ > 1) {
            row = static_cast<std::uint32_t>((static_cast<unsigned __int128>(columnsReciprocal_) * frame) >> 64);
            column = frame - row * columns_;
        }
        lastFrame_ = n;
        lastLeft_ = static_cast<double>(column) * frameWidthD_;
        lastTop_ = static_cast<double>(row) * frameHeightD_;
    }
    srcLeft = lastLeft_;
    srcTop = lastTop_;
    srcRight = srcLeft + frameWidthD_;
    srcBottom = srcTop + frameHeightD_;
    drawWidth = frameWidthD_;
    drawHeight = frameHeightD_;
}

}  // namespace tessil
