"""fond.png: the floors of the four zones, drawn by the game one 32 x 32
frame per cell under the level's tiles (game/apparences.h gives the layout,
15 frames to a row):

  rows 0..16    the first zone's warm sand: its 480 x 272 pattern twice over,
                so that 15 x 17 whole cells repeat it without a seam
  rows 17..28   the floors of zones 1, 2 and 3, 15 x 4 cells each, every one
                periodic over its 480 x 128 pixels: the barracks' grey
                cobbles, the pits' terracotta slabs, the citadel's pale marble
  row 29        the thresholds, one per seam between two zones (frame k for
                the seam after zone k), a dressed stone sill that joins the
                one above and below it

The sand alone (sable) is also the backdrop of the screens."""
import math

import numpy as np
from PIL import Image

import commun as C

LARGEUR, HAUTEUR = 480, 272  # the sand's pattern
CASE = 32
HAUTEUR_SOL = 128  # each other zone's floor pattern, 480 wide
NB_SEUILS = 3


def sable():
    rng = np.random.default_rng(2718)
    w, h = LARGEUR, HAUTEUR
    grand = C.bruit_periodique(w, h, 40.0, rng, 2)
    moyen = C.bruit_periodique(w, h, 9.0, rng, 2)
    fin = C.bruit_periodique(w, h, 0.8, rng, 1)
    y, x = np.mgrid[0:h, 0:w]
    # soft wind ripples, periodic over the picture (whole numbers of waves)
    onde = np.sin(2 * math.pi * (3 * x / w + 5 * y / h) + 1.8 * moyen)
    base = np.array(C.SABLE, float)
    clair = np.array([238, 212, 162], float)
    sombre = np.array([196, 160, 108], float)
    t = 0.5 + 0.22 * grand + 0.12 * moyen + 0.07 * onde
    t = np.clip(t, 0, 1)[..., None]
    col = sombre * (1 - t) + clair * t
    col = col * (1 + 0.035 * fin)[..., None]
    col = col * 0.55 + base * 0.45 + (col - base) * 0.55
    # scattered grains: dark specks and bright sparkles of quartz
    n = w * h // 90
    xs, ys = rng.integers(0, w, n), rng.integers(0, h, n)
    col[ys, xs] *= 0.86
    n = w * h // 400
    xs, ys = rng.integers(0, w, n), rng.integers(0, h, n)
    col[ys, xs] = np.minimum(col[ys, xs] * 1.12 + 8, 255)
    img = np.clip(col + 0.5, 0, 255).astype(np.uint8)
    return Image.fromarray(img, "RGB").convert("RGBA")


def bruit(w, h, echelle, graine, octaves=2):
    return C.bruit_periodique(w, h, echelle, np.random.default_rng(graine), octaves)


def dalles(largeur_dalle, hauteur_dalle, decalage, teinte, joint, variation, graine, veines=0.0):
    """A floor of rectangular slabs in rows, each row shifted by `decalage`
    pixels from the one above, over LARGEUR x HAUTEUR_SOL pixels, periodic;
    each slab its own shade, a darker joint lit on its bottom-right lip."""
    rng = np.random.default_rng(graine)
    w, h = LARGEUR, HAUTEUR_SOL
    y, x = np.mgrid[0:h, 0:w]
    rang = y // hauteur_dalle
    xx = (x + rang * decalage) % w
    colonne = xx // largeur_dalle
    nb = (w // largeur_dalle) * (h // hauteur_dalle)
    ombres = 1 + variation * (rng.random(nb) - 0.5)
    idx = (rang * (w // largeur_dalle) + colonne) % nb
    col = np.array(teinte, float)[None, None, :] * ombres[idx][..., None]
    grain = bruit(w, h, 1.2, graine + 1, 1)
    large = bruit(w, h, 30.0, graine + 2, 2)
    col = col * (1 + 0.03 * grain + 0.035 * large)[..., None]
    if veines:
        v = np.abs(bruit(w, h, 14.0, graine + 3, 3))
        col = col * (1 - veines * np.clip(0.35 - v, 0, 0.35)[..., None] / 0.35)
    u = xx % largeur_dalle
    v = y % hauteur_dalle
    joint_ = (u == 0) | (v == 0)
    levre = ((u == largeur_dalle - 1) | (v == hauteur_dalle - 1)) & ~joint_
    ombre = ((u == 1) | (v == 1)) & ~joint_
    col = np.where(joint_[..., None], np.array(joint, float), col)
    col = np.where(levre[..., None], np.minimum(col * 1.1 + 6, 255), col)
    col = np.where(ombre[..., None], col * 0.9, col)
    return col


def pave_caserne():
    """Zone 1: grey cobbles of the barracks' yards, in running bond."""
    return dalles(48, 32, 24, (170, 164, 152), (112, 106, 100), 0.16, 301)


def dalles_fosses():
    """Zone 2: warm terracotta slabs beside the pits."""
    return dalles(96, 64, 48, (196, 128, 88), (138, 86, 60), 0.14, 302)


def marbre_citadelle():
    """Zone 3: the citadel's pale veined marble."""
    return dalles(80, 64, 40, (216, 210, 224), (150, 142, 166), 0.08, 303, veines=0.18)


# the accent inlaid in each threshold: the material of the zone it opens on
ACCENTS_SEUILS = [(168, 70, 56), (120, 136, 158), (92, 80, 160)]


def seuil(accent):
    """A dressed stone sill across a way, one cell a slab, joined to the
    ones above and below: a bevel lit from the bottom-right, a dark foot on
    either side and a metal strip in the middle."""
    t = np.zeros((CASE, CASE, 3))
    y, x = np.mgrid[0:CASE, 0:CASE]
    base = np.array([204, 198, 186], float) * (1 + 0.03 * bruit(CASE, CASE, 1.0, 404, 1))[..., None]
    t[:] = base
    t[x <= 2] = t[x <= 2] * 0.8
    t[x >= CASE - 3] = np.minimum(t[x >= CASE - 3] * 1.12 + 6, 255)
    t[y == 0] = t[y == 0] * 0.82
    t[y == CASE - 1] = np.minimum(t[y == CASE - 1] * 1.1, 255)
    bande = (x >= 13) & (x <= 18)
    t[bande] = np.array(accent, float)
    t[(x == 13) & bande] = np.array(accent, float) * 0.7
    t[(x == 18) & bande] = np.minimum(np.array(accent, float) * 1.3 + 20, 255)
    t[(x == 0) | (x == CASE - 1)] = np.array(C.CONTOUR, float)
    return t


def fond():
    sable_ = np.asarray(sable(), float)[..., :3]
    lignes = [np.concatenate([sable_, sable_], axis=0)]
    lignes += [pave_caserne(), dalles_fosses(), marbre_citadelle()]
    seuils = np.zeros((CASE, LARGEUR, 3))
    for k, accent in enumerate(ACCENTS_SEUILS):
        seuils[:, k * CASE:(k + 1) * CASE] = seuil(accent)
    lignes.append(seuils)
    img = np.clip(np.concatenate(lignes, axis=0) + 0.5, 0, 255).astype(np.uint8)
    return Image.fromarray(img, "RGB").convert("RGBA")


def genere():
    C.sauve(fond(), "fond.png")


if __name__ == "__main__":
    genere()
