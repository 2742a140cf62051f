// Level layers read from files for --codes and --decor: exactly 86,400
// little-endian signed 32-bit cells, row-major, 540 x 160, no header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// False with "FILE: reason" when the file cannot be read or has another size.
bool LisCouche(const std::string& fichier, std::vector<std::int32_t>& cases, std::string& erreur);

// False with the reason when a logic layer holds more enemies of a type than
// the game has names for (the level checker's rule): such an enemy would get
// an empty name, and the credits would look for its portrait in vain.
bool NomsSuffisent(const std::vector<std::int32_t>& codes, std::string& erreur);

}  // namespace sim
