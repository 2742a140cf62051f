"""boule01.png .. boule05.png, the ball's five sizes, and boule01s.png ..
boule05s.png, their shadows.

Each sheet is 6 columns x 8 rows of 70 x 70 frames: one row per direction of
travel (right, left, up, down, down-right, up-left, down-left, up-right, the
order of the game's direction bases 0, 6, ..., 42) and 6 rolling phases per
row. The ball (46, 52, 58, 64 or 70 pixels across) is centred in its frame.

The ball is ray-traced per pixel: a glossy sphere whose surface carries six
stars on the faces of a cube. Each phase turns it 30 degrees about the axis
across its direction of travel, so the top rolls the way it goes; the stars'
cube symmetry makes phase 6 equal phase 0, so the loop has no jump. Shading
and the specular highlight stay fixed towards the light (bottom-right).

Each shadow is drawn whole at 6 pixels up-left of the ball's frame; it is 82 x
82 so that its centre is the ball's centre (a shrinking ball's shadow shrinks
towards the ball), with the soft shadow itself offset up-left."""
import math

import numpy as np
from PIL import Image

import commun as C

CADRE = 70
TAILLES = [46, 52, 58, 64, 70]
# direction rows in the order of the sheet: (dx, dy) on the screen, y down
DIRECTIONS = [(1, 0), (-1, 0), (0, -1), (0, 1), (1, 1), (-1, -1), (-1, 1), (1, -1)]
PHASES = 6
PAS_ANGLE = math.radians(30)
OMBRE = 82

COULEUR_BOULE = np.array([70, 150, 236]) / 255.0     # glossy blue marble
COULEUR_ETOILE = np.array([255, 214, 64]) / 255.0   # golden stars
COULEUR_BANDE = np.array([245, 248, 255]) / 255.0


def rotation(axe, angle):
    x, y, z = axe / np.linalg.norm(axe)
    c, s = math.cos(angle), math.sin(angle)
    K = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + s * K + (1 - c) * K @ K


def motif(p, grandeur_etoile=1.0, anneau_visible=True):
    """Colour of the body-space points p (..., 3) on the unit sphere: a star on
    each cube face and a thin white ring around each face's star (the icons
    draw a bigger star and no ring, which small sizes could not show)."""
    a = np.abs(p)
    face = np.argmax(a, axis=-1)
    # coordinates on the face: the two other axes, divided by the major one
    maj = np.take_along_axis(a, face[..., None], axis=-1)[..., 0]
    autres = np.stack([np.where(face == 0, p[..., 1], p[..., 0]),
                       np.where(face == 2, p[..., 1], p[..., 2])], axis=-1) / maj[..., None]
    u, v = autres[..., 0], autres[..., 1]
    r = np.hypot(u, v)
    th = np.arctan2(v, u)
    # a five-pointed star (the same on every face, turned alike)
    k = (th * 5 / (2 * math.pi)) % 1.0
    tri = np.abs(k - 0.5) * 2
    rayon_etoile = (0.22 + 0.26 * tri ** 1.6) * grandeur_etoile
    etoile = r < rayon_etoile
    anneau = (r > 0.62) & (r < 0.72) & anneau_visible
    col = np.zeros(p.shape) + COULEUR_BOULE
    col = np.where(anneau[..., None], COULEUR_BANDE, col)
    col = np.where(etoile[..., None], COULEUR_ETOILE, col)
    return col


def dessine_boule(diam, direction, phase, ss=4):
    n = CADRE * ss
    c = (np.arange(n) + 0.5) / ss - CADRE / 2
    X, Y = np.meshgrid(c, c)
    R = diam / 2.0
    # a right-handed frame: x right, y up, z towards the viewer
    px, py = X / R, -Y / R
    r2 = px * px + py * py
    dedans = r2 <= 1.0
    pz = np.sqrt(np.clip(1 - r2, 0, 1))
    p = np.stack([px, py, pz], axis=-1)
    dx, dy = direction
    vx, vy = dx, -dy
    # angular velocity of a ball rolling with velocity v on a floor below it:
    # the top (+z) moves along v
    axe = np.array([-vy, vx, 0.0])
    M = rotation(axe, phase * PAS_ANGLE)
    corps = p @ M          # p = M q, so q = M^T p; row vectors: p @ M
    rgb = eclaire(p, motif(corps), r2)
    # the 1-pixel outline, drawn inside the ball's own diameter
    contour = dedans & (np.sqrt(r2) * R > R - 1.0)
    rgb = np.where(contour[..., None], np.array(C.CONTOUR) / 255.0, rgb)
    return reduit(rgb, dedans, CADRE, ss)


def eclaire(p, col, r2):
    """The glossy marble's light over the surface colours col at the points p
    of the unit sphere facing the viewer (r2: their squared distance from the
    centre on the screen)."""
    # light from the bottom-right, towards the viewer
    L = np.array([C.LUMIERE[0], -C.LUMIERE[1], C.LUMIERE[2]])
    ndl = np.clip(p @ L, 0, 1)
    ambiant = 0.32
    diffus = ambiant + 0.78 * ndl
    # a touch of bounced light on the far side, so the outline stays readable
    rebond = 0.12 * np.clip(-(p @ L), 0, 1)
    H = L + np.array([0, 0, 1.0])
    H /= np.linalg.norm(H)
    brillance = np.clip(p @ H, 0, 1) ** 60 * 1.1
    halo = np.clip(p @ H, 0, 1) ** 8 * 0.12
    rgb = col * (diffus + rebond)[..., None] + (brillance + halo)[..., None]
    # rim darkening reads as a glossy marble
    bord = np.clip((np.sqrt(r2) - 0.82) / 0.18, 0, 1)
    rgb = rgb * (1 - 0.25 * bord)[..., None]
    return np.clip(rgb, 0, 1)


def reduit(rgb, dedans, cote, ss):
    """The picture drawn ss times over, averaged down to cote x cote pixels
    with straight (not premultiplied) colours."""
    a = dedans.astype(float)
    pm = rgb * a[..., None]
    pm = pm.reshape(cote, ss, cote, ss, 3).mean(axis=(1, 3))
    a = a.reshape(cote, ss, cote, ss).mean(axis=(1, 3))
    rgb = np.where(a[..., None] > 0, pm / np.maximum(a[..., None], 1e-6), 0)
    out = np.dstack([rgb * 255, a * 255]) + 0.5
    return Image.fromarray(np.clip(out, 0, 255).astype(np.uint8), "RGBA")


def feuille(diam):
    frames = [dessine_boule(diam, d, ph) for d in DIRECTIONS for ph in range(PHASES)]
    return C.planche_frames(frames, PHASES, CADRE, CADRE)


def ombre(diam):
    """The shadow, centred on the ball's centre when drawn 6 pixels up-left
    of the ball's frame, the dark disc itself a few pixels up-left of it."""
    R = diam / 2.0
    decal = 6.0 - 3.0 * (diam - TAILLES[0]) / (TAILLES[-1] - TAILLES[0])
    flou = 3.0
    rayon = R - 1.0
    ss = 4
    n = OMBRE * ss
    c = (np.arange(n) + 0.5) / ss - OMBRE / 2 + decal
    X, Y = np.meshgrid(c, c)
    d = np.hypot(X, Y)
    t = np.clip((d - (rayon - flou)) / (2 * flou), 0, 1)
    a = (1 - t * t * (3 - 2 * t)) * 0.5
    a = a.reshape(OMBRE, ss, OMBRE, ss).mean(axis=(1, 3))
    out = np.zeros((OMBRE, OMBRE, 4))
    out[..., 0:3] = (30, 18, 10)
    out[..., 3] = a * 255
    return Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8), "RGBA")


def genere():
    for i, diam in enumerate(TAILLES, start=1):
        C.sauve(feuille(diam), "boule%02d.png" % i)
        C.sauve(ombre(diam), "boule%02ds.png" % i)


if __name__ == "__main__":
    genere()
