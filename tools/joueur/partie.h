// The game in the player's own process, over the headless engine without
// pictures, as the simulator runs it: started from the title screen with
// Return on "Jouer", then stepped one pass at a time with a set of arrow keys
// held. The state can be kept and put back, so the player can try a move a
// few passes ahead and take it back; only the passes it keeps count, and
// their key events make the script it writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/key_script.h"
#include "game/etat_jeu.h"

namespace joueur {

// Arrow keys held, one bit each.
enum : unsigned { GAUCHE = 1, DROITE = 2, HAUT = 4, BAS = 8 };

// Starts the game: the title, Return at pass 0, start-up to the first pass
// of play. False with the engine's failure.
bool Demarre(std::string& erreur);

// The pass about to be played for good (counted from the title's first).
std::uint32_t PasseReelle();

// One pass kept: the keys' changes are written to the script. When it ends
// the game (the last enemy dead), the ending runs `passesFin` passes first,
// and the run is over.
void Joue(unsigned touches, std::uint32_t passesFin);

// One pass kept with R pressed (a restart at the checkpoint, at the
// smallest size), then one with it let go.
void Recommence();

// One pass tried: nothing of it is kept once Reprend puts the state back.
// False when the pass would start the ending (the state is then to be put
// back).
bool Essaie(unsigned touches);

// Keeping and putting back the state between tries.
void Garde();
void Reprend();

// The ending was reached by a kept pass, at this pass.
bool Finie();
std::uint32_t PasseDeFin();

// The script so far: every key event with its pass.
const std::vector<tessil::ScriptedKey>& Script();

}  // namespace joueur
