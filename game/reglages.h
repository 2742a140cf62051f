// The player's settings file: fullscreen, the window's factor, the two
// volumes and mute, the language, the markers of the last soldiers, the pause
// when the window loses the keyboard, and the player's keys, in plain text
// that a person can read and edit:
//
//     # Réglages de Fenvoral
//     plein_ecran = non
//     facteur = auto
//     volume_musique = 10
//     volume_effets = 10
//     muet = non
//     langue = auto
//     reperes_soldats = oui
//     pause_hors_fenetre = oui
//     touche_gauche = gauche
//     manette_gauche = aucun
//     ...                       (a pair of lines per game key: touche_NOM
//                                and manette_NOM, key_bindings.h's names)
//
// One "name = value" a line; '#' starts a comment; blank lines are allowed,
// and so is a UTF-8 byte order mark before the first line. A line that
// cannot be read is skipped with its number and the reason, and the good
// lines are kept (but two game keys on one key send the keys back to the
// defaults); a missing file means the defaults. A file that is there but
// cannot be read (no permission, not a plain file, too large) is never
// replaced: the player's values in it are not lost for a change made while
// it could not be read. The file is written whole into a new file which then
// replaces the old one, so that a crash never leaves half a file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/player_settings.h"

constexpr const char* NOM_FICHIER_REGLAGES = "reglages.txt";
// bytes; a settings file is a few hundred, and a larger one was not written by
// a person or by the game
constexpr std::size_t TAILLE_MAX_REGLAGES = 64 * 1024;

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
// cannot be read is reported, once, and gives the defaults too, with
// `*illisible` set (when given) so that the caller keeps it as it is.
tessil::PlayerSettings ChargeReglages(const std::string& chemin, std::FILE* rapport, bool* illisible = nullptr);

// Writes the file (making its folder if needed, for the player alone) through
// a scratch file and a rename (engine/user_files.h).
// False with `erreur` saying why when it could not.
bool EcritReglages(const std::string& chemin, const tessil::PlayerSettings& reglages, std::string& erreur);

// Saving as the game does it: each change is written; the first failure is
// reported on `rapport`, later ones are not (the game goes on all the same).
// With `garde`, the file could not be read at start (which ChargeReglages
// said): it is kept, and changes are not written.
class SauvegardeReglages {
public:
    SauvegardeReglages(std::string chemin, std::FILE* rapport, bool garde = false)
        : chemin_(std::move(chemin)), rapport_(rapport), garde_(garde) {}
    void Sauve(const tessil::PlayerSettings& reglages);
    bool EchecSignale() const { return signale_; }

private:
    std::string chemin_;
    std::FILE* rapport_;
    bool garde_;
    bool signale_ = false;
};
