// The fatal-error text and its conversion to UTF-8 for the display.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/errors.h"
#include "engine/exceptions.h"

namespace {

std::string utf8(const char* text, std::size_t size = 1024) {
    std::string out(size, '\0');
    std::size_t n = tessil::windows1252ToUtf8(text, out.data(), size);
    EXPECT_EQ(n, std::strlen(out.c_str()));
    out.resize(n);
    return out;
}

TEST(ErrorText, NamesTheKindAndTheDescriptionOnThreeLines) {
    tessil::LoadError error("Image data/gfx/tiles.png could not be loaded");
    char text[tessil::kErrorTextBuffer];
    tessil::formatErrorText(error, text, sizeof text);
    EXPECT_STREQ(text,
                 "Une erreur 'load error' est survenue.\n"
                 "Description: Image data/gfx/tiles.png could not be loaded.\n"
                 "Le jeu ne peut pas continuer, d\xe9sol\xe9.");
}

TEST(ErrorText, LongDescriptionIsCutToTheBuffer) {
    std::string description(4095, 'y');
    tessil::GeneralError error(description.c_str());
    char text[tessil::kErrorTextBuffer];
    tessil::formatErrorText(error, text, sizeof text);
    std::string shown(text);
    EXPECT_EQ(shown.size(), tessil::kErrorTextBuffer - 1);
    EXPECT_EQ(shown.rfind("Une erreur 'general error' est survenue.\nDescription: yyy", 0), 0u);
}

TEST(Windows1252, ConvertsToUtf8) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Erreur", "Erreur"},
        {"d\xe9sol\xe9", "d\xc3\xa9sol\xc3\xa9"},
        {"\x80", "\xe2\x82\xac"},          // euro sign
        {"\x9f", "\xc5\xb8"},              // Y with diaeresis
        {"\x81", "\xc2\x81"},              // undefined byte: the C1 control
        {"\xa0\xff", "\xc2\xa0\xc3\xbf"},  // Latin-1 half
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(utf8(c.in), c.out);
    }
}

TEST(Windows1252, NeverCutsACharacterInTwo) {
    // "a" + euro (3 bytes): with room for 3 bytes plus terminator the euro
    // does not fit whole and must be left out entirely.
    EXPECT_EQ(utf8("a\x80", 4), "a");
    EXPECT_EQ(utf8("a\x80", 5), "a\xe2\x82\xac");
    EXPECT_EQ(utf8("abc", 1), "");
}

}  // namespace
