"""data/icons/NxN.png, the game's icon at the sizes of the desktop's icon
theme: the ball, seen with one golden star facing the viewer, over its soft
shadow cast up-left.

It is the game's own marble (boule.py's pattern and light), drawn for icon
sizes rather than shrunk from a sprite: the star is larger, the white ring
that 16 pixels could not show is left out, and the outline grows with the
size so that it stays a line on a large icon. The ball is turned a little
towards the top-left, so that the star sits off-centre and it reads as a
sphere, not a badge.

Usage: /usr/bin/python3 tools/images/icones.py  (genere.py draws them too)"""
import math
import os

import numpy as np
from PIL import Image

import boule
import commun as C

TAILLES = [16, 32, 48, 64, 128, 256, 512]
# FENVORAL_ICONS redirects the output, as FENVORAL_GFX does for the sprites.
DOSSIER = os.environ.get("FENVORAL_ICONS") or os.path.join(C.RACINE, "data", "icons")

GRANDEUR_ETOILE = 1.45
INCLINAISON = math.radians(22)


def nom(taille):
    return "%dx%d.png" % (taille, taille)


def place(taille):
    """The ball's radius and centre: the ball fills the icon but for a margin
    up-left where its shadow shows."""
    marge = max(1.0, taille / 32)
    return (taille - marge) / 2.0, (taille + marge) / 2.0, marge


def balle(taille):
    ss = 8 if taille <= 64 else 4 if taille <= 128 else 2
    R, centre, _ = place(taille)
    c = (np.arange(taille * ss) + 0.5) / ss - centre
    X, Y = np.meshgrid(c, c)
    px, py = X / R, -Y / R
    r2 = px * px + py * py
    dedans = r2 <= 1.0
    p = np.stack([px, py, np.sqrt(np.clip(1 - r2, 0, 1))], axis=-1)
    # turned about the axis from bottom-left to top-right: the star moves
    # up-left, away from the light
    M = boule.rotation(np.array([1.0, -1.0, 0.0]), INCLINAISON)
    rgb = boule.eclaire(p, boule.motif(p @ M, GRANDEUR_ETOILE, False), r2)
    epaisseur = max(1.0, taille / 48)
    contour = dedans & (np.sqrt(r2) * R > R - epaisseur)
    rgb = np.where(contour[..., None], np.array(C.CONTOUR) / 255.0, rgb)
    return boule.reduit(rgb, dedans, taille, ss)


def ombre(taille):
    """The soft dark disc behind the ball, centred up-left of it."""
    R, centre, marge = place(taille)
    ss = 4
    c = (np.arange(taille * ss) + 0.5) / ss - (centre - marge)
    X, Y = np.meshgrid(c, c)
    flou = max(0.6, taille / 40)
    t = np.clip((np.hypot(X, Y) - (R - flou)) / (2 * flou), 0, 1)
    a = ((1 - t * t * (3 - 2 * t)) * 0.45).reshape(taille, ss, taille, ss).mean(axis=(1, 3))
    out = np.zeros((taille, taille, 4))
    out[..., 0:3] = (30, 18, 10)
    out[..., 3] = a * 255
    return Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8), "RGBA")


def icone(taille):
    img = ombre(taille)
    img.alpha_composite(balle(taille))
    return img


def genere():
    os.makedirs(DOSSIER, exist_ok=True)
    for taille in TAILLES:
        icone(taille).save(os.path.join(DOSSIER, nom(taille)), optimize=True)


if __name__ == "__main__":
    genere()
