// A loaded picture with its drawing attributes: where it is drawn, how large,
// which part of it (the source rectangle, in texels), around which point and
// in which colour. Sprite sheets are cut into equal frames numbered row by
// row; setFrame selects one. Drawing itself is in sprite.cpp.
#pragma once

#include "engine/color.h"
#include "engine/texture.h"

#include <cstdint>

namespace tessil {

class Image : public Texture {
public:
    // Loads the picture (Texture::loadPixels); frame size 0 x 0 keeps the
    // whole picture as one frame.
    explicit Image(const char* path, Color colorKey = Color(0u),
                   std::uint32_t frameWidth = 0, std::uint32_t frameHeight = 0);

    void resetView();
    void setFrame(int n);
    double sourceWidth() const { return srcRight - srcLeft; }
    double sourceHeight() const { return srcBottom - srcTop; }
    void setScale(double sx, double sy);
    void centerHotspot();

    // Draws the source rectangle with its top-left corner (or, with a
    // hotspot, the hotspot) at (x, y), in client pixels.
    void draw(double x, double y);
    void draw() { draw(x, y); }

    double x = 0, y = 0;
    double drawWidth = 0, drawHeight = 0;
    double srcLeft = 0, srcTop = 0, srcRight = 0, srcBottom = 0;
    double hotX = 0, hotY = 0;
    float angle = 0;  // radians, clockwise on the screen
    std::uint32_t frameWidth = 0, frameHeight = 0;
    Color color{Color::NONE};
};

}  // namespace tessil
