// Build-time generator of the enemies' name lists.
//
// data/noms.txt is the one place where the names live: the portrait tool and
// the level checker read it too. This program turns its three sections into a
// header of three constant strings in the form the game copies into its name
// buffers at start-up: every name, the last one included, followed by '!'.
//
// Usage: genere_noms NOMS_TXT HEADER_OUT
// A malformed file stops the build with a message naming the line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/file_replace.h"

namespace {

const int NOMBRE_TYPES = 3;
// The game's name buffers hold 1024 characters with the terminator.
const std::size_t LONGUEUR_MAX_LISTE = 1023;
const std::size_t LONGUEUR_MIN_NOM = 3;
const std::size_t LONGUEUR_MAX_NOM = 14;

bool Echoue(const std::string& fichier, int ligne, const std::string& message) {
    std::cerr << fichier << ":" << ligne << ": " << message << "\n";
    return false;
}

bool LitListes(const std::string& fichier, std::string listes[NOMBRE_TYPES]) {
    std::ifstream entree(fichier);
    if (!entree) {
        std::cerr << fichier << ": cannot be read\n";
        return false;
    }
    bool vue[NOMBRE_TYPES] = {};
    int courante = -1;
    std::string ligne;
    for (int numero = 1; std::getline(entree, ligne); ++numero) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        if (ligne.front() == '[' && ligne.back() == ']') {
            const std::string section = ligne.substr(1, ligne.size() - 2);
            courante = -1;
            for (int t = 0; t < NOMBRE_TYPES; ++t)
                if (section == "type" + std::to_string(t + 1)) courante = t;
            if (courante < 0) return Echoue(fichier, numero, "unknown section [" + section + "]");
            if (vue[courante]) return Echoue(fichier, numero, "section [" + section + "] given twice");
            vue[courante] = true;
            continue;
        }
        if (courante < 0) return Echoue(fichier, numero, "name before any [typeN] section");
        if (ligne.size() < LONGUEUR_MIN_NOM || ligne.size() > LONGUEUR_MAX_NOM)
            return Echoue(fichier, numero, "name '" + ligne + "' is not 3 to 14 characters long");
        for (char c : ligne)
            if (c == '!' || c < ' ' || c > '~')
                return Echoue(fichier, numero,
                              "name '" + ligne + "' holds a '!' or a character that is not printable ASCII");
        listes[courante] += ligne + '!';
        if (listes[courante].size() > LONGUEUR_MAX_LISTE)
            return Echoue(fichier, numero, "the names of this section exceed the game's 1023 characters");
    }
    for (int t = 0; t < NOMBRE_TYPES; ++t)
        if (!vue[t]) return Echoue(fichier, 0, "section [type" + std::to_string(t + 1) + "] is missing");
    return true;
}

std::string Litteral(const std::string& texte) {
    std::string sortie = "\"";
    for (char c : texte) {
        if (c == '"' || c == '\\') sortie += '\\';
        sortie += c;
    }
    return sortie + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: genere_noms NOMS_TXT HEADER_OUT\n";
        return 2;
    }
    std::string listes[NOMBRE_TYPES];
    if (!LitListes(argv[1], listes)) return 1;

    std::ostringstream sortie;
    sortie << "// Generated from data/noms.txt by game/noms/genere_noms.cpp: edit the names there.\n"
              "#pragma once\n\n";
    for (int t = 0; t < NOMBRE_TYPES; ++t)
        sortie << "constexpr char NOMS_TYPE" << t + 1 << "[] = " << Litteral(listes[t]) << ";\n";
    // Written whole and then put in place, so that an interrupted build
    // leaves no half header behind a newer time stamp.
    std::string erreur;
    if (!tessil::replaceFile(argv[2], sortie.str(), erreur)) {
        std::cerr << erreur << "\n";
        return 1;
    }
    return 0;
}
