// Reading a level layer from a file (see couches_fichier.h).
#include "sim/couches_fichier.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/file_read.h"
#include "game/niveau.h"
#include "game/noms.h"
#include "verification.h"

namespace sim {

// Loads a level layer from a raw file of 32-bit little-endian cells, and checks that a layer's
// enemies have enough names in the game's lists. LisCouche accepts only the exact size, 345600
// bytes, and fills cases after its checks, so a refusal leaves the caller's vector untouched. Both
// functions return false with a reason in erreur.
bool LisCouche(const std::string& fichier, std::vector<std::int32_t>& cases, std::string& erreur) {
    constexpr std::size_t OCTETS_ATTENDUS = NB_CASES_NIVEAU * 4;
    std::ifstream f;
    if (!tessil::openForReading(fichier, f, erreur)) return false;
    // The spare byte lets a single read tell a file that is too long from an exact one.
    std::vector<unsigned char> octets(OCTETS_ATTENDUS + 1);
    f.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    const std::size_t lus = static_cast<std::size_t>(f.gcount());
    // An exact file also ends in a short read, which sets eofbit and failbit; only badbit means a
    // real read error.
    if (f.bad()) {
        erreur = fichier + ": cannot read: " + std::strerror(errno);
        return false;
    }
    if (lus != OCTETS_ATTENDUS) {
        // Only one byte too many is read; the file's size says how many.
        std::string taille = std::to_string(lus);
        if (lus > OCTETS_ATTENDUS) {
            std::error_code e;
            const std::uintmax_t octetsFichier = std::filesystem::file_size(fichier, e);
            taille = e ? "more than " + std::to_string(OCTETS_ATTENDUS) : std::to_string(octetsFichier);
        }
        erreur = fichier + ": " + taille + " bytes, expected " + std::to_string(OCTETS_ATTENDUS) +
                 " (540 x 160 cells of 4 bytes)";
        return false;
    }
    cases.resize(NB_CASES_NIVEAU);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const unsigned char* o = &octets[4 * i];
        // Built byte by byte, so the host's byte order does not matter. o[3] is widened first
        // because shifting 0x80 or more by 24 would overflow an int. Four 0xFF bytes give -1.
        const std::uint32_t v = o[0] | o[1] << 8 | o[2] << 16 | static_cast<std::uint32_t>(o[3]) << 24;
        cases[i] = static_cast<std::int32_t>(v);
    }
    return true;
}

bool NomsSuffisent(const std::vector<std::int32_t>& codes, std::string& erreur) {
    // The names the game's buffers hold: start-up copies each list into one.
    std::array<int, NB_TYPES_ENNEMIS> noms{};
    // Each '!' counts as one name: "a!b!" gives 2, and text after the last '!' adds none.
    for (int t = 0; t < NB_TYPES_ENNEMIS; ++t)
        for (int i = 0; i < TAILLE_LISTE_NOMS - 1 && LISTES_NOMS[t][i] != '\0'; ++i)
            noms[t] += LISTES_NOMS[t][i] == '!';
    const std::vector<std::string> raisons = niveau::fautesNoms(niveau::compteTypes(codes), noms, false);
    if (raisons.empty()) return true;
    // Only the first reason is reported, even when several types fall short.
    erreur = raisons.front();
    return false;
}

}  // namespace sim
