// The game's layer swapped for a grid's; see couche_du_jeu.h.
#include "couche_du_jeu.h"

#include <algorithm>

namespace niveau {

CoucheDuJeu::CoucheDuJeu(const Grille& g) : codes_(NB_CASES_NIVEAU, CODE_MUR), avant_(couches) {
    for (int r = 0; r < std::min(g.hauteur, HAUTEUR_NIVEAU); ++r)
        for (int k = 0; k < std::min(g.largeur, LARGEUR_NIVEAU); ++k) codes_[r * LARGEUR_NIVEAU + k] = g.at(k, r);
    couches.codes = codes_.data();
}

CoucheDuJeu::~CoucheDuJeu() { couches = avant_; }

}  // namespace niveau
