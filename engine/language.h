// The language the program speaks to the player, and the translation of its
// texts. The texts are written in French in the code (UTF-8) and are shown as
// written in French; for English, the program hands over a catalogue
// (catalog.h) whose originals are those French texts.
//
// A text to translate is written tr("...") where it is used, or trLater("...")
// where it sits in a table and is translated where it is shown: the program's
// catalogue template is extracted from these two names (tools/textes.sh).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tessil {

class Catalog;

enum class Language { French, English };

// "fr" or "en" (the names of the command line and the settings file); false
// for anything else.
bool parseLanguage(const std::string& name, Language& language);
const char* languageName(Language language);

// The language of the player's locale, from the environment as gettext reads
// it: LANGUAGE (a list separated by colons, its first French or English entry
// winning) unless the locale is C or POSIX, then LC_ALL, LC_MESSAGES and
// LANG, the first one set. French when that names French, English otherwise.
// `variable` returns a variable's value, or nothing when it is unset
// (os::environmentValue in the game).
Language languageOfLocale(std::optional<std::string> (*variable)(const char* name));

// The language of the player's system where neither the settings nor the
// command line name one: the system's interface language when it gives one
// (Windows: `interfaceLanguage`, such as "fr-FR", of os::userInterfaceLanguage;
// French when it names French), else the locale's (POSIX, whose players set
// the variables).
Language languageOfSystem(const std::string& interfaceLanguage,
                          std::optional<std::string> (*variable)(const char* name));

// The catalogue for the language spoken from now on: nullptr for the texts as
// written (French). Set once at start-up, before the window opens; the
// catalogue must outlive every use of tr().
void speak(Language language, const Catalog* catalog);
Language spokenLanguage();

// The text in the spoken language: its translation, or the text itself.
const char* tr(const char* text);
constexpr const char* trLater(const char* text) { return text; }

// The printf format `format` (translated by the caller) with its arguments,
// into a string of any length.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A UTF-8 text in Windows-1252, the encoding of the engine's font and boxes:
// characters it lacks become '?', and broken UTF-8 bytes are taken one by one
// as Windows-1252 already. Written into out, cut to fit outSize bytes with
// the terminator; returns the length written.
std::size_t utf8ToWindows1252(const char* text, char* out, std::size_t outSize) noexcept;
std::string utf8ToWindows1252(const std::string& text);

}  // namespace tessil
