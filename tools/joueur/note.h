// The scoring of the ways to hold the arrows: each is tried a short while
// ahead in the real game (the state kept and put back) and given a score,
// lower being better: the goal reached soonest, else the ball nearest it
// along its distance field, with the hits, the deaths, the doors it did not
// mean to open and a ball grown too wide counted against.
#pragma once

#include <cstdint>

#include "etat_joueur.h"

namespace joueur {

// The arrows to hold for the next passes.
unsigned Decide(Joueur& j, std::uint32_t passe);

}  // namespace joueur
