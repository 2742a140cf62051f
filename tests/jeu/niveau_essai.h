// Small level fixtures for the game core's tests: both layers held by the
// test, plain floor unless a test lays walls, pits or growth ground, and put
// in place of the shipped level for the fixture's lifetime.
#pragma once

#include <cstdint>
#include <vector>

#include "game/niveau.h"

class NiveauEssai {
public:
    static constexpr std::int32_t TUILE_SOL = 25;

    NiveauEssai() : codes_(NB_CASES_NIVEAU, CODE_SOL), decor_(NB_CASES_NIVEAU, TUILE_SOL), avant_(couches)
    {
        couches = {decor_.data(), codes_.data()};
    }
    ~NiveauEssai() { couches = avant_; }
    NiveauEssai(const NiveauEssai&) = delete;
    NiveauEssai& operator=(const NiveauEssai&) = delete;

    // Cells of columns c0..c1 and rows r0..r1, both included.
    void Remplit(int c0, int r0, int c1, int r1, std::int32_t code)
    {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                codes_[r * LARGEUR_NIVEAU + c] = code;
    }
    void Case(int c, int r, std::int32_t code) { Remplit(c, r, c, r, code); }
    void Decor(int c, int r, std::int32_t tuile) { decor_[r * LARGEUR_NIVEAU + c] = tuile; }

private:
    std::vector<std::int32_t> codes_;
    std::vector<std::int32_t> decor_;
    CouchesNiveau avant_;
};
