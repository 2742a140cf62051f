// The tests' data folder (see donnees_essai.h).
#include "donnees_essai.h"

#include <unistd.h>

#include <filesystem>

#include "png_essai.h"

namespace {

struct Picture {
    const char* nom;
    int largeur, hauteur;
};
constexpr Picture IMAGES[] = {
    {"tileset", 1024, 512},   {"fond", 480, 960},     {"clef_hud", 120, 30},  {"hud", 64, 544},
    {"ennemi1", 480, 1020},   {"ennemi2", 480, 1020}, {"ennemi3", 480, 1020}, {"sang", 240, 60},
    {"clef", 120, 30},        {"porte", 120, 96},     {"fin", 960, 544},      {"vie", 320, 544},
    {"chiffres", 180, 18},    {"2points", 9, 18},     {"repere", 28, 28},     {"boule01", 420, 560},
    {"boule02", 420, 560},    {"boule03", 420, 560},  {"boule04", 420, 560},  {"boule05", 420, 560},
    {"boule01s", 70, 70},     {"boule02s", 70, 70},   {"boule03s", 70, 70},   {"boule04s", 70, 70},
    {"boule05s", 70, 70},     {"titre", 960, 544},    {"credits", 240, 100},  {"menu_tuto", 464, 100},
    {"menu_jouer", 464, 100}, {"tutorial", 960, 544}, {"reflet", 128, 96},
};
constexpr const char* SONS[] = {"pan", "clic", "frot", "mort", "plop", "ressort", "porte", "musique", "intro", "fin"};

}  // namespace

std::string PrepareDossierDonnees() {
    namespace fs = std::filesystem;
    static std::string chemin;
    if (!chemin.empty()) return chemin;
    const fs::path dossier = fs::temp_directory_path() / ("fenvoral_jeu_donnees_" + std::to_string(getpid()));
    fs::create_directories(dossier / "data" / "gfx");
    fs::create_directories(dossier / "data" / "sfx");
    for (const Picture& p : IMAGES) {
        const std::string png = EcrisPngEssai(p.nom, p.largeur, p.hauteur);
        fs::copy_file(png, dossier / "data" / "gfx" / (std::string(p.nom) + ".png"),
                      fs::copy_options::overwrite_existing);
        fs::remove(png);
    }
    // The people's pictures, which the credits overlay loads by the enemies'
    // names, are the shipped ones: the names come from the shipped lists.
    fs::create_directories(dossier / "data" / "gfx" / "avy");
    std::error_code sansPortraits;
    for (const auto& portrait : fs::directory_iterator(JEU_TEST_RACINE "/data/gfx/avy", sansPortraits))
        fs::copy_file(portrait.path(), dossier / "data" / "gfx" / "avy" / portrait.path().filename(),
                      fs::copy_options::overwrite_existing);
    for (const char* s : SONS)
        fs::copy_file(JEU_TEST_DONNEES "/bip.mp3", dossier / "data" / "sfx" / (std::string(s) + ".mp3"),
                      fs::copy_options::overwrite_existing);
    chemin = dossier.string();
    // Removed when the test program ends.
    static const struct Nettoyage {
        fs::path dossier;
        ~Nettoyage() {
            std::error_code ignore;
            fs::remove_all(dossier, ignore);
        }
    } nettoyage{dossier};
    return chemin;
}
