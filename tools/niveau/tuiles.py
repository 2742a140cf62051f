#!/usr/bin/python3
"""Writes data/level/tuiles.tsv, the tile numbering that the level compiler
(autotiling) and the picture generator (tileset.png) both read.

The tileset is 1,024 pixels wide: 32 tiles of 32 x 32 per row, tile n at
column n % 32, row n // 32.

Neighbourhood masks: the eight neighbours of a cell, one bit each,
N=1 NE=2 E=4 SE=8 S=16 SW=32 W=64 NW=128; a bit is set when the neighbour is
of the same terrain (for walls, a cell outside the level counts as wall).
A corner bit only matters when both of its sides are set, so it is cleared
otherwise; that leaves 47 distinct masks, numbered 0..46 in increasing order
of their reduced value (the "blob" index).

  tile 0          outside the level (opaque, solid rock)
  tiles 1..4      the plate on the floor under each checkpoint: a 2 x 2
                  group, quarters 00 10 01 11
  tiles 5..13     flower bed (an ornament over plain floor), a rectangle
                  at least 2 x 2: by its mask of same-bed sides N=1 E=4
                  S=16 W=64, the nine masks of a rectangle in increasing order
  tiles 14..22    hedge: a wall of zone 0 standing alone in a room as a
                  rectangle at least 2 x 2, by the same nine masks
  tile 25         plain floor: fully transparent, the background shows
  tiles 26..29    floor details of every zone: mostly transparent (cracks,
                  pebbles, stains)
  23, 24 30, 31 79, 127
                  floor details of zone 0, 1, 2 and 3 only; 127 is also the
                  inlaid star and 24 the drain grate that the source lays as
                  ornaments (one cell each)
  tiles 32..78    growth ground, blob index k at 32 + k
  tiles 80..126   pit, blob index k at 80 + k
  walls           zone z (0..3), blob index k: a 2 x 2 group n, n+1, n+32, n+33
                  with n = (4 + 6z + 2*(k // 16)) * 32 + 2*(k % 16); a wall
                  cell at (col, row) shows n + (col % 2) + 32 * (row % 2), so
                  a 64 x 64 pattern (bricks, stones) runs across the walls.
                  The zone's last group (k = 47, unused by the masks) is the
                  wall's solid interior, far from any open cell, quartered
                  the same way.
Which zone's walls a cell shows is game/apparences.h's: straight seams in
the walls west of the landings of checkpoints 2, 3 and 4.
"""
import os

N, NE, E, SE, S, SW, W, NW = 1, 2, 4, 8, 16, 32, 64, 128


def reduit(m):
    if not (m & N and m & E):
        m &= ~NE
    if not (m & S and m & E):
        m &= ~SE
    if not (m & S and m & W):
        m &= ~SW
    if not (m & N and m & W):
        m &= ~NW
    return m


BLOB = sorted({reduit(m) for m in range(256)})
assert len(BLOB) == 47
# The sides of a cell of a rectangle at least 2 x 2 (corners, edges, middle).
MASQUES_RECTANGLE = sorted({(N if r > 0 else 0) | (S if r < 2 else 0) | (W if c > 0 else 0) | (E if c < 2 else 0)
                            for r in range(3) for c in range(3)})
assert len(MASQUES_RECTANGLE) == 9
DETAILS_DE_ZONE = [(23,), (24, 30), (31, 79), (127,)]


def groupe_mur(zone, k):
    return (4 + 6 * zone + 2 * (k // 16)) * 32 + 2 * (k % 16)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "data", "level", "tuiles.tsv")
    rows = [("tuile", "terrain", "zone", "masque", "quart")]
    rows.append((0, "dehors", "-", "-", "-"))
    for q, (dx, dy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
        rows.append((1 + q, "reprise", "-", "-", "%d%d" % (dx, dy)))
    for k, m in enumerate(MASQUES_RECTANGLE):
        rows.append((5 + k, "parterre", "-", m, "-"))
    for k, m in enumerate(MASQUES_RECTANGLE):
        rows.append((14 + k, "haie", 0, m, "-"))
    rows.append((127, "incrustation", "-", "-", "-"))
    rows.append((24, "grille", "-", "-", "-"))
    rows.append((25, "sol", "-", "-", "-"))
    for t in range(26, 30):
        rows.append((t, "sol_detail", "-", "-", "-"))
    for z, tuiles in enumerate(DETAILS_DE_ZONE):
        for t in tuiles:
            rows.append((t, "sol_detail", z, "-", "-"))
    for k, m in enumerate(BLOB):
        rows.append((32 + k, "croissance", "-", m, "-"))
    for k, m in enumerate(BLOB):
        rows.append((80 + k, "trou", "-", m, "-"))
    for z in range(4):
        n = groupe_mur(z, len(BLOB))
        for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
            rows.append((n + dx + 32 * dy, "dedans", z, "-", "%d%d" % (dx, dy)))
    for z in range(4):
        for k, m in enumerate(BLOB):
            n = groupe_mur(z, k)
            for q, (dx, dy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
                rows.append((n + dx + 32 * dy, "mur", z, m, "%d%d" % (dx, dy)))

    with open(out, "w") as f:
        f.write("# Tile numbering of data/gfx/tileset.png; written by tools/niveau/tuiles.py, read by\n")
        f.write("# the level compiler and the picture generator. masque: reduced 8-neighbour mask of\n")
        f.write("# same-terrain neighbours (N=1 NE=2 E=4 SE=8 S=16 SW=32 W=64 NW=128); quart: the\n")
        f.write("# cell's (column % 2, row % 2) inside a wall's 2 x 2 group.\n")
        for r in rows:
            f.write("\t".join(str(v) for v in r) + "\n")


if __name__ == "__main__":
    main()
