// What the checks of the level checker share: the ball's sizes they test
// with, how a fault is written down and how a colour and a patrol's walk are
// read. Each check is a file of its own (verifie_*.cpp); verification.cpp
// runs them in order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/tailles_boule.h"
#include "verification.h"

namespace niveau {

constexpr int COTE_MIN_BOULE = static_cast<int>(TAILLES_BOULE[0]);
constexpr int COTE_MAX_BOULE = static_cast<int>(TAILLES_BOULE[NB_TAILLES_BOULE - 1]);

inline std::string nomCouleur(int couleur) { return std::string(1, static_cast<char>('A' + couleur)); }

inline bool libre(std::int32_t v) { return v != CODE_MUR && v != CODE_TROU; }

// The smallest ball's box at (x, y) lies on ground with no wall or pit.
inline bool boiteLibre(const Grille& g, int x, int y) {
    if (x < 0 || y < 0) return false;
    for (int r = y / TAILLE_CASE; r <= (y + COTE_MIN_BOULE - 1) / TAILLE_CASE; ++r)
        for (int c = x / TAILLE_CASE; c <= (x + COTE_MIN_BOULE - 1) / TAILLE_CASE; ++c)
            if (!g.dedans(c, r) || !libre(g.at(c, r))) return false;
    return true;
}

inline void ajoute(std::vector<Faute>& f, int c, int r, std::string raison) { f.push_back({c, r, std::move(raison)}); }

// Every position of an enemy along its walk (the game's own, marche_rondes.h),
// with the row it walks in; `pas` keeps one in so many.
template <class F>
void pourChaquePosition(const Ronde& e, F f, std::size_t pas = 1) {
    const auto& p = e.tour.positions;
    for (std::size_t i = 0; i < p.size(); i += pas) f(p[i].x, p[i].y, p[i].marche);
}

}  // namespace niveau
