// The text face's file on a system without fontconfig (Windows): found by
// path, since the game needs only one face. The system's own file of the
// family where it is installed, else the face shipped with the game, which
// the rasteriser sizes to the same cell.
#pragma once

#include <string>
#include <vector>

namespace tessil {

// Family names compare without regard to ASCII case, as fonts name them.
bool sameFamilyName(const char* a, const char* b);

// The shipped face, under the executable's folder (packaging/windows/).
constexpr const char* kShippedFace = "fonts/DejaVuSansCondensed-Bold.ttf";

// From given folders: `systemFonts` the system's fonts folders in the order
// they are searched, `exeFolder` the executable's (may be empty). "" when
// none holds a face.
std::string findFaceFile(const char* family, bool bold, const std::vector<std::string>& systemFonts,
                         const std::string& exeFolder);

// The same in this process: %WINDIR%\Fonts, under Wine its own fonts folder
// (Wine keeps its fonts out of the Windows folder: its Tahoma is the file of
// Debian's fonts-wine), and the running executable's folder.
std::string faceFile(const char* family, bool bold);

}  // namespace tessil
