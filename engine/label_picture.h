// The platform's own pictures over the game's frame (the pause mark, the
// volume, the options screen), drawn on the CPU so that showing them never
// goes through the game's drawing state, and laid over the frame when the
// platform presents it, never into the frame itself.
//
// They are in the look of the game's head-up panel: a rounded plate of the
// panel's blue with its light rim and the dark outline every sprite has, and
// cream letters outlined in that dark colour. Outside the rounded corners a
// picture is transparent (alpha 0).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/color.h"

namespace tessil {

class Font;

struct LabelPicture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // rows from the top, width x height

    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, Color c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
};

// The head-up panel's colours (tools/images/hud.py) and the sprites' outline.
constexpr Color kPlateFill{46, 54, 78};
constexpr Color kPlateRim{84, 96, 128};
constexpr Color kPlateHollow{22, 24, 36};
constexpr Color kOutline{28, 22, 34};
constexpr Color kInk{255, 244, 214};
constexpr Color kInkChosen{255, 214, 90};
constexpr Color kInkQuiet{170, 180, 206};
constexpr int kPlateRadius = 10;

// A blank picture, all transparent.
LabelPicture blankPicture(int width, int height);

// A rounded plate over the rectangle [x0, x1) x [y0, y1): outline, rim, fill.
void paintPlate(LabelPicture& picture, int x0, int y0, int x1, int y1, int radius, Color fill);

// The text (Windows-1252) with its top-left corner at (x, y), each glyph
// pixel in `ink` with a one-pixel outline around the letters.
void paintText(LabelPicture& picture, const Font& font, int x, int y, const char* text, Color ink);

// Padding between a plate's rim and its text.
constexpr int kPlatePadX = 14;
constexpr int kPlatePadY = 6;

// The text (Windows-1252) in `font` on a plate fitted to it. Needs only the
// font's pixels, no OpenGL.
LabelPicture drawLabel(const Font& font, const char* text);

}  // namespace tessil
