// The level's readable source: a legend (data/level/legende.tsv: code,
// character, name) and the logic layer written as one character per cell,
// one text line per row (data/level/logique.txt). Reading refuses anything
// malformed with the file, line, column and reason.
#pragma once

#include <array>
#include <string>

#include "grille.h"

namespace niveau {

// Ornaments: looks of the graphics layer laid over plain floor, written in the
// logic text with characters of their own that the legend gives code 0 and,
// in an optional fourth column, the ornament's name.
enum Ornement : std::int32_t {
    SANS_ORNEMENT = 0,
    ORNEMENT_PARTERRE = 1,
    ORNEMENT_INCRUSTATION = 2,
    ORNEMENT_GRILLE = 3
};

struct Legende {
    // Code of each character; -1 where the character is not in the legend.
    std::array<std::int32_t, 256> codes;
    std::array<std::int32_t, 256> ornements;
    Legende() {
        codes.fill(-1);
        ornements.fill(SANS_ORNEMENT);
    }
};

Legende litLegende(const std::string& chemin);
Legende analyseLegende(const std::string& texte, const std::string& nomFichier);

Grille litLogique(const std::string& chemin, const Legende& legende, int largeur = LARGEUR_NIVEAU,
                  int hauteur = HAUTEUR_NIVEAU);
Grille analyseLogique(const std::string& texte, const std::string& nomFichier, const Legende& legende,
                      int largeur = LARGEUR_NIVEAU, int hauteur = HAUTEUR_NIVEAU);

// The ornament of every cell of a logic text that analyseLogique accepts.
Grille analyseOrnements(const std::string& texte, const Legende& legende, int largeur = LARGEUR_NIVEAU,
                        int hauteur = HAUTEUR_NIVEAU);

// Reads a whole text file; throws ErreurNiveau naming the file if it cannot.
std::string litFichier(const std::string& chemin);

}  // namespace niveau
