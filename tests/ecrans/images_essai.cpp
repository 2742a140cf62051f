// Picture fixtures of the screens' tests (see images_essai.h).
#include "images_essai.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <png.h>

namespace essai {

namespace {

// The list is a function-local static, built on the first call. DossierTemporaire makes that call
// before it registers RetireDossiers with atexit, so at exit the handler runs before the list is
// destroyed.
std::vector<std::string>& DossiersFaits() {
    static std::vector<std::string> dossiers;
    return dossiers;
}

void RetireDossiers() {
    // The error_code overload keeps a failed removal from throwing out of an exit handler.
    std::error_code ignore;
    for (const std::string& dossier : DossiersFaits()) std::filesystem::remove_all(dossier, ignore);
}

}  // namespace

void EcritPng(const std::string& chemin, int largeur, int hauteur, std::uint32_t rgba) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(largeur) * hauteur, rgba);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(largeur);
    image.height = static_cast<png_uint_32>(hauteur);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, chemin.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + chemin);
}

std::string DossierTemporaire() {
    std::error_code erreur;
    const std::filesystem::path base = std::filesystem::temp_directory_path(erreur);
    std::random_device hasard;
    for (int essai = 0; !erreur && essai < 100; ++essai) {
        const std::filesystem::path dossier = base / ("fenvoral-ecrans-" + std::to_string(hasard()));
        // A name already taken by a folder returns false with no error, and the loop tries another
        // number, up to 100 times. A real error, here or in finding the base folder, ends the loop
        // and leads to the throw.
        if (std::filesystem::create_directory(dossier, erreur)) {
            if (DossiersFaits().empty()) std::atexit(RetireDossiers);
            DossiersFaits().push_back(dossier.generic_string());
            return dossier.generic_string();
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

}  // namespace essai
