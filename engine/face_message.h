// What the player is told when no face for the game's texts can be found,
// in the spoken language: what they can do about it on the system they have.
#pragma once

#include <string>
#include <vector>

namespace tessil {

// On a system whose faces fontconfig finds (Debian): the packages that hold
// the face asked for and the fallback.
std::string noFaceMessageForPackages(const char* family);

// On a system where the faces are looked for by path (Windows): the files
// looked for, `lookedFor` in order (face_file.h), the last being the face
// shipped with the game where the game's folder was known. That face is
// named first, since installing the game again puts it back. Paths are
// shown with the system's separators.
std::string noFaceMessageForFiles(const char* family, const std::vector<std::string>& lookedFor);

// The one for this system.
std::string noFaceMessage(const char* family, bool bold);

}  // namespace tessil
