// The player's settings file: fullscreen, the window's factor, the two
// volumes and mute, the language, the markers of the last soldiers, in plain
// text that a person can read and edit:
//
//     # Réglages de Fenvoral
//     plein_ecran = non
//     facteur = auto
//     volume_musique = 10
//     volume_effets = 10
//     muet = non
//     langue = auto
//     reperes_soldats = oui
//
// One "name = value" a line; '#' starts a comment; blank lines are allowed.
// A line that cannot be read is skipped with its number and the reason, and
// the good lines are kept; a missing file means the defaults. The file is
// written whole into a new file which then replaces the old one, so that a
// crash never leaves half a file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/player_settings.h"

constexpr const char* NOM_FICHIER_REGLAGES = "reglages.txt";

struct LectureReglages {
    tessil::PlayerSettings reglages;
    std::vector<std::string> erreurs;  // "ligne N : raison", in order
};

// Reads the text of a settings file over the defaults.
LectureReglages LisTexteReglages(const std::string& texte);

// The text of the file for these settings.
std::string TexteReglages(const tessil::PlayerSettings& reglages);

// Reads the file at `chemin`; each broken line is reported on `rapport` with
// the file's name. A missing file gives the defaults without a word; one that
// cannot be read is reported and gives the defaults too.
tessil::PlayerSettings ChargeReglages(const std::string& chemin, std::FILE* rapport);

// Writes the file (making its folder if needed, for the player alone) through
// a scratch file and a rename (engine/user_files.h).
// False with `erreur` saying why when it could not.
bool EcritReglages(const std::string& chemin, const tessil::PlayerSettings& reglages, std::string& erreur);

// Saving as the game does it: each change is written; the first failure is
// reported on `rapport`, later ones are not (the game goes on all the same).
class SauvegardeReglages {
public:
    SauvegardeReglages(std::string chemin, std::FILE* rapport) : chemin_(std::move(chemin)), rapport_(rapport) {}
    void Sauve(const tessil::PlayerSettings& reglages);
    bool EchecSignale() const { return signale_; }

private:
    std::string chemin_;
    std::FILE* rapport_;
    bool signale_ = false;
};
