"""A look at the pictures as the game puts them together: small scenes of the
level (floor, keys, doors, tiles of each zone, enemies, the ball and its
shadow, the HUD) composed the way a frame of play is drawn, and a contact
sheet of every picture of data/gfx/, and, given the build folder where the
level compiler wrote decor.bin and codes.bin, views of the real level at the
four checkpoints. Written to build/images/ (not committed): this is what to
look at after changing the generator. The views lay every zone over the first
zone's sand; the game's own floor per zone (game/apparences.h) is seen in
fenvoral-sim --shot.

Usage: /usr/bin/python3 tools/images/apercu.py [output folder [build folder]]"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

import commun as C
import tileset as T

# The mask reduction is the level compiler's own, from the numbering's script.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "niveau"))
from tuiles import reduit  # noqa: E402

N, NE, E, SE, S, SW, W, NW = 1, 2, 4, 8, 16, 32, 64, 128

# A small test map: # wall, g growth ground, o pit, . floor, K key, D door
# (the door's code cell; the door takes the cell to its right and three rows).
CARTE = [
    "##############################",
    "#.....#######.........########",
    "#.....#######..ggg....########",
    "#..K..........ggggg...##...###",
    "#.............gggg....##...###",
    "#.....###.....gg......##...###",
    "#.....###.............##.....#",
    "###.#####....oo.......D#.....#",
    "###.#####...oooo......##.....#",
    "#.........#.oooo......##.....#",
    "#.........#..oo.......##.....#",
    "#..###....#...........##.....#",
    "#..#.#....######...o..##.....#",
    "#..###....######..ooo.##.....#",
    "#.........######...o.........#",
    "#............................#",
    "##############################",
]


def table_tuiles():
    t = {}
    for r in T.lit_tsv():
        cle = (r["terrain"], r["zone"], r["masque"], r["quart"])
        t[cle] = int(r["tuile"])
    return t


def terrain(c):
    return {"#": "mur", "g": "croissance", "o": "trou"}.get(c, "sol")


def tuiles_carte(carte, zone, table):
    h, w = len(carte), len(carte[0])
    out = np.full((h, w), 25)
    for y in range(h):
        for x in range(w):
            t = terrain(carte[y][x])
            if t == "sol":
                continue
            m = 0
            for bit, (dx, dy) in T.VOISINS.items():
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h:
                    same = terrain(carte[yy][xx]) == t
                else:
                    same = t == "mur"
                if same:
                    m |= bit
            m = reduit(m)
            if t == "mur":
                cle = (t, str(zone), str(m), "%d%d" % (x % 2, y % 2))
            else:
                cle = (t, "-", str(m), "-")
            out[y, x] = table[cle]
    return out


charge = C.charge
cadre = C.cadre


def scene(zone, table, avec_hud=True):
    h, w = len(CARTE), len(CARTE[0])
    ecran = Image.new("RGBA", (960, 544), (0, 0, 0, 255))
    fond = charge("fond.png").crop((0, 0, 480, 272))  # the first zone's sand only
    for y in range(0, 544, fond.height):
        for x in range(0, 960, fond.width):
            ecran.alpha_composite(fond, (x, y))
    ts = charge("tileset.png")
    clef, porte = charge("clef.png"), charge("porte.png")
    # keys and doors under the tile layer, as the game draws them
    for y in range(h):
        for x in range(w):
            if CARTE[y][x] == "K":
                ecran.alpha_composite(cadre(clef, 30, 30, zone % 4), (x * 32, y * 32))
            if CARTE[y][x] == "D":
                ecran.alpha_composite(cadre(porte, 30, 96, zone % 4), (x * 32 + 16, y * 32 - 32))
    tu = tuiles_carte(CARTE, zone, table)
    for y in range(17):
        for x in range(30):
            ecran.alpha_composite(cadre(ts, 32, 32, int(tu[y, x])), (x * 32, y * 32))
    # a few detail tiles on the floor
    for (x, y, n) in ((2, 2, 26), (8, 10, 27), (17, 15, 28), (25, 14, 29)):
        ecran.alpha_composite(cadre(ts, 32, 32, n), (x * 32, y * 32))
    # blood and enemies of the three kinds, walking, shooting and dead
    e = [charge("ennemi%d.png" % k) for k in (1, 2, 3)]
    sang = charge("sang.png")
    ecran.alpha_composite(cadre(sang, 60, 60, 3), (250, 390))
    ecran.alpha_composite(cadre(e[0], 60, 60, 128 + 2), (250, 390))
    ecran.alpha_composite(cadre(e[0], 60, 60, 8 + 2), (96, 300))
    ecran.alpha_composite(cadre(e[1], 60, 60, 24 + 3), (340, 190))
    ecran.alpha_composite(cadre(e[2], 60, 60, 64 + 1), (540, 260))
    ecran.alpha_composite(cadre(e[0], 60, 60, 96 + 1), (90, 420))
    # the ball at size zone+1 and its shadow 6 pixels up-left
    niv = zone % 5
    b = charge("boule%02d.png" % (niv + 1))
    o = charge("boule%02ds.png" % (niv + 1))
    bx, by = 420, 300
    ecran.alpha_composite(o, (bx - 6, by - 6))
    ecran.alpha_composite(cadre(b, 70, 70, 24 + 2), (bx, by))
    if avec_hud:
        ecran.alpha_composite(charge("hud.png"), (896, 0))
        vie = cadre(charge("vie.png"), 64, 544, niv)
        ecran.alpha_composite(vie.crop((0, 0, 64, 534)), (896, 10))
        ch = charge("chiffres.png")
        for (v, yy, deux) in ((42 - zone * 9, 78, True), (17 - zone, 136, True), (4 - zone, 192, False)):
            t, u = (v % 100) // 10, v % 10
            if deux and t > 0:
                ecran.alpha_composite(cadre(ch, 18, 18, t), (910, yy))
                ecran.alpha_composite(cadre(ch, 18, 18, u), (928, yy))
            else:
                ecran.alpha_composite(cadre(ch, 18, 18, u), (919, yy))
        ch_hud = charge("clef_hud.png")
        for c in range(4):
            ecran.alpha_composite(cadre(ch_hud, 30, 30, (c + 1) if (c + zone) % 2 == 0 else 0), (915, 215 + 20 * c))
        # the clock at (0, 0) as T shows it
        dp = charge("2points.png")
        for (L, v) in ((10, 1), (64, 5), (118, 30)):
            t, u = v // 10, v % 10
            if t:
                ecran.alpha_composite(cadre(ch, 18, 18, t), (L, 10))
                ecran.alpha_composite(cadre(ch, 18, 18, u), (L + 18, 10))
            else:
                ecran.alpha_composite(cadre(ch, 18, 18, u), (L + 9, 10))
        ecran.alpha_composite(dp, (46, 10))
        ecran.alpha_composite(dp, (100, 10))
    return ecran


def damier(w, h, c=8):
    y, x = np.mgrid[0:h, 0:w]
    v = np.where(((x // c) + (y // c)) % 2, 200, 150).astype(np.uint8)
    return Image.fromarray(np.dstack([v, v, v, np.full_like(v, 255)]), "RGBA")


def planche():
    """Every picture over a checker (so transparency shows), with its name."""
    noms = sorted(f for f in os.listdir(C.GFX) if f.endswith(".png"))
    avy = sorted(os.listdir(os.path.join(C.GFX, "avy"))) if os.path.isdir(os.path.join(C.GFX, "avy")) else []
    pieces = []
    for n in noms:
        im = charge(n)
        pieces.append((n + " %dx%d" % im.size, im))
    if avy:
        cols = 9
        grille = Image.new("RGBA", (cols * 150, ((len(avy) + cols - 1) // cols) * 165), (0, 0, 0, 0))
        d = ImageDraw.Draw(grille)
        for i, n in enumerate(avy):
            im = Image.open(os.path.join(C.GFX, "avy", n)).convert("RGBA")
            x, y = (i % cols) * 150, (i // cols) * 165
            grille.alpha_composite(im, (x + (150 - im.width) // 2, y + (150 - im.height) // 2))
            d.text((x + 4, y + 150), n[:-4], fill=(0, 0, 0, 255))
        pieces.append(("avy/*.gif (%d)" % len(avy), grille))
    largeur = 2100
    x = y = 0
    ligne_h = 0
    places = []
    for titre, im in pieces:
        place = max(im.width, 6 * len(titre))
        if x + place > largeur and x > 0:
            x, y = 0, y + ligne_h + 24
            ligne_h = 0
        places.append((x, y, titre, im))
        x += place + 16
        ligne_h = max(ligne_h, im.height)
    out = Image.new("RGBA", (largeur, y + ligne_h + 24), (255, 255, 255, 255))
    d = ImageDraw.Draw(out)
    for x, y, titre, im in places:
        out.alpha_composite(damier(im.width, im.height), (x, y + 14))
        out.alpha_composite(im, (x, y + 14))
        d.text((x, y), titre, fill=(0, 0, 0, 255))
    return out


# the ball's restart points, one per zone: the views of the level centre on them
POINTS_DE_REPRISE = [(1536, 2882), (3456, 825), (8300, 760), (12864, 2870)]


def main():
    dossier = sys.argv[1] if len(sys.argv) > 1 else os.path.join(C.RACINE, "build", "images")
    os.makedirs(dossier, exist_ok=True)
    table = table_tuiles()
    for z in range(4):
        scene(z, table).convert("RGB").save(os.path.join(dossier, "scene%d.png" % z))
    planche().convert("RGB").save(os.path.join(dossier, "planche.png"))
    build = sys.argv[2] if len(sys.argv) > 2 else os.path.join(C.RACINE, "build")
    if os.path.exists(os.path.join(build, "decor.bin")):
        for k, (x, y) in enumerate(POINTS_DE_REPRISE):
            vue = vue_niveau(build, max(x - 450, 0), max(y - 250, 0))
            vue.convert("RGB").save(os.path.join(dossier, "niveau%d.png" % k))
        entier = niveau_entier(build)
        entier.save(os.path.join(dossier, "niveau_entier.png"))
        # each zone at half size, to look at its walls and floor
        for z, (c0, c1) in enumerate(((0, 110), (104, 262), (256, 404), (398, 540))):
            entier.crop((c0 * 8, 0, c1 * 8, 160 * 8)).save(os.path.join(dossier, "zone%d.png" % z))
    print("written to", dossier)




def niveau_entier(build):
    """The whole level's graphics layer over the floor, with keys, doors and
    the soldiers at their start cells, at a quarter of its size (8 pixels a
    cell)."""
    decor = np.fromfile(os.path.join(build, "decor.bin"), "<i4").reshape(160, 540)
    codes = np.fromfile(os.path.join(build, "codes.bin"), "<i4").reshape(160, 540)
    ts = charge("tileset.png")
    tuiles = {}
    fond = charge("fond.png").crop((0, 0, 480, 272))  # the first zone's sand only
    k = 4
    petit_fond = fond.resize((fond.width // k, fond.height // k), Image.BOX)
    out = Image.new("RGBA", (540 * 32 // k, 160 * 32 // k), (0, 0, 0, 255))
    for y in range(0, out.height, petit_fond.height):
        for x in range(0, out.width, petit_fond.width):
            out.alpha_composite(petit_fond, (x, y))
    clef, porte = charge("clef.png"), charge("porte.png")
    e = [charge("ennemi%d.png" % n) for n in (1, 2, 3)]

    def reduit(im):
        return im.resize((max(1, im.width // k), max(1, im.height // k)), Image.BOX)
    for r in range(160):
        for c in range(540):
            v = int(codes[r, c])
            if 11 <= v <= 14:
                im = reduit(cadre(clef, 30, 30, v - 11))
                out.alpha_composite(im, (c * 8, r * 8))
            elif 3 <= v <= 6:
                im = reduit(cadre(porte, 30, 96, v - 3))
                out.alpha_composite(im, (c * 8 + 4, r * 8))
    for r in range(160):
        for c in range(540):
            v = int(decor[r, c])
            if v < 0 or v == 25:
                continue
            if v not in tuiles:
                tuiles[v] = reduit(cadre(ts, 32, 32, v))
            out.alpha_composite(tuiles[v], (c * 8, r * 8))
    for r in range(160):
        for c in range(1, 540):
            t = int(codes[r, c - 1])
            if 7 <= t <= 9:
                rangee = {16: 24, 21: 8}.get(int(codes[r, c]), 0)
                out.alpha_composite(reduit(cadre(e[t - 7], 60, 60, rangee)), (c * 8, r * 8))
    return out.convert("RGB")


def vue_niveau(build, cx, cy):
    """A frame of the real level as the game draws it with the camera at
    (cx, cy): floor, keys and doors, the tile layer, the soldiers at their
    start cells; needs the level compiler's decor.bin and codes.bin."""
    decor = np.fromfile(os.path.join(build, "decor.bin"), "<i4").reshape(160, 540)
    codes = np.fromfile(os.path.join(build, "codes.bin"), "<i4").reshape(160, 540)
    ecran = Image.new("RGBA", (960, 544), (0, 0, 0, 255))
    fond = charge("fond.png").crop((0, 0, 480, 272))  # the first zone's sand only
    for y in range(-(cy % fond.height), 544, fond.height):
        for x in range(-(cx % fond.width), 960, fond.width):
            ecran.alpha_composite(fond, (x, y)) if x >= 0 and y >= 0 else ecran.paste(fond, (x, y), fond)
    clef, porte, ts = charge("clef.png"), charge("porte.png"), charge("tileset.png")
    e = [charge("ennemi%d.png" % k) for k in (1, 2, 3)]
    c0, r0 = cx // 32, cy // 32
    sprites = []
    for r in range(max(r0 - 3, 0), min(r0 + 21, 160)):
        for c in range(max(c0 - 3, 0), min(c0 + 33, 540)):
            v = int(codes[r, c])
            x, y = c * 32 - cx, r * 32 - cy
            if 11 <= v <= 14:
                ecran.paste(cadre(clef, 30, 30, v - 11), (x, y), cadre(clef, 30, 30, v - 11))
            elif 3 <= v <= 6:
                p = cadre(porte, 30, 96, v - 3)
                ecran.paste(p, (x + 16, y), p)
            k = int(codes[r, c - 1]) if c > 0 else int(codes[r - 1, 539]) if r > 0 else 0
            if 7 <= k <= 9:
                rangee = {16: 24, 21: 8, 19: 48, 20: 56}.get(v, 0)
                sprites.append((cadre(e[k - 7], 60, 60, rangee), (x, y)))
    for i in range(18):
        for j in range(31):
            r, c = r0 + i, c0 + j
            v = int(decor[r, c]) if r < 160 and c < 540 else 0
            if v >= 0:
                t = cadre(ts, 32, 32, v)
                ecran.paste(t, (j * 32 - cx % 32, i * 32 - cy % 32), t)
    for im, pos in sprites:
        ecran.paste(im, pos, im)
    ecran.alpha_composite(charge("hud.png"), (896, 0))
    return ecran


if __name__ == "__main__":
    main()
