// Where the game's pictures and sounds are. Every file keeps the relative
// path the game names it by ("data/gfx/titre.png"); the data folder found at
// start is put in front of it. The places, in order:
//   FENVORAL_DATA when it is set (and then only it: a folder asked for by
//   name that holds nothing is an error, not a reason to play other data);
//   else the installed data beside the executable (../share/fenvoral from
//   bin/, as the build's install layout puts it);
//   else the working directory, which is how the game runs from its source
//   folder (tools/play.sh).
// A place holds the data when it has data/gfx/ and data/sfx/. The simulator
// and the tests never choose a folder, so their paths stay relative to the
// working directory.
#pragma once

#include <string>
#include <vector>

// One place to look, and how the error text names it.
struct LieuDonnees {
    std::string dossier;  // put before "data/..."; empty for the working directory
    std::string nom;      // the folder as the player would type it
};

// The places to look, in order, from the value of FENVORAL_DATA (null when
// unset), the executable's path and the working directory.
std::vector<LieuDonnees> LieuxDonnees(const char* variable, const std::string& executable, const std::string& courant);

// True when `dossier` (empty: the working directory) holds data/gfx/ and data/sfx/.
bool TientDonnees(const std::string& dossier);

// Looks at the places of this process (its environment, /proc/self/exe, the
// working directory) and keeps the first that holds the data. False, with
// the French description of the failure naming every place looked at, when
// none does.
bool ChoisisDossierDonnees(std::string& erreur);

// The folder kept by ChoisisDossierDonnees; empty means the working directory.
void FixeDossierDonnees(const std::string& dossier);
const std::string& DossierDonnees();

// The path to open for a file the game names by its relative path, in the
// spoken language (game/langue.h: a picture with words has an English copy).
std::string CheminDonnee(const char* relatif);
