// Finding the data folder (see donnees.h). The executable's place is the
// system's answer (engine/system.h), which names the file itself even when
// the game was started through a symbolic link or from the PATH.
#include "game/donnees.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/language.h"
#include "engine/system.h"
#include "game/langue.h"

#ifndef FENVORAL_DONNEES_DEPUIS_BIN
#error "FENVORAL_DONNEES_DEPUIS_BIN comes from the build (game/CMakeLists.txt)"
#endif

namespace {

// Stays empty until FixeDossierDonnees runs, and CheminDonnee then returns paths relative to the
// working directory.
std::string dossierDonnees;

// The error_code overload keeps a working directory that cannot be read from throwing; the empty
// string it gives makes LieuxDonnees fall back to a general phrase for the name.
std::string Courant() {
    std::error_code erreur;
    const std::filesystem::path chemin = std::filesystem::current_path(erreur);
    return erreur ? std::string() : chemin.u8string();
}

}  // namespace

std::vector<LieuDonnees> LieuxDonnees(const char* variable, const std::string& executable, const std::string& courant) {
    // A variable set to the empty string counts as unset, so the usual places are still tried.
    if (variable != nullptr && *variable != '\0') return {{variable, variable}};
    std::vector<LieuDonnees> lieux;
    if (!executable.empty()) {
        // With ../share/fenvoral, /usr/bin/fenvoral gives /usr/bin/../share/fenvoral, normalised
        // to /usr/share/fenvoral. The normalising works on the text alone, without resolving
        // links.
        const std::filesystem::path installe =
            (tessil::os::nativePath(executable).parent_path() / FENVORAL_DONNEES_DEPUIS_BIN).lexically_normal();
        lieux.push_back({installe.u8string(), installe.u8string()});
    }
    lieux.push_back({"", courant.empty() ? std::string(tessil::tr("le dossier de travail")) : courant});
    return lieux;
}

bool TientDonnees(const std::string& dossier) {
    // An empty folder must not get the slash: "/data/gfx" would be looked for at the root of the
    // file system.
    const std::string base = dossier.empty() ? std::string() : dossier + "/";
    return tessil::os::isFolder(base + "data/gfx") && tessil::os::isFolder(base + "data/sfx");
}

bool ChoisisDossierDonnees(std::string& erreur) {
    const std::optional<std::string> valeur = tessil::os::environmentValue("FENVORAL_DATA");
    // Points into valeur, which must outlive every use of variable, down to the error text.
    const char* variable = valeur ? valeur->c_str() : nullptr;
    const std::vector<LieuDonnees> lieux = LieuxDonnees(variable, tessil::os::executablePath(), Courant());
    std::string cherches;
    for (const LieuDonnees& lieu : lieux) {
        if (TientDonnees(lieu.dossier)) {
            FixeDossierDonnees(lieu.dossier);
            return true;
        }
        cherches += "\n  " + lieu.nom;
    }
    // Same test as in LieuxDonnees, so the advice matches the places really searched. Both texts
    // need exactly one %s, filled by cherches.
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
