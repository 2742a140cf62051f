// PNG decoding through libpng's simplified API, which hands back straight
// (not premultiplied) 8-bit RGBA whatever the file's colour type.
#include <cstdio>
#include <cstring>
#include <memory>

#include <png.h>

#include "engine/system.h"
#include "engine/texture_decode.h"

namespace tessil {

bool decodePng(const char* path, DecodedPicture& out) {
    out = DecodedPicture{};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Opened here, by its UTF-8 path: libpng would open it by a narrow one.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(os::openFile(path, "rb"), std::fclose);
    if (!file || !png_image_begin_read_from_stdio(&image, file.get())) return false;
    if (!pictureSizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);  // finish_read frees on failure; harmless twice
        return false;
    }
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    const png_byte* p = rgba.data();
    for (Color& c : out.pixels) {
        c = Color(p[0], p[1], p[2], p[3]);
        p += 4;
    }
    return true;
}

}  // namespace tessil
