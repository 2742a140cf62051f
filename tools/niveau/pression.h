// The pressure of the soldiers' fire, zone by zone: the floor a ball can
// stand on (joined to a checkpoint), and on it the cells where a soldier
// would shoot a smallest ball at some moment of its round, by two or more
// (crossfire). The checker holds both shares to rising from each zone to
// the next (verifie_pression.cpp); the fullness report prints them.
#pragma once

#include <array>
#include <vector>

#include "tuiles.h"
#include "verification.h"

namespace niveau {

// Per cell, whether the ball can stand there and is joined to a checkpoint
// over such cells.
std::vector<char> solJoint(const Grille& g, const Attendus& a);

// Per cell, how many soldiers would see a smallest ball standing there (its
// box's top-left corner at the cell's) at some position of their walk.
std::vector<int> feux(const Grille& g, const std::vector<Ronde>& rondes);

struct PressionZone {
    int sol = 0;        // cells of joined floor
    int sousLeFeu = 0;  // of them, seen by one soldier or more
    int croises = 0;    // by two or more
    double partSousLeFeu() const { return sol ? static_cast<double>(sousLeFeu) / sol : 0; }
    double partFeuCroise() const { return sol ? static_cast<double>(croises) / sol : 0; }
};
using Pressions = std::array<PressionZone, NB_ZONES>;

Pressions pressionParZone(const Grille& g, const std::vector<char>& sol, const std::vector<int>& feu);

// The faults of a level whose pressure does not rise: a zone whose share of
// floor under fire, or in crossfire, is not above the zone's before it
// (zones with no floor are passed over).
std::vector<Faute> fautesPression(const Pressions& p);

}  // namespace niveau
