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

// The files looked for, in order, from given folders: `systemFonts` the
// system's fonts folders in the order they are searched (the family's own
// file in each, where the game knows it), `exeFolder` the executable's (may
// be empty: the shipped face then cannot be found). The shipped face comes
// last when it can be.
std::vector<std::string> faceFilesLookedFor(const char* family, bool bold, const std::vector<std::string>& systemFonts,
                                            const std::string& exeFolder);

// The first of those that is a file; "" when none is.
std::string findFaceFile(const char* family, bool bold, const std::vector<std::string>& systemFonts,
                         const std::string& exeFolder);

// The same in this process: %WINDIR%\Fonts, under Wine its own fonts folder
// (Wine keeps its fonts out of the Windows folder: its Tahoma is the file of
// Debian's fonts-wine), and the running executable's folder.
std::vector<std::string> faceFilesLookedFor(const char* family, bool bold);
std::string faceFile(const char* family, bool bold);

}  // namespace tessil
