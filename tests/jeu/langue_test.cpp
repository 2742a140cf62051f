// The game's language: which one a run speaks (the command line over the
// settings file over the locale), --lang found before the command line is
// read, and the pictures read in English.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/exceptions.h"
#include "engine/keyboard.h"
#include "engine/options_menu.h"
#include "engine/system.h"
#include "game/donnees.h"
#include "game/langue.h"
#include "game/ligne_commande.h"
#include "po/catalogues.h"

namespace {

using tessil::Language;
using tessil::LanguageChoice;

// The locale's variables set for one test, and put back after it.
class Locale : public testing::Test {
protected:
    static constexpr const char* VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* nom : VARIABLES) {
            gardees.push_back(tessil::os::environmentValue(nom));
            tessil::os::unsetEnvironmentValue(nom);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < gardees.size(); ++i) {
            if (gardees[i])
                tessil::os::setEnvironmentValue(VARIABLES[i], *gardees[i], true);
            else
                tessil::os::unsetEnvironmentValue(VARIABLES[i]);
        }
        ParleLangue(Language::French);
    }
    std::vector<std::optional<std::string>> gardees;
};

TEST_F(Locale, LOptionPasseAvantLeReglageQuiPasseAvantLaLocale) {
    tessil::os::setEnvironmentValue("LANG", "fr_FR.UTF-8", true);
    struct Cas {
        const char* option;
        LanguageChoice reglage;
        Language attendue;
    };
    const Cas cas[] = {
        {"", LanguageChoice::Auto, Language::French},        // the locale
        {"", LanguageChoice::English, Language::English},    // the file over the locale
        {"fr", LanguageChoice::English, Language::French},   // the option over the file
        {"en", LanguageChoice::French, Language::English},   //
        {"de", LanguageChoice::English, Language::English},  // a refused option counts for nothing
        {"de", LanguageChoice::Auto, Language::French},      //
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.option) + " / " + std::to_string(static_cast<int>(c.reglage)));
        EXPECT_EQ(LangueDeLaPartie(c.option, c.reglage), c.attendue);
    }
    tessil::os::setEnvironmentValue("LANG", "de_DE.UTF-8", true);
    EXPECT_EQ(LangueDeLaPartie("", LanguageChoice::Auto), Language::English);
    tessil::os::setEnvironmentValue("LANGUAGE", "fr", true);
    EXPECT_EQ(LangueDeLaPartie("", LanguageChoice::Auto), Language::French);
}

TEST(LangueDemandee, TrouveLaDerniereLangDesDeuxFormes) {
    struct Cas {
        std::vector<const char*> arguments;  // after argv[0]
        const char* attendue;
    };
    const Cas cas[] = {
        {{}, ""},
        {{"--lang", "en"}, "en"},
        {{"--scale", "2", "--lang=fr"}, "fr"},
        {{"--lang", "en", "--lang=fr"}, "fr"},
        {{"--lang"}, ""},  // no value: the command line refuses it
        {{"--language=en", "--langue", "en"}, ""},
        {{"--lang="}, ""},
        {{"--play", "--lang", "--lang", "de"}, "de"},  // checked later, by the command line
    };
    for (const Cas& c : cas) {
        std::vector<const char*> argv{"fenvoral"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(LangueDemandee(static_cast<int>(argv.size()), argv.data()), c.attendue) << argv.size();
    }
}

TEST_F(Locale, EnAnglaisLesImagesAvecDesMotsSontCellesDeEn) {
    struct Cas {
        const char* fichier;
        const char* anglais;
    };
    const Cas cas[] = {
        {"data/gfx/titre.png", "data/gfx/en/titre.png"},
        {"data/gfx/tutorial.png", "data/gfx/en/tutorial.png"},
        {"data/gfx/menu_jouer.png", "data/gfx/en/menu_jouer.png"},
        {"data/gfx/menu_tuto.png", "data/gfx/en/menu_tuto.png"},
        {"data/gfx/credits.png", "data/gfx/en/credits.png"},
        {"data/gfx/fin.png", "data/gfx/en/fin.png"},
        {"data/gfx/hud.png", "data/gfx/en/hud.png"},
        {"data/gfx/tileset.png", "data/gfx/tileset.png"},  // no words on it
        {"data/gfx/avy/Margaux.gif", "data/gfx/avy/Margaux.gif"},
        {"data/gfx/titre.png.bak", "data/gfx/titre.png.bak"},
        {"data/sfx/intro.mp3", "data/sfx/intro.mp3"},
        {"titre.png", "titre.png"},
    };
    for (const Cas& c : cas) {
        ParleLangue(Language::French);
        EXPECT_EQ(FichierDeLaLangue(c.fichier), c.fichier);
        ParleLangue(Language::English);
        EXPECT_EQ(FichierDeLaLangue(c.fichier), c.anglais);
    }
    FixeDossierDonnees("/opt/jeu");
    EXPECT_EQ(CheminDonnee("data/gfx/fin.png"), "/opt/jeu/data/gfx/en/fin.png");
    FixeDossierDonnees("");
    EXPECT_EQ(CheminDonnee("data/gfx/fin.png"), "data/gfx/en/fin.png");
}

// The catalogue built into the program reads, and translates the texts the
// player sees first.
TEST_F(Locale, LeCatalogueAnglaisEstDansLeProgramme) {
    ParleLangue(Language::English);
    EXPECT_EQ(tessil::spokenLanguage(), Language::English);
    EXPECT_STREQ(tessil::tr("Erreur"), "Error");
    EXPECT_STREQ(tessil::tr("Son coupé"), "Sound off");
    EXPECT_STREQ(tessil::tr("option inconnue : %s"), "unknown option: %s");
    ParleLangue(Language::French);
    EXPECT_STREQ(tessil::tr("Erreur"), "Erreur");
}

// The error box's text in each language, from the real catalogue: in English
// it no longer mixes French around the engine's English description.
TEST_F(Locale, LeTexteDeLErreurEstDansLaLangueParlee) {
    const tessil::LoadError erreur("Image data/gfx/fin.png could not be loaded");
    char texte[tessil::kErrorTextBuffer];
    ParleLangue(Language::English);
    tessil::formatErrorText(erreur, texte, sizeof texte);
    EXPECT_STREQ(texte,
                 "An error 'load error' occurred.\n"
                 "Description: Image data/gfx/fin.png could not be loaded.\n"
                 "The game cannot go on, sorry.");
    ParleLangue(Language::French);
    tessil::formatErrorText(erreur, texte, sizeof texte);
    EXPECT_STREQ(texte,
                 "Une erreur 'load error' est survenue.\n"
                 "Description: Image data/gfx/fin.png could not be loaded.\n"
                 "Le jeu ne peut pas continuer, d\xe9sol\xe9.");
}

}  // namespace

// The options screen in English: every line, page name and note it can show
// is translated (a text written so that the extractor misses it would stay
// French: the English line would be the French one).
TEST(EcranOptions, ToutEstTraduitEnAnglais) {
    using tessil::OptionsMenu;
    auto textes = [](tessil::Language langue) {
        ParleLangue(langue);
        std::vector<std::string> vus;
        OptionsMenu menu;
        menu.open(tessil::PlayerSettings(), 2);
        auto note = [&] {
            if (!menu.note().empty()) vus.push_back(menu.note());
        };
        for (const auto& ligne : menu.lines()) vus.push_back(ligne.label);
        vus.push_back(menu.lines()[OptionsMenu::FullScreen].value);  // non
        for (int i = 0; i < OptionsMenu::Language; ++i) menu.move(OptionsMenu::Down);
        menu.move(OptionsMenu::Right);
        note();
        for (int i = 0; i < OptionsMenu::Language - OptionsMenu::Keys; ++i) menu.move(OptionsMenu::Up);
        menu.move(OptionsMenu::Enter);
        vus.push_back(menu.title());
        for (const auto& ligne : menu.lines()) vus.push_back(ligne.label);
        vus.push_back(menu.lines()[tessil::GameLeft].value);
        vus.push_back(menu.lines()[tessil::GameT].pad);  // aucun
        menu.move(OptionsMenu::Enter);
        note();
        menu.pressKey(tessil::VK_P);  // refused
        note();
        menu.pressKey(tessil::VK_UP);  // taken from Up
        note();
        menu.move(OptionsMenu::Right);
        menu.move(OptionsMenu::Enter);
        note();
        menu.pressButton(tessil::kPadButtonX);  // taken from R
        note();
        ParleLangue(tessil::Language::French);
        return vus;
    };
    const std::vector<std::string> francais = textes(tessil::Language::French);
    const std::vector<std::string> anglais = textes(tessil::Language::English);
    ASSERT_EQ(francais.size(), anglais.size());
    EXPECT_GT(francais.size(), std::size_t(OptionsMenu::kItems + OptionsMenu::kKeysRows));
    for (std::size_t i = 0; i < francais.size(); ++i) EXPECT_NE(francais[i], anglais[i]) << francais[i];
}
