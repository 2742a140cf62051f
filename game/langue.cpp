// The game's language (langue.h).
#include "game/langue.h"

#include <cstring>

#include "engine/system.h"

namespace {

constexpr const char* DOSSIER_IMAGES = "data/gfx/";
constexpr const char* DOSSIER_ANGLAIS = "data/gfx/en/";

// The pictures with words on them, each drawn by tools/images/ in both
// languages.
constexpr const char* IMAGES_AVEC_TEXTE[] = {
    "credits.png", "fin.png", "hud.png", "menu_jouer.png", "menu_tuto.png", "titre.png", "tutorial.png",
};

}  // namespace

tessil::Language LangueDeLaPartie(const std::string& option, tessil::LanguageChoice reglage) {
    tessil::Language langue;
    if (tessil::parseLanguage(option, langue)) return langue;
    if (reglage == tessil::LanguageChoice::French) return tessil::Language::French;
    if (reglage == tessil::LanguageChoice::English) return tessil::Language::English;
    return tessil::languageOfLocale(tessil::os::environmentValue);
}

std::string FichierDeLaLangue(const char* relatif) {
    if (tessil::spokenLanguage() != tessil::Language::English) return relatif;
    const std::size_t debut = std::strlen(DOSSIER_IMAGES);
    if (std::strncmp(relatif, DOSSIER_IMAGES, debut) != 0) return relatif;
    for (const char* image : IMAGES_AVEC_TEXTE)
        if (std::strcmp(relatif + debut, image) == 0) return std::string(DOSSIER_ANGLAIS) + image;
    return relatif;
}
