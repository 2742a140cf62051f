// A whole game for the tests that run frames of play: the game's own
// start-up over the headless engine (no drawing, sound offline, the title
// left at once with Return), from a scratch folder holding placeholder
// pictures and sounds, over a fixture level with one idle enemy far away so
// that nothing shoots and the ending never starts.
#pragma once

#include "game/etat_jeu.h"
#include "niveau_essai.h"

// Runs start-up once per process; later calls only restore the state it
// left, so each test starts from the first frame of play.
void DemarrePartieEssai();

// The level the game runs over; tests may lay cells in it.
NiveauEssai& NiveauPartie();

// The sounds played since the last call, by member name, in order.
const char* const* SonsEntendus(int& nombre);
void OublieSonsEntendus();
