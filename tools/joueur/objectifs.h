// The goal choice: what the player goes for next (the nearest soldier, key
// or door of the checker's order it can reach, growth ground first while the
// ball is small; for a reckless scenario the nearest pit or soldier), the
// positions that reach a goal, and the distance field towards it.
#pragma once

#include <cstdint>
#include <vector>

#include "etat_joueur.h"

namespace joueur {

// The positions from which the ball reaches the goal.
std::vector<int> Sources(const Joueur& j, const Objectif& o);
bool Atteint(const Objectif& o);
// Given up on, until a later pass.
bool Evite(const Joueur& j, const Objectif& o, std::uint32_t passe);
// The next door of the checker's order that is still closed, or -1.
int PorteSuivante(const Joueur& j);
// Distance in pixels from the ball to the goal, HORS_DE_PORTEE when out of reach.
double Eloignement(const Joueur& j, const Objectif& o);
constexpr double HORS_DE_PORTEE = 1e18;

// Chooses the next goal and makes its field; with nothing in reach, clears
// the goals given up (and asks for a restart of a grown ball).
void Choisit(Joueur& j, std::uint32_t passe);
// The distance field towards the goal, made again when a soldier has moved.
void FaitChamp(Joueur& j);

}  // namespace joueur
