// Writing a picture of a pass to a PNG file.
#pragma once

#include <cstdint>
#include <string>

namespace sim {

// rgba: width x height pixels of 4 bytes, top row first. False with a reason.
bool EcrisPng(const std::string& fichier, const std::uint8_t* rgba, int largeur, int hauteur, std::string& erreur);

}  // namespace sim
