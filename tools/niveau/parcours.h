// Whether the level can be finished: the places a ball of a given size can
// reach from a start, and every order in which doors can be opened.
//
// The ball's box is moved on a grid of positions a few pixels apart; a
// position is open when the whole box lies off wall cells (the game lets the
// box graze a wall's corner, so this is the cautious side) and off every
// closed door's box. Open positions joined by single steps form regions;
// opening a door joins the regions that touch its box. A state is the set of
// doors opened so far; from it the ball holds every key it can touch minus
// one per opened door of that colour, and it can open any door it can touch
// while it holds a key of that door's colour (the game spends a key on any
// door the ball bumps into). Every reachable state is visited.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/boule.h"
#include "grille.h"

namespace niveau {

struct Objet {  // a key or a door, in the game's scan order
    int couleur = 0;
    int c = 0, r = 0;
};

// Something the ball must reach: a rectangle of level pixels that the ball
// touches when its box, shrunk by `retrait` on every side, overlaps or meets it.
struct Cible {
    std::string nom;
    int c = 0, r = 0;                            // cell named in messages
    std::vector<std::array<int, 4>> rectangles;  // x, y, w, h
    int retrait = RETRAIT_CONTACT;
};

struct Espace {
    int cote = 0, pas = 0;
    int nx = 0, ny = 0;
    // Per position: region index (>= 0), FERME for a box in a wall, or
    // -2 - d for a box that only door d keeps out.
    std::vector<std::int32_t> region;
    int nbRegions = 0;
    static constexpr std::int32_t FERME = -1;
    std::int32_t at(int i, int j) const { return region[static_cast<std::size_t>(j) * nx + i]; }
};

Espace construitEspace(const Grille& g, const std::vector<Objet>& portes, int cote, int pas);

struct ResultatParcours {
    bool departLibre = false;
    std::vector<int> ordre;  // doors, in an order that reaches every target
    bool finissable = false;
    std::vector<int> ciblesHorsDePortee;   // targets out of reach with every door opened
    bool impasse = false;                  // some order of doors leaves the ball stuck
    std::vector<int> ordreImpasse;         // the shortest such order
    std::vector<int> ciblesManquantes;     // what that order leaves out of reach
    int porteBloquante = -1;               // a door it leaves closed with no key for it
    std::vector<int> portesContournables;  // doors with a way around them
    bool tropDEtats = false;
    long etats = 0;
    double part = 0;  // share of the level's cells the ball can cover
};

// The doors the analysis can follow: the doors open at a time are the bits
// of one 64-bit mask.
constexpr std::size_t MAX_PORTES_PARCOURS = 64;

// At most MAX_PORTES_PARCOURS doors.
ResultatParcours parcourt(const Grille& g, const std::vector<Objet>& clefs, const std::vector<Objet>& portes,
                          const std::vector<Cible>& cibles, int departX, int departY, int departCote, int cote,
                          int pas);

}  // namespace niveau
