// The grouping of held quads by texture (quad_order.h). The window is cut in
// blocks of 4 x 4 pixels, each remembering the latest group a placed quad
// that may touch it went into. A new quad joins the latest group of its key
// when none of its blocks belongs to a later group; otherwise it opens a new
// group at the end. Blocks are coarser than pixels, which can only keep a
// quad from joining, never let one past a quad it overlaps.
#include "engine/quad_order.h"

#include <algorithm>
#include <vector>

namespace tessil {
namespace quadorder {
namespace {

constexpr int BLOCK = 4;
constexpr std::size_t NONE = CAPACITY;
// How many of the latest groups are searched for the quad's key: enough for
// the enemies' sheets and the font taking turns.
constexpr std::size_t LOOK_BACK = 8;

struct Group {
    const void* texture;
    unsigned variant;
    std::size_t first, last;  // quads, linked through nextInGroup
};

Group groups[CAPACITY];
std::size_t groupCount = 0;
std::size_t nextInGroup[CAPACITY];
std::size_t placed = 0;

// Per block, 1 + the latest group touching it (0: none yet).
std::vector<std::uint16_t> latest;
int blocksWide = 0, blocksHigh = 0;

// Sending order, made on first demand.
std::size_t order[CAPACITY];
std::size_t ordered = 0;
bool orderMade = false;

template <typename F>
void eachBlockRow(const Box& b, F f) {
    const int x0 = std::max(b.left, 0) / BLOCK, y0 = std::max(b.top, 0) / BLOCK;
    const int x1 = std::min((b.right + BLOCK - 1) / BLOCK, blocksWide);
    const int y1 = std::min((b.bottom + BLOCK - 1) / BLOCK, blocksHigh);
    for (int y = y0; y < y1; ++y) {
        std::uint16_t* row = latest.data() + static_cast<std::size_t>(y) * blocksWide;
        f(row + x0, row + std::max(x1, x0));
    }
}

}  // namespace

void begin(int windowWidth, int windowHeight) {
    blocksWide = (windowWidth + BLOCK - 1) / BLOCK;
    blocksHigh = (windowHeight + BLOCK - 1) / BLOCK;
    latest.assign(static_cast<std::size_t>(blocksWide) * blocksHigh, 0);
    groupCount = placed = ordered = 0;
    orderMade = false;
}

void place(const void* texture, unsigned variant, Box reach) {
    if (placed == CAPACITY) return;
    const std::size_t quad = placed++;
    nextInGroup[quad] = NONE;
    const bool empty = reach.left >= reach.right || reach.top >= reach.bottom;
    std::size_t target = NONE;
    const std::size_t stop = groupCount > LOOK_BACK ? groupCount - LOOK_BACK : 0;
    for (std::size_t g = groupCount; g-- > stop;)
        if (groups[g].texture == texture && groups[g].variant == variant) {
            target = g;
            break;
        }
    if (target != NONE && !empty) {
        std::uint16_t newest = 0;
        eachBlockRow(reach, [&](std::uint16_t* from, std::uint16_t* to) {
            if (from != to) newest = std::max(newest, *std::max_element(from, to));
        });
        if (newest > target + 1) target = NONE;
    }
    if (target == NONE) {
        target = groupCount++;
        groups[target] = Group{texture, variant, quad, quad};
    } else {
        nextInGroup[groups[target].last] = quad;
        groups[target].last = quad;
    }
    if (!empty) {
        const auto mark = static_cast<std::uint16_t>(target + 1);
        eachBlockRow(reach, [&](std::uint16_t* from, std::uint16_t* to) {
            for (std::uint16_t* b = from; b != to; ++b) *b = std::max(*b, mark);
        });
    }
}

std::size_t count() { return placed; }

std::size_t at(std::size_t position) {
    if (!orderMade) {
        ordered = 0;
        for (std::size_t g = 0; g < groupCount; ++g)
            for (std::size_t q = groups[g].first; q != NONE; q = nextInGroup[q]) order[ordered++] = q;
        orderMade = true;
    }
    return order[position];
}

}  // namespace quadorder
}  // namespace tessil
