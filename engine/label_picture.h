// The platform's own labels over the game's frame ("Pause", the volume): a
// small opaque picture of a text in the engine's font, drawn on the CPU so
// that showing it never goes through the game's drawing state. The platform
// lays it over the frame when it presents it, never into the frame itself.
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
};

// Colours of a label: light text on a dark box with a light rim.
constexpr Color kLabelBox{24, 24, 32};
constexpr Color kLabelRim{200, 200, 210};
constexpr Color kLabelInk{255, 255, 255};

// The text (Windows-1252) in `font`, each font pixel drawn as `zoom` x `zoom`,
// on a box with a margin and a rim. Needs only the font's pixels, no OpenGL.
LabelPicture drawLabel(const Font& font, const char* text, int zoom);

}  // namespace tessil
