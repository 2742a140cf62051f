// Reporting a fatal error to the player.
//
// The game's one handler around its whole run catches `tessil::Exception` by
// reference and calls `showFatalError`, which shows
//   Une erreur '<name>' est survenue.
//   Description: <description>.
//   Le jeu ne peut pas continuer, désolé.
// in a modal box captioned "Erreur" (on standard error where no display can
// show a box), or their translation in the spoken language (language.h);
// the kind's name and the description are the engine's, untranslated. The game's main function then returns kExitAfterError, so a
// script can tell an error from a normal end (0) or a forced close (also 0).
#pragma once

#include <cstddef>

namespace tessil {

class Exception;

constexpr int kExitAfterError = 1;

// Size of the buffer the fatal text is formatted into; longer texts are cut.
constexpr std::size_t kErrorTextBuffer = 4096;

// Formats the fatal-error text (Windows-1252, like every text of the engine)
// into out, cut to fit outSize bytes including the terminator.
void formatErrorText(const Exception& error, char* out, std::size_t outSize) noexcept;

// Converts a Windows-1252 text to UTF-8 into out (at most outSize bytes
// including the terminator, never cutting a character in two). Returns the
// length written.
std::size_t windows1252ToUtf8(const char* text, char* out, std::size_t outSize) noexcept;

// A modal box with one OK button; both texts are Windows-1252.
void showMessageBox(const char* caption, const char* text) noexcept;

// The box of the top-level handler for this exception.
void showFatalError(const Exception& error) noexcept;

// The same box for a failure met before the game starts, whose description
// is UTF-8 already because it names files of the system (their names are
// bytes, in the player's encoding, not Windows-1252).
void showFatalErrorUtf8(const char* name, const char* description) noexcept;

}  // namespace tessil
