// The message of a game without a face (see face_message.h).
#include "engine/face_message.h"

#include <filesystem>

#include "engine/face_file.h"
#include "engine/language.h"
#include "engine/system.h"

namespace tessil {

namespace {

std::string shown(const std::string& path) { return os::nativePath(path).make_preferred().u8string(); }

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string noFaceMessageForPackages(const char* family) {
    return formatText(tr("Aucune police pour les textes du jeu (« %s ») : il faut /usr/share/wine/fonts/tahomabd.ttf "
                         "(paquet fonts-wine) ou DejaVu Sans Condensed Bold (paquet fonts-dejavu-extra)"),
                      family);
}

std::string noFaceMessageForFiles(const char* family, const std::vector<std::string>& lookedFor) {
    // Without the executable's folder the shipped face could not be looked
    // for: it is named as it lies in the game's folder.
    const bool hasShipped = !lookedFor.empty() && endsWith(lookedFor.back(), kShippedFace);
    const std::string shipped = shown(hasShipped ? lookedFor.back() : kShippedFace);
    const std::size_t systemFiles = lookedFor.size() - (hasShipped ? 1 : 0);
    std::string before;
    for (std::size_t i = 0; i < systemFiles; ++i) before += (i > 0 ? ", " : "") + shown(lookedFor[i]);
    // TRANSLATORS: the files of the system that were looked for first.
    const std::string after = before.empty() ? std::string() : formatText(tr(" (cherchée après %s)"), before.c_str());
    // TRANSLATORS: the face's family, the shipped face's file, and the text
    // above or nothing.
    return formatText(tr("Aucune police pour les textes du jeu (« %s ») : il manque %s, la police livrée avec le "
                         "jeu%s ; réinstallez le jeu pour la remettre en place"),
                      family, shipped.c_str(), after.c_str());
}

std::string noFaceMessage(const char* family, bool bold) {
#ifdef _WIN32
    return noFaceMessageForFiles(family, faceFilesLookedFor(family, bold));
#else
    (void)bold;
    return noFaceMessageForPackages(family);
#endif
}

}  // namespace tessil
