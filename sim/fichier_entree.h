// The files named on the simulator's command line (--keys, --codes, --decor).
#pragma once

#include <fstream>
#include <string>

namespace sim {

// Opens `nom` for reading; false with "NAME: reason" when it cannot be opened
// or is a folder (which would otherwise read as an empty file).
bool OuvreFichier(const std::string& nom, std::ifstream& f, std::string& erreur);

}  // namespace sim
