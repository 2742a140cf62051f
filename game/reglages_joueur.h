// The player's settings at start-up and while playing: the file read, the
// command line laid over it for this run, the result handed to the window and
// to the sound; each change the player makes (F11, M, -, +) applied to the
// sound and saved. Only the real game calls this: the simulator keeps the
// defaults, which change nothing of play or of its pictures.
#pragma once

#include <string>

#include "engine/player_settings.h"
#include "game/ligne_commande.h"

// The settings file's path, "" when the player has no configuration folder.
std::string CheminReglages();

// Reads the settings file, first of all (its language is the one of every
// text after it); its broken lines are reported on standard error.
const tessil::PlayerSettings& ChargeReglagesJoueur();

// Lays the command line over the file's settings for this run and hands
// them to the window and the sound; after ChargeReglagesJoueur.
void PrepareReglagesJoueur(const OptionsLancement& options);

// The mixer's gain (0 to 1) for a volume step: the square of the step's
// share, because loudness is heard on a roughly logarithmic scale (step 5 is
// about -12 dB, step 1 about -40 dB).
double GainDuVolume(int volume);

// The volumes and mute given to the mixer.
void AppliqueVolumes(const tessil::PlayerSettings& reglages);
