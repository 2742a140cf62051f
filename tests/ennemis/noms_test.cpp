// The name lists compiled into the game against data/noms.txt, and the
// bounded copy and append that build names: they must never write a byte
// past the size they are given.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "game/noms.h"

namespace {

// data/noms.txt read here on its own, by its header's rules.
std::string ListeDuFichier(int type) {
    std::ifstream fichier(NOMS_TXT);
    std::string ligne, section, liste;
    while (std::getline(fichier, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        if (ligne[0] == '[')
            section = ligne;
        else if (section == "[type" + std::to_string(type) + "]")
            liste += ligne + "!";
    }
    return liste;
}

TEST(ListesNoms, SontCellesDeDataNoms) {
    for (int type = 1; type <= NB_TYPES_ENNEMIS; ++type) {
        const std::string attendue = ListeDuFichier(type);
        ASSERT_FALSE(attendue.empty()) << "type " << type;
        EXPECT_EQ(LISTES_NOMS[type - 1], attendue) << "type " << type;
        EXPECT_LT(attendue.size(), static_cast<std::size_t>(TAILLE_LISTE_NOMS)) << "type " << type;
    }
}

constexpr int TAILLE_TAMPON = 16;
constexpr char TEMOIN = '#';

struct CasCopie {
    const char* depart;  // what the buffer already holds
    const char* source;
    int taille;
    const char* attendu;
};

// Checks the text and that no byte from taille on was touched.
void VerifieTampon(const char (&tampon)[TAILLE_TAMPON], const CasCopie& cas) {
    EXPECT_STREQ(tampon, cas.attendu);
    for (int i = cas.taille; i < TAILLE_TAMPON; ++i) EXPECT_EQ(tampon[i], TEMOIN) << "byte " << i;
}

TEST(CopieBornee, CopieAuPlusTailleMoinsUnCaracteres) {
    const CasCopie cas[] = {
        {"", "abc", 10, "abc"}, {"", "abcdef", 4, "abc"}, {"", "abc", 4, "abc"}, {"xyz", "", 5, ""},  // empties a name
        {"", "abc", 1, ""},
    };
    for (const CasCopie& c : cas) {
        SCOPED_TRACE(std::string(c.source) + " / " + std::to_string(c.taille));
        char tampon[TAILLE_TAMPON];
        std::memset(tampon, TEMOIN, sizeof tampon);
        CopieBornee(tampon, c.source, c.taille);
        VerifieTampon(tampon, c);
    }
}

TEST(AjouteBornee, AjouteSansDepasserLaTaille) {
    const CasCopie cas[] = {
        {"ab", "cd", 10, "abcd"}, {"ab", "cdef", 5, "abcd"}, {"abcd", "x", 5, "abcd"},  // already full
        {"", "x", 2, "x"},        {"ab", "", 5, "ab"},
    };
    for (const CasCopie& c : cas) {
        SCOPED_TRACE(std::string(c.depart) + " + " + c.source + " / " + std::to_string(c.taille));
        char tampon[TAILLE_TAMPON];
        std::memset(tampon, TEMOIN, sizeof tampon);
        std::memcpy(tampon, c.depart, std::strlen(c.depart) + 1);
        AjouteBornee(tampon, c.source, c.taille);
        VerifieTampon(tampon, c);
    }
}

}  // namespace
