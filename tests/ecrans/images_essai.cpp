// Picture fixtures of the screens' tests (see images_essai.h).
#include "images_essai.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <png.h>

namespace essai {

namespace {

std::vector<std::string>& DossiersFaits() {
    static std::vector<std::string> dossiers;
    return dossiers;
}

void RetireDossiers() {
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
    char modele[] = "/tmp/fenvoral-ecrans-XXXXXX";
    const char* dossier = mkdtemp(modele);
    if (!dossier) throw std::runtime_error("cannot make a temporary folder");
    if (DossiersFaits().empty()) std::atexit(RetireDossiers);
    DossiersFaits().push_back(dossier);
    return dossier;
}

}  // namespace essai
