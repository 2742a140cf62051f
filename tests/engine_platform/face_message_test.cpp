// The message of a game that found no face for its texts: on Debian the
// packages to install, on Windows the files looked for, ending with the face
// shipped with the game, in the system's own way of writing paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/face_message.h"
#include "engine/system.h"
#include "tests/cas_nommes.h"

namespace {

// The separator the system writes paths with.
#ifdef _WIN32
#define SEP "\\"
#else
#define SEP "/"
#endif

struct FilesCase {
    const char* nom;
    const char* family;
    std::vector<std::string> lookedFor;
    const char* expected;
};

using essai::operator<<;

class NoFaceByPath : public testing::TestWithParam<FilesCase> {};

TEST_P(NoFaceByPath, NamesTheShippedFaceAndWhatWasLookedForBeforeIt) {
    EXPECT_EQ(tessil::noFaceMessageForFiles(GetParam().family, GetParam().lookedFor), GetParam().expected);
}

// The paths as face_file.cpp makes them: a folder of the environment (with
// Windows' separators) and the file's name after a '/'.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoFaceByPath,
    testing::Values(
        FilesCase{"the_systems_files_then_the_shipped_one",
                  "Tahoma",
                  {"C:\\windows/Fonts/tahomabd.ttf", "Z:/usr/share/wine/fonts/tahomabd.ttf",
                   "C:\\Program Files\\Fenvoral/fonts/DejaVuSansCondensed-Bold.ttf"},
                  "Aucune police pour les textes du jeu (« Tahoma ») : il manque C:\\Program Files\\Fenvoral" SEP
                  "fonts" SEP "DejaVuSansCondensed-Bold.ttf, la police livrée avec le jeu (cherchée après "
                  "C:\\windows" SEP "Fonts" SEP "tahomabd.ttf, Z:" SEP "usr" SEP "share" SEP "wine" SEP "fonts" SEP
                  "tahomabd.ttf) ; réinstallez le jeu pour la remettre en place"},
        FilesCase{"a_family_without_a_system_file",
                  "Verdana",
                  {"D:\\Jeux\\Fenvoral/fonts/DejaVuSansCondensed-Bold.ttf"},
                  "Aucune police pour les textes du jeu (« Verdana ») : il manque D:\\Jeux\\Fenvoral" SEP "fonts" SEP
                  "DejaVuSansCondensed-Bold.ttf, la police livrée avec le jeu ; réinstallez le jeu pour "
                  "la remettre en place"},
        FilesCase{"the_executables_folder_unknown",
                  "Tahoma",
                  {"C:\\windows/Fonts/tahomabd.ttf"},
                  "Aucune police pour les textes du jeu (« Tahoma ») : il manque fonts" SEP
                  "DejaVuSansCondensed-Bold.ttf, la police livrée avec le jeu (cherchée après C:\\windows" SEP
                  "Fonts" SEP "tahomabd.ttf) ; réinstallez le jeu pour la remettre en place"},
        FilesCase{"nothing_looked_for",
                  "Verdana",
                  {},
                  "Aucune police pour les textes du jeu (« Verdana ») : il manque fonts" SEP
                  "DejaVuSansCondensed-Bold.ttf, la police livrée avec le jeu ; réinstallez le jeu pour la remettre "
                  "en place"}),
    essai::NomDuCas{});

TEST(NoFaceByPackages, NamesTheFaceAndBothPackages) {
    EXPECT_EQ(tessil::noFaceMessageForPackages("Tahoma"),
              "Aucune police pour les textes du jeu (« Tahoma ») : il faut /usr/share/wine/fonts/tahomabd.ttf (paquet "
              "fonts-wine) ou DejaVu Sans Condensed Bold (paquet fonts-dejavu-extra)");
}

// Each system gets its own: Debian's packages mean nothing to a Windows
// player, whose game looked for files by path (this test program's folder
// holds no shipped face).
TEST(NoFaceMessage, IsTheOneOfThisSystem) {
    const std::string message = tessil::noFaceMessage("Tahoma", true);
#ifdef _WIN32
    const std::string folder = tessil::os::nativePath(tessil::os::executablePath()).parent_path().u8string();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(message.find(folder + "\\fonts\\DejaVuSansCondensed-Bold.ttf, la police livrée avec le jeu"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("\\Fonts\\tahomabd.ttf"), std::string::npos) << message;
    EXPECT_EQ(message.find("paquet"), std::string::npos) << message;
    EXPECT_EQ(message.find('/'), std::string::npos) << message;
#else
    EXPECT_NE(message.find("(paquet fonts-dejavu-extra)"), std::string::npos) << message;
    EXPECT_EQ(message.find("réinstallez"), std::string::npos) << message;
#endif
}

}  // namespace
