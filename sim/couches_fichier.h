// Level layers read from files for --codes and --decor: exactly 86,400
// little-endian signed 32-bit cells, row-major, 540 x 160, no header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// False with "FILE: reason" when the file cannot be read or has another size.
bool LisCouche(const std::string& fichier, std::vector<std::int32_t>& cases, std::string& erreur);

}  // namespace sim
