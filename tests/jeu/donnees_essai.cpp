// The tests' data folder (see donnees_essai.h).
#include "donnees_essai.h"

#include <filesystem>
#include <vector>

#include <unistd.h>

#include "game/fichiers.h"
#include "png_essai.h"

namespace {

// Each picture the game loads, blank, at the size of the shipped one.
struct Picture {
    const char* chemin;
    int largeur, hauteur;
};
namespace f = fichiers;
constexpr Picture IMAGES[] = {
    {f::TILESET, 1024, 512},    {f::FOND, 480, 960},        {f::CLEF_HUD, 120, 30},     {f::HUD, 64, 544},
    {f::ENNEMIS[0], 480, 1020}, {f::ENNEMIS[1], 480, 1020}, {f::ENNEMIS[2], 480, 1020}, {f::SANG, 240, 60},
    {f::CLEF, 120, 30},         {f::PORTE, 120, 96},        {f::FIN, 960, 544},         {f::VIE, 320, 544},
    {f::CHIFFRES, 180, 18},     {f::DEUX_POINTS, 9, 18},    {f::BOULES[0], 420, 560},   {f::BOULES[1], 420, 560},
    {f::BOULES[2], 420, 560},   {f::BOULES[3], 420, 560},   {f::BOULES[4], 420, 560},   {f::OMBRES[0], 70, 70},
    {f::OMBRES[1], 70, 70},     {f::OMBRES[2], 70, 70},     {f::OMBRES[3], 70, 70},     {f::OMBRES[4], 70, 70},
    {f::TITRE, 960, 544},       {f::CREDITS, 240, 100},     {f::MENU_TUTO, 464, 100},   {f::MENU_JOUER, 464, 100},
    {f::TUTORIEL, 960, 544},    {f::REFLET, 128, 96},       {f::REPERE, 28, 28},
};

}  // namespace

std::string PrepareDossierDonnees() {
    namespace fs = std::filesystem;
    static std::string chemin;
    if (!chemin.empty()) return chemin;
    const fs::path dossier = fs::temp_directory_path() / ("fenvoral_jeu_donnees_" + std::to_string(getpid()));
    fs::create_directories(dossier / "data" / "gfx");
    fs::create_directories(dossier / "data" / "sfx");
    for (const Picture& p : IMAGES) {
        const std::string png = EcrisPngEssai(fs::path(p.chemin).stem().string(), p.largeur, p.hauteur);
        fs::copy_file(png, dossier / p.chemin, fs::copy_options::overwrite_existing);
        fs::remove(png);
    }
    // The people's pictures, which the credits overlay loads by the enemies'
    // names, are the shipped ones: the names come from the shipped lists.
    fs::create_directories(dossier / "data" / "gfx" / "avy");
    std::error_code sansPortraits;
    for (const auto& portrait : fs::directory_iterator(JEU_TEST_RACINE "/data/gfx/avy", sansPortraits))
        fs::copy_file(portrait.path(), dossier / "data" / "gfx" / "avy" / portrait.path().filename(),
                      fs::copy_options::overwrite_existing);
    // Every sound is the same short beep.
    std::vector<const char*> sons;
    for (const fichiers::Echantillon& s : fichiers::ECHANTILLONS) sons.push_back(s.chemin);
    for (const fichiers::Flux& s : fichiers::FLUX) sons.push_back(s.chemin);
    for (const char* s : sons)
        fs::copy_file(JEU_TEST_DONNEES "/bip.mp3", dossier / s, fs::copy_options::overwrite_existing);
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
