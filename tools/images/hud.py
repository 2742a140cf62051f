"""The head-up display: hud.png (the 64 x 544 panel the game draws at x 896),
vie.png (five 64 x 544 frames, drawn at (896, 10): frame n lights the life
gauge up to size n), chiffres.png (digits 0..9, 18 x 18 each), 2points.png
(the clock's colon) and repere.png (the marker of one of the last soldiers,
28 x 28, pointing right; the game turns it about its centre).

Where the game puts things on the panel, in panel coordinates: the counters of
enemies of type 1, 2 and 3 at heights 78, 136 and 192 (two 18-pixel digits
from x 14, or one at x 23), the four key icons at (19, 215 + 20 c). The panel
draws a slot and an icon for each of them; the gauge sits below the keys."""
import math

import numpy as np
from PIL import Image, ImageDraw

import commun as C
import boule

LARGEUR, HAUTEUR = 64, 544
X_PANNEAU = 896
COMPTEURS = [78, 136, 192]          # heights of the three enemy counters
CLEFS_Y = [215 + 20 * c for c in range(4)]
CLEF_X = 915 - X_PANNEAU
VIE_Y = 10                          # vie.png is drawn 10 pixels down
JAUGE = [522 - 44 * i for i in range(5)]   # screen heights of the gauge's balls
DIAM_JAUGE = [20, 23, 26, 29, 32]

PANNEAU = (46, 54, 78)
PANNEAU_CLAIR = (84, 96, 128)
PANNEAU_SOMBRE = (26, 30, 46)
CREUX = (22, 24, 36)


def creux(t, x0, y0, x1, y1, r=4):
    """A recessed slot: dark inside, its rim lit on the lower-right side where
    the light comes from."""
    t.peint(t.rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, r + 1), PANNEAU_CLAIR)
    t.peint(t.rect(x0 - 1, y0 - 1, x1, y1, r + 0.5), PANNEAU_SOMBRE)
    t.peint(t.rect(x0, y0, x1, y1, r), CREUX)
    t.peint(t.rect(x0, y0, x1, y0 + 2, min(r, 1)) & t.rect(x0, y0, x1, y1, r), (40, 44, 62))


def tete(t, genre, cx, cy):
    """A small front view of a soldier's head, the counter's icon."""
    peau = (240, 196, 150)
    casque = {1: (84, 112, 56), 2: (206, 56, 52), 3: (40, 34, 44)}[genre]
    if genre == 3:
        for s in (-1, 1):
            t.peint(t.polygone([(cx + s * 7, cy - 4), (cx + s * 14, cy - 13), (cx + s * 11, cy - 2)]), C.CONTOUR)
            t.peint(t.polygone([(cx + s * 7.6, cy - 4.2), (cx + s * 13, cy - 11.5), (cx + s * 10.4, cy - 2.6)]),
                    (236, 226, 206))
    t.peint(t.ellipse(cx, cy + 3, 8.6, 8.6), C.CONTOUR)
    t.peint(t.ellipse(cx, cy + 3, 7.6, 7.6), peau)
    # eyes: plain dots, the brute's a red glare
    for s in (-1, 1):
        if genre == 3:
            t.peint(t.ellipse(cx + s * 3, cy + 2.5, 2.4, 1.0, s * 0.3), (220, 40, 30))
        else:
            t.peint(t.disque(cx + s * 3, cy + 3, 1.2), C.CONTOUR)
    t.peint(t.ellipse(cx, cy + 7, 2.8, 0.8), (160, 80, 70))
    t.peint(t.ellipse(cx, cy - 1, 10.2, 7.6) & t.rect(cx - 12, cy - 12, cx + 12, cy + 0.5), C.CONTOUR)
    t.peint(t.ellipse(cx, cy - 1, 9.2, 6.6) & t.rect(cx - 12, cy - 12, cx + 12, cy - 0.5), casque)
    t.peint(t.ellipse(cx + 2.5, cy - 3.5, 4, 2) & t.ellipse(cx, cy - 1, 9.2, 6.6), C.clair(casque, 0.35), 0.8)
    t.peint(t.rect(cx - 10.5, cy - 1.5, cx + 10.5, cy + 0.5, 0.8), C.clair(casque, -0.3))
    if genre == 2:
        t.peint(t.ellipse(cx, cy - 7.5, 2.6, 3.6), C.CONTOUR)
        t.peint(t.ellipse(cx, cy - 7.5, 1.7, 2.8), (250, 214, 70))


# The panel's two labels in each language (the English panel goes to
# data/gfx/en/hud.png).
MOTS = {"fr": ("SOLDATS", "TAILLE"), "en": ("SOLDIERS", "SIZE")}


def hud(langue):
    t = C.Toile(LARGEUR, HAUTEUR)
    t.repere(0, 0)
    # the panel: a dark steel plate with a bevel lit at the bottom-right
    t.peint(t.rect(0, 0, 64, 544), PANNEAU_SOMBRE)
    t.peint(t.rect(2, 0, 64, 544), PANNEAU_CLAIR)
    t.peint(t.rect(3, 0, 62, 542), PANNEAU)
    bruit = C.bruit_periodique(LARGEUR * 4, HAUTEUR * 4, 6, np.random.default_rng(5), 2)
    t.p = t.p * (1 + 0.04 * bruit)[..., None]
    for y in (4, 540):
        for x in (8, 57):
            t.peint(t.disque(x, y, 1.6), PANNEAU_SOMBRE)
            t.peint(t.disque(x + 0.4, y + 0.4, 0.8), (170, 180, 206))
    # the enemy counters: an icon, then the counter's slot
    for genre, y in zip((1, 2, 3), COMPTEURS):
        tete(t, genre, 32, y - 22)
        creux(t, 11, y - 2, 53, y + 20, 5)
    # the key slots
    creux(t, CLEF_X - 3, CLEFS_Y[0] + 3, CLEF_X + 33, CLEFS_Y[-1] + 27, 5)
    # the life gauge's housing
    haut, bas = JAUGE[-1] - 21, JAUGE[0] + 17
    creux(t, 14, haut, 50, bas, 10)
    # an empty socket for each size, so the gauge shows what is still to gain
    for y, d in zip(JAUGE, DIAM_JAUGE):
        t.peint(t.disque(32, y, d / 2 + 1.0), (70, 80, 110))
        t.peint(t.disque(32, y, d / 2), (14, 16, 26))
        t.peint(t.disque(31, y - 1, d / 2 - 1.5), (34, 40, 60))
        t.peint(t.disque(31, y - 1, d / 2 - 3.5), (26, 30, 46))
    img = t.image()
    d = ImageDraw.Draw(img)
    petite = C.police(9, C.POLICE_TEXTE)
    soldats, taille = MOTS[langue]
    C.texte(img, (32, 24), soldats, petite, remplissage=(220, 228, 246), bord=PANNEAU_SOMBRE,
            epaisseur=1, ancre="mm", ombre=None)
    C.texte(img, (32, JAUGE[-1] - 29), taille, petite, remplissage=(220, 228, 246),
            bord=PANNEAU_SOMBRE, epaisseur=1, ancre="mm", ombre=None)
    return img.convert("RGBA")


def vie():
    """Five frames: frame n lights the gauge's balls 0..n, smallest at the
    bottom, each a little ball like the player's."""
    billes = []
    for d in DIAM_JAUGE:
        b = boule.dessine_boule(d, (1, 0), 0)
        o = (boule.CADRE - d) // 2 - 1
        billes.append(b.crop((o, o, o + d + 2, o + d + 2)))
    frames = []
    for n in range(5):
        f = Image.new("RGBA", (LARGEUR, HAUTEUR), (0, 0, 0, 0))
        for i in range(n + 1):
            b = billes[i]
            f.alpha_composite(b, (32 - b.width // 2, JAUGE[i] - VIE_Y - b.height // 2))
        frames.append(f)
    return C.planche_frames(frames, 5, LARGEUR, HAUTEUR)


def chiffre(c, taille=18):
    img = Image.new("RGBA", (taille, taille), (0, 0, 0, 0))
    # small enough that the outline keeps a clear pixel at every edge
    f = C.police(15)
    C.texte(img, (taille / 2, taille / 2), c, f, remplissage=(255, 250, 236), bord=C.ENCRE,
            epaisseur=2, ancre="mm", ombre=None)
    return img


COTE_REPERE = 28


def repere():
    """repere.png: the marker that points towards one of the last soldiers
    from the edge of the frame, drawn pointing right about its centre (the
    game turns it): a rounded arrowhead in the soldiers' helmet green with a
    cream edge and the dark outline, so that it reads over every floor."""
    t = C.Toile(COTE_REPERE, COTE_REPERE)
    t.repere(COTE_REPERE / 2, COTE_REPERE / 2)
    pointe = [(11.5, 0), (-8, -10), (-4, 0), (-8, 10)]
    dedans = [(8.5, 0), (-5.5, -6.8), (-2.2, 0), (-5.5, 6.8)]
    t.peint(t.polygone(pointe), C.CREME)
    t.peint(t.polygone(dedans), (74, 128, 60))
    t.peint(t.polygone([(8.5, 0), (-5.5, -6.8), (-2.2, 0)]), (104, 164, 84))
    return C.contour(t.image())


def genere():
    C.sauve(repere(), "repere.png")
    C.sauve(hud("fr"), "hud.png")
    C.sauve(hud("en"), "en/hud.png")
    C.sauve(vie(), "vie.png")
    C.sauve(C.planche_frames([chiffre(str(i)) for i in range(10)], 10, 18, 18), "chiffres.png")
    C.sauve(chiffre(":"), "2points.png")


if __name__ == "__main__":
    genere()
