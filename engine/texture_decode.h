// Engine-internal: the picture decoders behind Texture::loadPixels. Each gives
// the picture's size and every pixel as straight 8-bit RGBA packed into
// Colors (red in the low byte), row by row from the top, or false when the
// file cannot be decoded in full. A failed decode leaves `out` empty.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/color.h"

namespace tessil {

struct DecodedPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Color> pixels;
};

// The largest picture a file may hold, checked from its header before any
// pixel is decoded: the game's own pictures are at most 1,024 pixels on a
// side, and a small file claiming more (a picture bomb) would otherwise cost
// seconds and gigabytes. A GIF's every picture is held to the same limits.
constexpr std::uint32_t MAX_PICTURE_SIDE = 4096;
constexpr std::uint64_t MAX_PICTURE_PIXELS = 16'000'000;

constexpr bool pictureSizeAllowed(std::uint32_t width, std::uint32_t height) {
    return width >= 1 && height >= 1 && width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE &&
           std::uint64_t{width} * height <= MAX_PICTURE_PIXELS;
}

bool decodePng(const char* path, DecodedPicture& out);
bool decodeGif(const char* path, DecodedPicture& out);

}  // namespace tessil
