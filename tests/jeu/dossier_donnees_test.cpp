// The data folder: the order of the places, what counts as holding the data,
// the paths handed to the loaders, and the failure that names every place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "game/donnees.h"
#include "tests/cas_nommes.h"

namespace {

namespace fs = std::filesystem;

using essai::operator<<;

// One expected lookup order. `variable` is the value of the data folder's variable, with nullptr
// for unset; an empty `executable` is a path that could not be found out.
struct CasLieux {
    const char* nom;
    const char* variable;
    const char* executable;
    std::vector<std::string> dossiers;  // in the order they are looked at
};

class OrdreDesLieux : public testing::TestWithParam<CasLieux> {};

// Comparing whole vectors holds both the order and the count, so an extra place fails as well. The
// third argument, the working directory's path, never shows in `dossier`, where that place is the
// empty string; the next test looks for it in `nom`.
TEST_P(OrdreDesLieux, SontRegardesDansCetOrdre) {
    std::vector<std::string> dossiers;
    for (const LieuDonnees& lieu : LieuxDonnees(GetParam().variable, GetParam().executable, "/home/lou"))
        dossiers.push_back(lieu.dossier);
    EXPECT_EQ(dossiers, GetParam().dossiers);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, OrdreDesLieux,
    testing::Values(
        // The variable, when set, is the only place.
        CasLieux{"VariableSeule", "/srv/donnees", "/usr/bin/fenvoral", {"/srv/donnees"}},
        // Unset or empty: the install beside the executable, then the working directory.
        CasLieux{"InstallPuisDossierDeTravail", nullptr, "/usr/bin/fenvoral", {"/usr/share/fenvoral", ""}},
        CasLieux{"VariableVideCommeAbsente", "", "/opt/jeux/bin/fenvoral", {"/opt/jeux/share/fenvoral", ""}},
        // The executable's path unknown: the working directory alone.
        CasLieux{"ExecutableInconnu", nullptr, "", {""}}),
    essai::NomDuCas{});

// The working directory's `dossier` is empty, which would tell a player nothing in a message,
// hence a separate `nom` holding its real path.
TEST(LieuxDonneesNoms, LeDossierDeTravailEstNommeParSonChemin) {
    const std::vector<LieuDonnees> lieux = LieuxDonnees(nullptr, "/usr/bin/fenvoral", "/home/lou");
    ASSERT_EQ(lieux.size(), 2u);
    EXPECT_EQ(lieux[0].nom, "/usr/share/fenvoral");
    EXPECT_EQ(lieux[1].nom, "/home/lou");
}

// The environment and the chosen data folder belong to the whole process, so each test starts from
// an empty scratch folder and both are put back after it.
class DossierEssai : public testing::Test {
protected:
    void SetUp() override {
        racine = fs::temp_directory_path() / ("fenvoral-donnees-" + std::to_string(::getpid()));
        fs::remove_all(racine);
        fs::create_directories(racine);
        // The text is copied because a later setenv may invalidate getenv's pointer. The flag
        // tells a variable set to an empty value from one that was not set.
        if (const char* v = std::getenv("FENVORAL_DATA")) ancienneVariable = v, variableMise = true;
    }
    void TearDown() override {
        fs::remove_all(racine);
        if (variableMise)
            setenv("FENVORAL_DATA", ancienneVariable.c_str(), 1);
        else
            unsetenv("FENVORAL_DATA");
        // An empty folder means no prefix, so later tests get their paths back unchanged.
        FixeDossierDonnees("");
    }
    fs::path racine;
    std::string ancienneVariable;
    bool variableMise = false;
};

// Both subfolders are needed, and empty ones are enough: no file inside them is asked for.
TEST_F(DossierEssai, TientLesDonneesAvecSesDeuxDossiersSeulement) {
    EXPECT_FALSE(TientDonnees(racine.string()));
    fs::create_directories(racine / "data" / "gfx");
    EXPECT_FALSE(TientDonnees(racine.string()));
    fs::create_directories(racine / "data" / "sfx");
    EXPECT_TRUE(TientDonnees(racine.string()));
}

TEST_F(DossierEssai, LeDossierChoisiPrecedeChaqueChemin) {
    // This picture has an English twin under en/, so the paths expected here hold only while
    // French is spoken.
    EXPECT_EQ(CheminDonnee("data/gfx/titre.png"), "data/gfx/titre.png");
    fs::create_directories(racine / "data" / "gfx");
    fs::create_directories(racine / "data" / "sfx");
    setenv("FENVORAL_DATA", racine.c_str(), 1);
    std::string erreur;
    ASSERT_TRUE(ChoisisDossierDonnees(erreur)) << erreur;
    EXPECT_EQ(DossierDonnees(), racine.string());
    EXPECT_EQ(CheminDonnee("data/gfx/titre.png"), (racine / "data/gfx/titre.png").string());
}

// The working directory is made a valid place first, so the refusal can only come from the
// variable ruling out any fallback.
TEST_F(DossierEssai, UnDossierDemandeParSonNomQuiNeTientRienEstRefuseEtNomme) {
    // Even with data in the working directory: the variable chose elsewhere.
    fs::create_directories(racine / "ici" / "data" / "gfx");
    fs::create_directories(racine / "ici" / "data" / "sfx");
    const fs::path avant = fs::current_path();
    fs::current_path(racine / "ici");
    ASSERT_TRUE(TientDonnees(""));
    const fs::path vide = racine / "vide";
    fs::create_directories(vide);
    setenv("FENVORAL_DATA", vide.c_str(), 1);
    std::string erreur;
    const bool choisi = ChoisisDossierDonnees(erreur);
    // Back to the former directory before the expectations and before TearDown deletes the folder
    // the process was standing in.
    fs::current_path(avant);
    EXPECT_FALSE(choisi);
    EXPECT_NE(erreur.find("introuvables"), std::string::npos) << erreur;
    // Each refused place stands on its own line, indented by two spaces.
    EXPECT_NE(erreur.find("\n  " + vide.string()), std::string::npos) << erreur;
    EXPECT_EQ(DossierDonnees(), "");
}

}  // namespace
