// Finding the data folder (see donnees.h). The executable's place is read
// from /proc/self/exe, which names the file itself even when the game was
// started through a symbolic link or from the PATH.
#include "game/donnees.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/language.h"
#include "game/langue.h"

#ifndef FENVORAL_DONNEES_DEPUIS_BIN
#error "FENVORAL_DONNEES_DEPUIS_BIN comes from the build (game/CMakeLists.txt)"
#endif

namespace {

std::string dossierDonnees;

bool EstDossier(const std::string& chemin) {
    struct stat info {};
    return stat(chemin.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Executable() {
    std::error_code erreur;
    const std::filesystem::path chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
    return erreur ? std::string() : chemin.string();
}

std::string Courant() {
    std::error_code erreur;
    const std::filesystem::path chemin = std::filesystem::current_path(erreur);
    return erreur ? std::string() : chemin.string();
}

}  // namespace

std::vector<LieuDonnees> LieuxDonnees(const char* variable, const std::string& executable, const std::string& courant) {
    if (variable != nullptr && *variable != '\0') return {{variable, variable}};
    std::vector<LieuDonnees> lieux;
    if (!executable.empty()) {
        const std::filesystem::path installe =
            (std::filesystem::path(executable).parent_path() / FENVORAL_DONNEES_DEPUIS_BIN).lexically_normal();
        lieux.push_back({installe.string(), installe.string()});
    }
    lieux.push_back({"", courant.empty() ? std::string(tessil::tr("le dossier de travail")) : courant});
    return lieux;
}

bool TientDonnees(const std::string& dossier) {
    const std::string base = dossier.empty() ? std::string() : dossier + "/";
    return EstDossier(base + "data/gfx") && EstDossier(base + "data/sfx");
}

bool ChoisisDossierDonnees(std::string& erreur) {
    const char* variable = std::getenv("FENVORAL_DATA");
    const std::vector<LieuDonnees> lieux = LieuxDonnees(variable, Executable(), Courant());
    std::string cherches;
    for (const LieuDonnees& lieu : lieux) {
        if (TientDonnees(lieu.dossier)) {
            FixeDossierDonnees(lieu.dossier);
            return true;
        }
        cherches += "\n  " + lieu.nom;
    }
    erreur = tessil::formatText(
        variable != nullptr && *variable != '\0'
            ? tessil::tr("Les images et les sons du jeu (data/gfx/, data/sfx/) sont introuvables. Cherchés dans :%s\n"
                         "FENVORAL_DATA doit nommer le dossier qui contient data/")
            : tessil::tr("Les images et les sons du jeu (data/gfx/, data/sfx/) sont introuvables. Cherchés dans :%s\n"
                         "FENVORAL_DATA peut nommer le dossier qui contient data/"),
        cherches.c_str());
    return false;
}

void FixeDossierDonnees(const std::string& dossier) { dossierDonnees = dossier; }

const std::string& DossierDonnees() { return dossierDonnees; }

std::string CheminDonnee(const char* relatif) {
    const std::string fichier = FichierDeLaLangue(relatif);
    return dossierDonnees.empty() ? fichier : dossierDonnees + "/" + fichier;
}
