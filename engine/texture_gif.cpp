// GIF decoding through giflib 5: the first picture of the file on its logical
// screen, alpha 0 for the transparent colour of its graphics control block
// (and for any part of the screen the picture does not cover), 255 elsewhere.
#include "engine/texture_decode.h"

#include <gif_lib.h>

#include <memory>

namespace tessil {

namespace {

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

}  // namespace

bool decodeGif(const char* path, DecodedPicture& out) {
    out = DecodedPicture{};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(path, &error));
    if (!gif) return false;
    const auto width = static_cast<std::uint32_t>(gif->SWidth);
    const auto height = static_cast<std::uint32_t>(gif->SHeight);
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || width > MAX_PICTURE_SIDE ||
        height > MAX_PICTURE_SIDE)
        return false;
    // DGifSlurp reads every picture in full (and puts interlaced rows back in
    // order); a file cut short fails here, before any pixel is used.
    if (DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return false;
    const SavedImage& picture = gif->SavedImages[0];
    const GifImageDesc& desc = picture.ImageDesc;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || !picture.RasterBits || desc.Width <= 0 || desc.Height <= 0) return false;

    int transparent = NO_TRANSPARENT_COLOR;
    GraphicsControlBlock gcb;
    if (DGifSavedExtensionToGCB(gif.get(), 0, &gcb) == GIF_OK) transparent = gcb.TransparentColor;

    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * height, Color(0u));
    for (int row = 0; row < desc.Height; ++row) {
        const int y = desc.Top + row;
        if (y < 0 || y >= gif->SHeight) continue;
        for (int col = 0; col < desc.Width; ++col) {
            const int x = desc.Left + col;
            if (x < 0 || x >= gif->SWidth) continue;
            const int index = picture.RasterBits[static_cast<std::size_t>(row) * desc.Width + col];
            const int alpha = index == transparent ? 0 : 255;
            Color c(0, 0, 0, alpha);  // an index past the colour map shows black
            if (index < map->ColorCount)
                c = Color(map->Colors[index].Red, map->Colors[index].Green,
                          map->Colors[index].Blue, alpha);
            out.pixels[static_cast<std::size_t>(y) * width + x] = c;
        }
    }
    return true;
}

}  // namespace tessil
