"""ennemi1.png, ennemi2.png, ennemi3.png (the three kinds of soldier) and
sang.png (the cartoon pool under a dead one).

A sheet is 8 frames of 60 x 60 per row and 17 rows, the rows the game uses:
walking left, right, up, down, up-left, up-right, down-left, down-right
(frames 0..5), shooting left, down-left, down, down-right, right, up-right,
up, up-left (frames 0..4, the flash on frame 1), and one row of the dead
lying towards up, up-right, right, ... up-left (frames 0..7).

A soldier is drawn once in its own frame (u to its right, v forward) and
turned to each direction, seen from straight above: helmet, shoulders,
backpack, arms, boots and rifle. Kind 1 is the plain green trooper, kind 2 a
blue one with a crested red helmet, kind 3 a big black-and-red brute with
horns and a heavy gun."""
import math

import numpy as np
from PIL import Image

import commun as C

CADRE = 60
CENTRE = (30.0, 31.0)
X_FUSIL = 4.5       # the rifle's line when aiming, right of the middle
RECUL_TIR = 5.0     # a shooter stands back in its frame, so its gun and flash fit
MARCHE = [(-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, -1), (-1, 1), (1, 1)]
TIR = [(-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1)]
MORT = [(0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1)]
PEAU = (240, 196, 150)

GENRES = {
    1: dict(echelle=1.32, tenue=(112, 148, 70), casque=(80, 120, 52), sac=(120, 96, 62),
            botte=(70, 50, 36), arme=(58, 52, 50), crete=None, cornes=False),
    2: dict(echelle=1.36, tenue=(58, 86, 168), casque=(206, 56, 52), sac=(70, 70, 96),
            botte=(40, 36, 54), arme=(52, 52, 64), crete=(250, 214, 70), cornes=False),
    3: dict(echelle=1.72, tenue=(60, 52, 62), casque=(40, 34, 44), sac=(150, 40, 40),
            botte=(30, 26, 30), arme=(40, 40, 46), crete=None, cornes=True),
}


class Soldat:
    """Draws one soldier on a Toile, part by part, each part with its own dark
    rim and a soft highlight towards the light."""

    def __init__(self, toile, genre):
        self.t = toile
        self.g = GENRES[genre]
        self.genre = genre

    def lumiere_locale(self):
        # the light's direction on the screen (bottom-right) in the local frame
        cx, cy, fx, fy, e = self.t._rep
        lx, ly = 1 / math.sqrt(2), 1 / math.sqrt(2)
        return (lx * -fy + ly * fx, lx * fx + ly * fy)

    def piece(self, forme, couleur, relief=True):
        """forme(g) gives the mask of the part grown by g local units."""
        t = self.t
        e = self.t._rep[4]
        t.peint(forme(0.9 / e), C.CONTOUR)
        t.peint(forme(0), couleur)
        if relief:
            lu, lv = self.lumiere_locale()
            ombre = forme(0) & ~self._decale(forme, -lu * 1.4, -lv * 1.4)
            t.peint(ombre, C.clair(couleur, -0.35), 0.9)
            reflet = self._decale(forme, lu * 1.6, lv * 1.6, -1.2) & forme(0)
            t.peint(reflet, C.clair(couleur, 0.28), 0.55)

    def _decale(self, forme, du, dv, g=0.0):
        t = self.t
        U, V = t.U, t.V
        t.U, t.V = U - du, V - dv
        m = forme(g)
        t.U, t.V = U, V
        return m

    # --- parts -----------------------------------------------------------
    def botte(self, u, v):
        self.piece(lambda g: self.t.ellipse(u, v, 2.8 + g, 4.0 + g), self.g["botte"])

    def bras(self, u0, v0, u1, v1):
        t = self.t
        self.piece(lambda g: t.capsule(u0, v0, u1, v1, 2.4 + g), self.g["tenue"], relief=False)
        self.piece(lambda g: t.disque(u1, v1, 2.1 + g), PEAU, relief=False)

    def fusil(self, u0, v0, u1, v1):
        t = self.t
        lourd = self.g["cornes"]
        r = 1.9 if lourd else 1.2
        self.piece(lambda g: t.capsule(u0, v0, u1, v1, r + g), self.g["arme"], relief=False)
        if lourd:
            # the heavy gun's drum
            mu, mv = u0 + (u1 - u0) * 0.35, v0 + (v1 - v0) * 0.35
            self.piece(lambda g: t.disque(mu, mv, 3.0 + g), (150, 40, 40))

    def corps(self):
        t, g = self.t, self.g
        self.piece(lambda k: t.rect(-6 - k, -10 - k, 6 + k, -3 + k, 2.0 + k), g["sac"])
        self.piece(lambda k: t.ellipse(0, 0, 10.5 + k, 6.0 + k), g["tenue"])
        if self.g["cornes"]:
            # spiked shoulder pads
            for s in (-1, 1):
                self.piece(lambda k, s=s: t.ellipse(s * 8.5, 0, 4.2 + k, 4.6 + k), (150, 40, 40))
                self.piece(lambda k, s=s: t.polygone([(s * 10, -2.5), (s * 14.5, 0), (s * 10, 2.5)])
                           if k == 0 else t.polygone([(s * 9.5, -3.3), (s * 15.4, 0), (s * 9.5, 3.3)]),
                           (220, 210, 200), relief=False)

    def tete(self):
        t, g = self.t, self.g
        # the face peeks out in front of the helmet
        self.piece(lambda k: t.ellipse(0, 4.8, 3.6 + k, 3.0 + k), PEAU, relief=False)
        if g["cornes"]:
            for s in (-1, 1):
                self.piece(lambda k, s=s: t.polygone(
                    [(s * 4.5, -1.0), (s * (10.5 + k), 6.5 + k), (s * (8.0 + k), 8.5 + k), (s * 4.0, 3.5)]),
                    (236, 226, 206), relief=False)
        self.piece(lambda k: t.disque(0, 0.5, 7.0 + k), g["casque"])
        if not g["cornes"]:
            # the brim at the front of the helmet shows which way it faces
            t.peint(t.ellipse(0, 1.2, 7.0, 6.6) & ~t.ellipse(0, -0.6, 6.6, 6.4) & (t.V > 1.5),
                    C.clair(g["casque"], -0.4))
        if g["crete"]:
            self.piece(lambda k: t.ellipse(0, 0.0, 1.6 + k, 7.4 + k), g["crete"], relief=False)
        if g["cornes"]:
            # the visor's red glow
            t.peint(t.ellipse(0, 5.2, 4.0, 1.1), (255, 70, 50))
            t.peint(t.ellipse(0, 5.2, 2.2, 0.6), (255, 210, 160))

    # --- poses -----------------------------------------------------------
    def marche(self, k):
        ph = 2 * math.pi * k / 6
        s = math.sin(ph)
        # the weight shifts onto the foot that is down: a sway across the
        # stride, so that no two of the six frames are alike
        balance = 0.9 * math.cos(ph)
        self.botte(-4.2, 7.5 * s)
        self.botte(4.2, -7.5 * s)
        self.t.U = self.t.U - balance
        self.corps()
        # the left arm swings against the left leg; the rifle rests on the
        # right shoulder, held by the right hand
        self.bras(-9.0, 0.5, -10.5, -6.0 * s + 0.5)
        self.fusil(5.5, -8.0, 8.5, 9.5)
        self.bras(9.0, 0.5, 8.0, 3.0)
        self.tete()
        self.t.U = self.t.U + balance

    def tir(self, k):
        recul = [0.0, -2.0, -1.2, -0.5, 0.0][k]
        self.botte(-4.0, 3.0)
        self.botte(4.0, -3.0)
        self.corps()
        bout = (11.0 if self.g["cornes"] else 13.5) + recul
        # the rifle at the right shoulder, where the helmet does not hide it
        self.bras(-9.0, 0.5, X_FUSIL - 1.0, 10.0 + recul)
        self.bras(9.0, 0.5, X_FUSIL + 1.0, 4.0 + recul)
        self.fusil(X_FUSIL, -1.0 + recul, X_FUSIL, bout)
        self.tete()
        return bout

    def flash(self, bout):
        t = self.t
        v = bout + 3.2
        r = 5.2 / self.t._rep[4] * 1.3
        etoile = t.polygone([(X_FUSIL + r * math.sin(a) * (1 if i % 2 == 0 else 0.5),
                              v + r * math.cos(a) * (1 if i % 2 == 0 else 0.5))
                             for i, a in enumerate(np.linspace(0, 2 * math.pi, 16, endpoint=False))])
        t.peint(t.disque(X_FUSIL, v, r * 0.95), (255, 220, 120), 0.35)
        t.peint(etoile, (255, 190, 50))
        t.peint(t.disque(X_FUSIL, v, r * 0.55), (255, 246, 190))
        t.peint(t.disque(X_FUSIL, v, r * 0.3), (255, 255, 255))

    def fumee(self, bout):
        t = self.t
        for (du, dv, r) in ((0.5, 3.5, 2.6), (-1.5, 6.0, 2.0), (2.0, 7.0, 1.6)):
            t.peint(t.disque(X_FUSIL + du, bout + dv, r), (230, 230, 226), 0.65)

    def mort(self):
        """Lying flat on its back, head towards v+: arms and legs splayed,
        crosses for eyes, the helmet rolled off beside it."""
        t, g = self.t, self.g
        for s in (-1, 1):
            self.piece(lambda k, s=s: t.capsule(s * 3.5, -4, s * 6.5, -15, 2.6 + k), g["tenue"], relief=False)
            self.piece(lambda k, s=s: t.ellipse(s * 7.0, -17.0, 2.8 + k, 3.6 + k), g["botte"], relief=False)
        self.piece(lambda k: t.ellipse(0, 2.0, 9.0 + k, 8.0 + k), g["tenue"])
        # the belt
        t.peint(t.rect(-8.6, -3.4, 8.6, -1.6), (70, 56, 40))
        for s in (-1, 1):
            self.piece(lambda k, s=s: t.capsule(s * 8, 6, s * 15.5, 10.5, 2.3 + k), g["tenue"], relief=False)
            self.piece(lambda k, s=s: t.disque(s * 16, 11.5, 2.1 + k), PEAU, relief=False)
        # the face, seen from above
        self.piece(lambda k: t.disque(0, 14.0, 5.6 + k), PEAU)
        for s in (-1, 1):
            for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
                t.peint(t.capsule(s * 2.3 + a[0] * 1.1, 15.2 + a[1] * 1.1,
                                  s * 2.3 + b[0] * 1.1, 15.2 + b[1] * 1.1, 0.45), C.CONTOUR)
        t.peint(t.ellipse(0, 11.8, 1.8, 0.7), (150, 60, 60))
        # the helmet, fallen beside the head, horns and all
        if g["cornes"]:
            for s in (-1, 1):
                self.piece(lambda k, s=s: t.capsule(11.0, 19.0, 11.0 + s * 7.5, 23.5, 1.4 + k),
                           (236, 226, 206), relief=False)
        self.piece(lambda k: t.disque(11.0, 19.0, 5.0 + k), g["casque"])
        if g["crete"]:
            self.piece(lambda k: t.ellipse(11.0, 19.0, 1.2 + k, 5.2 + k, 0.6), g["crete"], relief=False)


def image_soldat(genre, pose, direction, k):
    t = C.Toile(CADRE, CADRE)
    e = GENRES[genre]["echelle"]
    cx, cy = CENTRE
    if pose == "mort":
        e = min(e, 1.12) if genre != 3 else 1.2
        cy = 30.0
    if pose == "tir":
        n = math.hypot(*direction)
        cx -= RECUL_TIR * direction[0] / n
        cy -= RECUL_TIR * direction[1] / n
    t.repere(cx, cy, direction, e)
    s = Soldat(t, genre)
    if pose == "marche":
        s.marche(k)
    elif pose == "tir":
        bout = s.tir(k)
        if k == 1:
            s.flash(bout)
        elif k == 2:
            s.fumee(bout)
    else:
        s.mort()
    img = t.image()
    img = C.contour(img)
    return C.ombre_portee(img, -2, -2, 90, 1.0)


def _image(args):
    return image_soldat(*args)


def feuille(genre):
    travaux = []
    for d in MARCHE:
        travaux += [(genre, "marche", d, k) for k in range(6)] + [None, None]
    for d in TIR:
        travaux += [(genre, "tir", d, k) for k in range(5)] + [None, None, None]
    travaux += [(genre, "mort", d, 0) for d in MORT]
    images = C.en_parallele(_image, [w for w in travaux if w])
    frames = [images.pop(0) if w else None for w in travaux]
    return C.planche_frames(frames, 8, CADRE, CADRE)


def sang():
    """Four frames of a cartoon pool that spreads: lobes around a middle, a
    glossy highlight, all in a cheerful cherry red."""
    rng = np.random.default_rng(31)
    lobes = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.55, 1.0)) for _ in range(7)]
    gouttes = [(rng.uniform(0, 2 * math.pi), rng.uniform(1.15, 1.45), rng.uniform(1.3, 2.4)) for _ in range(5)]
    frames = []
    for i, taille in enumerate((9.0, 15.0, 20.0, 25.0)):
        t = C.Toile(CADRE, CADRE)
        t.repere(30, 31, (0, -1))
        forme = t.disque(0, 0, taille * 0.75)
        for a, f in lobes:
            forme |= t.disque(math.cos(a) * taille * 0.55, math.sin(a) * taille * 0.5, taille * 0.42 * f)
        if i >= 2:
            for a, d, r in gouttes:
                forme |= t.disque(math.cos(a) * taille * d, math.sin(a) * taille * d * 0.9, r * (i - 1) * 0.6)
        t.peint(forme, (190, 24, 40))
        t.peint(t.ellipse(taille * 0.15, taille * 0.15, taille * 0.55, taille * 0.45) & forme, (214, 40, 56), 0.8)
        t.peint(t.ellipse(taille * 0.3, taille * 0.25, taille * 0.16, taille * 0.1, 0.5), (255, 170, 170), 0.9)
        frames.append(C.contour(t.image(), (96, 10, 24)))
    return C.planche_frames(frames, 4, CADRE, CADRE)


def genere():
    for genre in (1, 2, 3):
        C.sauve(feuille(genre), "ennemi%d.png" % genre)
    C.sauve(sang(), "sang.png")


if __name__ == "__main__":
    genere()
