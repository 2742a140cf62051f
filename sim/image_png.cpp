// PNG output through libpng's simplified API.
#include "sim/image_png.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <png.h>

#include "engine/system.h"

namespace sim {

bool EcrisPng(const std::string& fichier, const std::uint8_t* rgba, int largeur, int hauteur, std::string& erreur) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(largeur);
    image.height = static_cast<png_uint_32>(hauteur);
    image.format = PNG_FORMAT_RGBA;
    // Opened here, by its UTF-8 path: libpng would open it by a narrow one.
    std::FILE* f = tessil::os::openFile(fichier, "wb");
    if (f == nullptr) {
        erreur = fichier + ": cannot write the picture: " + std::strerror(errno);
        return false;
    }
    const bool ecrite = png_image_write_to_stdio(&image, f, 0, rgba, largeur * 4, nullptr) != 0;
    const bool fermee = std::fclose(f) == 0;
    if (ecrite && fermee) return true;
    erreur = fichier + ": cannot write the picture: " + (ecrite ? std::strerror(errno) : image.message);
    png_image_free(&image);
    tessil::os::removeFile(fichier);
    return false;
}

}  // namespace sim
