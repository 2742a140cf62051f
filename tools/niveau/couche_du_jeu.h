// A grid of the tools put in the game's place for a while, so that the
// game's own steps (the enemies' walk, the ball's motion) run on it. The game
// reads its layer as 540 x 160 cells; a smaller grid (a test's fixture) sits
// in its top-left corner, walled all round, as outside the grid reads.
#pragma once

#include <cstdint>
#include <vector>

#include "game/niveau.h"
#include "grille.h"

namespace niveau {

class CoucheDuJeu {
public:
    explicit CoucheDuJeu(const Grille& g);
    ~CoucheDuJeu();
    CoucheDuJeu(const CoucheDuJeu&) = delete;
    CoucheDuJeu& operator=(const CoucheDuJeu&) = delete;

private:
    std::vector<std::int32_t> codes_;
    CouchesNiveau avant_;
};

}  // namespace niveau
