// The level checker on any small grid: every check and the report run to
// their end, whatever the cells hold (codes with and without a meaning).
#include <cstdint>

#include "grille.h"
#include "verification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int largeur = 1 + data[0] % 48, hauteur = 1 + data[1] % 24;
    niveau::Grille g(largeur, hauteur);
    // Cell codes 0..39 cover every code the game knows and a few it does not.
    for (std::size_t i = 0; i < g.cases.size(); ++i) g.cases[i] = 2 + i < size ? data[2 + i] % 40 : 0;
    niveau::Attendus attendus;
    attendus.largeur = largeur;
    attendus.hauteur = hauteur;
    attendus.reprises = {{32 * (largeur / 2) + 16, 32 * (hauteur / 2) + 16}};
    const std::array<int, NB_TYPES_ENNEMIS> noms = {1, 1, 1};
    const niveau::Verification v = niveau::verifie(g, attendus, &noms);
    const std::string rapport = niveau::rapport(g, v);
    for (const niveau::Faute& f : v.fautes) (void)f.texte();
    (void)rapport;
    return 0;
}
