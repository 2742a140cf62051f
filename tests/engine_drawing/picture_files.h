// Test fixtures on disk: small PNG and GIF files written with libpng and
// giflib, cut-short copies and garbage, in a scratch folder of the test run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/color.h"

namespace fixtures {

// A fresh folder under /tmp, removed with everything in it at destruction.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string path(const std::string& name) const { return root_ + "/" + name; }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

enum class PngKind { Rgba, Rgb, Gray };

// pixels: width * height Colors, row by row from the top.
void writePng(const std::string& path, int width, int height, const std::vector<tessil::Color>& pixels,
              PngKind kind = PngKind::Rgba);

struct GifPicture {
    int screenWidth = 0, screenHeight = 0;
    int left = 0, top = 0, width = 0, height = 0;  // the picture on the screen
    std::vector<tessil::Color> palette;            // alpha ignored; up to 256
    std::vector<std::uint8_t> indices;             // width * height, top row first
    int transparentIndex = -1;                     // -1: no graphics control block
    bool interlaced = false;
};
void writeGif(const std::string& path, const GifPicture& picture);

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::string& path);

// A picture whose every texel differs from its neighbours: red and green
// carry x and y, so a misplaced texel shows.
std::vector<tessil::Color> gradient(int width, int height, int alpha = 255);

}  // namespace fixtures
