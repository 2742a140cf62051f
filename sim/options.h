// The simulator's command line: what to run, which keys to post before which
// pass, which fields to set, which layers to use, what to dump and which
// pictures to write. Parsing checks everything it can before the game runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/keyboard.h"
#include "engine/language.h"

namespace sim {

struct EvenementTouche {
    std::uint32_t passe;  // posted before this pass begins
    tessil::KeyEvent evenement;
    int touche;  // virtual-key code 0..255
};

struct Reglage {
    std::string chemin;
    std::string valeur;
};

struct Cliche {
    std::uint32_t passe;
    std::string fichier;
};

enum class ModeDump { Aucun, Tous, Chaque, Liste };

struct OptionsSim {
    std::uint32_t passes = 1;
    bool titre = false;                    // the script drives the title screen from pass 0
    std::vector<EvenementTouche> touches;  // in pass order, file order within a pass
    std::vector<Reglage> reglages;
    std::string fichierCodes;
    std::string fichierDecor;
    ModeDump dump = ModeDump::Aucun;
    std::uint32_t chaque = 1;
    std::vector<std::uint32_t> passesDump;  // sorted
    std::vector<Cliche> cliches;
    tessil::Language langue = tessil::Language::French;  // --lang fr|en: the texts and pictures with words

    bool dumpe(std::uint32_t passe) const;
};

// Fills `options` from the arguments (argv[0] excluded); false with a message
// naming the faulty argument. Reads the key script named by --keys.
bool LisOptions(int argc, const char* const* argv, OptionsSim& options, std::string& erreur);

// One key script (see --keys); false with a message naming the line.
bool LisScript(const std::string& texte, const std::string& nomFichier, std::vector<EvenementTouche>& touches,
               std::string& erreur);

// What the simulator prints for --help and after a usage error.
extern const char* const USAGE;

}  // namespace sim
