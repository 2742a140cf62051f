// The exception family: each kind's name through the base class, texts kept
// and cut at the buffer's size, copies equal to the original.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/exceptions.h"

namespace {

using tessil::Exception;

// Throws every listed exception type through a table of lambdas and catches it as the base, then
// builds single objects to check formatted, copied, overlong, empty and null texts. Reading
// through an Exception reference shows that name() answers for the derived type. The tests share
// nothing but the constant table, so they can run in any order.
struct Kind {
    const char* expectedName;
    std::function<void(const char*)> thrower;
};

const Kind kKinds[] = {
    {"error", [](const char* t) { throw tessil::Exception(t); }},
    {"argument error", [](const char* t) { throw tessil::ArgumentError(t); }},
    {"general error", [](const char* t) { throw tessil::GeneralError(t); }},
    {"memory error", [](const char* t) { throw tessil::MemoryError(t); }},
    {"load error", [](const char* t) { throw tessil::LoadError(t); }},
};

TEST(Exceptions, EachKindAnswersItsNameWhenCaughtAsTheBase) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.expectedName);
        try {
            kind.thrower("Not enough memory on the state stack");
            // Reached only if the thrower returns normally; FAIL() then leaves the test, so the
            // remaining rows are not tried.
            FAIL() << "nothing thrown";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.name(), kind.expectedName);
            EXPECT_STREQ(e.description(), "Not enough memory on the state stack");
        }
    }
}

TEST(Exceptions, LoadErrorOfAPictureCarriesItsPath) {
    char text[256];
    std::snprintf(text, sizeof text, "Image %s could not be loaded", "data/gfx/fin.png");
    tessil::LoadError error(text);
    const Exception& asBase = error;
    EXPECT_STREQ(asBase.name(), "load error");
    EXPECT_STREQ(asBase.description(), "Image data/gfx/fin.png could not be loaded");
}

TEST(Exceptions, CopyKeepsTextAndKind) {
    auto original = std::make_unique<tessil::MemoryError>("Failed to allocate image data");
    tessil::MemoryError copy(*original);
    original.reset();  // the copy must not point into the original's buffer
    const Exception& asBase = copy;
    EXPECT_STREQ(asBase.name(), "memory error");
    EXPECT_STREQ(asBase.description(), "Failed to allocate image data");
}

TEST(Exceptions, TextLongerThanTheBufferIsCut) {
    struct Case {
        std::size_t length;
        std::size_t kept;
    };
    // The expected length is the smaller of the text's length and 4095: a text of 4095 is kept
    // whole, one of 4096 loses its last character.
    const Case cases[] = {{4094, 4094}, {4095, 4095}, {4096, 4095}, {10000, 4095}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        // A distinct first character proves that the start is kept; with x alone, dropping the
        // front would compare equal.
        text[0] = 'A';
        tessil::GeneralError error(text.c_str());
        EXPECT_EQ(std::strlen(error.description()), c.kept);
        EXPECT_EQ(std::string(error.description()), text.substr(0, c.kept));
    }
}

TEST(Exceptions, EmptyAndNullTextsGiveAnEmptyDescription) {
    EXPECT_STREQ(tessil::ArgumentError("").description(), "");
    // The temporary lives until the comparison is finished, so the pointer from description() is
    // still valid there.
    EXPECT_STREQ(tessil::ArgumentError(nullptr).description(), "");
}

}  // namespace
