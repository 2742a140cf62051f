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
    1: dict(echelle=1.32, echelle_mort=1.08, tenue=(112, 148, 70), casque=(80, 120, 52), sac=(120, 96, 62),
            botte=(70, 50, 36), arme=(58, 52, 50), crete=None, cornes=False),
    2: dict(echelle=1.36, echelle_mort=1.1, tenue=(58, 86, 168), casque=(206, 56, 52), sac=(70, 70, 96),
            botte=(40, 36, 54), arme=(52, 52, 64), crete=(250, 214, 70), cornes=False),
    3: dict(echelle=1.6, echelle_mort=1.1, tenue=(60, 52, 62), casque=(40, 34, 44), sac=(150, 40, 40),
            botte=(30, 26, 30), arme=(40, 40, 46), crete=None, cornes=True),
}


class Soldat:
    """Draws one soldier on a Toile, part by part, each part with its own dark
    rim and a soft highlight towards the light.

    Which way a soldier faces decides whether it can shoot, so every pose
    shows it four ways at once: the face with its eyes peeks out in front of
    the helmet, the shoulders wear a light chest and a dark backpack behind,
    and the weapon points ahead, past the face."""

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
        self.piece(lambda g: self.t.ellipse(u, v, 2.6 + g, 3.6 + g), self.g["botte"])

    def bras(self, u0, v0, u1, v1):
        t = self.t
        self.piece(lambda g: t.capsule(u0, v0, u1, v1, 2.2 + g), self.g["tenue"], relief=False)
        self.piece(lambda g: t.disque(u1, v1, 2.0 + g), PEAU, relief=False)

    def fusil(self, u0, v0, u1, v1):
        """The weapon from its stock (u0, v0) to its muzzle (u1, v1), with a
        light muzzle ring so that the end it fires from reads."""
        t = self.t
        lourd = self.g["cornes"]
        r = 1.7 if lourd else 1.15
        self.piece(lambda g: t.capsule(u0, v0, u1, v1, r + g), self.g["arme"], relief=False)
        if lourd:
            # the heavy gun's drum
            mu, mv = u0 + (u1 - u0) * 0.25, v0 + (v1 - v0) * 0.25
            self.piece(lambda g: t.disque(mu, mv, 2.3 + g), (150, 40, 40))
        t.peint(t.disque(u1, v1, r * 0.75), C.clair(self.g["arme"], 0.8 if not lourd else 0.45))

    def corps(self):
        """Backpack behind, shoulders, and the chest lit in front."""
        t, g = self.t, self.g
        # the backpack a shade darker than its cloth: the back stays the dark side
        self.piece(lambda k: t.rect(-5.5 - k, -9.5 - k, 5.5 + k, -3 + k, 2.0 + k), C.clair(g["sac"], -0.25))
        epaules = lambda k: t.ellipse(0, 0, 10.0 + k, 5.6 + k)
        self.piece(epaules, g["tenue"])
        # the front half of the shoulders brighter, the back half darker
        t.peint(epaules(0) & (t.V > 0.6), C.clair(g["tenue"], 0.32), 0.9)
        t.peint(epaules(0) & (t.V < -2.2), C.clair(g["tenue"], -0.3), 0.8)
        if g["cornes"]:
            # shoulder pads, their spikes pointing ahead
            for s in (-1, 1):
                self.piece(lambda k, s=s: t.ellipse(s * 8.0, -0.5, 3.6 + k, 4.0 + k), (150, 40, 40))
                self.piece(lambda k, s=s: t.polygone([(s * 9.8, 1.5), (s * 8.6, 6.2), (s * 7.0, 2.0)])
                           if k == 0 else t.polygone([(s * 10.6, 1.0), (s * 8.6, 7.2), (s * 6.2, 1.6)]),
                           (220, 210, 200), relief=False)

    def tete(self):
        t, g = self.t, self.g
        # the face, well in front of the helmet, with two eyes
        self.piece(lambda k: t.ellipse(0, 4.4, 3.7 + k, 3.2 + k), PEAU, relief=False)
        t.peint(t.ellipse(0.6, 5.4, 2.6, 1.6), C.clair(PEAU, 0.3), 0.7)
        for s in (-1, 1):
            t.peint(t.ellipse(s * 1.5, 5.0, 0.75, 0.95), C.CONTOUR)
        if g["cornes"]:
            # horns curving forward, like a bull's
            for s in (-1, 1):
                self.piece(lambda k, s=s: t.polygone(
                    [(s * 4.0, -2.0), (s * (8.6 + k), 2.0), (s * (7.2 + k), 7.0 + k), (s * 5.6, 2.8), (s * 3.0, 1.5)]),
                    (236, 226, 206), relief=False)
        casque = lambda k: t.disque(0, -1.9, 5.2 + k)
        self.piece(casque, g["casque"])
        # the helmet brighter towards the front and darker behind, on top of
        # the light's own shading: the front reads before anything else
        pente = np.clip((t.V + 1.9) / 5.2, -1, 1)
        t.peint(casque(0) & (pente > 0), C.clair(g["casque"], 0.5), np.clip(pente, 0, 1) * 0.55)
        t.peint(casque(0) & (pente < 0), C.clair(g["casque"], -0.5), np.clip(-pente, 0, 1) * 0.5)
        if not g["cornes"]:
            # the brim at the front of the helmet, lit, shows which way it faces
            t.peint(t.disque(0, -1.9, 5.2) & ~t.disque(0, -2.9, 5.0) & (t.V > 0.6),
                    C.clair(g["casque"], 0.5))
        if g["crete"]:
            # a crest from the brim to the nape, broad at the front: it points
            # the way the soldier faces
            self.piece(lambda k: t.polygone([(-2.0 - k, 2.4 + k), (0, 3.4 + k), (2.0 + k, 2.4 + k),
                                             (0.6 + k, -6.4 - k), (-0.6 - k, -6.4 - k)]), g["crete"], relief=False)
        if g["cornes"]:
            # the visor's red glow, across the front
            t.peint(t.ellipse(0, 2.1, 3.8, 1.0), (255, 70, 50))
            t.peint(t.ellipse(0, 2.1, 2.2, 0.55), (255, 210, 160))

    # --- poses -----------------------------------------------------------
    def marche(self, k):
        ph = 2 * math.pi * k / 6
        s = math.sin(ph)
        # the weight shifts onto the foot that is down: a sway across the
        # stride, so that no two of the six frames are alike
        balance = 0.8 * math.cos(ph)
        self.botte(-3.8, 6.0 * s)
        self.botte(3.8, -6.0 * s)
        self.t.U = self.t.U - balance
        self.corps()
        # the left arm swings against the left leg; the weapon is carried
        # ahead at the right hip, its muzzle out in front of the face
        self.bras(-8.5, 0.5, -9.5, -5.0 * s + 1.5)
        lourd = self.g["cornes"]
        bout = 11.0 if lourd else 12.5
        self.fusil(6.0, -3.0, 4.0, bout + 0.6 * s)
        self.bras(8.5, 0.5, 5.4, 3.0)
        self.tete()
        self.t.U = self.t.U + balance

    def tir(self, k):
        recul = [0.0, -2.0, -1.2, -0.5, 0.0][k]
        self.botte(-4.0, 3.0)
        self.botte(4.0, -3.0)
        self.corps()
        bout = (10.0 if self.g["cornes"] else 13.0) + recul
        # the rifle at the right shoulder, where the helmet does not hide it
        self.bras(-8.5, 0.5, X_FUSIL - 1.0, 9.5 + recul)
        self.bras(8.5, 0.5, X_FUSIL + 1.0, 3.5 + recul)
        self.fusil(X_FUSIL, -1.0 + recul, X_FUSIL, bout)
        self.tete()
        return bout

    def flash(self, bout):
        t = self.t
        v = bout + 2.6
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
        for (du, dv, r) in ((0.5, 2.6, 2.3), (-1.3, 4.6, 1.7), (1.7, 5.3, 1.4)):
            t.peint(t.disque(X_FUSIL + du, bout + dv, r), (230, 230, 226), 0.65)

    def mort(self):
        """Lying flat on its back, head towards v+: arms and legs splayed,
        crosses for eyes, the helmet rolled off beside it. Kept within a
        circle of 20 local units, so that it fits its frame turned any way."""
        t, g = self.t, self.g
        for s in (-1, 1):
            self.piece(lambda k, s=s: t.capsule(s * 3.2, -4, s * 5.5, -12.5, 2.4 + k), g["tenue"], relief=False)
            self.piece(lambda k, s=s: t.ellipse(s * 6.0, -14.5, 2.6 + k, 3.3 + k), g["botte"], relief=False)
        self.piece(lambda k: t.ellipse(0, 1.5, 8.4 + k, 7.4 + k), g["tenue"])
        # the belt
        t.peint(t.rect(-8.0, -3.4, 8.0, -1.8), (70, 56, 40))
        for s in (-1, 1):
            self.piece(lambda k, s=s: t.capsule(s * 7.5, 5, s * 13.5, 8.5, 2.2 + k), g["tenue"], relief=False)
            self.piece(lambda k, s=s: t.disque(s * 14.2, 9.3, 2.0 + k), PEAU, relief=False)
        # the face, seen from above
        self.piece(lambda k: t.disque(0, 12.0, 5.2 + k), PEAU)
        for s in (-1, 1):
            for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
                t.peint(t.capsule(s * 2.1 + a[0] * 1.0, 13.1 + a[1] * 1.0,
                                  s * 2.1 + b[0] * 1.0, 13.1 + b[1] * 1.0, 0.45), C.CONTOUR)
        t.peint(t.ellipse(0, 10.0, 1.7, 0.7), (150, 60, 60))
        # the helmet, fallen beside the legs, horns and all
        hu, hv = 11.5, -8.5
        if g["cornes"]:
            for s in (-1, 1):
                self.piece(lambda k, s=s: t.capsule(hu, hv, hu + s * 3.6, hv - 3.0, 1.2 + k),
                           (236, 226, 206), relief=False)
        self.piece(lambda k: t.disque(hu, hv, 4.4 + k), g["casque"])
        if g["crete"]:
            self.piece(lambda k: t.ellipse(hu, hv, 1.1 + k, 4.6 + k, 0.6), g["crete"], relief=False)


MARGE = 2   # clear pixels kept on every side of a frame


def marge(img):
    """How many fully clear pixels a frame keeps on its tightest side."""
    a = np.asarray(img.getchannel("A"))
    ys, xs = np.nonzero(a)
    if not len(xs):
        return min(a.shape)
    return int(min(ys.min(), xs.min(), a.shape[0] - 1 - ys.max(), a.shape[1] - 1 - xs.max()))


def verifie_marge(img, quoi):
    m = marge(img)
    if m < MARGE:
        raise ValueError("%s leaves only %d clear pixels at its frame's edge (needs %d)" % (quoi, m, MARGE))
    return img


def image_soldat(genre, pose, direction, k):
    t = C.Toile(CADRE, CADRE)
    e = GENRES[genre]["echelle"]
    cx, cy = CENTRE
    if pose == "mort":
        e = GENRES[genre]["echelle_mort"]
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
    img = C.ombre_portee(img, -2, -2, 90, 1.0)
    return verifie_marge(img, "soldier %d %s %s frame %d" % (genre, pose, direction, k))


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
    glossy highlight, all in a cheerful cherry red. The last frame stays
    under the corpse for good: it reaches past the body's outline but keeps
    clear of its frame's edges."""
    rng = np.random.default_rng(31)
    lobes = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.55, 1.0)) for _ in range(7)]
    gouttes = [(rng.uniform(0, 2 * math.pi), rng.uniform(1.1, 1.3), rng.uniform(1.3, 2.2)) for _ in range(5)]
    frames = []
    for i, taille in enumerate((8.5, 13.5, 17.5, 21.5)):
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
        frames.append(verifie_marge(C.contour(t.image(), (96, 10, 24)), "blood frame %d" % i))
    return C.planche_frames(frames, 4, CADRE, CADRE)


def genere():
    for genre in (1, 2, 3):
        C.sauve(feuille(genre), "ennemi%d.png" % genre)
    C.sauve(sang(), "sang.png")


if __name__ == "__main__":
    genere()
