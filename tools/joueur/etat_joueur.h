// The player program's state between passes: the open positions of the
// level, the goal it goes for and its distance field, the goals given up,
// and its counts. The goal choice (objectifs.cpp), the scoring of the ways
// to hold the arrows (note.cpp), the play loop (boucle.cpp) and the log
// (journal.cpp) all read and write it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "champ.h"
#include "game/cases.h"
#include "game/ennemis.h"
#include "game/etat_jeu.h"
#include "scenario.h"

namespace joueur {

constexpr int MARGE = 2;                 // pixels the open positions keep off walls (less for a ball too wide for them)
constexpr int CORRIDOR = 64;             // the narrowest way: two cells
constexpr int VOISINAGE = 4;             // positions looked around a ball grazing a wall
constexpr int NIVEAU_VISE = 1;           // the size it grows to (52 pixels: every corridor of two cells, with room)
constexpr int DERRIERE = 90;             // pixels behind a soldier the approach aims at
constexpr double PAR_UNITE = PAS / 2.0;  // pixels per unit of distance (a straight step is 2)
constexpr double SAUT = 24;              // pixels in one pass that only a push through a wall makes

enum class Genre { Ennemi, Clef, Porte, Croissance, Trou, Aucun };

struct Objectif {
    Genre genre = Genre::Aucun;
    int indice = -1;
    bool operator==(const Objectif& o) const { return genre == o.genre && indice == o.indice; }
};

struct Joueur {
    Carte carte;
    std::vector<int> ordrePortes;  // the checker's order
    const Scenario* scenario = &SCENARIOS[0];

    Objectif objectif;
    std::vector<std::int32_t> champ;
    int ennemiX = 0, ennemiY = 0;  // where the enemy was when its field was made
    std::uint32_t debutObjectif = 0, delai = 0;
    std::vector<std::pair<Objectif, std::uint32_t>> evites;  // goals given up, until a pass
    int cote = 0;
    std::vector<int> etatsPortes;
    std::vector<std::int32_t> depuisBoule;

    int morts = 0, touches = 0;
    bool recommence = false;
    bool journal = false;
    std::uint32_t dernierJournal = 0;
    std::uint32_t premierePorte = 0;

    explicit Joueur(const std::int32_t* codes) : carte(codes, LARGEUR_NIVEAU, HAUTEUR_NIVEAU) {}
};

// An enemy's core, which the ball crushes.
inline Rect Coeur(const Ennemi& e) { return {e.x + DECALAGE_COEUR, e.y + DECALAGE_COEUR, COTE_COEUR, COTE_COEUR}; }

inline int Vivants() {
    int n = 0;
    for (int i = 0; i < jeu.nbEnnemis; ++i) n += jeu.ennemis[i].etat != ENNEMI_MORT;
    return n;
}

}  // namespace joueur
