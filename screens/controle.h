// The check mark of the ending: a column computed from the total play time, so
// that a picture of the ending carries a value that is hard to fake by hand.
#pragma once

#include <cstdint>

// Fixed constants of the mix: a 32-bit multiplier and a 16-bit mask. The
// multiplier is small enough that t * M stays positive for every play time up
// to 100 hours (360,000 s), so the remainder is always a column of the window.
constexpr std::int32_t MULTIPLICATEUR_CONTROLE = 5147;
constexpr std::int32_t MASQUE_CONTROLE = 0xB6A3;

// ((t * M) XOR K) mod W in signed 32-bit arithmetic, wrapping on overflow and
// taking the remainder of truncating division, W being the window's width.
int PositionControle(int t);
