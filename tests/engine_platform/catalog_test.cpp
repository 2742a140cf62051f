// The message catalogue reader over compiled catalogues made here byte by
// byte, in both byte orders, and over files cut or bent in the ways a broken
// install would leave them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/catalog.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes over four bytes that must already be in the string; nothing here grows it. The word
// 0x950412DE comes out as DE 12 04 95 in little-endian order and 95 04 12 DE in big-endian.
void putWord(std::string& out, std::size_t at, std::uint32_t word, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out[at + i] = static_cast<char>((word >> shift) & 0xFF);
    }
}

// A compiled catalogue as msgfmt lays it out: the header, the table of
// originals, the table of translations, then the texts, each ended by a NUL.
std::string compiled(const Entries& entries, bool bigEndian = false) {
    const std::size_t n = entries.size();
    // The tables hold eight bytes per entry, a length and then an offset. With the five entries of
    // kEntries the originals start at 28, the translations at 68 and the texts at 108.
    const std::size_t originals = 28, translations = originals + 8 * n;
    // The zero fill also serves the two header words at 20 and 24, which are never written.
    std::string out(translations + 8 * n, '\0');
    putWord(out, 0, 0x950412DEu, bigEndian);
    putWord(out, 4, 0, bigEndian);
    putWord(out, 8, static_cast<std::uint32_t>(n), bigEndian);
    putWord(out, 12, static_cast<std::uint32_t>(originals), bigEndian);
    putWord(out, 16, static_cast<std::uint32_t>(translations), bigEndian);
    for (int table = 0; table < 2; ++table) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& text = table == 0 ? entries[i].first : entries[i].second;
            const std::size_t entry = (table == 0 ? originals : translations) + 8 * i;
            putWord(out, entry, static_cast<std::uint32_t>(text.size()), bigEndian);
            // The offset is the size before the text is appended, so this must come ahead of the
            // two appends. The length above leaves out the closing NUL.
            putWord(out, entry + 4, static_cast<std::uint32_t>(out.size()), bigEndian);
            out += text;
            out += '\0';
        }
    }
    return out;
}

// The cases that bend a file below reach into entry 1, "Erreur", by its position, so it has to
// stay second.
const Entries kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Erreur", "Error"},
    {"Son coupé", "Sound off"},
    {"pas traduit", ""},
    {"Une erreur '%s' est survenue.\nDescription: %s.", "An error '%s' occurred.\nDescription: %s."},
};

TEST(Catalog, FindsEveryTranslationInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        tessil::Catalog catalog;
        std::string error;
        ASSERT_TRUE(catalog.read(compiled(kEntries, bigEndian), error)) << error;
        EXPECT_STREQ(catalog.find("Erreur"), "Error");
        EXPECT_STREQ(catalog.find("Son coupé"), "Sound off");
        EXPECT_STREQ(catalog.find("Une erreur '%s' est survenue.\nDescription: %s."),
                     "An error '%s' occurred.\nDescription: %s.");
        // The header and an empty translation are no translations.
        EXPECT_EQ(catalog.find(""), nullptr);
        EXPECT_EQ(catalog.find("pas traduit"), nullptr);
        // One letter less and one letter more than a known original: neither a prefix nor an
        // extension may match.
        EXPECT_EQ(catalog.find("Erreu"), nullptr);
        EXPECT_EQ(catalog.find("Erreurs"), nullptr);
        // Five entries less the header and the untranslated one.
        EXPECT_EQ(catalog.size(), 3u);
    }
}

TEST(Catalog, FindsTranslationsWhateverTheFileOrder) {
    // msgfmt sorts its originals; a file that does not is read all the same.
    const Entries reversed = {{"zèbre", "zebra"}, {"mur", "wall"}, {"abeille", "bee"}};
    tessil::Catalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.read(compiled(reversed), error)) << error;
    // These originals run in descending order, so a binary search trusting the file's order would
    // miss "zèbre" and "abeille".
    for (const auto& [original, translation] : reversed)
        EXPECT_STREQ(catalog.find(original.c_str()), translation.c_str());
}

TEST(Catalog, RefusesWhatIsNoCatalogueAndKeepsNothingOfIt) {
    const std::string good = compiled(kEntries);
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string newRevision = good;
    // The major revision is the upper half of the word, so this is major 1, minor 0.
    putWord(newRevision, 4, 0x00010000u, false);
    std::string textPastTheEnd = good;
    // Byte 40 is the offset word of original 1.
    putWord(textPastTheEnd, 28 + 8 + 4, static_cast<std::uint32_t>(good.size()), false);
    std::string lengthPastTheEnd = good;
    // Byte 76 is the length word of translation 1. Added to its offset in 32 bits, this length
    // would wrap round to a place before the text and seem to fit.
    putWord(lengthPastTheEnd, 28 + 8 * kEntries.size() + 8, 0xFFFFFFF0u, false);
    std::string tooManyEntries = good;
    // In 32 bits 28 + 8 * 0x7FFFFFFF wraps to 20, which would pass for a table end inside the
    // file.
    putWord(tooManyEntries, 8, 0x7FFFFFFFu, false);
    struct Case {
        const char* name;
        std::string bytes;
        const char* inError;
    };
    // The header cut at 14 bytes still holds its whole magic, so it is refused for its length and
    // not as a foreign file.
    const Case cases[] = {
        {"empty", "", "not a compiled message catalogue"},
        {"a text file", "msgid \"Erreur\"\nmsgstr \"Error\"\n", "not a compiled message catalogue"},
        {"foreign magic", badMagic, "not a compiled message catalogue"},
        {"header cut short", good.substr(0, 14), "header is cut short"},
        {"unknown major revision", newRevision, "revision 1"},
        {"an original's offset past the end", textPastTheEnd, "entry 1"},
        {"a translation's length past the end", lengthPastTheEnd, "entry 1"},
        {"more entries than the file holds", tooManyEntries, "lies past its end"},
        {"cut in its texts", good.substr(0, good.size() - 3), "lies past its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tessil::Catalog catalog;
        std::string error;
        // A good catalogue goes in first, so that the refused read has something to clear; without
        // it the last check would prove nothing.
        ASSERT_TRUE(catalog.read(good, error));
        EXPECT_FALSE(catalog.read(c.bytes, error));
        EXPECT_NE(error.find(c.inError), std::string::npos) << error;
        EXPECT_EQ(catalog.find("Erreur"), nullptr);
    }
}

}  // namespace
