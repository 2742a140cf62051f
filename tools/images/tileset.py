"""tileset.png: every tile of the level's graphics layer, placed by the
numbering of data/level/tuiles.tsv (read here, never copied).

Tiles are drawn against the draw order of a frame: the floor is fond.png under
everything, keys and doors come next, then this layer. So the plain floor (25)
is fully transparent, floor details mostly transparent, and every wall tile is
opaque (an opening door slides up into the wall and must vanish there).

Growth ground, pits and walls are drawn from each tile's neighbour mask: a
distance field to the nearest cell of another terrain gives the edges, outer
and inner corners, and a bevel lit from the bottom-right gives them relief.
Walls use a 64 x 64 pattern per zone (a 2 x 2 group of tiles)."""
import csv
import math
import os

import numpy as np
from PIL import Image

import commun as C
import ornements as O

TAILLE = 32
LARGEUR = 1024
N, NE, E, SE, S, SW, W, NW = 1, 2, 4, 8, 16, 32, 64, 128
VOISINS = {N: (0, -1), NE: (1, -1), E: (1, 0), SE: (1, 1),
           S: (0, 1), SW: (-1, 1), W: (-1, 0), NW: (-1, -1)}
TSV = os.path.join(C.RACINE, "data", "level", "tuiles.tsv")


def lit_tsv(chemin=TSV):
    lignes = [l for l in open(chemin, encoding="utf-8") if not l.startswith("#")]
    return [dict(r) for r in csv.DictReader(lignes, delimiter="\t")]


# --------------------------------------------------------------------------
# distance field of a tile to the other terrain around it
# --------------------------------------------------------------------------
def champ(masque, ss=2, compression_sud=1.0, arrondi=0.0):
    """For the samples of the centre cell: the distance d to the nearest cell
    that is not of this terrain (inf when there is none), and the unit vector
    (ox, oy) pointing towards it. Offsets towards cells of the row below are
    divided by compression_sud, which widens the south face of walls. With
    arrondi > 0, outer corners are rounded with that radius."""
    n = TAILLE * ss
    c = (np.arange(n) + 0.5) / ss
    X, Y = np.meshgrid(c, c)
    d = np.full(X.shape, np.inf)
    ox = np.zeros_like(X)
    oy = np.zeros_like(X)
    for bit, (dx, dy) in VOISINS.items():
        if masque & bit:
            continue
        x0, y0 = dx * TAILLE, dy * TAILLE
        vx = np.clip(X, x0, x0 + TAILLE) - X
        vy = np.clip(Y, y0, y0 + TAILLE) - Y
        vym = np.where(vy > 0, vy / compression_sud, vy)
        dist = np.hypot(vx, vym)
        plus_pres = dist < d
        d = np.where(plus_pres, dist, d)
        l = np.maximum(np.hypot(vx, vy), 1e-9)
        ox = np.where(plus_pres, vx / l, ox)
        oy = np.where(plus_pres, vy / l, oy)
    if arrondi > 0:
        for (b1, b2, cx, cy) in ((N, W, 0, 0), (N, E, TAILLE, 0), (S, W, 0, TAILLE), (S, E, TAILLE, TAILLE)):
            if masque & b1 or masque & b2:
                continue
            qx = cx + (arrondi if cx == 0 else -arrondi)
            qy = cy + (arrondi if cy == 0 else -arrondi)
            dans = (np.abs(X - qx) <= arrondi) & (np.abs(Y - qy) <= arrondi) & \
                   ((X - qx) * (cx - qx) >= 0) & ((Y - qy) * (cy - qy) >= 0)
            vx, vy = X - qx, Y - qy
            l = np.maximum(np.hypot(vx, vy), 1e-9)
            d = np.where(dans, arrondi - l, d)
            ox = np.where(dans, vx / l, ox)
            oy = np.where(dans, vy / l, oy)
    return X, Y, d, ox, oy


def reduit(img_ss, ss):
    """Averages an (n*ss, n*ss, 4) straight-alpha float array down to n x n."""
    n = img_ss.shape[0] // ss
    a = img_ss[..., 3:4]
    p = img_ss[..., :3] * a
    p = p.reshape(n, ss, n, ss, 3).mean(axis=(1, 3))
    a = a.reshape(n, ss, n, ss, 1).mean(axis=(1, 3))
    rgb = np.where(a > 1e-6, p / np.maximum(a, 1e-6), 0)
    return np.concatenate([rgb, a], axis=2)


def vers_image(arr):
    return Image.fromarray(np.clip(arr * 255 + 0.5, 0, 255).astype(np.uint8), "RGBA")


def eclairage(ox, oy, pente):
    """Brightness of a face whose outward direction is (ox, oy), tilted by
    `pente` radians from the flat top."""
    s, c = np.sin(pente), np.cos(pente)
    nx, ny, nz = ox * s, oy * s, c
    L = C.LUMIERE_MURS
    return np.clip(nx * L[0] + ny * L[1] + nz * L[2], 0, 1)


# --------------------------------------------------------------------------
# wall patterns, 64 x 64 and seamless, one per zone
# --------------------------------------------------------------------------
def voronoi_periodique(rng, nb, taille=64):
    pts = rng.random((nb, 2)) * taille
    c = np.arange(taille) + 0.5
    X, Y = np.meshgrid(c, c)
    d1 = np.full(X.shape, np.inf)
    d2 = np.full(X.shape, np.inf)
    idx = np.zeros(X.shape, int)
    for i, (px, py) in enumerate(pts):
        dx = np.abs(X - px)
        dy = np.abs(Y - py)
        dx = np.minimum(dx, taille - dx)
        dy = np.minimum(dy, taille - dy)
        dist = np.hypot(dx, dy)
        plus = dist < d1
        d2 = np.where(plus, d1, np.minimum(d2, dist))
        idx = np.where(plus, i, idx)
        d1 = np.where(plus, dist, d1)
    return idx, d2 - d1


def motif_pierre(rng):
    """Zone 0: mossy grey-blue stone blocks."""
    idx, bord = voronoi_periodique(rng, 11)
    teintes = 0.9 + 0.18 * rng.random(12)
    base = np.array([128, 140, 160], float)
    col = base[None, None, :] * teintes[idx][..., None]
    grain = C.bruit_periodique(64, 64, 2.0, rng, 2)
    col *= (1 + 0.05 * grain)[..., None]
    joint = np.clip(1.6 - bord, 0, 1)
    col = col * (1 - 0.42 * joint[..., None])
    mousse = C.bruit_periodique(64, 64, 7.0, rng, 3)
    m = np.clip((mousse - 0.9) * 1.8, 0, 0.85) * (0.55 + 0.45 * joint)
    vert = np.array([92, 146, 62], float) * (1 + 0.12 * grain)[..., None]
    col = col * (1 - m[..., None]) + vert * m[..., None]
    return col / 255, joint


def motif_brique(rng):
    """Zone 1: red brick in running bond."""
    col = np.zeros((64, 64, 3))
    joint = np.zeros((64, 64))
    grain = C.bruit_periodique(64, 64, 1.5, rng, 2)
    mortier = np.array([184, 170, 160], float)
    for rang in range(8):
        dec = 8 if rang % 2 else 0
        for b in range(4):
            t = 0.82 + 0.3 * rng.random()
            r = np.array([176, 70, 54], float) * t
            if rng.random() < 0.15:
                r = np.array([150, 58, 58], float)
            for y in range(rang * 8, rang * 8 + 8):
                for x in range(b * 16, b * 16 + 16):
                    xx = (x + dec) % 64
                    bord = (y % 8 == 7) or (x % 16 == 15)
                    col[y, xx] = mortier if bord else r
                    joint[y, xx] = 1.0 if bord else 0.0
                    if not bord and (y % 8 == 0 or x % 16 == 0):
                        col[y, xx] = r * 1.12
    col *= (1 + 0.06 * grain)[..., None]
    return np.clip(col / 255, 0, 1), joint


def motif_metal(rng):
    """Zone 2: riveted steel plates, brushed."""
    c = np.arange(64) + 0.5
    X, Y = np.meshgrid(c, c)
    grain = C.bruit_periodique(64, 64, 1.0, rng, 1)
    strie = np.sin((X * 0.0 + Y) * 2.7 + 1.5 * grain)
    base = np.array([118, 134, 156], float)
    col = base[None, None, :] * (1 + 0.035 * strie + 0.03 * grain)[..., None]
    joint = np.zeros((64, 64))
    for k in (0, 32):
        joint[:, k] = 1
        joint[k, :] = 1
    col[joint > 0] = [70, 80, 98]
    # the lit lip of each seam (light from the bottom-right)
    for k in (1, 33):
        col[:, k % 64] = col[:, k % 64] * 0.85
        col[k % 64, :] = col[k % 64, :] * 0.85
    for k in (31, 63):
        col[:, k] = np.minimum(col[:, k] * 1.18, 255)
        col[k, :] = np.minimum(col[k, :] * 1.18, 255)
    rivet = np.zeros((64, 64))
    for px in (5, 27, 37, 59):
        for py in (5, 27, 37, 59):
            r = np.hypot(X - px, Y - py)
            rivet = np.maximum(rivet, np.clip(2.3 - r, 0, 1))
            hl = np.hypot(X - px - 0.6, Y - py - 0.6) < 1.0
            col[hl & (r < 2)] = [214, 224, 236]
            sh = (np.hypot(X - px + 1.2, Y - py + 1.2) < 1.2) & (r >= 1.4) & (r < 2.6)
            col[sh] = [60, 68, 84]
    col = np.where((rivet > 0.5)[..., None] & ~(col.sum(axis=2) > 600)[..., None],
                   np.array([160, 172, 190]) * 1.0, col)
    return np.clip(col / 255, 0, 1), joint


def motif_cristal(rng):
    """Zone 3: dark crystal, big facets each tilted its own way (a gradient
    across it), thin cold edges and a few sparkles."""
    idx, bord = voronoi_periodique(rng, 8)
    teintes = rng.random(9)
    a = np.array([30, 28, 64], float)
    b = np.array([70, 62, 130], float)
    col = a[None, None] + (b - a)[None, None] * teintes[idx][..., None]
    c = np.arange(64) + 0.5
    X, Y = np.meshgrid(c, c)
    angle = rng.random(9) * 2 * math.pi
    g = np.cos(angle[idx]) * np.sin(2 * math.pi * X / 64) + np.sin(angle[idx]) * np.sin(2 * math.pi * Y / 64)
    col *= (0.8 + 0.4 * (g - g.min()) / (np.ptp(g) or 1))[..., None]
    arete = np.clip(1.2 - bord, 0, 1)
    eclat = np.array([120, 200, 236], float)
    col = col * (1 - 0.55 * arete[..., None]) + eclat * 0.55 * arete[..., None]
    for _ in range(6):
        x, y = rng.integers(0, 64, 2)
        col[y, x] = [236, 248, 255]
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            col[(y + dy) % 64, (x + dx) % 64] = col[(y + dy) % 64, (x + dx) % 64] * 0.4 + np.array([150, 210, 240]) * 0.6
    return np.clip(col / 255, 0, 1), arete


BISEAU = 5.0       # width of the bevel on the north, east and west sides
FACE_SUD = 12.0    # height of the face a wall shows on its south side
MOTIFS = [motif_pierre, motif_brique, motif_metal, motif_cristal]
# how much lighter the top face of each zone's wall is than its faces
TEINTE_DESSUS = [(1.12, 1.14, 1.16), (1.12, 1.08, 1.06), (1.04, 1.06, 1.08), (1.16, 1.14, 1.22)]


def tuile_mur(motif, zone, masque, qx, qy, ss=2):
    X, Y, d, ox, oy = champ(masque, ss, compression_sud=FACE_SUD / BISEAU)
    gx = (np.floor(X).astype(int) + 32 * qx) % 64
    gy = (np.floor(Y).astype(int) + 32 * qy) % 64
    mat = motif[gy, gx]
    moyenne = motif.reshape(-1, 3).mean(axis=0)
    sur_dessus = d >= BISEAU
    sud = (oy > 0.7) & ~sur_dessus
    pente = np.where(sud, math.radians(76), math.radians(60))
    lum = eclairage(ox, oy, pente)
    # the top face: lighter and calmer than the faces
    dessus = moyenne + (mat - moyenne) * 0.45
    dessus = np.clip(dessus * np.array(TEINTE_DESSUS[zone]) + 0.05, 0, 1)
    face = mat * (0.16 + 0.95 * lum)[..., None]
    # the south face darkens towards its foot, where the floor meets it
    prof = np.clip(1 - d / BISEAU, 0, 1)
    face = np.where(sud[..., None], face * (1 - 0.35 * prof ** 1.5)[..., None], face)
    rgb = np.where(sur_dessus[..., None], dessus, face)
    # a lit or shaded lip where the top meets its bevel
    levre = (d >= BISEAU) & (d < BISEAU + 1.0)
    sens = ox * C.LUMIERE_MURS[0] + oy * C.LUMIERE_MURS[1]
    rgb = np.where((levre & (sens > 0.15))[..., None], np.clip(rgb * 1.2 + 0.1, 0, 1), rgb)
    rgb = np.where((levre & (sens < -0.15))[..., None], rgb * 0.7, rgb)
    # dark outline at the foot of the wall
    pied = d < 1.0
    rgb = np.where(pied[..., None], np.array(C.CONTOUR) / 255.0, rgb)
    out = np.concatenate([rgb, np.ones(d.shape + (1,))], axis=2)
    return reduit(out, ss)


# --------------------------------------------------------------------------
# growth ground and pits
# --------------------------------------------------------------------------
def motif_herbe(rng):
    c = np.arange(TAILLE) + 0.5
    X, Y = np.meshgrid(c, c)
    bruit = C.bruit_periodique(TAILLE, TAILLE, 2.5, rng, 2)
    base = np.array([92, 172, 68], float)
    # mown bands across the lawn: their period divides the tile, so they run
    # on from one cell to the next
    bandes = 1 + 0.06 * np.sign(np.sin(2 * math.pi * (X + Y) / 32)) * np.abs(np.sin(2 * math.pi * (X + Y) / 32)) ** 0.3
    col = base[None, None] * ((1 + 0.07 * bruit) * bandes)[..., None]
    # blades: short light strokes with a dark foot
    for _ in range(22):
        x, y = rng.integers(0, TAILLE, 2)
        col[y, x] = [140, 222, 92]
        col[(y - 1) % TAILLE, x] = [124, 212, 80]
        col[(y + 1) % TAILLE, x] = [58, 138, 42]
    return np.clip(col / 255, 0, 1)


def tuile_croissance(motif, masque, ss=2):
    X, Y, d, ox, oy = champ(masque, ss, arrondi=7.0)
    mat = motif[np.floor(Y).astype(int) % TAILLE, np.floor(X).astype(int) % TAILLE]
    retrait = 1.5
    dd = d - retrait
    alpha = np.clip(dd * ss, 0, 1)
    biseau = 3.0
    lum = eclairage(ox, oy, math.radians(60))
    rgb = np.where((dd < biseau)[..., None], mat * (0.3 + 0.85 * lum)[..., None], mat)
    rgb = np.where((dd < 1.0)[..., None], np.array([30, 70, 26]) / 255.0, rgb)
    out = np.concatenate([np.clip(rgb, 0, 1), alpha[..., None]], axis=2)
    return reduit(out, ss)


def tuile_trou(masque, rng, ss=2):
    X, Y, d, ox, oy = champ(masque, ss, arrondi=6.0)
    alpha = np.clip(d * ss, 0, 1)
    levre = 3.0
    profond = np.array([10, 8, 20]) / 255.0
    # how far the inner wall reaches down into the hole: the walls turned to
    # the light (the hole's north and west sides) show more
    sens = -(ox * C.LUMIERE[0] + oy * C.LUMIERE[1]) / math.hypot(C.LUMIERE[0], C.LUMIERE[1])
    paroi = 7.0 + 6.0 * np.clip(sens, 0, 1)
    rgb = np.zeros(d.shape + (3,)) + profond
    fond = np.clip((d - 10) / 14.0, 0, 1)
    rgb = rgb * (1 - 0.6 * fond)[..., None]
    dans_paroi = (d >= levre) & (d < levre + paroi)
    t = np.clip(1 - (d - levre) / paroi, 0, 1)
    eclaire = np.clip(0.25 + 0.9 * sens, 0.12, 1.1)
    roche = np.array([168, 124, 88]) / 255.0
    strates = 0.9 + 0.1 * np.sin(np.where(np.isfinite(d), d, 0) * 2.2)
    teinte = roche * (eclaire * t ** 1.6 * strates)[..., None]
    rgb = np.where(dans_paroi[..., None], np.maximum(teinte, profond), rgb)
    # the rim: a sandstone lip all around, lit on its bottom-right side
    bord = d < levre
    lum = eclairage(ox, oy, math.radians(45))
    lip = np.array([240, 212, 158]) / 255.0 * (0.55 + 0.55 * lum)[..., None]
    rgb = np.where(bord[..., None], lip, rgb)
    rgb = np.where(((d >= levre) & (d < levre + 0.8))[..., None], rgb * 0.6, rgb)
    rgb = np.where((d < 0.9)[..., None], np.array(C.CONTOUR) / 255.0, rgb)
    out = np.concatenate([np.clip(rgb, 0, 1), alpha[..., None]], axis=2)
    return reduit(out, ss)


# --------------------------------------------------------------------------
# the outside and the floor details
# --------------------------------------------------------------------------
def details_sol(rng):
    """Four floor details drawn over the sand: a crack, pebbles, a stain and
    a tuft; most of each tile stays transparent."""
    import math as m
    out = []
    sombre = (120, 86, 52)
    # 26: a crack
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    pts = [(6, 8), (12, 13), (11, 18), (17, 22), (24, 23), (27, 28)]
    for (u0, v0), (u1, v1) in zip(pts, pts[1:]):
        t.peint(t.capsule(u0, v0, u1, v1, 0.7), sombre, 0.9)
    t.peint(t.capsule(12, 13, 17, 10, 0.5), sombre, 0.8)
    out.append(t.image())
    # 27: pebbles
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    # each stone casts its shadow up-left and catches the light bottom-right
    for (x, y, r) in ((9, 10, 2.6), (14, 12, 1.8), (22, 20, 3.0), (11, 23, 1.6), (25, 9, 1.4)):
        t.peint(t.ellipse(x - 1.2, y - 1.2, r * 1.15, r * 1.05), (120, 88, 56), 0.45)
        t.peint(t.ellipse(x, y, r * 1.15 + 0.5, r + 0.5), (128, 108, 86))
        t.peint(t.ellipse(x, y, r * 1.15, r), (176, 160, 138))
        t.peint(t.ellipse(x + r * 0.3, y + r * 0.3, r * 0.7, r * 0.6) & t.ellipse(x, y, r * 1.15, r), (206, 194, 174))
        t.peint(t.ellipse(x + r * 0.45, y + r * 0.45, r * 0.3, r * 0.25), (238, 232, 218))
    out.append(t.image())
    # 28: a dark stain
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    for (x, y, r) in ((15, 16, 7.5), (21, 13, 4), (10, 20, 4.5), (20, 22, 3)):
        t.peint(t.ellipse(x, y, r, r * 0.8), (150, 110, 70), 0.35)
    out.append(t.image())
    # 29: a tuft of dry grass
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    # thin blades fanning out of one foot, lit on the right
    rng_brins = np.random.default_rng(29)
    for k in range(9):
        a = -1.2 + k * 0.3 + rng_brins.uniform(-0.08, 0.08)
        long = rng_brins.uniform(7, 11)
        x1, y1 = 16 + m.sin(a) * long, 21 - m.cos(a) * long
        clair_ = k >= 5
        t.peint(t.capsule(16 + (k - 4) * 0.4, 21, x1, y1, 0.55), (92, 84, 40), 0.9)
        t.peint(t.capsule(16 + (k - 4) * 0.4, 21, x1, y1, 0.35), (176, 166, 84) if clair_ else (140, 130, 62))
    t.peint(t.ellipse(16, 21.5, 3.5, 1.2), (120, 90, 56), 0.5)
    out.append(t.image())
    return [np.asarray(i, float) / 255 for i in out]


def tileset():
    lignes = lit_tsv()
    hauteur = (max(int(r["tuile"]) for r in lignes) // (LARGEUR // TAILLE) + 1) * TAILLE
    out = np.zeros((hauteur, LARGEUR, 4))
    rng = np.random.default_rng(1984)
    motifs = [f(np.random.default_rng(100 + z)) for z, f in enumerate(MOTIFS)]
    herbe = motif_herbe(np.random.default_rng(7))
    details = details_sol(rng)
    interieurs = O.motifs_interieurs([m[0] for m in motifs])
    plaque = O.plaque()
    feuillage = O.motif_feuillage()
    details_zone = O.details_de_zone()

    def pose(n, tuile):
        x, y = (n % (LARGEUR // TAILLE)) * TAILLE, (n // (LARGEUR // TAILLE)) * TAILLE
        out[y:y + TAILLE, x:x + TAILLE] = tuile

    for r in lignes:
        n = int(r["tuile"])
        terrain = r["terrain"]
        if terrain == "dehors":
            pose(n, O.tuile_dehors(rng))
        elif terrain == "sol":
            pose(n, np.zeros((TAILLE, TAILLE, 4)))
        elif terrain == "sol_detail" and r["zone"] == "-":
            pose(n, details[(n - 26) % len(details)])
        elif terrain == "sol_detail":
            z = int(r["zone"])
            propres = [int(x["tuile"]) for x in lignes if x["terrain"] == "sol_detail" and x["zone"] == r["zone"]]
            pose(n, details_zone[2 * z + propres.index(n) % 2])
        elif terrain == "dedans":
            q = r["quart"]
            pose(n, O.tuile_dedans(interieurs[int(r["zone"])], int(q[0]), int(q[1])))
        elif terrain == "reprise":
            q = r["quart"]
            pose(n, plaque[int(q[0]) + 2 * int(q[1])])
        elif terrain == "parterre":
            pose(n, O.tuile_parterre(int(r["masque"])))
        elif terrain in ("incrustation", "grille"):
            continue  # the same tile as a zone's floor detail, drawn there
        elif terrain == "haie":
            pose(n, O.tuile_haie(feuillage, int(r["masque"]), champ))
        elif terrain == "croissance":
            pose(n, tuile_croissance(herbe, int(r["masque"])))
        elif terrain == "trou":
            pose(n, tuile_trou(int(r["masque"]), rng))
        elif terrain == "mur":
            z = int(r["zone"])
            q = r["quart"]
            mat = motifs[z][0]
            pose(n, tuile_mur(mat, z, int(r["masque"]), int(q[0]), int(q[1])))
        else:
            raise ValueError("unknown terrain %r for tile %d in %s" % (terrain, n, TSV))
    return vers_image(out)


def genere():
    C.sauve(tileset(), "tileset.png")


if __name__ == "__main__":
    genere()
