// The build-time generator of the name lists, run on small files: a good
// file gives the three '!'-terminated strings; a malformed one stops the
// build with a message naming the line, and writes no header.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the name-list generator as a separate program on text each test supplies, and checks its
// exit code, its error output and the header it wrote. Genere does one whole run: it writes the
// input, starts the generator through the shell, gathers the three results in a Resultat and
// deletes the files. It also removes any old input and header first, so a header found afterwards
// comes from this run.
struct Resultat {
    int code;
    std::string erreurs;
    std::string entete;  // empty when no header was written
};

// A file that cannot be opened gives an empty string, not an error, which is how an absent header
// shows up in a Resultat.
std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

Resultat Genere(const std::string& contenu, bool fichierPresent = true) {
    const std::string base = "/tmp/fenvoral_genere_noms_" + std::to_string(getpid());
    const std::string noms = base + ".txt", entete = base + ".h", erreurs = base + ".err";
    std::remove(entete.c_str());
    std::remove(noms.c_str());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the generator starts.
    if (fichierPresent) std::ofstream(noms) << contenu;
    const std::string commande = std::string(GENERE_NOMS) + " " + noms + " " + entete + " 2> " + erreurs;
    const int statut = std::system(commande.c_str());
    // The files must be read before the removals below. A run that did not exit normally gets -1,
    // which no exit status from 0 to 255 can equal.
    Resultat r{WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, Lit(erreurs), Lit(entete)};
    std::remove(noms.c_str());
    std::remove(entete.c_str());
    std::remove(erreurs.c_str());
    return r;
}

TEST(GenereNoms, UnBonFichierDonneLesTroisListes) {
    // Mixes both line endings, a comment, a blank line and sections out of order; no '\r' may end
    // up in "Bob B".
    const Resultat r = Genere(
        "# comment\r\n"
        "\n"
        "[type2]\r\n"
        "Bob B\r\n"
        "[type1]\n"
        "Ann\n"
        "Zoe \"Z\"\n"
        "[type3]\n"
        "Capitaine Irma\n");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.entete.find("constexpr char NOMS_TYPE1[] = \"Ann!Zoe \\\"Z\\\"!\";"), std::string::npos) << r.entete;
    EXPECT_NE(r.entete.find("constexpr char NOMS_TYPE2[] = \"Bob B!\";"), std::string::npos) << r.entete;
    EXPECT_NE(r.entete.find("constexpr char NOMS_TYPE3[] = \"Capitaine Irma!\";"), std::string::npos) << r.entete;
}

struct CasFaute {
    const char* quoi;
    std::string contenu;
    const char* message;  // part of the error
};

// 80 names of 13 characters: 1,120 characters with their '!'.
std::string ListeTropLongue() {
    std::string liste;
    // The modulo keeps each name at 13 characters, within the 3 to 14 allowed, so that only the
    // total length is at fault.
    for (int k = 0; k < 80; ++k) liste += "Name number " + std::to_string(k % 10) + "\n";
    return liste;
}

TEST(GenereNoms, UnFichierMalFormeArreteLaConstruction) {
    const std::string trois = "[type1]\nAnn\n[type2]\nBob\n[type3]\nCyd\n";
    const CasFaute cas[] = {
        {"a '!' in a name", "[type1]\nAnn\nBo!b\n[type2]\nBob\n[type3]\nCyd\n", ":3: name 'Bo!b'"},
        {"a tab in a name", "[type1]\nAn\tn\n[type2]\nBob\n[type3]\nCyd\n", ":2: name"},
        {"a name too short", "[type1]\nAl\n[type2]\nBob\n[type3]\nCyd\n", ":2: name 'Al' is not 3 to 14"},
        {"a name too long", "[type1]\nAnnabelle Marie\n[type2]\nBob\n[type3]\nCyd\n", ":2: name"},
        {"a name before any section", "Ann\n" + trois, ":1: name before any"},
        {"an unknown section", trois + "[type4]\nDan\n", ":7: unknown section [type4]"},
        {"a section given twice", trois + "[type2]\nDan\n", ":7: section [type2] given twice"},
        {"a missing section", "[type1]\nAnn\n[type3]\nCyd\n", "section [type2] is missing"},
        {"a list too long for the game", "[type1]\n" + ListeTropLongue() + "[type2]\nBob\n[type3]\nCyd\n",
         "exceed the game's 1023 characters"},
    };
    for (const CasFaute& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Resultat r = Genere(c.contenu);
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        EXPECT_EQ(r.entete, "");
    }
}

TEST(GenereNoms, UnFichierAbsentEstSignale) {
    const Resultat r = Genere("", false);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.erreurs.find("cannot be read"), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.entete, "");
}

}  // namespace
