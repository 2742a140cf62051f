// GIF decoding through giflib 5: the first picture of the file on its logical
// screen, alpha 0 for the transparent colour of its graphics control block
// (and for any part of the screen the picture does not cover), 255 elsewhere.
//
// The file is read record by record rather than slurped: only the first
// picture's pixels are ever decoded, and every picture's size is checked
// against the limits before its pixels are read, so a small file cannot ask
// for gigabytes. The records after the first picture are still walked to the
// end, so that a file cut short is refused as before.
#include <cstdio>
#include <memory>

#include <gif_lib.h>

#include "engine/system.h"
#include "engine/texture_decode.h"

namespace tessil {

namespace {

int readFromFile(GifFileType* gif, GifByteType* bytes, int count) {
    return static_cast<int>(
        std::fread(bytes, 1, static_cast<std::size_t>(count), static_cast<std::FILE*>(gif->UserData)));
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

bool skipSubBlocks(GifFileType* gif, GifByteType* block) {
    while (block != nullptr)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    return true;
}

// An extension record; the first graphics control block before the picture
// gives its transparent colour.
bool readExtension(GifFileType* gif, bool beforePicture, bool& gcbSeen, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    if (beforePicture && !gcbSeen && code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
            gcbSeen = true;
            transparent = gcb.TransparentColor;
        }
    }
    return skipSubBlocks(gif, block);
}

// The picture's descriptor, refused when its size is out of the limits.
bool readDescriptor(GifFileType* gif) {
    if (DGifGetImageDesc(gif) != GIF_OK) return false;
    const GifImageDesc& desc = gif->Image;
    return desc.Width > 0 && desc.Height > 0 &&
           pictureSizeAllowed(static_cast<std::uint32_t>(desc.Width), static_cast<std::uint32_t>(desc.Height));
}

bool skipPixels(GifFileType* gif) {
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK) return false;
    while (block != nullptr)
        if (DGifGetCodeNext(gif, &block) != GIF_OK) return false;
    return true;
}

// Reads the first picture's rows (interlaced ones put back in order) and
// places them on the screen in `out`.
bool decodePicture(GifFileType* gif, int transparent, DecodedPicture& out) {
    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map) return false;
    std::vector<GifPixelType> indices(static_cast<std::size_t>(desc.Width) * desc.Height);
    auto readRow = [&](int row) {
        return DGifGetLine(gif, indices.data() + static_cast<std::size_t>(row) * desc.Width, desc.Width) == GIF_OK;
    };
    if (desc.Interlace) {
        const int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = starts[pass]; row < desc.Height; row += steps[pass])
                if (!readRow(row)) return false;
    } else {
        for (int row = 0; row < desc.Height; ++row)
            if (!readRow(row)) return false;
    }

    const int screenWidth = gif->SWidth, screenHeight = gif->SHeight;
    for (int row = 0; row < desc.Height; ++row) {
        const int y = desc.Top + row;
        if (y < 0 || y >= screenHeight) continue;
        for (int col = 0; col < desc.Width; ++col) {
            const int x = desc.Left + col;
            if (x < 0 || x >= screenWidth) continue;
            const int index = indices[static_cast<std::size_t>(row) * desc.Width + col];
            const int alpha = index == transparent ? 0 : 255;
            Color c(0, 0, 0, alpha);  // an index past the colour map shows black
            if (index < map->ColorCount)
                c = Color(map->Colors[index].Red, map->Colors[index].Green, map->Colors[index].Blue, alpha);
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = c;
        }
    }
    return true;
}

}  // namespace

bool decodeGif(const char* path, DecodedPicture& out) {
    out = DecodedPicture{};
    int error = 0;
    // Read through the file opened by its UTF-8 path (giflib would open it
    // by a narrow one); closed after the decoder, which reads it to the end.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(os::openFile(path, "rb"), std::fclose);
    if (!file) return false;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(file.get(), readFromFile, &error));
    if (!gif) return false;
    if (gif->SWidth <= 0 || gif->SHeight <= 0 ||
        !pictureSizeAllowed(static_cast<std::uint32_t>(gif->SWidth), static_cast<std::uint32_t>(gif->SHeight)))
        return false;

    DecodedPicture picture;
    picture.width = static_cast<std::uint32_t>(gif->SWidth);
    picture.height = static_cast<std::uint32_t>(gif->SHeight);
    bool decoded = false;
    bool gcbSeen = false;
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return false;
        if (record == TERMINATE_RECORD_TYPE) break;
        if (record == EXTENSION_RECORD_TYPE) {
            if (!readExtension(gif.get(), !decoded, gcbSeen, transparent)) return false;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (!readDescriptor(gif.get())) return false;
            if (decoded) {
                if (!skipPixels(gif.get())) return false;
                continue;
            }
            picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, Color(0u));
            if (!decodePicture(gif.get(), transparent, picture)) return false;
            decoded = true;
        } else {
            return false;
        }
    }
    if (!decoded) return false;
    out = std::move(picture);
    return true;
}

}  // namespace tessil
