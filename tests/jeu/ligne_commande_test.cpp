// The game's command line: what each form of argument gives, and the
// refusals with the argument they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/language.h"
#include "game/ligne_commande.h"
#include "po/catalogues.h"

namespace {

struct CasLigne {
    std::vector<const char*> arguments;  // after argv[0]
    IssueLigne issue;
    const char* dansErreur;  // a piece the refusal must name, or ""
};

IssueLigne Lis(const CasLigne& cas, OptionsLancement& options, std::string& erreur) {
    std::vector<const char*> argv{"fenvoral"};
    argv.insert(argv.end(), cas.arguments.begin(), cas.arguments.end());
    return LisLigneCommande(static_cast<int>(argv.size()), argv.data(), options, erreur);
}

class LigneCommande : public testing::TestWithParam<CasLigne> {};

TEST_P(LigneCommande, GivesItsIssueAndNamesWhatItRefuses) {
    OptionsLancement options;
    std::string erreur;
    EXPECT_EQ(Lis(GetParam(), options, erreur), GetParam().issue);
    if (GetParam().issue == IssueLigne::Refus)
        EXPECT_NE(erreur.find(GetParam().dansErreur), std::string::npos) << erreur;
    else
        EXPECT_EQ(erreur, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LigneCommande,
    testing::Values(
        CasLigne{{}, IssueLigne::Jouer, ""}, CasLigne{{"--help"}, IssueLigne::Sortir, ""},
        CasLigne{{"-h"}, IssueLigne::Sortir, ""}, CasLigne{{"-h=1"}, IssueLigne::Refus, "-h=1"},
        CasLigne{{"--lang", "en"}, IssueLigne::Jouer, ""}, CasLigne{{"--lang=fr", "--help"}, IssueLigne::Sortir, ""},
        CasLigne{{"--lang", "de"}, IssueLigne::Refus, "de"}, CasLigne{{"--lang="}, IssueLigne::Refus, "--lang"},
        CasLigne{{"--lang"}, IssueLigne::Refus, "--lang"}, CasLigne{{"--version"}, IssueLigne::Sortir, ""},
        CasLigne{{"--bidule"}, IssueLigne::Refus, "--bidule"}, CasLigne{{"-x"}, IssueLigne::Refus, "-x"},
        CasLigne{{"niveau.txt"}, IssueLigne::Refus, "niveau.txt"},
        CasLigne{{"--help=oui"}, IssueLigne::Refus, "--help"},
        CasLigne{{"--version", "--bidule"}, IssueLigne::Refus, "--bidule"},
        CasLigne{{"--scale", "2"}, IssueLigne::Jouer, ""},
        CasLigne{{"--scale=16", "--fullscreen"}, IssueLigne::Jouer, ""},
        CasLigne{{"--scale", "0"}, IssueLigne::Refus, "1 à 16"}, CasLigne{{"--scale", "17"}, IssueLigne::Refus, "17"},
        CasLigne{{"--scale", "deux"}, IssueLigne::Refus, "deux"}, CasLigne{{"--scale", "-1"}, IssueLigne::Refus, "-1"},
        CasLigne{{"--scale"}, IssueLigne::Refus, "--scale"},
        CasLigne{{"--fullscreen=oui"}, IssueLigne::Refus, "--fullscreen"}));

#ifndef _WIN32
// A device that would be read without end, were it read (Windows has none by
// that name).
INSTANTIATE_TEST_SUITE_P(
    Peripherique, LigneCommande,
    testing::Values(CasLigne{{"--play", "/dev/zero"}, IssueLigne::Refus, "/dev/zero: is not a plain file"}));
#endif

TEST(LigneCommandeAffichage, ScaleEtFullscreenRemplissentLeursChamps) {
    OptionsLancement options;
    std::string erreur;
    EXPECT_EQ(Lis(CasLigne{{"--scale", "3", "--fullscreen"}, IssueLigne::Jouer, ""}, options, erreur),
              IssueLigne::Jouer);
    EXPECT_EQ(options.facteur, 3);
    EXPECT_TRUE(options.pleinEcran);
    OptionsLancement parDefaut;
    EXPECT_EQ(Lis(CasLigne{{}, IssueLigne::Jouer, ""}, parDefaut, erreur), IssueLigne::Jouer);
    EXPECT_EQ(parDefaut.facteur, 0);
    EXPECT_FALSE(parDefaut.pleinEcran);
}

TEST(LigneCommandeAide, ListsEveryOptionAndTheVersionComesFromTheBuild) {
    const std::string aide = TexteAide("fenvoral", "/maison/.config/fenvoral/reglages.txt");
    EXPECT_EQ(aide.rfind("Utilisation : fenvoral", 0), 0u) << aide;
    for (const char* option : {"-h, --help", "--version", "--scale N", "--fullscreen", "--lang fr|en"})
        EXPECT_NE(aide.find(option), std::string::npos) << option;
    EXPECT_EQ(TexteVersion(), std::string("fenvoral ") + FENVORAL_VERSION_ATTENDUE + "\n");
}

TEST(LigneCommandeLangue, LaValeurDeLangEstGardee) {
    OptionsLancement options;
    std::string erreur;
    ASSERT_EQ(Lis(CasLigne{{"--lang", "en"}, IssueLigne::Jouer, ""}, options, erreur), IssueLigne::Jouer);
    EXPECT_EQ(options.langue, "en");
    OptionsLancement parDefaut;
    ASSERT_EQ(Lis(CasLigne{{}, IssueLigne::Jouer, ""}, parDefaut, erreur), IssueLigne::Jouer);
    EXPECT_EQ(parDefaut.langue, "");
}

// The help in each language: what it must name, and what it must not hold
// (the other language's words), every line within 79 characters.
struct CasAide {
    const char* nom;
    tessil::Language langue;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

class LigneCommandeAideLangue : public testing::TestWithParam<CasAide> {
protected:
    void TearDown() override { ParleLangue(tessil::Language::French); }
};

TEST_P(LigneCommandeAideLangue, NommeLesTouchesEtLesReglagesSur80Colonnes) {
    ParleLangue(GetParam().langue);
    const std::string aide = TexteAide("fenvoral", "/maison/.config/fenvoral/reglages.txt");
    for (const char* texte : GetParam().present)
        EXPECT_NE(aide.find(texte), std::string::npos) << texte << "\n" << aide;
    for (const char* texte : GetParam().absent) EXPECT_EQ(aide.find(texte), std::string::npos) << texte << "\n" << aide;
    std::size_t debut = 0;
    while (debut < aide.size()) {
        const std::size_t fin = aide.find('\n', debut);
        ASSERT_NE(fin, std::string::npos) << "the help ends with a line end";
        const std::string ligne = aide.substr(debut, fin - debut);
        std::size_t colonnes = 0;
        for (unsigned char c : ligne) colonnes += (c & 0xC0) != 0x80;
        EXPECT_LE(colonnes, 79u) << ligne;
        EXPECT_EQ(ligne.find_last_not_of(' ') + 1, ligne.size()) << "no trailing blanks: '" << ligne << "'";
        debut = fin + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Langues, LigneCommandeAideLangue,
    testing::Values(CasAide{"francais",
                            tessil::Language::French,
                            {"Utilisation : fenvoral [OPTION]...", "Touches :", "F11", "Ctrl+Q", "manette", "- +",
                             "Les réglages sont gardés dans /maison/.config/fenvoral/reglages.txt", "--play FICHIER"},
                            {"Usage", "Keys", "gamepad", "FILE"}},
                    CasAide{"anglais",
                            tessil::Language::English,
                            {"Usage: fenvoral [OPTION]...", "Keys:", "F11", "Ctrl+Q", "gamepad", "- +",
                             "The settings are kept in /maison/.config/fenvoral/reglages.txt", "--play FILE",
                             "show this help and quit"},
                            {"Utilisation", "Touches", "manette", "FICHIER", "é"}}),
    [](const testing::TestParamInfo<CasAide>& info) { return std::string(info.param.nom); });

TEST(LigneCommandeAide, SansDossierDeConfigurationLAideLeDit) {
    const std::string aide = TexteAide("fenvoral", "");
    EXPECT_NE(aide.find("Aucun fichier de réglages"), std::string::npos) << aide;
}

TEST(LigneCommandeRefus, LesMessagesSuiventLaLangue) {
    OptionsLancement options;
    std::string erreur;
    ParleLangue(tessil::Language::English);
    EXPECT_EQ(Lis(CasLigne{{"--bidule"}, IssueLigne::Refus, ""}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "unknown option: --bidule");
    EXPECT_EQ(Lis(CasLigne{{"--scale", "99"}, IssueLigne::Refus, ""}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "--scale takes a whole factor from 1 to 16: 99");
    EXPECT_EQ(Lis(CasLigne{{"--record"}, IssueLigne::Refus, ""}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "option --record needs a value (FILE)");
    ParleLangue(tessil::Language::French);
    EXPECT_EQ(Lis(CasLigne{{"--bidule"}, IssueLigne::Refus, ""}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "option inconnue : --bidule");
    EXPECT_EQ(Lis(CasLigne{{"--record"}, IssueLigne::Refus, ""}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "l'option --record attend une valeur (FICHIER)");
}

}  // namespace
