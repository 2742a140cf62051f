// Writers for the picture fixtures of the drawing tests.
#include "picture_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gif_lib.h>
#include <png.h>

namespace fixtures {

// Writes the fixture files the drawing tests load, reads files back as bytes, and makes the pixels
// to put in them. A ScratchDir makes its folder when built and removes it when destroyed, so it
// must outlive the files in use. The writers turn engine colours into the layout libpng or giflib
// expects and throw std::runtime_error when the file cannot be made. gradient supplies pixels in
// the row order writePng takes.
ScratchDir::ScratchDir() {
    // mkdtemp writes the chosen name over the six X's, so this must be a writable array, and root_
    // is taken from it only afterwards.
    char pattern[] = "/tmp/tessil-drawing-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a scratch folder");
    root_ = pattern;
}

ScratchDir::~ScratchDir() {
    // With an error_code, remove_all reports a failed removal there instead of throwing out of the
    // destructor, which would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void writePng(const std::string& path, int width, int height, const std::vector<tessil::Color>& pixels, PngKind kind) {
    png_image image;
    // libpng's simplified API needs the unused fields zeroed before the version and size are set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    const int channels = kind == PngKind::Rgba ? 4 : kind == PngKind::Rgb ? 3 : 1;
    image.format = kind == PngKind::Rgba ? PNG_FORMAT_RGBA : kind == PngKind::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY;
    std::vector<png_byte> bytes;
    for (const tessil::Color c : pixels) {
        // Gray files take the red channel alone, with no weighting of green and blue.
        if (kind == PngKind::Gray) {
            bytes.push_back(static_cast<png_byte>(c.red()));
            continue;
        }
        bytes.push_back(static_cast<png_byte>(c.red()));
        bytes.push_back(static_cast<png_byte>(c.green()));
        bytes.push_back(static_cast<png_byte>(c.blue()));
        if (channels == 4) bytes.push_back(static_cast<png_byte>(c.alpha()));
    }
    // A row stride of 0 tells libpng that rows follow each other without padding, as they were
    // pushed above.
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

void writeGif(const std::string& path, const GifPicture& p) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) throw std::runtime_error("cannot write " + path);
    // giflib takes colour maps of a power of two: 5 colours give 3 bits and 8 entries, a single
    // colour still 1 bit and 2 entries.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(p.palette.size())) ++bits;
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    for (std::size_t i = 0; i < p.palette.size(); ++i) {
        map->Colors[i].Red = static_cast<GifByteType>(p.palette[i].red());
        map->Colors[i].Green = static_cast<GifByteType>(p.palette[i].green());
        map->Colors[i].Blue = static_cast<GifByteType>(p.palette[i].blue());
    }
    // The version goes out with the screen descriptor, so GIF89a, which the transparency extension
    // belongs to, is chosen before it.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, p.screenWidth, p.screenHeight, bits, 0, map);
    // A graphics control block applies to the image that follows it, so it is written before the
    // image descriptor.
    if (p.transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = p.transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    }
    EGifPutImageDesc(gif, p.left, p.top, p.width, p.height, p.interlaced, nullptr);
    // giflib writes lines in the order given, so interlacing is done here: 10 rows go out as 0 8,
    // 4, 2 6, 1 3 5 7 9.
    std::vector<int> order;
    if (p.interlaced) {
        const int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = starts[pass]; row < p.height; row += steps[pass]) order.push_back(row);
    } else {
        for (int row = 0; row < p.height; ++row) order.push_back(row);
    }
    for (int row : order) {
        std::vector<GifPixelType> line(p.indices.begin() + row * p.width, p.indices.begin() + (row + 1) * p.width);
        EGifPutLine(gif, line.data(), p.width);
    }
    // The screen descriptor call made its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK) throw std::runtime_error("cannot close " + path);
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so it is caught here as well.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty vector, not an exception.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The max(1, ...) keeps a picture one texel wide or high from dividing by zero. At width 96, x = 1
// gives red 2 and x = 95 gives 255; blue stays within 40 to 239.
std::vector<tessil::Color> gradient(int width, int height, int alpha) {
    std::vector<tessil::Color> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(tessil::Color(x * 255 / std::max(1, width - 1), y * 255 / std::max(1, height - 1),
                                           40 + (x + y) % 200, alpha));
    return pixels;
}

}  // namespace fixtures
