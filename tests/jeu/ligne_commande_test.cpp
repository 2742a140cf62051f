// The game's command line: what each form of argument gives, and the
// refusals with the argument they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/language.h"
#include "game/ligne_commande.h"
#include "po/catalogues.h"
#include "tests/cas_nommes.h"

namespace {

// One command line and its outcome. `dansErreur` is read for refusals only; the other outcomes
// must leave the error text empty.
struct CasLigne {
    const char* nom;
    std::vector<const char*> arguments;  // after argv[0]
    IssueLigne issue;
    const char* dansErreur;  // a piece the refusal must name, or ""
};

// Puts the program's name in front, as argv[0], so the cases list only what a player would type.
// The vector has no closing null pointer: the count alone bounds the reading. Options and error
// text stay with the caller, who checks them after the call.
IssueLigne Lis(const std::vector<const char*>& arguments, OptionsLancement& options, std::string& erreur) {
    std::vector<const char*> argv{"fenvoral"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return LisLigneCommande(static_cast<int>(argv.size()), argv.data(), options, erreur);
}

using essai::operator<<;

class LigneCommande : public testing::TestWithParam<CasLigne> {};

// The refusal is searched for a piece rather than compared whole, so its wording can change as
// long as it still names the faulty argument.
TEST_P(LigneCommande, GivesItsIssueAndNamesWhatItRefuses) {
    OptionsLancement options;
    std::string erreur;
    EXPECT_EQ(Lis(GetParam().arguments, options, erreur), GetParam().issue);
    if (GetParam().issue == IssueLigne::Refus)
        EXPECT_NE(erreur.find(GetParam().dansErreur), std::string::npos) << erreur;
    else
        EXPECT_EQ(erreur, "");
}

// The bounds of --scale are tried on both sides: 16 is taken, 17 and 0 are refused. A --version
// does not end the reading, since an unknown option after it still turns the outcome into a
// refusal. The "1 à 16" piece is French text, so these cases count on French being the spoken
// language.
INSTANTIATE_TEST_SUITE_P(
    Cas, LigneCommande,
    testing::Values(CasLigne{"rien", {}, IssueLigne::Jouer, ""}, CasLigne{"help", {"--help"}, IssueLigne::Sortir, ""},
                    CasLigne{"h", {"-h"}, IssueLigne::Sortir, ""},
                    CasLigne{"h_avec_une_valeur", {"-h=1"}, IssueLigne::Refus, "-h=1"},
                    CasLigne{"lang_en", {"--lang", "en"}, IssueLigne::Jouer, ""},
                    CasLigne{"lang_fr_colle_puis_help", {"--lang=fr", "--help"}, IssueLigne::Sortir, ""},
                    CasLigne{"lang_inconnue", {"--lang", "de"}, IssueLigne::Refus, "de"},
                    CasLigne{"lang_vide", {"--lang="}, IssueLigne::Refus, "--lang"},
                    CasLigne{"lang_sans_valeur", {"--lang"}, IssueLigne::Refus, "--lang"},
                    CasLigne{"version", {"--version"}, IssueLigne::Sortir, ""},
                    CasLigne{"option_inconnue", {"--bidule"}, IssueLigne::Refus, "--bidule"},
                    CasLigne{"option_courte_inconnue", {"-x"}, IssueLigne::Refus, "-x"},
                    CasLigne{"un_nom_de_fichier", {"niveau.txt"}, IssueLigne::Refus, "niveau.txt"},
                    CasLigne{"help_avec_une_valeur", {"--help=oui"}, IssueLigne::Refus, "--help"},
                    CasLigne{"version_puis_option_inconnue", {"--version", "--bidule"}, IssueLigne::Refus, "--bidule"},
                    CasLigne{"scale_2", {"--scale", "2"}, IssueLigne::Jouer, ""},
                    CasLigne{"scale_16_colle_et_fullscreen", {"--scale=16", "--fullscreen"}, IssueLigne::Jouer, ""},
                    CasLigne{"scale_0", {"--scale", "0"}, IssueLigne::Refus, "1 à 16"},
                    CasLigne{"scale_17", {"--scale", "17"}, IssueLigne::Refus, "17"},
                    CasLigne{"scale_en_lettres", {"--scale", "deux"}, IssueLigne::Refus, "deux"},
                    CasLigne{"scale_negatif", {"--scale", "-1"}, IssueLigne::Refus, "-1"},
                    CasLigne{"scale_sans_valeur", {"--scale"}, IssueLigne::Refus, "--scale"},
                    CasLigne{"fullscreen_avec_une_valeur", {"--fullscreen=oui"}, IssueLigne::Refus, "--fullscreen"}),
    essai::NomDuCas{});

#ifndef _WIN32
// A device that would be read without end, were it read (Windows has none by
// that name).
INSTANTIATE_TEST_SUITE_P(Peripherique, LigneCommande,
                         testing::Values(CasLigne{"play_d_un_peripherique",
                                                  {"--play", "/dev/zero"},
                                                  IssueLigne::Refus,
                                                  "/dev/zero: is not a plain file"}),
                         essai::NomDuCas{});
#endif

// The default factor, 0, lies outside the accepted 1 to 16, so it can only mean that no --scale
// was given.
TEST(LigneCommandeAffichage, ScaleEtFullscreenRemplissentLeursChamps) {
    OptionsLancement options;
    std::string erreur;
    EXPECT_EQ(Lis({"--scale", "3", "--fullscreen"}, options, erreur), IssueLigne::Jouer);
    EXPECT_EQ(options.facteur, 3);
    EXPECT_TRUE(options.pleinEcran);
    OptionsLancement parDefaut;
    EXPECT_EQ(Lis({}, parDefaut, erreur), IssueLigne::Jouer);
    EXPECT_EQ(parDefaut.facteur, 0);
    EXPECT_FALSE(parDefaut.pleinEcran);
}

// rfind with position 0 can match only at the very start, which makes it a prefix test: the help
// must open with the usage line. The expected version is a macro that must expand to a string
// literal, compared along with the final line end.
TEST(LigneCommandeAide, ListsEveryOptionAndTheVersionComesFromTheBuild) {
    const std::string aide = TexteAide("fenvoral", "/maison/.config/fenvoral/reglages.txt");
    EXPECT_EQ(aide.rfind("Utilisation : fenvoral", 0), 0u) << aide;
    for (const char* option : {"-h, --help", "--version", "--scale N", "--fullscreen", "--lang fr|en"})
        EXPECT_NE(aide.find(option), std::string::npos) << option;
    EXPECT_EQ(TexteVersion(), std::string("fenvoral ") + FENVORAL_VERSION_ATTENDUE + "\n");
}

// The value is kept as typed, and an empty string means that no language was asked for, leaving
// the choice to the settings file and then the locale.
TEST(LigneCommandeLangue, LaValeurDeLangEstGardee) {
    OptionsLancement options;
    std::string erreur;
    ASSERT_EQ(Lis({"--lang", "en"}, options, erreur), IssueLigne::Jouer);
    EXPECT_EQ(options.langue, "en");
    OptionsLancement parDefaut;
    ASSERT_EQ(Lis({}, parDefaut, erreur), IssueLigne::Jouer);
    EXPECT_EQ(parDefaut.langue, "");
}

// The help in each language: what it must name, and what it must not hold
// (the other language's words), every line within 79 characters.
struct CasAide {
    const char* nom;
    tessil::Language langue;
    // Pieces searched for as they stand, case included, anywhere in the help.
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

// The spoken language is shared by the whole process, and other tests here expect French messages,
// so French comes back after each case, even one stopped by a failed ASSERT.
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
        // This has to stop the test: with no line end found, `fin + 1` would wrap round to 0 and
        // the loop would start over without end.
        ASSERT_NE(fin, std::string::npos) << "the help ends with a line end";
        const std::string ligne = aide.substr(debut, fin - debut);
        std::size_t colonnes = 0;
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx).
        // "réglages" is 9 bytes but 8 columns: of é's two bytes, C3 counts and A9 does not.
        for (unsigned char c : ligne) colonnes += (c & 0xC0) != 0x80;
        EXPECT_LE(colonnes, 79u) << ligne;
        // A blank line passes: find_last_not_of gives npos, and npos + 1 wraps to 0, the line's
        // size. With "F11 " it gives 2, and 3 differs from the size 4.
        EXPECT_EQ(ligne.find_last_not_of(' ') + 1, ligne.size()) << "no trailing blanks: '" << ligne << "'";
        debut = fin + 1;
    }
}

// Each list of absent words holds the other language's counterparts, so a text left untranslated
// shows up. In English the lone "é" catches any leftover accented French word; the settings path
// must therefore stay free of it.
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
    essai::NomDuCas{});

// An empty path stands for no configuration folder, and the help then says so instead of printing
// a sentence with a hole in it.
TEST(LigneCommandeAide, SansDossierDeConfigurationLAideLeDit) {
    const std::string aide = TexteAide("fenvoral", "");
    EXPECT_NE(aide.find("Aucun fichier de réglages"), std::string::npos) << aide;
}

// Messages are built while the line is read, so the language is set before each group of calls.
// The same error string serves throughout and is compared whole: each refusal must replace the
// previous text, not add to it. The placeholder is translated too, FILE becoming FICHIER.
TEST(LigneCommandeRefus, LesMessagesSuiventLaLangue) {
    OptionsLancement options;
    std::string erreur;
    ParleLangue(tessil::Language::English);
    EXPECT_EQ(Lis({"--bidule"}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "unknown option: --bidule");
    EXPECT_EQ(Lis({"--scale", "99"}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "--scale takes a whole factor from 1 to 16: 99");
    EXPECT_EQ(Lis({"--record"}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "option --record needs a value (FILE)");
    // Besides starting the second half, this leaves French in place for the tests that follow. The
    // checks above are EXPECT, so a mismatch there does not keep this line from running.
    ParleLangue(tessil::Language::French);
    EXPECT_EQ(Lis({"--bidule"}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "option inconnue : --bidule");
    EXPECT_EQ(Lis({"--record"}, options, erreur), IssueLigne::Refus);
    EXPECT_EQ(erreur, "l'option --record attend une valeur (FICHIER)");
}

}  // namespace
