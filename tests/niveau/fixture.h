// Small levels written as text with the shipped legend, for the tests.
#pragma once

#include <string>

#include "grille.h"
#include "source.h"

namespace niveau_test {

inline const niveau::Legende& legende() {
    static const niveau::Legende l = niveau::litLegende(std::string(NIVEAU_DONNEES) + "/legende.tsv");
    return l;
}

// Rows separated by newlines; a leading newline is dropped.
inline niveau::Grille grille(std::string texte) {
    if (!texte.empty() && texte[0] == '\n') texte.erase(0, 1);
    int largeur = static_cast<int>(texte.find('\n'));
    int hauteur = 0;
    for (char c : texte) hauteur += c == '\n';
    return niveau::analyseLogique(texte, "fixture", legende(), largeur, hauteur);
}

}  // namespace niveau_test
