// Finding the face's file by path (see face_file.h).
#include "engine/face_file.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/system.h"

namespace tessil {

namespace {

// Debian's fonts-wine, through the drive Wine maps to the root of the host.
constexpr const char* kWineFontFolder = "Z:/usr/share/wine/fonts";

// The system's files of the families the game asks for.
const char* systemFile(const char* family, bool bold) {
    // A family other than Tahoma gets nullptr, which leaves only the shipped face to look for.
    if (sameFamilyName(family, "Tahoma")) return bold ? "tahomabd.ttf" : "tahoma.ttf";
    return nullptr;
}

std::string firstFile(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (os::isFile(path)) return path;
    return std::string();
}

}  // namespace

bool sameFamilyName(const char* a, const char* b) {
    // The casts matter: std::tolower is undefined for a negative char, which a byte above 0x7F can
    // be.
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // At least one name has ended here, so they match only if both have: "Tahoma" against "Tahoma
    // Bold" compares NUL with a space and fails.
    return *a == *b;
}

std::vector<std::string> faceFilesLookedFor(const char* family, bool bold, const std::vector<std::string>& systemFonts,
                                            const std::string& exeFolder) {
    std::vector<std::string> files;
    // Bold "tahoma" with the folders "C:/Windows/Fonts" and "" gives only
    // C:/Windows/Fonts/tahomabd.ttf; the empty one, if kept, would name a file at the root.
    if (const char* file = systemFile(family, bold))
        for (const std::string& folder : systemFonts)
            if (!folder.empty()) files.push_back(folder + "/" + file);
    // Added whatever `bold` says, so a regular face falls back to this bold file too.
    if (!exeFolder.empty()) files.push_back(exeFolder + "/" + kShippedFace);
    return files;
}

std::string findFaceFile(const char* family, bool bold, const std::vector<std::string>& systemFonts,
                         const std::string& exeFolder) {
    return firstFile(faceFilesLookedFor(family, bold, systemFonts, exeFolder));
}

std::vector<std::string> faceFilesLookedFor(const char* family, bool bold) {
    std::vector<std::string> fonts;
    const std::optional<std::string> windows = os::environmentValue("WINDIR");
    if (windows && !windows->empty()) fonts.push_back(*windows + "/Fonts");
    // Pushed second, so a file in the Windows folder wins over Wine's.
    if (os::runsUnderWine()) fonts.push_back(kWineFontFolder);
    const std::string exe = os::executablePath();
    // An unknown executable path becomes an empty folder, which drops the shipped face from the
    // list.
    const std::string folder = exe.empty() ? std::string() : os::nativePath(exe).parent_path().u8string();
    return faceFilesLookedFor(family, bold, fonts, folder);
}

std::string faceFile(const char* family, bool bold) { return firstFile(faceFilesLookedFor(family, bold)); }

}  // namespace tessil
