// The game's command line, read once before start-up: a table of options in
// the usual Unix form (--name, --name VALUE or --name=VALUE). Nothing given
// here changes a rule of play: the options choose how the game reaches the
// screen and where its files go, never what happens in a pass.
#pragma once

#include <string>
#include <vector>

#include "engine/key_script.h"

// What the command line asked for. Each option of the table fills its field.
struct OptionsLancement {
    bool aide = false;     // --help: print the usage, end with 0
    bool version = false;  // --version: print the version, end with 0
    // Demos: the game's key events, in the simulator's key-script format.
    std::string enregistrement;                      // --record FILE: where to write them
    std::string partie;                              // --play FILE: the script played back
    std::vector<tessil::ScriptedKey> touchesPartie;  // its events, read with the line
    bool rapide = false;                             // --fast: no waiting for the frame slots
    std::string etatFinal;                           // --dump-end FILE: the state at the end
    int facteur = 0;          // --scale N: the window's whole factor for this run (0: the settings')
    bool pleinEcran = false;  // --fullscreen: start full screen
    std::string langue;       // --lang fr|en: the language of this run ("": the settings', then the locale's)
};

enum class IssueLigne {
    Jouer,   // start the game with these options
    Sortir,  // --help or --version printed, end with CODE_SORTIE_LIGNE
    Refus,   // a refused option, its message printed, end with CODE_LIGNE_REFUSEE
};

constexpr int CODE_SORTIE_LIGNE = 0;
constexpr int CODE_LIGNE_REFUSEE = 2;

// Reads argv[1..argc-1] into `options` (-h is --help). On a refusal `erreur`
// holds a short message naming the argument, in the spoken language.
IssueLigne LisLigneCommande(int argc, const char* const* argv, OptionsLancement& options, std::string& erreur);

// The value of the last --lang of the command line (refused arguments
// skipped), or "" when there is none: read before the command line itself,
// so that its messages are already in that language. Its value is checked by
// LisLigneCommande.
std::string LangueDemandee(int argc, const char* const* argv);

// The usage text of --help in the spoken language, under 80 columns: every
// option of the table, the keys, and `reglages`, the settings file's path
// (empty when the player has no configuration folder).
std::string TexteAide(const char* programme, const std::string& reglages);

// "fenvoral VERSION", the version of the build.
std::string TexteVersion();
