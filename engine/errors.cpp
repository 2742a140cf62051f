// The fatal-error text, its conversion for the display, and the box.
//
// The texts are single-byte Windows-1252, as everywhere in the engine; the
// platform's box takes UTF-8, so they are converted on the way out. Fixed
// buffers only: this runs after a failure, perhaps one of memory.
#include "engine/errors.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/exceptions.h"
#include "engine/key_feed.h"
#include "engine/language.h"
#include "engine/platform.h"

namespace tessil {

namespace {

// Written in UTF-8, as every text to translate is (engine/language.h).
constexpr const char* kFatalFormat =
    trLater("Une erreur '%s' est survenue.\nDescription: %s.\nLe jeu ne peut pas continuer, désolé.");
constexpr const char* kFatalCaption = trLater("Erreur");
constexpr std::size_t kFormatBuffer = 256;

// The code points of 0x80-0x9F; the five bytes Windows-1252 leaves undefined
// map to the C1 controls of the same value, as the system's conversion does.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::size_t kUtf8PerByte = 3;
constexpr std::size_t kCaptionBuffer = 64;

void showUtf8Box(const char* caption, const char* text) noexcept {
    try {
        platform().showMessageBox(caption, text);
    } catch (...) {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }
}

}  // namespace

void formatErrorText(const Exception& error, char* out, std::size_t outSize) noexcept {
    if (outSize == 0) return;
    char format[kFormatBuffer];
    utf8ToWindows1252(tr(kFatalFormat), format, sizeof format);
    std::snprintf(out, outSize, format, error.name(), error.description());
}

std::size_t windows1252ToUtf8(const char* text, char* out, std::size_t outSize) noexcept {
    if (outSize == 0) return 0;
    std::size_t used = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        auto byte = static_cast<unsigned char>(*p);
        std::uint32_t cp = (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
        char encoded[kUtf8PerByte];
        std::size_t n;
        if (cp < 0x80) {
            encoded[0] = static_cast<char>(cp);
            n = 1;
        } else if (cp < 0x800) {
            encoded[0] = static_cast<char>(0xC0 | (cp >> 6));
            encoded[1] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 2;
        } else {
            encoded[0] = static_cast<char>(0xE0 | (cp >> 12));
            encoded[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            encoded[2] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 3;
        }
        if (used + n + 1 > outSize) break;
        for (std::size_t i = 0; i < n; ++i) out[used++] = encoded[i];
    }
    out[used] = '\0';
    return used;
}

void showMessageBox(const char* caption, const char* text) noexcept {
    static char captionUtf8[kCaptionBuffer * kUtf8PerByte + 1];
    static char textUtf8[kErrorTextBuffer * kUtf8PerByte + 1];
    windows1252ToUtf8(caption, captionUtf8, sizeof captionUtf8);
    windows1252ToUtf8(text, textUtf8, sizeof textUtf8);
    showUtf8Box(captionUtf8, textUtf8);
}

void showFatalError(const Exception& error) noexcept {
    static char text[kErrorTextBuffer];
    formatErrorText(error, text, sizeof text);
    // A demo being recorded is complete before the box waits for its OK.
    std::string recordFailure;
    try {
        if (!finishKeyRecording(recordFailure)) std::fprintf(stderr, "%s\n", recordFailure.c_str());
    } catch (...) {}
    char caption[kCaptionBuffer];
    utf8ToWindows1252(tr(kFatalCaption), caption, sizeof caption);
    showMessageBox(caption, text);
}

void showFatalErrorUtf8(const char* name, const char* description) noexcept {
    static char text[kErrorTextBuffer * kUtf8PerByte + 1];
    std::snprintf(text, sizeof text, tr(kFatalFormat), name, description);
    showUtf8Box(tr(kFatalCaption), text);
}

}  // namespace tessil
