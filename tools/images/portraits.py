"""avy/NAME.gif: one friendly caricature portrait for every name of
data/noms.txt (read here), 140 x 140 with a transparent background.

Each face is built from its name's own seed (a CRC of the name, so it never
changes between runs): skin tone, face shape, hair style and colour, eyes,
brows, nose, mouth and an accessory or two, over a collar in the colours of
the soldier's kind (green, blue, or the officers' black and gold with a cap).
The credits show a living soldier's portrait in grey, so hair and skin are
kept apart in lightness and everything has a dark outline."""
import math
import os

import numpy as np
from PIL import Image

import commun as C

TAILLE = 140
NOMS = os.path.join(C.RACINE, "data", "noms.txt")

PEAUX = [(255, 224, 196), (246, 206, 168), (234, 188, 142), (214, 160, 112),
         (190, 132, 88), (160, 104, 66), (124, 80, 50), (96, 62, 40)]
CHEVEUX = [(30, 24, 22), (70, 44, 28), (112, 70, 38), (160, 76, 36), (214, 120, 50),
           (236, 196, 110), (250, 230, 160), (200, 200, 206), (120, 90, 200), (230, 90, 150)]
YEUX = [(70, 120, 200), (60, 140, 80), (110, 70, 40), (40, 30, 30), (140, 110, 60)]
TENUES = {1: (104, 132, 70), 2: (58, 86, 168), 3: (48, 44, 56)}


def lit_noms(chemin=NOMS):
    noms, genre = [], None
    for l in open(chemin, encoding="ascii"):
        l = l.rstrip("\n")
        if not l or l.startswith("#"):
            continue
        if l.startswith("[type") and l.endswith("]"):
            genre = int(l[5:-1])
        else:
            noms.append((genre, l))
    return noms


def lum(c):
    return (76 * c[0] + 150 * c[1] + 29 * c[2]) >> 8


def choix(rng, liste):
    return liste[int(rng.integers(0, len(liste)))]


def portrait(genre, nom):
    rng = np.random.default_rng(C.graine(nom))
    t = C.Toile(TAILLE, TAILLE, ss=3)
    t.repere(0, 0)
    peau = choix(rng, PEAUX)
    cheveux = choix(rng, CHEVEUX[:8] if rng.random() < 0.9 else CHEVEUX)
    # keep hair and skin apart in grey
    if abs(lum(cheveux) - lum(peau)) < 70:
        cheveux = C.clair(cheveux, -0.55) if lum(peau) > 120 else C.clair(cheveux, 0.6)
    ombre_peau = C.clair(peau, -0.18)
    cx, cy = 70.0, 74.0
    rx = rng.uniform(30, 38)
    ry = rng.uniform(36, 42)
    menton = rng.uniform(0.85, 1.1)
    style = choix(rng, ["court", "long", "chignon", "boucles", "chauve", "crete", "queue", "carre", "epis"])
    if genre == 3:
        style = choix(rng, ["court", "chignon", "carre", "chauve"])
    tenue = TENUES[genre]
    trait = C.CONTOUR

    def visage(g):
        haut = t.ellipse(cx, cy, rx + g, ry + g) & (t.V <= cy)
        bas = t.ellipse(cx, cy, rx * menton + g, ry + g) & (t.V > cy)
        return haut | bas

    # shoulders and collar
    t.peint(t.ellipse(cx, 150, 56, 34), trait)
    t.peint(t.ellipse(cx, 150, 54, 32), tenue)
    t.peint(t.ellipse(cx + 8, 150, 40, 22) & t.ellipse(cx, 150, 54, 32), C.clair(tenue, 0.18), 0.7)
    t.peint(t.rect(cx - 11, cy + ry - 14, cx + 11, 126, 4), trait)
    t.peint(t.rect(cx - 9.5, cy + ry - 14, cx + 9.5, 124, 3), ombre_peau)
    if genre == 3:
        for s in (-1, 1):
            t.peint(t.ellipse(cx + s * 40, 122, 14, 6), trait)
            t.peint(t.ellipse(cx + s * 40, 122, 12.5, 4.8), (236, 190, 70))
    t.peint(t.polygone([(cx - 20, 116), (cx, 132), (cx + 20, 116), (cx + 22, 124), (cx, 140), (cx - 22, 124)]),
            C.clair(tenue, -0.3))
    # hair behind the face
    if style in ("long", "carre", "queue"):
        bas = {"long": 128, "carre": cy + 22, "queue": cy + 8}[style]
        t.peint(t.rect(cx - rx - 9, cy - ry + 6, cx + rx + 9, bas, 16), trait)
        t.peint(t.rect(cx - rx - 7.5, cy - ry + 7.5, cx + rx + 7.5, bas - 1.5, 15), cheveux)
        if style == "queue":
            t.peint(t.capsule(cx + rx + 4, cy - 12, cx + rx + 16, cy + 26, 9.5), trait)
            t.peint(t.capsule(cx + rx + 4, cy - 12, cx + rx + 16, cy + 26, 8), cheveux)
    if style == "chignon":
        t.peint(t.disque(cx, cy - ry - 8, 17), trait)
        t.peint(t.disque(cx, cy - ry - 8, 15.5), cheveux)
    if style == "boucles":
        for k in range(13):
            a = math.pi * (0.95 + k / 12 * 1.1)
            x, y = cx + math.cos(a) * (rx + 4), cy - 6 + math.sin(a) * (ry + 2)
            t.peint(t.disque(x, y, 12.5), trait)
        for k in range(13):
            a = math.pi * (0.95 + k / 12 * 1.1)
            x, y = cx + math.cos(a) * (rx + 4), cy - 6 + math.sin(a) * (ry + 2)
            t.peint(t.disque(x, y, 11), cheveux)
    # ears, face
    for s in (-1, 1):
        t.peint(t.ellipse(cx + s * rx * 0.98, cy + 4, 8, 10.5), trait)
        t.peint(t.ellipse(cx + s * rx * 0.98, cy + 4, 6.5, 9), ombre_peau)
    t.peint(visage(2.0), trait)
    t.peint(visage(0), peau)
    t.peint(visage(0) & ~t.ellipse(cx + 4, cy + 4, rx - 2, ry - 1), ombre_peau, 0.7)
    # hair on top
    frange = rng.uniform(-6, 6)
    front = lambda g: t.ellipse(cx, cy - ry * 0.45, rx + 3 + g, ry * 0.62 + g) & (t.V < cy - ry * 0.32 + frange)
    if style in ("court", "long", "chignon", "carre", "queue", "boucles"):
        t.peint(front(2), trait)
        t.peint(front(0), cheveux)
        t.peint(front(0) & t.ellipse(cx - 10, cy - ry * 0.72, 12, 5), C.clair(cheveux, 0.3), 0.7)
    elif style == "crete":
        t.peint(t.ellipse(cx, cy - ry - 6, 9, 22), trait)
        t.peint(t.ellipse(cx, cy - ry - 6, 7.5, 20.5), cheveux)
    elif style == "epis":
        pts = []
        for k in range(9):
            a = math.pi * (1.05 + k / 8 * 0.9)
            r = (rx + 14) if k % 2 == 0 else (rx + 1)
            pts.append((cx + math.cos(a) * r, cy - 8 + math.sin(a) * (r + 6)))
        pts = [(cx - rx - 1, cy - 8)] + pts + [(cx + rx + 1, cy - 8)]
        grand = [(cx + (x - cx) * 1.05, cy - 8 + (y - cy + 8) * 1.05) for x, y in pts]
        t.peint(t.polygone(grand), trait)
        t.peint(t.polygone(pts), cheveux)
    elif style == "chauve":
        for s in (-1, 1):
            t.peint(t.ellipse(cx + s * (rx - 2), cy - 10, 8, 14), trait)
            t.peint(t.ellipse(cx + s * (rx - 2), cy - 10, 6.5, 12.5), cheveux)
        t.peint(t.ellipse(cx - 10, cy - ry + 12, 9, 5), (255, 255, 255), 0.35)
    # eyes
    yeux = choix(rng, ["ronds", "ronds", "heureux", "grands", "mi-clos"])
    ecart = rng.uniform(12, 16)
    ey = cy - rng.uniform(0, 6)
    iris = choix(rng, YEUX)
    for s in (-1, 1):
        x = cx + s * ecart
        if yeux == "heureux":
            arc = t.ellipse(x, ey + 2, 7, 6) & ~t.ellipse(x, ey + 4.5, 6.5, 5.5) & (t.V < ey + 2)
            t.peint(arc, trait)
        else:
            r = 7.5 if yeux == "grands" else 6
            t.peint(t.ellipse(x, ey, r + 1.4, r + 1.8), trait)
            t.peint(t.ellipse(x, ey, r, r + 0.4), (255, 255, 255))
            t.peint(t.disque(x + 1, ey + 1, r * 0.62), iris)
            t.peint(t.disque(x + 1, ey + 1, r * 0.32), (16, 12, 16))
            t.peint(t.disque(x - 1.5, ey - 1.8, r * 0.2), (255, 255, 255))
            if yeux == "mi-clos":
                t.peint(t.ellipse(x, ey - 3, r + 1.6, r * 0.75) & t.ellipse(x, ey, r + 1.4, r + 1.8), peau)
                t.peint(t.rect(x - r - 1.5, ey - 1.0, x + r + 1.5, ey + 0.6), trait)
        # brows
        h = ey - rng.uniform(11, 14)
        inc = rng.uniform(-0.25, 0.3) * s
        ep = rng.uniform(1.4, 3.0)
        t.peint(t.capsule(x - 6, h + inc * 6, x + 6, h - inc * 6, ep),
                C.clair(cheveux, -0.35) if style != "chauve" else trait)
    # nose
    nez = choix(rng, ["rond", "triangle", "gros", "petit"])
    ny = cy + 10
    if nez == "rond":
        t.peint(t.disque(cx, ny, 5.5), trait)
        t.peint(t.disque(cx, ny, 4.2), C.clair(peau, -0.1))
        t.peint(t.disque(cx + 1.2, ny - 1.2, 1.4), C.clair(peau, 0.4))
    elif nez == "gros":
        t.peint(t.ellipse(cx, ny + 1, 8.5, 6.8), trait)
        t.peint(t.ellipse(cx, ny + 1, 7, 5.5), C.clair(peau, -0.06))
        t.peint(t.disque(cx + 2, ny - 1, 1.8), C.clair(peau, 0.4))
    elif nez == "triangle":
        t.peint(t.polygone([(cx, ny - 10), (cx + 5.5, ny + 4), (cx - 3, ny + 4)]), C.clair(peau, -0.25))
        t.peint(t.capsule(cx - 3, ny + 4, cx + 5, ny + 4, 1.0), trait)
    else:
        t.peint(t.ellipse(cx, ny + 2, 2.6, 1.6), C.clair(peau, -0.4))
    # cheeks
    if rng.random() < 0.5:
        for s in (-1, 1):
            t.peint(t.ellipse(cx + s * (ecart + 6), cy + 14, 6, 3.5), (240, 110, 110), 0.35)
    if rng.random() < 0.25:
        for s in (-1, 1):
            for (dx, dy) in ((-3, 0), (1, -2), (3, 2), (0, 3)):
                t.peint(t.disque(cx + s * (ecart + 5) + dx, cy + 10 + dy, 0.9), C.clair(peau, -0.4))
    # mouth
    bouche = choix(rng, ["sourire", "rire", "o", "malin", "sourire"])
    my = cy + 22 + rng.uniform(-1, 3)
    if bouche == "sourire":
        t.peint(t.ellipse(cx, my - 3, 11, 8) & ~t.ellipse(cx, my - 5.5, 11, 7.5) & (t.V > my - 3), trait)
    elif bouche == "rire":
        forme = t.ellipse(cx, my - 2, 12, 10) & (t.V > my - 2)
        t.peint(forme | t.rect(cx - 12, my - 3, cx + 12, my - 1.5), trait)
        t.peint(t.ellipse(cx, my - 2, 10, 8) & (t.V > my - 0.5), (150, 40, 50))
        t.peint(t.rect(cx - 9, my - 1, cx + 9, my + 2.5), (255, 255, 255))
        t.peint(t.ellipse(cx, my + 6, 5, 2.5) & t.ellipse(cx, my - 2, 10, 8), (236, 110, 120))
    elif bouche == "o":
        t.peint(t.ellipse(cx, my, 4.5, 5.5), trait)
        t.peint(t.ellipse(cx, my, 3, 4), (150, 40, 50))
    else:
        t.peint(t.capsule(cx - 9, my, cx + 8, my - 4, 1.4), trait)
        t.peint(t.capsule(cx + 8, my - 4, cx + 10, my - 6, 1.2), trait)
    # facial hair, now and then
    barbe = rng.random()
    if barbe < 0.12:
        t.peint(t.ellipse(cx - 7, my - 6, 8, 3.6, -0.2) | t.ellipse(cx + 7, my - 6, 8, 3.6, 0.2), trait)
        t.peint(t.ellipse(cx - 7, my - 6, 6.6, 2.4, -0.2) | t.ellipse(cx + 7, my - 6, 6.6, 2.4, 0.2),
                C.clair(cheveux, -0.1))
    elif barbe < 0.2:
        barbe_f = t.ellipse(cx, cy + ry * 0.8, rx * 0.75, 14) & visage(1)
        t.peint(barbe_f, C.clair(cheveux, -0.1), 0.95)
        t.peint(t.ellipse(cx, my, 8, 3.6), peau)
        t.peint(t.capsule(cx - 6, my, cx + 6, my, 1.4), trait)
    # accessories
    acc = rng.random()
    if acc < 0.22:
        rond = rng.random() < 0.5
        verre = (210, 235, 255) if rng.random() < 0.7 else (40, 40, 60)
        for s in (-1, 1):
            x = cx + s * ecart
            f = t.disque(x, ey, 10) if rond else t.rect(x - 10, ey - 8, x + 10, ey + 8, 3)
            g = t.disque(x, ey, 7.8) if rond else t.rect(x - 8, ey - 6, x + 8, ey + 6, 2)
            t.peint(f & ~g, trait)
            t.peint(g, verre, 0.35 if verre[0] > 100 else 0.9)
        t.peint(t.capsule(cx - 3, ey - 1, cx + 3, ey - 1, 1.4), trait)
    elif acc < 0.32:
        for s in (-1, 1):
            t.peint(t.disque(cx + s * (rx + 1), cy + 16, 3.4), trait)
            t.peint(t.disque(cx + s * (rx + 1), cy + 16, 2.3), (250, 210, 70))
    chapeau = rng.random()
    if genre == 3:
        # the officer's cap, with its gold badge
        t.peint(t.rect(cx - rx - 6, cy - ry - 10, cx + rx + 6, cy - ry + 14, 6), trait)
        t.peint(t.rect(cx - rx - 4.5, cy - ry - 8.5, cx + rx + 4.5, cy - ry + 12.5, 5), (50, 46, 62))
        t.peint(t.ellipse(cx, cy - ry + 14, rx + 12, 6), trait)
        t.peint(t.ellipse(cx, cy - ry + 14, rx + 10.5, 4.5), (28, 26, 34))
        t.peint(t.rect(cx - rx - 4.5, cy - ry + 4, cx + rx + 4.5, cy - ry + 8), (200, 40, 40))
        t.peint(t.disque(cx, cy - ry + 1, 6), trait)
        t.peint(t.disque(cx, cy - ry + 1, 4.6), (240, 196, 70))
    elif chapeau < 0.12 and style not in ("crete", "chignon"):
        couleur = choix(rng, [(200, 50, 60), (60, 120, 200), (240, 200, 60), (90, 170, 90)])
        t.peint(t.ellipse(cx, cy - ry + 2, rx + 6, 16) & (t.V < cy - ry + 10), trait)
        t.peint(t.ellipse(cx, cy - ry + 2, rx + 4.5, 14.5) & (t.V < cy - ry + 8.5), couleur)
        t.peint(t.disque(cx, cy - ry - 13, 4.5), trait)
        t.peint(t.disque(cx, cy - ry - 13, 3.2), (255, 255, 255))
    elif chapeau < 0.2 and style not in ("crete",):
        couleur = choix(rng, [(240, 80, 120), (250, 200, 60), (90, 200, 220)])
        x, y = cx + rx * 0.55, cy - ry * 0.75
        for k in range(5):
            a = k * 2 * math.pi / 5
            t.peint(t.disque(x + math.cos(a) * 5, y + math.sin(a) * 5, 4.6), trait)
        for k in range(5):
            a = k * 2 * math.pi / 5
            t.peint(t.disque(x + math.cos(a) * 5, y + math.sin(a) * 5, 3.6), couleur)
        t.peint(t.disque(x, y, 3), (255, 240, 150))
    return t.image()


def vers_gif(img, chemin):
    """Hard-edged transparency in a GIF: alpha above half is opaque."""
    a = np.asarray(img.getchannel("A"))
    rgb = img.convert("RGB")
    pal = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    idx = np.asarray(pal).copy()
    idx[a < 128] = 255
    out = Image.fromarray(idx.astype(np.uint8), "P")
    palette = pal.getpalette()[:255 * 3]
    palette += [0, 0, 0] * (256 - len(palette) // 3)
    out.putpalette(palette)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    out.save(chemin, transparency=255, optimize=False)


def _un(args):
    genre, nom = args
    vers_gif(portrait(genre, nom), os.path.join(C.GFX, "avy", nom + ".gif"))
    return nom


def genere():
    dossier = os.path.join(C.GFX, "avy")
    os.makedirs(dossier, exist_ok=True)
    noms = lit_noms()
    attendus = {n + ".gif" for _, n in noms}
    for f in os.listdir(dossier):
        if f.endswith(".gif") and f not in attendus:
            os.remove(os.path.join(dossier, f))
    C.en_parallele(_un, noms)


if __name__ == "__main__":
    genere()
