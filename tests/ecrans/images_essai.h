// Small pictures written by the tests themselves, in a folder of their own,
// so that the screens can be drawn without the game's real pictures.
#pragma once

#include <cstdint>
#include <string>

namespace essai {

// Writes a width x height PNG whose every pixel is `rgba` (red in the low byte).
void EcritPng(const std::string& chemin, int largeur, int hauteur, std::uint32_t rgba);

// A fresh empty folder under the system's temporary folder, removed with
// what it holds when the test program ends.
std::string DossierTemporaire();

}  // namespace essai
