// The small level of the game's tests (tests/jeu, tests/ennemis): both layers
// held by the test, plain floor unless a test lays walls, pits, growth ground
// or the codes of enemies, keys and doors, and put in place of the shipped
// level for the fixture's lifetime.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/niveau.h"

class NiveauEssai {
public:
    static constexpr std::int32_t TUILE_SOL = 25;

    NiveauEssai() : codes_(NB_CASES_NIVEAU, CODE_SOL), decor_(NB_CASES_NIVEAU, TUILE_SOL), avant_(couches) {
        couches = {decor_.data(), codes_.data()};
    }
    ~NiveauEssai() { couches = avant_; }
    NiveauEssai(const NiveauEssai&) = delete;
    NiveauEssai& operator=(const NiveauEssai&) = delete;

    // Cells of columns c0..c1 and rows r0..r1, both included.
    void Remplit(int c0, int r0, int c1, int r1, std::int32_t code) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) codes_[r * LARGEUR_NIVEAU + c] = code;
    }
    void Case(int c, int r, std::int32_t code) { Remplit(c, r, c, r, code); }
    void Decor(int c, int r, std::int32_t tuile) { decor_[r * LARGEUR_NIVEAU + c] = tuile; }

    // Codes in a row from (colonne, rangee) to the right, wrapping to the next
    // row as the row-major layer does.
    void Pose(int colonne, int rangee, std::initializer_list<std::int32_t> suite) {
        int n = rangee * LARGEUR_NIVEAU + colonne;
        for (std::int32_t code : suite) codes_.at(n++) = code;
    }
    // Codes downwards from (colonne, rangee).
    void PoseColonne(int colonne, int rangee, std::initializer_list<std::int32_t> suite) {
        for (std::int32_t code : suite) codes_.at(rangee++ * LARGEUR_NIVEAU + colonne) = code;
    }
    // Back to plain floor.
    void Efface() { codes_.assign(NB_CASES_NIVEAU, CODE_SOL); }

private:
    std::vector<std::int32_t> codes_;
    std::vector<std::int32_t> decor_;
    CouchesNiveau avant_;
};
