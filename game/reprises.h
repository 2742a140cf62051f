// The checkpoints: where a restart puts the ball, by the zone of the ball's x
// at the restart. Each zone begins at or west of its own checkpoint's x, so
// that a ball restarting on a checkpoint (killed there, or R pressed) comes
// back to it rather than to the one before; the last begins at its landing's
// west wall, so that the landing restarts there too. Shared by the game
// (PlaceAuPointDeReprise) and the level tools (the checker proves each one
// safe and reachable, and its way back short; the overview marks them).
#pragma once

#include <cmath>
#include <iterator>

struct PointDeReprise {
    double finZone;  // the zone runs up to, not including, this x
    int x;
    int y;
};
constexpr PointDeReprise POINTS_DE_REPRISE[] = {
    {3456, 1536, 2882},
    {8300, 3456, 825},
    {12672, 8300, 760},
    {INFINITY, 12864, 2870},
};
constexpr int NB_POINTS_DE_REPRISE = static_cast<int>(std::size(POINTS_DE_REPRISE));

// The checkpoint of the zone holding x. The last zone is open-ended; a NaN x
// falls through to it as well.
inline const PointDeReprise& PointDeRepriseDe(double x) {
    for (int i = 0; i < NB_POINTS_DE_REPRISE - 1; ++i)
        if (x < POINTS_DE_REPRISE[i].finZone) return POINTS_DE_REPRISE[i];
    return POINTS_DE_REPRISE[NB_POINTS_DE_REPRISE - 1];
}
