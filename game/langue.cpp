// The game's language (langue.h).
#include "game/langue.h"

#include <cstring>

#include "engine/system.h"
#include "game/fichiers.h"

namespace {

constexpr const char* DOSSIER_IMAGES = "data/gfx/";
constexpr const char* DOSSIER_ANGLAIS = "data/gfx/en/";

// The pictures with words on them, each drawn by tools/images/ in both
// languages (tests/images checks that data/gfx/en/ holds exactly these).
constexpr const char* IMAGES_AVEC_TEXTE[] = {
    fichiers::CREDITS,   fichiers::FIN,   fichiers::HUD,      fichiers::MENU_JOUER,
    fichiers::MENU_TUTO, fichiers::TITRE, fichiers::TUTORIEL,
};

}  // namespace

tessil::Language LangueDeLaPartie(const std::string& option, tessil::LanguageChoice reglage) {
    tessil::Language langue;
    if (tessil::parseLanguage(option, langue)) return langue;
    if (reglage == tessil::LanguageChoice::French) return tessil::Language::French;
    if (reglage == tessil::LanguageChoice::English) return tessil::Language::English;
    return tessil::languageOfSystem(tessil::os::userInterfaceLanguage(), tessil::os::environmentValue);
}

std::string FichierDeLaLangue(const char* relatif) {
    if (tessil::spokenLanguage() != tessil::Language::English) return relatif;
    const std::size_t debut = std::strlen(DOSSIER_IMAGES);  // every one of them is under it
    for (const char* image : IMAGES_AVEC_TEXTE)
        if (std::strcmp(relatif, image) == 0) return DOSSIER_ANGLAIS + std::string(image + debut);
    return relatif;
}
