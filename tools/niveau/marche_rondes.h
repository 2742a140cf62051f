// Every enemy's patrol walked by the game's own pass: the enemies are created
// by the game's scan of the logic layer and moved frame after frame by the
// game's enemy step, with the ball kept out of their way, until each comes
// back to a place, heading and direction it has been in. So what the checker
// proves of a patrol (it stays on its path, it comes round, its sprite keeps
// off the walls) is what the game will do, corners and loops included.
#pragma once

#include <string>
#include <vector>

#include "grille.h"
#include "vue.h"

namespace niveau {

// Where an enemy stands after a frame's step and the walking row it shows.
struct PositionRonde {
    int x = 0, y = 0;
    Marche marche = Marche::Droite;
};

enum class Genre { AllerRetour, Boucle, Detour };  // straight line, loop, round with corners and half-turns

struct Tournee {
    // Every position from the start, the first frame's step included, until
    // the enemy is about to repeat itself; positions[debutTour..] is the round
    // it walks for ever after.
    std::vector<PositionRonde> positions;
    std::size_t debutTour = 0;
    bool revient = false;
    std::string defaut;  // why the walk was refused, empty when it came round
    int cDefaut = 0, rDefaut = 0;
    std::vector<std::pair<int, int>> cases;  // cells its top-left corner passes, in order, once each
    // Cells its core (the point 20 pixels in from the top-left, whose cell
    // picks the walking row after a shot) passes and that are not in `cases`.
    std::vector<std::pair<int, int>> coeurs;
    Genre genre = Genre::AllerRetour;
    int virages = 0, demiTours = 0;  // quarter and half turns in one round
    int tramesTour() const { return static_cast<int>(positions.size() - debutTour); }
};

// One walk per enemy the game creates, in the game's scan order (the order of
// trouveRondes). A walk stops with a fault as soon as the enemy's top-left
// corner leaves the patrol's marker and path cells, and after `maxTrames`
// frames without coming round.
std::vector<Tournee> marcheRondes(const Grille& g, int maxTrames = 40000);

}  // namespace niveau
