// The language the game speaks to the player, French or English: its texts
// through the catalogues of po/ (engine/language.h), its pictures that carry
// words through their English copies under data/gfx/en/. Nothing of it
// reaches a rule of play; the simulator speaks French unless told otherwise,
// so its dumps and pictures stay as they are.
#pragma once

#include <string>

#include "engine/language.h"
#include "engine/player_settings.h"

// The language of this run: --lang when given (`option` is "fr" or "en",
// empty when not given), else the settings file's when it names one, else
// the player's system's (tessil::languageOfSystem: Windows' interface
// language, the locale's variables elsewhere).
tessil::Language LangueDeLaPartie(const std::string& option, tessil::LanguageChoice reglage);

// The file to read for the picture the game names `relatif` in the spoken
// language: data/gfx/en/NAME for a picture that carries words, in English;
// `relatif` itself otherwise.
std::string FichierDeLaLangue(const char* relatif);
