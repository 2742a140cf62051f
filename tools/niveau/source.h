// The level's readable source: a legend (data/level/legende.tsv: code,
// character, name) and the logic layer written as one character per cell,
// one text line per row (data/level/logique.txt). Reading refuses anything
// malformed with the file, line, column and reason.
#pragma once

#include <array>
#include <string>

#include "grille.h"

namespace niveau {

struct Legende {
    // Code of each character; -1 where the character is not in the legend.
    std::array<std::int32_t, 256> codes;
    Legende() { codes.fill(-1); }
};

Legende litLegende(const std::string& chemin);
Legende analyseLegende(const std::string& texte, const std::string& nomFichier);

Grille litLogique(const std::string& chemin, const Legende& legende,
                  int largeur = LARGEUR_NIVEAU, int hauteur = HAUTEUR_NIVEAU);
Grille analyseLogique(const std::string& texte, const std::string& nomFichier,
                      const Legende& legende, int largeur = LARGEUR_NIVEAU,
                      int hauteur = HAUTEUR_NIVEAU);

// Reads a whole text file; throws ErreurNiveau naming the file if it cannot.
std::string litFichier(const std::string& chemin);

}  // namespace niveau
