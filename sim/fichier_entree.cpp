// Opening the simulator's input files (see fichier_entree.h).
#include "sim/fichier_entree.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sim {

// Refuses folders, then leaves the caller an open binary stream or a reason starting with the
// file's name.
bool OuvreFichier(const std::string& nom, std::ifstream& f, std::string& erreur)
{
    // The non-throwing overload: a failed query counts as no folder, and open() then reports the
    // error.
    std::error_code ignore;
    if (std::filesystem::is_directory(nom, ignore)) {
        erreur = nom + ": is a folder, not a file";
        return false;
    }
    f.open(nom, std::ios::binary);
    if (!f) {
        erreur = nom + ": cannot open: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace sim
