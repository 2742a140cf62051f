// The game's configuration folder (dossier_config.h).
#include "game/dossier_config.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr const char* NOM_DOSSIER = "fenvoral";

std::string Maison() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    // Without HOME (a service, a stripped environment) the password entry knows it.
    const passwd* entree = getpwuid(getuid());
    return entree != nullptr && entree->pw_dir != nullptr && entree->pw_dir[0] == '/' ? entree->pw_dir : "";
}

}  // namespace

std::string DossierConfiguration() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/" + NOM_DOSSIER;
    const std::string maison = Maison();
    return maison.empty() ? "" : maison + "/.config/" + NOM_DOSSIER;
}
