// Reading a level layer from a file (see couches_fichier.h).
#include "sim/couches_fichier.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "game/niveau.h"

namespace sim {

bool LisCouche(const std::string& fichier, std::vector<std::int32_t>& cases, std::string& erreur)
{
    constexpr std::size_t OCTETS_ATTENDUS = NB_CASES_NIVEAU * 4;
    std::ifstream f(fichier, std::ios::binary);
    if (!f) {
        erreur = fichier + ": cannot open: " + std::strerror(errno);
        return false;
    }
    std::vector<unsigned char> octets(OCTETS_ATTENDUS + 1);
    f.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    const std::size_t lus = static_cast<std::size_t>(f.gcount());
    if (f.bad()) {
        erreur = fichier + ": cannot read: " + std::strerror(errno);
        return false;
    }
    if (lus != OCTETS_ATTENDUS) {
        erreur = fichier + ": " + (lus > OCTETS_ATTENDUS ? "more than " : "") + std::to_string(lus) +
                 " bytes, expected " + std::to_string(OCTETS_ATTENDUS) + " (540 x 160 cells of 4 bytes)";
        return false;
    }
    cases.resize(NB_CASES_NIVEAU);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const unsigned char* o = &octets[4 * i];
        const std::uint32_t v = o[0] | o[1] << 8 | o[2] << 16 | static_cast<std::uint32_t>(o[3]) << 24;
        cases[i] = static_cast<std::int32_t>(v);
    }
    return true;
}

}  // namespace sim
