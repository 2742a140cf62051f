// Engine-internal: the picture decoders behind Texture::loadPixels. Each gives
// the picture's size and every pixel as straight 8-bit RGBA packed into
// Colors (red in the low byte), row by row from the top, or false when the
// file cannot be decoded in full. A failed decode leaves `out` empty.
#pragma once

#include "engine/color.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace tessil {

struct DecodedPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Color> pixels;
};

// Pictures larger than this in either direction are refused before their
// pixels are read: their power-of-two buffer could not be allocated anyway.
constexpr std::uint32_t MAX_PICTURE_SIDE = 16384;

bool decodePng(const char* path, DecodedPicture& out);
bool decodeGif(const char* path, DecodedPicture& out);

}  // namespace tessil
