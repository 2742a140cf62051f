// Files named by the user for reading (key scripts, level layers): a folder
// opens as a file on Linux and reads as an empty one, so it is refused.
#pragma once

#include <fstream>
#include <string>

namespace tessil {

// Opens `path` for reading in binary; false with "PATH: reason" when it
// cannot be opened or is a folder.
bool openForReading(const std::string& path, std::ifstream& f, std::string& error);

}  // namespace tessil
