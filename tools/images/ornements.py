"""The tiles that give each zone its own look beyond its wall material, drawn
for tileset.py: the solid interior of the walls (far from any open cell),
the plate under each checkpoint, the flower beds of the garden, and the
floor details of one zone only.

Interiors must read as the top of something solid, never as a hole: only the
pits are dark. Each zone's interior continues its wall's top face, a shade
deeper, with what a roof or a rock mass shows from above (slates, roof tiles,
rock, crystal). Beds are brown soil with flowers and a low kerb: nothing like
the lawn of the growth ground."""
import math

import numpy as np

import commun as C

TAILLE = 32


# --------------------------------------------------------------------------
# wall interiors, one 64 x 64 seamless pattern per zone
# --------------------------------------------------------------------------
def _grille():
    c = np.arange(64) + 0.5
    return np.meshgrid(c, c)


def interieur_jardin(motif, rng):
    """Zone 0: the mossy stone of the walls seen as a rock mass, with more
    moss on it the further it lies from the rooms."""
    grain = C.bruit_periodique(64, 64, 3.0, rng, 3)
    moyenne = motif.reshape(-1, 3).mean(axis=0)
    col = moyenne + (motif - moyenne) * 0.6
    col = col * (0.86 + 0.06 * grain)[..., None]
    mousse = np.clip((C.bruit_periodique(64, 64, 5.0, rng, 3) - 0.3) * 1.4, 0, 0.7)
    vert = np.array([86, 128, 64]) / 255.0 * (0.9 + 0.1 * grain)[..., None]
    return np.clip(col * (1 - mousse[..., None]) + vert * mousse[..., None], 0, 1)


def interieur_caserne(rng):
    """Zone 1: the barracks' roofs, rows of red clay tiles with their round
    lower edges, lit from below."""
    X, Y = _grille()
    col = np.zeros((64, 64, 3))
    grain = C.bruit_periodique(64, 64, 2.0, rng, 2)
    for rang in range(8):
        dec = 4 if rang % 2 else 0
        y0 = rang * 8
        for b in range(8):
            t = 0.88 + 0.2 * rng.random()
            x0 = (b * 8 + dec) % 64
            # within the tile: darker under the tile above, lighter at its
            # round lower rim
            dx = (X - x0) % 64
            dans = (dx < 8) & (Y >= y0) & (Y < y0 + 8)
            v = (Y - y0) / 8.0
            u = (dx - 4) / 4.0
            rebord = v > 0.62 + 0.25 * u * u
            base = np.array([160, 74, 54]) / 255.0 * t
            teinte = base * (0.78 + 0.3 * v)[..., None]
            teinte = np.where(rebord[..., None], np.clip(teinte * 1.25, 0, 1), teinte)
            col = np.where(dans[..., None], teinte, col)
    # the joints between tiles, sideways
    joint = ((X + np.where((Y // 8) % 2 == 1, 4, 0)) % 8) < 0.9
    col = np.where(joint[..., None], col * 0.62, col)
    return np.clip(col * (1 + 0.05 * grain)[..., None], 0, 1)


def interieur_fosses(motif, rng):
    """Zone 2: the riveted plates of the walls, darker, over a rock mass with
    a few bolted seams: the floor of the upper works."""
    grain = C.bruit_periodique(64, 64, 2.5, rng, 3)
    moyenne = motif.reshape(-1, 3).mean(axis=0)
    col = moyenne + (motif - moyenne) * 0.7
    return np.clip(col * (0.82 + 0.05 * grain)[..., None], 0, 1)


def interieur_citadelle(motif, rng):
    """Zone 3: the crystal of the walls as a solid mass, its facets calmer."""
    grain = C.bruit_periodique(64, 64, 2.0, rng, 2)
    moyenne = motif.reshape(-1, 3).mean(axis=0)
    col = moyenne + (motif - moyenne) * 0.75
    return np.clip(col * (0.95 + 0.05 * grain)[..., None] + 0.02, 0, 1)


def motifs_interieurs(motifs):
    """motifs: the four zones' wall patterns (64 x 64 x 3, 0..1)."""
    return [
        interieur_jardin(motifs[0], np.random.default_rng(200)),
        interieur_caserne(np.random.default_rng(201)),
        interieur_fosses(motifs[2], np.random.default_rng(202)),
        interieur_citadelle(motifs[3], np.random.default_rng(203)),
    ]


def tuile_dedans(motif, qx, qy):
    q = motif[qy * TAILLE:(qy + 1) * TAILLE, qx * TAILLE:(qx + 1) * TAILLE]
    return np.concatenate([q, np.ones((TAILLE, TAILLE, 1))], axis=2)


def tuile_dehors(rng):
    """Outside the level: solid slate, as far from a pit's black as a wall."""
    bruit = C.bruit_periodique(TAILLE, TAILLE, 3.0, rng, 2)
    rgb = np.array([78, 84, 100], float)[None, None] * (1 + 0.08 * bruit)[..., None] / 255
    return np.concatenate([rgb, np.ones((TAILLE, TAILLE, 1))], axis=2)


# --------------------------------------------------------------------------
# the checkpoint's plate: 64 x 64, cut into four tiles
# --------------------------------------------------------------------------
def plaque():
    t = C.Toile(64, 64)
    t.repere(32, 32)
    # shadow up-left (light from the bottom-right), stone rim, inset disc
    t.peint(t.disque(-2.0, -2.0, 27.5), (90, 66, 44), 0.45)
    t.peint(t.disque(0, 0, 27), C.CONTOUR)
    t.peint(t.disque(0, 0, 26), (150, 146, 140))
    t.peint(t.disque(1.2, 1.2, 25) & ~t.disque(-1.0, -1.0, 24.5), (214, 210, 200))
    t.peint(t.disque(0, 0, 22.5), (84, 82, 90))
    t.peint(t.disque(0, 0, 21.5), (176, 170, 160))
    t.peint(t.disque(-0.8, -0.8, 21.5) & ~t.disque(0.6, 0.6, 20.8), (120, 116, 110))
    # the rallying flag carved and painted in the middle: a pole and a pennant
    t.peint(t.capsule(-7, 13, -7, -14, 1.6), C.CONTOUR)
    t.peint(t.capsule(-7, 13, -7, -14, 0.9), (236, 226, 200))
    pennant = t.polygone([(-6.2, -14.5), (12.5, -8.5), (-6.2, -2.5)])
    t.peint(t.polygone([(-6.8, -15.6), (14.5, -8.5), (-6.8, -1.4)]), C.CONTOUR)
    # teal: a colour no key or door has
    t.peint(pennant, (48, 196, 204))
    t.peint(pennant & t.rect(-6.2, -9, 14, -2.5), (30, 150, 164))
    t.peint(t.ellipse(-7, 13.5, 5.5, 2.0), C.CONTOUR)
    t.peint(t.ellipse(-7, 13.2, 4.6, 1.4), (200, 196, 186))
    img = np.asarray(t.image(), float) / 255
    return [img[qy * TAILLE:(qy + 1) * TAILLE, qx * TAILLE:(qx + 1) * TAILLE]
            for qy in (0, 1) for qx in (0, 1)]


# --------------------------------------------------------------------------
# flower beds, by the mask of their sides (N=1 E=4 S=16 W=64)
# --------------------------------------------------------------------------
N, E, S, W = 1, 4, 16, 64
FLEURS = [(226, 60, 70), (250, 204, 60), (246, 240, 236), (168, 96, 210), (240, 130, 60)]


def tuile_parterre(masque):
    rng = np.random.default_rng(300 + masque)
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    grain = rng.random((TAILLE * t.ss, TAILLE * t.ss))
    terre = t.rect(0, 0, TAILLE, TAILLE)
    t.peint(terre, (112, 76, 48))
    t.assombrit(terre & (grain > 0.82), -0.18)
    t.assombrit(terre & (grain < 0.1), 0.1)
    # a row of plants through the middle of each cell: leaves, then flowers
    for k in range(5):
        x = 3.5 + 6.2 * k + rng.uniform(-1, 1)
        y = 16 + (5 if k % 2 else -5) + rng.uniform(-1.5, 1.5)
        for a in (0.4, 2.2, 4.1):
            t.peint(t.ellipse(x + 2.4 * math.cos(a), y + 2.0 * math.sin(a), 2.2, 1.2, a), (60, 104, 46))
        col = FLEURS[(k + masque) % len(FLEURS)]
        t.peint(t.disque(x - 0.6, y - 0.6, 2.3), C.CONTOUR, 0.7)
        t.peint(t.disque(x, y, 2.0), col)
        t.peint(t.disque(x + 0.5, y + 0.5, 0.8), (250, 236, 150))
    # a low kerb of pale stone where the bed ends, lit on its bottom-right
    bord = 3.0
    cotes = [(N, t.rect(0, 0, TAILLE, bord), -0.18), (W, t.rect(0, 0, bord, TAILLE), -0.18),
             (S, t.rect(0, TAILLE - bord, TAILLE, TAILLE), 0.25), (E, t.rect(TAILLE - bord, 0, TAILLE, TAILLE), 0.25)]
    for bit, zone, lum in cotes:
        if masque & bit:
            continue
        t.peint(zone, C.clair((196, 184, 160), lum))
    for bit, zone, _ in cotes:
        if masque & bit:
            continue
        bordure = {N: t.rect(0, 0, TAILLE, 0.8), W: t.rect(0, 0, 0.8, TAILLE),
                   S: t.rect(0, TAILLE - 0.8, TAILLE, TAILLE), E: t.rect(TAILLE - 0.8, 0, TAILLE, TAILLE)}[bit]
        t.peint(bordure, C.CONTOUR)
    return np.asarray(t.image(), float) / 255


# --------------------------------------------------------------------------
# floor details of one zone, two each
# --------------------------------------------------------------------------
def details_de_zone():
    out = []
    # zone 0: a tuft of daisies, fallen leaves
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    for (x, y) in ((11, 12), (18, 16), (13, 21), (21, 10)):
        t.peint(t.ellipse(x + 1.5, y + 2, 2.5, 1.0, 0.6), (70, 120, 50))
        for a in range(6):
            an = a * math.pi / 3
            t.peint(t.ellipse(x + 1.6 * math.cos(an), y + 1.6 * math.sin(an), 1.2, 0.7, an), (250, 248, 240))
        t.peint(t.disque(x, y, 0.9), (240, 200, 50))
    out.append(t.image())
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    for (x, y, a, c) in ((9, 10, 0.5, (196, 120, 50)), (20, 14, 2.0, (170, 140, 60)), (14, 22, 1.1, (200, 90, 50))):
        t.peint(t.ellipse(x - 0.8, y - 0.8, 3.4, 1.8, a), (120, 86, 52), 0.35)
        t.peint(t.ellipse(x, y, 3.2, 1.6, a), c)
        t.peint(t.capsule(x - 2.6 * math.cos(a), y - 2.6 * math.sin(a), x + 2.6 * math.cos(a),
                          y + 2.6 * math.sin(a), 0.3), (120, 70, 40))
    out.append(t.image())
    # zone 1: a drain grate in the yard, boot prints
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    t.peint(t.rect(8, 8, 24, 24, 1.5), C.CONTOUR)
    t.peint(t.rect(9, 9, 23, 23, 1.0), (132, 128, 122))
    for k in range(4):
        t.peint(t.rect(11 + 3.2 * k, 11, 12.6 + 3.2 * k, 21), (60, 54, 56))
    t.peint(t.rect(9, 22, 23, 23), (176, 172, 164))
    out.append(t.image())
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    for (x, y) in ((10, 24), (16, 17), (12, 10), (19, 4)):
        t.peint(t.ellipse(x, y, 1.9, 3.0), (150, 112, 72), 0.45)
        t.peint(t.ellipse(x, y - 3.6, 1.5, 1.3), (150, 112, 72), 0.45)
    out.append(t.image())
    # zone 2: loose rubble, a scorch mark
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    for (x, y, r) in ((8, 20, 2.2), (12, 23, 1.5), (20, 9, 2.8), (24, 13, 1.6), (16, 14, 1.2)):
        t.peint(t.polygone([(x - r, y), (x - r * 0.3, y - r), (x + r, y - r * 0.4), (x + r * 0.6, y + r),
                            (x - r * 0.5, y + r * 0.8)]), (96, 92, 96))
        t.peint(t.disque(x + r * 0.3, y + r * 0.3, r * 0.45), (150, 146, 150))
    out.append(t.image())
    t = C.Toile(TAILLE, TAILLE)
    t.repere(0, 0)
    for (x, y, r, a) in ((16, 16, 9, 0.22), (14, 15, 6, 0.22), (18, 18, 4, 0.2)):
        t.peint(t.ellipse(x, y, r, r * 0.8), (70, 54, 44), a)
    out.append(t.image())
    # zone 3: an inlaid star of the citadel's stone, a crystal shard
    t = C.Toile(TAILLE, TAILLE)
    t.repere(16, 16)
    pts = []
    for k in range(8):
        r = 11 if k % 2 == 0 else 4.5
        a = k * math.pi / 4
        pts.append((r * math.cos(a), r * math.sin(a)))
    t.peint(t.polygone(pts), (96, 88, 150), 0.8)
    t.peint(t.disque(0, 0, 2.2), (200, 190, 240), 0.9)
    out.append(t.image())
    t = C.Toile(TAILLE, TAILLE)
    t.repere(16, 16)
    t.peint(t.polygone([(-4, 4), (0, -7), (3, 3), (0, 6)]), C.CONTOUR)
    t.peint(t.polygone([(-3, 3.5), (0, -6), (2.2, 2.8), (0, 5)]), (110, 170, 220))
    t.peint(t.polygone([(0, -6), (2.2, 2.8), (0, 5)]), (180, 230, 250))
    out.append(t.image())
    return [np.asarray(i, float) / 255 for i in out]


# --------------------------------------------------------------------------
# hedges: the garden's lone blocks of wall, by the mask of their sides
# --------------------------------------------------------------------------
def motif_feuillage():
    """64 x 64 seamless leafy clumps, each a little ball of leaves lit from
    the bottom-right with a dark hollow between: dark and bushy, nothing
    like the flat mown lawn of the growth ground."""
    rng = np.random.default_rng(400)
    X, Y = _grille()
    col = np.zeros((64, 64, 3)) + np.array([22, 52, 30]) / 255.0
    for _ in range(70):
        cx, cy = rng.random(2) * 64
        r = rng.uniform(4.0, 7.0)
        teinte = rng.uniform(0.85, 1.1)
        dx = (X - cx + 32) % 64 - 32
        dy = (Y - cy + 32) % 64 - 32
        dist = np.hypot(dx, dy)
        dans = dist < r
        # a dome: lit where its slope faces the light
        nz = np.sqrt(np.clip(1 - (dist / r) ** 2, 0, 1))
        lum = np.clip(0.35 + 0.55 * (dx / r * C.LUMIERE[0] + dy / r * C.LUMIERE[1]) + 0.35 * nz, 0, 1.1)
        base = np.array([56, 118, 54]) / 255.0 * teinte
        c = base * (0.45 + 0.75 * lum)[..., None]
        col = np.where(dans[..., None], c, col)
    grain = C.bruit_periodique(64, 64, 10.0, rng, 2)
    col = col * (0.92 + 0.12 * grain)[..., None]
    return np.clip(col, 0, 1)


def tuile_haie(feuillage, masque, champ, qx=0, qy=0, ss=2):
    """champ: tileset.champ, the distance field of a mask of eight neighbours."""
    m8 = masque
    for coin, (a, b) in ((2, (1, 4)), (8, (16, 4)), (32, (16, 64)), (128, (1, 64))):
        if masque & a and masque & b:
            m8 |= coin
    X, Y, d, ox, oy = champ(m8, ss, compression_sud=2.0, arrondi=9.0)
    gx = (np.floor(X).astype(int) + 32 * qx) % 64
    gy = (np.floor(Y).astype(int) + 32 * qy) % 64
    mat = feuillage[gy, gx]
    alpha = np.clip(d * ss, 0, 1)
    # the bush's side towards the south falls into shade; its rim is leafy
    sud = (oy > 0.7) & (d < 8)
    rgb = np.where(sud[..., None], mat * (0.45 + 0.05 * d)[..., None], mat)
    bord = d < 3.0
    eclaire = (ox * C.LUMIERE[0] + oy * C.LUMIERE[1]) > 0.2
    rgb = np.where((bord & eclaire & ~sud)[..., None], np.clip(rgb * 1.25, 0, 1), rgb)
    rgb = np.where((d < 1.0)[..., None], np.array(C.CONTOUR) / 255.0, rgb)
    out = np.concatenate([rgb, alpha[..., None]], axis=2)
    n = out.shape[0] // ss
    a = out[..., 3:4]
    p = (out[..., :3] * a).reshape(n, ss, n, ss, 3).mean(axis=(1, 3))
    a = a.reshape(n, ss, n, ss, 1).mean(axis=(1, 3))
    return np.concatenate([np.where(a > 1e-6, p / np.maximum(a, 1e-6), 0), a], axis=2)
