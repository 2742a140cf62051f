// The frame sequence of the game: start-up, the main loop, the play clock,
// the input step, the fade with the death countdown, and the restart at a
// checkpoint. Everything runs on the main thread over the global `jeu`.
#pragma once

#include "engine/errors.h"
#include "game/etat_jeu.h"
#include "game/touches.h"

constexpr int IMAGES_PAR_SECONDE = 60;  // the fixed rate of every loop
constexpr int RETARD_MAXIMAL = 60;      // frames the limiter may skip in a row
// The sound library the start-up opens, and the simulator and the player
// program mix offline with, so that the sounds are the game's.
constexpr int FREQUENCE_MIXAGE = 44100;  // frames a second
constexpr int CANAUX_LOGICIELS = 32;     // sounds at once
constexpr int DUREE_MORT = 128;          // frames from a death to its restart
constexpr int MORT_ASSOMBRIT = 96;       // frames left when the veil starts to darken
constexpr int PAS_ASSOMBRIT = 4;
constexpr int PAS_ECLAIRCIT = -8;

// The game: start-up and the main loop inside the one handler for the
// engine's exceptions. Returns 0 after a normal end, and after the error box
// of a failure the engine's exit code for it (1), which main passes on as the
// process's exit code. apresDemarrage, called between start-up and the first
// pass of play, is null for the game; the simulator uses it to change the
// state before pass 0.
int LanceJeu(void (*apresDemarrage)());
constexpr int CODE_ERREUR_FATALE = tessil::kExitAfterError;

void InitialiseJeu();
void BoucleJeu();  // the main loop, until quitRequested
void PasseJeu();   // one pass of the main loop
void AvanceHorloge();
void GereEntrees();
void AfficheJeu();
void GereFondu();
void AfficheFondu();
void ReglePasFondu(int pas);
void TueBoule();
void Recommence();
