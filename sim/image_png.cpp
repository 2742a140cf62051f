// PNG output through libpng's simplified API.
#include "sim/image_png.h"

#include <png.h>

namespace sim {

// Describes the caller's pixels to libpng as packed 8-bit RGBA and has it write the whole file in
// one call.
bool EcrisPng(const std::string& fichier, const std::uint8_t* rgba, int largeur, int hauteur, std::string& erreur) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(largeur);
    image.height = static_cast<png_uint_32>(hauteur);
    image.format = PNG_FORMAT_RGBA;
    // The stride counts components, 4 to a pixel; a positive one means the top row comes first.
    if (!png_image_write_to_file(&image, fichier.c_str(), 0, rgba, largeur * 4, nullptr)) {
        erreur = fichier + ": cannot write the picture: " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace sim
