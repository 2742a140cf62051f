"""The keys and doors and the title's glint: clef.png (a key of each colour,
30 x 30), porte.png (a door of each colour, 30 x 96), clef_hud.png (the HUD's
key icons: frame 0 an empty slot, frames 1..4 the colours) and reflet.png
(12 frames of a 32 x 32 twinkle).

Keys, doors and icons take their colours from commun.COULEURS_CLEFS, so that a
colour is the same wherever it shows. The HUD draws its four key icons 20
pixels apart, so an icon keeps to the middle 20 rows of its 30 x 30 frame."""
import math

import numpy as np
from PIL import Image

import commun as C


def _metal(t, forme, couleur, lumiere=(0.7, 0.7)):
    """Paints a shape as shiny coloured metal lit from the bottom-right."""
    t.peint(forme(0.9), C.CONTOUR)
    t.peint(forme(0), C.clair(couleur, -0.3))
    U, V = t.U, t.V
    t.U, t.V = U - lumiere[0] * 0.9, V - lumiere[1] * 0.9
    corps = forme(-0.4)
    t.U, t.V = U - lumiere[0] * 1.8, V - lumiere[1] * 1.8
    reflet = forme(-1.6)
    t.U, t.V = U, V
    t.peint(corps & forme(0), couleur)
    t.peint(reflet & forme(0), C.clair(couleur, 0.45), 0.9)


def forme_clef(t, g, horizontale):
    """A key: a round bow with a hole, a shaft and two teeth. Local units are
    pixels on the screen's axes."""
    if horizontale:
        # bow on the left, shaft to the right, teeth down; rows 6..23
        anneau = t.disque(-8.0, 0, 5.6 + g) & ~t.disque(-8.0, 0, 2.0 - g)
        tige = t.rect(-3.5 - g, -1.6 - g, 12.5 + g, 1.6 + g)
        dents = t.rect(6.0 - g, 0 - g, 8.6 + g, 5.5 + g) | t.rect(10.0 - g, 0 - g, 12.5 + g, 4.0 + g)
        return anneau | tige | dents
    anneau = t.disque(-5.5, -5.5, 6.2 + g) & ~t.disque(-5.5, -5.5, 2.3 - g)
    tige = t.capsule(-2.0, -2.0, 9.5, 9.5, 1.8 + g)
    dents = t.capsule(5.0, 5.0, 8.5, 1.5, 1.6 + g) | t.capsule(8.5, 8.5, 12.0, 5.0, 1.6 + g)
    return anneau | tige | dents


def clef(couleur, horizontale=False):
    t = C.Toile(30, 30)
    # a little smaller than the frame and off its middle towards the
    # bottom-right, so that the key, its halo and the shadow it casts up-left
    # all keep clear of the frame's edges
    if horizontale:
        t.repere(15.5, 14.5, None, 0.92)
    else:
        t.repere(15.8, 15.8, None, 0.84)
        # a soft halo so a key on the floor catches the eye
        halo = t.disque(0, 0, 11.5)
        t.peint(halo, (255, 250, 220), 0.18)
        t.peint(t.disque(0, 0, 10.0), (255, 250, 220), 0.14)
    _metal(t, lambda g: forme_clef(t, g, horizontale), couleur)
    img = t.image()
    if not horizontale:
        img = C.ombre_portee(img, -2, -2, 90, 1.0)
    return img


def clef_vide():
    """Frame 0 of the HUD icons: the slot's key shape, hollow and dim."""
    t = C.Toile(30, 30)
    t.repere(15.5, 14.5, None, 0.92)
    t.peint(forme_clef(t, 0.6, True), (20, 18, 28), 0.55)
    t.peint(forme_clef(t, -0.4, True), (96, 100, 118), 0.6)
    return t.image()


def porte(couleur):
    """A door seen from above: a thick coloured bar across the passage, with
    steel bands and a keyhole plate in the middle."""
    t = C.Toile(30, 96)
    t.repere(0, 0)
    cadre = lambda g: t.rect(1 - g, 1 - g, 29 + g, 95 + g, 3.0)
    t.peint(cadre(0.0), C.CONTOUR)
    t.peint(t.rect(2, 2, 28, 94, 2.5), C.clair(couleur, -0.35))
    t.peint(t.rect(4, 3.5, 27, 93), couleur)
    # planks: a lit edge on the right of each, a dark groove on the left
    for x in (4, 11.7, 19.4):
        t.peint(t.rect(x, 3.5, x + 1.0, 93), C.clair(couleur, -0.45))
        t.peint(t.rect(x + 6.2, 3.5, x + 7.6, 93), C.clair(couleur, 0.3), 0.8)
    # the lit right side of the bar, the shaded left one (light bottom-right)
    t.peint(t.rect(26, 3, 28, 93), C.clair(couleur, 0.45))
    t.peint(t.rect(2, 3, 4, 93), C.clair(couleur, -0.5))
    acier = (150, 158, 176)
    for y in (10, 86):
        t.peint(t.rect(2, y - 3.5, 28, y + 3.5), C.CONTOUR)
        t.peint(t.rect(2.5, y - 2.6, 27.5, y + 2.6), acier)
        t.peint(t.rect(2.5, y + 1.4, 27.5, y + 2.6), (210, 216, 228))
        for x in (7, 15, 23):
            t.peint(t.disque(x, y, 1.2), (90, 96, 110))
            t.peint(t.disque(x + 0.4, y + 0.4, 0.6), (240, 244, 250))
    # the keyhole plate, the door's colour ringed in gold
    t.peint(t.disque(15, 48, 9.0), C.CONTOUR)
    t.peint(t.disque(15, 48, 8.0), (236, 196, 80))
    t.peint(t.disque(15.6, 48.6, 6.6), (255, 232, 140))
    t.peint(t.disque(15, 48, 6.0), (250, 246, 236))
    t.peint(t.disque(15, 46.3, 2.2), C.CONTOUR)
    t.peint(t.polygone([(13.8, 46.5), (16.2, 46.5), (17.0, 52.5), (13.0, 52.5)]), C.CONTOUR)
    return t.image()


def _etoile(t, u, v, taille, angle, alpha=1.0):
    """A four-pointed star with a soft glow, `taille` its size from 0 to 1."""
    t.peint(t.disque(u, v, 9 * taille), (255, 250, 210), 0.25 * alpha)
    t.peint(t.disque(u, v, 5 * taille), (255, 250, 210), 0.35 * alpha)
    for branche, long, larg in ((0, 14.5, 2.2), (1, 9.0, 1.6)):
        base = angle + branche * math.pi / 4
        pts = [(u + math.cos(base + k * math.pi / 4) * (long * taille if k % 2 == 0 else larg * taille),
                v + math.sin(base + k * math.pi / 4) * (long * taille if k % 2 == 0 else larg * taille))
               for k in range(8)]
        t.peint(t.polygone(pts), (255, 255, 255), (0.95 if branche == 0 else 0.7) * alpha)
    t.peint(t.disque(u, v, 2.2 * taille + 0.3), (255, 255, 255), alpha)


def reflet(i):
    """One frame of the glint: a four-pointed star that grows, turns and
    fades over frames 0..8, and two small ones that twinkle after it, the
    last while the big one rests (frames 9..11), so that the letters keep
    sparkling between two glints."""
    t = C.Toile(32, 32)
    t.repere(16, 16, (0, -1))
    if i < 9:
        taille = [0.25, 0.5, 0.8, 1.0, 0.95, 0.8, 0.6, 0.4, 0.2][i]
        _etoile(t, 0, 0, taille, i * math.radians(10))
    for (u, v, debut) in ((-8.5, -7.0, 4), (8.0, 6.5, 7)):
        k = i - debut
        if 0 <= k < 4:
            _etoile(t, u, v, [0.18, 0.32, 0.26, 0.12][k], math.radians(20 * k), 0.9)
    return t.image()


def genere():
    C.sauve(C.planche_frames([clef(c) for c in C.COULEURS_CLEFS], 4, 30, 30), "clef.png")
    C.sauve(C.planche_frames([porte(c) for c in C.COULEURS_CLEFS], 4, 30, 96), "porte.png")
    icones = [clef_vide()] + [clef(c, horizontale=True) for c in C.COULEURS_CLEFS]
    C.sauve(C.planche_frames(icones, 5, 30, 30), "clef_hud.png")
    C.sauve(C.planche_frames([reflet(i) for i in range(12)], 12, 32, 32), "reflet.png")


if __name__ == "__main__":
    genere()
