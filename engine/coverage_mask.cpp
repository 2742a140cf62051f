// The coverage mask (coverage_mask.h): rows of 64-bit words.
#include "engine/coverage_mask.h"

#include <algorithm>
#include <cstddef>

namespace tessil {
namespace framequeue {

namespace {

constexpr int WORD_BITS = 64;

// The bits of word w that fall in [left, right).
std::uint64_t bitsIn(int w, int left, int right) {
    const int lo = std::max(left - w * WORD_BITS, 0);
    const int hi = std::min(right - w * WORD_BITS, WORD_BITS);
    if (lo >= hi) return 0;
    const std::uint64_t upTo = hi == WORD_BITS ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1;
    return upTo & ~((std::uint64_t{1} << lo) - 1);
}

// Calls f(word, the bits of r in it) for each word of the mask under r, row
// by row; true as soon as f is.
template <typename Word, typename F>
bool anyWordOf(Word* bits, int words, const Rect& r, F f) {
    for (int y = r.top; y < r.bottom; ++y) {
        Word* row = bits + static_cast<std::size_t>(y) * words;
        for (int w = r.left / WORD_BITS; w <= (r.right - 1) / WORD_BITS; ++w)
            if (f(row[w], bitsIn(w, r.left, r.right))) return true;
    }
    return false;
}

}  // namespace

Rect intersection(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

void CoverageMask::resize(int width, int height) {
    words_ = (width + WORD_BITS - 1) / WORD_BITS;
    bits_.assign(static_cast<std::size_t>(words_) * height, 0);
}

void CoverageMask::clear() { std::fill(bits_.begin(), bits_.end(), 0); }

bool CoverageMask::allSet(const Rect& r) const {
    return !anyWordOf(bits_.data(), words_, r, [](std::uint64_t word, std::uint64_t in) { return (~word & in) != 0; });
}

bool CoverageMask::anySet(const Rect& r) const {
    return anyWordOf(bits_.data(), words_, r, [](std::uint64_t word, std::uint64_t in) { return (word & in) != 0; });
}

void CoverageMask::set(const Rect& r) {
    anyWordOf(bits_.data(), words_, r, [](std::uint64_t& word, std::uint64_t in) {
        word |= in;
        return false;
    });
}

void CoverageMask::unset(const Rect& r) {
    anyWordOf(bits_.data(), words_, r, [](std::uint64_t& word, std::uint64_t in) {
        word &= ~in;
        return false;
    });
}

}  // namespace framequeue
}  // namespace tessil
