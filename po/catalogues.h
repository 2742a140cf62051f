// The game's translations, built into the program (po/CMakeLists.txt): one
// compiled catalogue per language besides French, whose originals are the
// French texts of the code.
#pragma once

#include <cstddef>

#include "engine/language.h"

struct CatalogueCompile {
    const unsigned char* octets;
    std::size_t taille;
};

extern const CatalogueCompile CATALOGUE_en;

// Speaks `langue` from now on (tessil::speak with its catalogue). Should the
// built-in catalogue not read, the texts stay French with one line on
// standard error.
void ParleLangue(tessil::Language langue);
