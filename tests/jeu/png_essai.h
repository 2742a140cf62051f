// Pictures for the drawing tests: a PNG of one colour written to a temporary
// file, so that an engine Image can be loaded without the game's data.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>
#include <unistd.h>

// Every file written here is removed when the test program ends.
inline void OublieALaFin(const std::string& chemin) {
    static struct Fichiers {
        std::vector<std::string> chemins;
        ~Fichiers() {
            for (const std::string& c : chemins) std::remove(c.c_str());
        }
    } fichiers;
    fichiers.chemins.push_back(chemin);
}

inline std::string EcrisPngEssai(const std::string& nom, int largeur, int hauteur) {
    const std::string chemin = "/tmp/fenvoral_jeu_" + std::to_string(getpid()) + "_" + nom + ".png";
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(largeur) * hauteur * 4, 0xFF);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(largeur);
    image.height = static_cast<png_uint_32>(hauteur);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, chemin.c_str(), 0, pixels.data(), largeur * 4, nullptr)) return std::string();
    OublieALaFin(chemin);
    return chemin;
}
