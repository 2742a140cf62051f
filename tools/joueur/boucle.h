// The player program's play loop: it chooses a goal, decides the arrows to
// hold every few passes, plays them for good, and follows deaths, restarts
// and doors, until the scenario is over.
#pragma once

#include "etat_joueur.h"

namespace joueur {

// Plays until the scenario is over; false when it gave up.
bool JoueScenario(Joueur& j);

}  // namespace joueur
