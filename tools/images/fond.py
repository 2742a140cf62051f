"""fond.png: the warm sandy floor under the whole level.

The game repeats it over the window and scrolls it with the camera, so it
tiles without a seam (all its noise is periodic) and its size, 480 x 272,
divides the 960 x 544 window."""
import math

import numpy as np
from PIL import Image

import commun as C

LARGEUR, HAUTEUR = 480, 272


def fond():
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


def genere():
    C.sauve(fond(), "fond.png")


if __name__ == "__main__":
    genere()
