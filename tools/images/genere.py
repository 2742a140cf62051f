#!/usr/bin/python3
"""Regenerates every picture of the game under data/gfx/, and its icons under
data/icons/, deterministically (fixed seeds, no clock), in the order the
pictures depend on each other: the screens reuse the floor, tiles, sprites
and keys drawn before them.

Usage: /usr/bin/python3 tools/images/genere.py
Needs Pillow, numpy and the fonts that tools/install-deps.sh tools installs."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import boule      # noqa: E402
import ecrans     # noqa: E402
import ennemis    # noqa: E402
import fond       # noqa: E402
import hud        # noqa: E402
import icones     # noqa: E402
import objets     # noqa: E402
import portraits  # noqa: E402
import tileset    # noqa: E402

ETAPES = [fond, tileset, boule, ennemis, objets, hud, portraits, ecrans, icones]


def main():
    for module in ETAPES:
        print("drawing", module.__name__, flush=True)
        module.genere()


if __name__ == "__main__":
    main()
