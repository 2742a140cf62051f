// The player's language from the environment, the spoken catalogue, and the
// conversion of translated texts to the engine's Windows-1252.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "engine/catalog.h"
#include "engine/language.h"
#include "tests/cas_nommes.h"

namespace {

// Checks how the language is chosen from environment variables or from a system's interface name,
// how a loaded catalogue changes what tr() returns, and how texts are formatted and turned into
// Windows-1252. The two parameterized suites put a case's variables in this map, then pass lookUp,
// so that the code under test reads the map and not the real environment. The map is replaced
// whole before each call, so nothing leaks from one case into the next. The spoken language is
// shared state too: the Spoken fixture sets it back to French, without a catalogue, after its
// test.
std::map<std::string, std::string> environment;

// Tells an unset variable (nullopt) from one set to an empty text. The difference must reach the
// code under test, because treating an empty LC_ALL as unset is its work, not this function's.
std::optional<std::string> lookUp(const char* name) {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
}

struct LocaleCase {
    const char* nom;
    std::map<std::string, std::string> variables;
    tessil::Language expected;
};

using essai::operator<<;

class LanguageOfLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageOfLocale, FollowsGettextsOrderOfVariables) {
    environment = GetParam().variables;
    EXPECT_EQ(tessil::languageOfLocale(lookUp), GetParam().expected);
}

using tessil::Language;
// The locale comes from LC_ALL, then LC_MESSAGES, then LANG, where an empty value counts as unset.
// LANGUAGE then wins over it, unless the locale is C, POSIX or not set at all. With "de:fr:en", de
// is skipped as unknown and fr gives French; with "de:it" nothing in the list is known, so
// LANG=fr_FR.UTF-8 decides. English is the answer where nothing leads to French.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOfLocale,
    testing::Values(
        LocaleCase{"nothing_set", {}, Language::English},
        LocaleCase{"lang_french", {{"LANG", "fr_FR.UTF-8"}}, Language::French},
        LocaleCase{"lang_canadian_french_with_modifier", {{"LANG", "fr_CA.ISO-8859-1@euro"}}, Language::French},
        LocaleCase{"lang_bare_fr", {{"LANG", "fr"}}, Language::French},
        LocaleCase{"lang_german", {{"LANG", "de_DE.UTF-8"}}, Language::English},
        LocaleCase{"lang_c", {{"LANG", "C.UTF-8"}}, Language::English},
        LocaleCase{"frisian_is_not_french", {{"LANG", "fy_NL.UTF-8"}}, Language::English},
        LocaleCase{"lc_messages_over_lang",
                   {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_BE.UTF-8"}},
                   Language::French},
        LocaleCase{"lc_all_over_lc_messages",
                   {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}},
                   Language::English},
        LocaleCase{"empty_lc_all_counts_as_unset", {{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, Language::French},
        LocaleCase{"language_over_everything", {{"LANGUAGE", "en"}, {"LC_ALL", "fr_FR.UTF-8"}}, Language::English},
        LocaleCase{"language_list_first_known_wins",
                   {{"LANGUAGE", "de:fr:en"}, {"LANG", "de_DE.UTF-8"}},
                   Language::French},
        LocaleCase{"language_list_of_unknown_ones_falls_back_to_the_locale",
                   {{"LANGUAGE", "de:it"}, {"LANG", "fr_FR.UTF-8"}},
                   Language::French},
        LocaleCase{"language_ignored_in_the_c_locale", {{"LANGUAGE", "fr"}, {"LANG", "C"}}, Language::English},
        LocaleCase{"language_ignored_without_a_locale", {{"LANGUAGE", "fr"}}, Language::English},
        LocaleCase{"language_ignored_in_posix", {{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}}, Language::English}),
    essai::NomDuCas{});


// The system's interface language, as Windows names it, wins over whatever
// the variables say (Wine passes the host's on to its programs); without one
// (POSIX) the variables decide.
struct SystemCase {
    const char* nom;
    // Empty when the system names no language; the variables are then the ones that decide.
    const char* interfaceLanguage;
    std::map<std::string, std::string> variables;
    Language expected;
};

class LanguageOfSystem : public testing::TestWithParam<SystemCase> {};

TEST_P(LanguageOfSystem, TheInterfaceLanguageWinsWhereTheSystemHasOne) {
    environment = GetParam().variables;
    EXPECT_EQ(tessil::languageOfSystem(GetParam().interfaceLanguage, lookUp), GetParam().expected);
}

// The cases that matter most set the two sources against each other: "fr-FR" gives French in spite
// of LC_ALL=en_US.UTF-8, and "en-GB" gives English in spite of LANG=fr_FR.UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOfSystem,
    testing::Values(SystemCase{"french_of_france", "fr-FR", {}, Language::French},
                    SystemCase{"french_of_canada", "fr-CA", {}, Language::French},
                    SystemCase{"neutral_french", "fr", {}, Language::French},
                    SystemCase{"english_of_the_us", "en-US", {}, Language::English},
                    SystemCase{"german", "de-DE", {}, Language::English},
                    SystemCase{"frisian_is_not_french", "fy-NL", {}, Language::English},
                    SystemCase{"french_over_english_variables",
                               "fr-FR",
                               {{"LANGUAGE", "en"}, {"LC_ALL", "en_US.UTF-8"}},
                               Language::French},
                    SystemCase{"english_over_french_variables", "en-GB", {{"LANG", "fr_FR.UTF-8"}}, Language::English},
                    SystemCase{"none_the_variables_decide", "", {{"LANG", "fr_BE.UTF-8"}}, Language::French},
                    SystemCase{"none_and_no_variables", "", {}, Language::English}),
    essai::NomDuCas{});
// Names match exactly, in lower case and without a country; a refused name leaves the output
// argument as it was.
TEST(LanguageNames, OnlyFrAndEnAreLanguages) {
    Language language = Language::English;
    EXPECT_TRUE(tessil::parseLanguage("fr", language));
    EXPECT_EQ(language, Language::French);
    EXPECT_TRUE(tessil::parseLanguage("en", language));
    EXPECT_EQ(language, Language::English);
    for (const char* other : {"", "FR", "fr_FR", "auto", "de", "english"}) {
        // Set to French before each refused name, so that a parser which fell back to English on
        // failure would be caught.
        language = Language::French;
        EXPECT_FALSE(tessil::parseLanguage(other, language)) << other;
        EXPECT_EQ(language, Language::French) << other;
    }
    EXPECT_STREQ(tessil::languageName(Language::French), "fr");
    EXPECT_STREQ(tessil::languageName(Language::English), "en");
}

// A catalogue of one translation, built through read() from its bytes.
class Spoken : public testing::Test {
protected:
    void SetUp() override {
        // magic, revision, 1 entry, originals at 28, translations at 36, no
        // hash table; the two tables; then the two texts, each NUL-ended.
        const std::string original = "Son coupé", translation = "Sound off";
        // The header is seven words, 28 bytes. Each table holds one pair of length and offset, 8
        // bytes, so the second starts at 36 and the texts at 44. "Son coupé" takes 10 bytes in
        // UTF-8, which puts the translation at 44 + 10 + 1 = 55. The lengths leave out the NUL.
        const std::uint32_t words[] = {0x950412DEu,
                                       0,
                                       1,
                                       28,
                                       36,
                                       0,
                                       0,
                                       static_cast<std::uint32_t>(original.size()),
                                       44,
                                       static_cast<std::uint32_t>(translation.size()),
                                       static_cast<std::uint32_t>(44 + original.size() + 1)};
        std::string bytes;
        // Written low byte first whatever the machine's own order: the magic number becomes DE 12
        // 04 95.
        for (std::uint32_t w : words)
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>((w >> (8 * i)) & 0xFF);
        // The NULs are added as chars; a "\0" literal would add nothing, since it reads as an
        // empty C string.
        bytes += original + '\0' + translation + '\0';
        std::string error;
        // A fatal failure here makes googletest skip the test's body, so no test speaks from a
        // catalogue that was not read.
        ASSERT_TRUE(catalog.read(bytes, error)) << error;
    }
    // Runs before the catalog member is destroyed, so the spoken language does not outlast it with
    // this catalogue.
    void TearDown() override { tessil::speak(Language::French, nullptr); }
    tessil::Catalog catalog;
};

TEST_F(Spoken, TrTranslatesWhatTheCatalogueHoldsAndLeavesTheRest) {
    // The texts in the code are French and serve as the keys, so without a catalogue tr() gives
    // back its argument.
    EXPECT_STREQ(tessil::tr("Son coupé"), "Son coupé");
    tessil::speak(Language::English, &catalog);
    EXPECT_EQ(tessil::spokenLanguage(), Language::English);
    EXPECT_STREQ(tessil::tr("Son coupé"), "Sound off");
    EXPECT_STREQ(tessil::tr("Volume"), "Volume");
    tessil::speak(Language::French, nullptr);
    EXPECT_EQ(tessil::spokenLanguage(), Language::French);
    EXPECT_STREQ(tessil::tr("Son coupé"), "Son coupé");
}

TEST(FormatText, FormatsTextsOfAnyLength) {
    EXPECT_EQ(tessil::formatText("ligne %d : %s", 12, "muet attend oui ou non"), "ligne 12 : muet attend oui ou non");
    EXPECT_EQ(tessil::formatText("%s", ""), "");
    // With its two brackets the result is 10002 characters long, which a fixed buffer of ordinary
    // size would cut.
    const std::string longText(10000, 'x');
    EXPECT_EQ(tessil::formatText("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(Utf8ToWindows1252, ConvertsWhatTheEncodingHolds) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A whole UTF-8 sequence becomes one byte, or one "?" when the encoding lacks the character,
    // however many bytes it had. Bytes that form no whole sequence are kept: in "d\xe9j\xe0", E9
    // could begin a sequence of three, but the j after it continues nothing, so E9 stays.
    const Case cases[] = {
        {"Son coupé", "Son coup\xe9"},
        {"« désolé »", "\xab d\xe9sol\xe9 \xbb"},
        {"\xe2\x82\xac 5", "\x80 5"},  // euro sign
        {"\xc5\xb8", "\x9f"},          // Y with diaeresis
        {"\xe2\x86\x90", "?"},         // an arrow, which the encoding lacks
        {"\xf0\x9f\x98\x80!", "?!"},   // four bytes
        {"d\xe9j\xe0", "d\xe9j\xe0"},  // already Windows-1252: bytes kept
        {"cut \xc3", "cut \xc3"},      // a lead byte at the very end
        {"\xe2\x82 ", "\xe2\x82 "},    // a sequence broken by a space
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(tessil::utf8ToWindows1252(std::string(c.in)), c.out);
    }
}

TEST(Utf8ToWindows1252, IsCutToItsBuffer) {
    char out[5];
    // Six é are 12 bytes of UTF-8 but 6 of Windows-1252. Five bytes of room hold four of them and
    // the NUL, and the count returned leaves out the NUL.
    EXPECT_EQ(tessil::utf8ToWindows1252("éééééé", out, sizeof out), 4u);
    EXPECT_STREQ(out, "\xe9\xe9\xe9\xe9");
    // Room for one byte is room for the NUL alone, which must still be written over the earlier
    // text.
    EXPECT_EQ(tessil::utf8ToWindows1252("abc", out, 1), 0u);
    EXPECT_STREQ(out, "");
}

}  // namespace
