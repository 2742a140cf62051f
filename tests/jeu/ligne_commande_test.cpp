// The game's command line: what each form of argument gives, and the
// refusals with the argument they name.
#include <gtest/gtest.h>

#include <vector>

#include "game/ligne_commande.h"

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

INSTANTIATE_TEST_SUITE_P(Cas, LigneCommande,
                         testing::Values(CasLigne{{}, IssueLigne::Jouer, ""},
                                         CasLigne{{"--help"}, IssueLigne::Sortir, ""},
                                         CasLigne{{"--version"}, IssueLigne::Sortir, ""},
                                         CasLigne{{"--bidule"}, IssueLigne::Refus, "--bidule"},
                                         CasLigne{{"-x"}, IssueLigne::Refus, "-x"},
                                         CasLigne{{"niveau.txt"}, IssueLigne::Refus, "niveau.txt"},
                                         CasLigne{{"--help=oui"}, IssueLigne::Refus, "--help"},
                                         CasLigne{{"--version", "--bidule"}, IssueLigne::Refus, "--bidule"},
                                         CasLigne{{"--scale", "2"}, IssueLigne::Jouer, ""},
                                         CasLigne{{"--scale=16", "--fullscreen"}, IssueLigne::Jouer, ""},
                                         CasLigne{{"--scale", "0"}, IssueLigne::Refus, "1 à 16"},
                                         CasLigne{{"--scale", "17"}, IssueLigne::Refus, "17"},
                                         CasLigne{{"--scale", "deux"}, IssueLigne::Refus, "deux"},
                                         CasLigne{{"--scale", "-1"}, IssueLigne::Refus, "-1"},
                                         CasLigne{{"--scale"}, IssueLigne::Refus, "--scale"},
                                         CasLigne{{"--fullscreen=oui"}, IssueLigne::Refus, "--fullscreen"}));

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
    const std::string aide = TexteAide("fenvoral");
    EXPECT_EQ(aide.rfind("Utilisation : fenvoral", 0), 0u) << aide;
    for (const char* option : {"--help", "--version", "--scale N", "--fullscreen"})
        EXPECT_NE(aide.find(option), std::string::npos) << option;
    EXPECT_EQ(TexteVersion(), std::string("fenvoral ") + FENVORAL_VERSION_ATTENDUE + "\n");
}

}  // namespace
