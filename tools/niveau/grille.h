// The level grid shared by the level tools: the 540 x 160 cells of the two
// layers, the cell codes the game gives meaning to, and the reading and
// writing of the layers' raw form (little-endian int32, row-major, no header),
// which the game, the simulator and these tools all exchange.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/capacites.h"
#include "game/cases.h"

namespace niveau {

inline bool estPorte(std::int32_t v) { return v >= CODE_PORTE_0 && v <= CODE_PORTE_3; }
inline bool estClef(std::int32_t v) { return v >= CODE_CLEF_0 && v <= CODE_CLEF_3; }
inline bool estTypeEnnemi(std::int32_t v) { return v >= CODE_ENNEMI_1 && v <= CODE_ENNEMI_3; }
inline bool estMarqueur(std::int32_t v) { return v >= CODE_VERS_HAUT && v <= CODE_VERS_GAUCHE; }

// A refused input: the message names the file (and line, column or cell)
// and the reason.
struct ErreurNiveau : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Grille {
    int largeur = 0;
    int hauteur = 0;
    std::vector<std::int32_t> cases;

    Grille() = default;
    Grille(int l, int h, std::int32_t valeur = 0)
        : largeur(l), hauteur(h), cases(static_cast<std::size_t>(l) * h, valeur) {}

    bool dedans(int c, int r) const { return c >= 0 && r >= 0 && c < largeur && r < hauteur; }
    std::int32_t& at(int c, int r) { return cases[static_cast<std::size_t>(r) * largeur + c]; }
    std::int32_t at(int c, int r) const { return cases[static_cast<std::size_t>(r) * largeur + c]; }
    // Outside the grid reads as wall: the level's edge is as solid as a wall.
    std::int32_t lit(int c, int r) const { return dedans(c, r) ? at(c, r) : CODE_MUR; }
};

// Raw layer files: exactly largeur x hauteur little-endian int32.
void ecritCouche(const std::string& chemin, const Grille& g);
Grille litCouche(const std::string& chemin, int largeur = LARGEUR_NIVEAU, int hauteur = HAUTEUR_NIVEAU);

// "(column, row)", the way every message names a cell.
std::string nomCase(int c, int r);

}  // namespace niveau
