// The spoken language and tr() (language.h).
#include "engine/language.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/catalog.h"
#include "engine/font_raster.h"

namespace tessil {

namespace {

// Read by the window's message thread too (the volume and pause labels).
std::atomic<const Catalog*> spokenCatalog{nullptr};
std::atomic<Language> spoken{Language::French};

// The language part of a locale name: "fr" of "fr_CA.UTF-8@euro", as of
// Windows' "fr-CA".
std::string languagePart(const char* locale) {
    std::string name = locale;
    // The first separator of any kind cuts the name; without one the whole name is compared, so
    // "french" is not taken for "fr".
    const std::size_t end = name.find_first_of("_.@-");
    return end == std::string::npos ? name : name.substr(0, end);
}

// The value of a variable that is set and not empty.
std::optional<std::string> setVariable(std::optional<std::string> (*variable)(const char*), const char* name) {
    // An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES decide.
    std::optional<std::string> value = variable(name);
    if (value && value->empty()) value.reset();
    return value;
}

char to1252(std::uint32_t cp) {
    // Both encodings agree on these ranges (U+00E9 is byte 0xE9). Only 0x80 to 0x9F differ, hence
    // the search below, which finds U+20AC at 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int code = 0x80; code < 0xA0; ++code)
        if (windows1252ToUnicode(code) == cp) return static_cast<char>(code);
    return '?';
}

}  // namespace

bool parseLanguage(const std::string& name, Language& language) {
    if (name == "fr") {
        language = Language::French;
    } else if (name == "en") {
        language = Language::English;
    } else {
        return false;
    }
    return true;
}

const char* languageName(Language language) { return language == Language::French ? "fr" : "en"; }

Language languageOfLocale(std::optional<std::string> (*variable)(const char* name)) {
    std::optional<std::string> locale = setVariable(variable, "LC_ALL");
    if (!locale) locale = setVariable(variable, "LC_MESSAGES");
    if (!locale) locale = setVariable(variable, "LANG");
    const bool plainC = !locale || *locale == "C" || *locale == "POSIX";
    if (const std::optional<std::string> list = setVariable(variable, "LANGUAGE"); list && !plainC) {
        const std::string& entries = *list;
        // For "de:fr", the first turn reads "de" and moves start to 3, the second reads "fr" and
        // returns French. After the last entry start is one past the size, which ends the loop.
        // Empty entries match nothing and are skipped.
        for (std::size_t start = 0; start <= entries.size();) {
            std::size_t end = entries.find(':', start);
            if (end == std::string::npos) end = entries.size();
            Language found;
            if (parseLanguage(languagePart(entries.substr(start, end - start).c_str()), found)) return found;
            start = end + 1;
        }
    }
    return locale && languagePart(locale->c_str()) == "fr" ? Language::French : Language::English;
}

Language languageOfSystem(const std::string& interfaceLanguage,
                          std::optional<std::string> (*variable)(const char* name)) {
    if (interfaceLanguage.empty()) return languageOfLocale(variable);
    return languagePart(interfaceLanguage.c_str()) == "fr" ? Language::French : Language::English;
}

void speak(Language language, const Catalog* catalog) {
    spoken = language;
    spokenCatalog = catalog;
}

Language spokenLanguage() { return spoken; }

const char* tr(const char* text) {
    // Loaded once, so that the null test and the lookup use the same catalogue.
    const Catalog* catalog = spokenCatalog;
    if (catalog == nullptr) return text;
    const char* translation = catalog->find(text);
    return translation != nullptr ? translation : text;
}

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    // The measuring call uses up its argument list, so the writing call needs its own copy.
    va_copy(again, arguments);
    // With no buffer this only measures. A negative length, an error, leaves the result empty.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

std::size_t utf8ToWindows1252(const char* text, char* out, std::size_t outSize) noexcept {
    if (outSize == 0) return 0;
    std::size_t used = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    // Keeps one byte for the terminator. Each character becomes a single byte, so the cut never
    // splits one.
    while (*p != 0 && used + 1 < outSize) {
        const unsigned char lead = *p;
        // The number of continuation bytes the lead announces. ASCII and bytes that cannot start a
        // sequence get 0 and are copied as they are.
        const int extra = lead >= 0xC2 && lead < 0xE0   ? 1
                          : lead >= 0xE0 && lead < 0xF0 ? 2
                          : lead >= 0xF0 && lead < 0xF5 ? 3
                                                        : 0;
        // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 more bytes. For C3
        // A9, 3 shifted by 6 with 0x29 added gives 0xE9.
        std::uint32_t cp = lead & (0x3F >> extra);
        bool whole = extra > 0;
        for (int k = 1; whole && k <= extra; ++k) {
            whole = (p[k] & 0xC0) == 0x80;  // a terminator stops it too
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        if (whole) {
            out[used++] = to1252(cp);
            p += extra + 1;
        } else {
            out[used++] = static_cast<char>(lead);
            ++p;
        }
    }
    out[used] = '\0';
    return used;
}

std::string utf8ToWindows1252(const std::string& text) {
    // Each step reads at least one byte and writes exactly one, so the text's size plus the
    // terminator is enough.
    std::string out(text.size() + 1, '\0');
    out.resize(utf8ToWindows1252(text.c_str(), out.data(), out.size()));
    return out;
}

}  // namespace tessil
