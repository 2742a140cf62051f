// Where the ball can be and how far it is from a goal, as a player reads the
// level: the ball's top-left corner on a grid of positions PAS pixels apart,
// a position open when the ball's box, grown by a margin, lies off walls,
// pits and closed doors; distances from a goal by steps to the eight
// neighbours (no corner cut), 2 for a straight step and 3 for a diagonal.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace joueur {

constexpr int PAS = 8;
constexpr std::int32_t LOIN = INT32_MAX;

struct Rect {
    int x, y, w, h;
};

class Carte {
public:
    // The level's logic layer, `largeur` x `hauteur` cells.
    Carte(const std::int32_t* codes, int largeur, int hauteur);

    // The open positions for a ball of side `cote` with `marge` pixels to
    // spare, with these rectangles (closed doors) solid too.
    void Ouvre(int cote, int marge, const std::vector<Rect>& fermes);

    int nx() const { return nx_; }
    int ny() const { return ny_; }
    bool ouvert(int i, int j) const { return i >= 0 && j >= 0 && i < nx_ && j < ny_ && ouvert_[j * nx_ + i]; }
    int code(int c, int r) const;
    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }

    // Distances to the sources (positions given as indices j * nx + i; a
    // source need not be open, the steps out of it must land on open ones).
    void Distances(const std::vector<int>& sources, std::vector<std::int32_t>& distance) const;

    // The positions whose ball of side `cote` touches `r` with the game's
    // 10-pixel inset (an enemy's core, a key), or whose box comes within
    // `pres` pixels of it (a door).
    std::vector<int> Touchant(const Rect& r, int cote, int retrait, int pres = 0) const;
    // The positions whose ball's middle lies on a cell of this code.
    std::vector<int> CentreSur(int code, int cote) const;
    // The open positions whose box, grown by `pres`, reaches a cell of this code.
    std::vector<int> ProchesDe(int code, int cote, int pres) const;

    int Indice(double x, double y) const;

    // The box (x, y, cote), less `retrait` on every side, lies off walls and pits.
    bool BoiteLibre(double x, double y, int cote, int retrait) const;  // the nearest position, clamped

private:
    bool Bloque(int c0, int r0, int c1, int r1) const;  // any blocking cell in the range
    const std::int32_t* codes_;
    int largeur_, hauteur_, nx_, ny_;
    std::vector<std::int32_t> somme_;  // prefix sums of blocking cells, (largeur+1) x (hauteur+1)
    std::vector<char> ouvert_;
};

}  // namespace joueur
