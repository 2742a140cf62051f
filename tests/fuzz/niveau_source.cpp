// The level's source readers on any text: the legend, the logic layer (on a
// small grid, with the shipped legend), the tile table and the names list.
// Each reads, or refuses with ErreurNiveau naming the file and the reason.
#include <cstdint>
#include <string>

#include "grille.h"
#include "source.h"
#include "tuiles.h"
#include "verification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const niveau::Legende legende = niveau::litLegende(FENVORAL_SOURCE_DIR "/data/level/legende.tsv");
    if (size < 3) return 0;
    const std::string texte(reinterpret_cast<const char*>(data) + 3, size - 3);
    try {
        switch (data[0] % 4) {
        case 0: niveau::analyseLegende(texte, "legende.tsv"); break;
        case 1: niveau::analyseLogique(texte, "logique.txt", legende, 1 + data[1] % 40, 1 + data[2] % 20); break;
        case 2: niveau::analyseTuiles(texte, "tuiles.tsv"); break;
        default: niveau::compteNoms(texte, "noms.txt"); break;
        }
    } catch (const niveau::ErreurNiveau&) {}
    return 0;
}
