"""Shared pieces of the picture generator: the game's palette, the fonts, a
small anti-aliased canvas (drawn at 4 x and averaged down, so shapes land crisp
on their own pixel size), outlines, and the PNG writer.

Every picture module of tools/images/ draws with these, so that the whole game
keeps one palette, one outline and one light (from the bottom-right)."""
import math
import os
import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# FENVORAL_GFX redirects the output (the tests regenerate into a scratch
# folder and compare with the committed pictures).
GFX = os.environ.get("FENVORAL_GFX") or os.path.join(RACINE, "data", "gfx")

# One light for the whole game: it comes from the bottom-right, above the floor
# (x right, y down the screen, z towards the viewer).
LUMIERE = np.array([0.55, 0.55, 0.63])
LUMIERE = LUMIERE / np.linalg.norm(LUMIERE)
# Walls and ground take the same light from higher up, so that top faces stay
# the lightest and the faces turned to the bottom-right the next lightest.
LUMIERE_MURS = np.array([0.33, 0.33, 0.88])
LUMIERE_MURS = LUMIERE_MURS / np.linalg.norm(LUMIERE_MURS)

# The four key and door colours, identical in keys, doors and the HUD icons.
COULEURS_CLEFS = [
    (226, 52, 52),    # 0 red
    (48, 112, 232),   # 1 blue
    (46, 178, 72),    # 2 green
    (250, 200, 36),   # 3 yellow
]
CONTOUR = (28, 22, 34)          # the 1-pixel dark outline of every sprite
SABLE = (222, 190, 136)         # the floor's mid tone
ENCRE = (40, 30, 46)            # dark text
CREME = (255, 246, 226)         # light text

POLICE_TITRE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
POLICE_TEXTE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def police(taille, fichier=POLICE_TITRE):
    return ImageFont.truetype(fichier, taille)


def graine(texte):
    """A stable seed from a text (Python's hash() changes between runs)."""
    return zlib.crc32(texte.encode("utf-8"))


def clair(c, f):
    """Mixes colour c towards white (f > 0) or black (f < 0) by |f|."""
    c = np.asarray(c, float)
    if f >= 0:
        return tuple(int(round(v + (255 - v) * f)) for v in c)
    return tuple(int(round(v * (1 + f))) for v in c)


def melange(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


class Toile:
    """An RGBA canvas drawn at ss x its size with premultiplied alpha.

    Shapes are coverage masks over the grid of sample centres (X, Y, in output
    pixels). `repere` sets a local frame (u right, v forward) so that a sprite
    can be drawn once in its own coordinates and turned to any direction."""

    def __init__(self, w, h, ss=4):
        self.w, self.h, self.ss = w, h, ss
        H, W = h * ss, w * ss
        self.p = np.zeros((H, W, 3))
        self.a = np.zeros((H, W))
        ys, xs = np.mgrid[0:H, 0:W]
        self.X = (xs + 0.5) / ss
        self.Y = (ys + 0.5) / ss
        self.repere(0, 0, (0.0, -1.0), 1.0)

    def repere(self, cx, cy, avant=None, echelle=1.0):
        """Local frame centred on (cx, cy): v grows along `avant` (a screen
        direction), u to its right; one local unit is `echelle` pixels.
        Without `avant`, u and v are the screen's x and y from (cx, cy)."""
        if avant is None:
            self._rep = (cx, cy, None, None, echelle)
            self.U = (self.X - cx) / echelle
            self.V = (self.Y - cy) / echelle
            return
        fx, fy = avant
        n = math.hypot(fx, fy)
        fx, fy = fx / n, fy / n
        self._rep = (cx, cy, fx, fy, echelle)
        dx, dy = self.X - cx, self.Y - cy
        self.U = (dx * -fy + dy * fx) / echelle
        self.V = (dx * fx + dy * fy) / echelle

    def vers_ecran(self, u, v):
        cx, cy, fx, fy, e = self._rep
        if fx is None:
            return (cx + u * e, cy + v * e)
        return (cx + (u * -fy + v * fx) * e, cy + (u * fx + v * fy) * e)

    # --- shapes, in the local frame -------------------------------------
    def ellipse(self, u, v, ru, rv, angle=0.0):
        du, dv = self.U - u, self.V - v
        if angle:
            c, s = math.cos(angle), math.sin(angle)
            du, dv = du * c + dv * s, -du * s + dv * c
        return (du / ru) ** 2 + (dv / rv) ** 2 <= 1.0

    def disque(self, u, v, r):
        return (self.U - u) ** 2 + (self.V - v) ** 2 <= r * r

    def capsule(self, u0, v0, u1, v1, r):
        """A thick segment with round ends (limbs, barrels)."""
        du, dv = u1 - u0, v1 - v0
        L2 = du * du + dv * dv or 1e-9
        t = np.clip(((self.U - u0) * du + (self.V - v0) * dv) / L2, 0, 1)
        pu, pv = u0 + t * du, v0 + t * dv
        return (self.U - pu) ** 2 + (self.V - pv) ** 2 <= r * r

    def rect(self, u0, v0, u1, v1, rayon=0.0):
        cu, cv = (u0 + u1) / 2, (v0 + v1) / 2
        hu, hv = abs(u1 - u0) / 2 - rayon, abs(v1 - v0) / 2 - rayon
        qu = np.maximum(np.abs(self.U - cu) - hu, 0)
        qv = np.maximum(np.abs(self.V - cv) - hv, 0)
        return qu * qu + qv * qv <= rayon * rayon + 1e-9 if rayon else \
            (np.abs(self.U - cu) <= hu) & (np.abs(self.V - cv) <= hv)

    def polygone(self, points):
        """A polygon given in local coordinates."""
        ss = self.ss
        m = Image.new("L", (self.w * ss, self.h * ss), 0)
        pts = [self.vers_ecran(u, v) for u, v in points]
        ImageDraw.Draw(m).polygon([(x * ss - 0.5, y * ss - 0.5) for x, y in pts], fill=255)
        return np.asarray(m) > 127

    # --- painting -------------------------------------------------------
    def peint(self, masque, couleur, alpha=1.0):
        m = np.asarray(masque, float) * alpha
        c = np.asarray(couleur, float)
        if c.ndim == 1:
            c = c[:3] / 255.0
        else:
            c = c[..., :3] / 255.0
        self.p = c * m[..., None] + self.p * (1 - m[..., None])
        self.a = m + self.a * (1 - m)

    def assombrit(self, masque, f):
        """Darkens (f < 0) or lightens (f > 0) what is already painted."""
        m = np.asarray(masque, float)[..., None]
        if f < 0:
            self.p = self.p * (1 + f * m)
        else:
            self.p = self.p + (self.a[..., None] - self.p) * f * m

    def image(self):
        ss = self.ss
        H, W = self.h, self.w
        p = self.p.reshape(H, ss, W, ss, 3).mean(axis=(1, 3))
        a = self.a.reshape(H, ss, W, ss).mean(axis=(1, 3))
        rgb = np.where(a[..., None] > 1e-6, p / np.maximum(a[..., None], 1e-6), 0)
        out = np.dstack([np.clip(rgb * 255 + 0.5, 0, 255), np.clip(a * 255 + 0.5, 0, 255)])
        return Image.fromarray(out.astype(np.uint8), "RGBA")


def contour(img, couleur=CONTOUR, seuil=40):
    """Puts a 1-pixel dark outline around the opaque part of a sprite."""
    a = img.getchannel("A").point(lambda v: 255 if v > seuil else 0)
    gros = a.filter(ImageFilter.MaxFilter(3))
    fond = Image.new("RGBA", img.size, couleur + (0,))
    fond.putalpha(gros)
    return Image.alpha_composite(fond, img)


def ombre_portee(img, dx=-2, dy=-2, alpha=110, flou=1.2):
    """A soft shadow of a sprite, cast up-left (the light is bottom-right)."""
    a = img.getchannel("A")
    s = Image.new("RGBA", img.size, (20, 12, 8, 0))
    dec = Image.new("L", img.size, 0)
    dec.paste(a, (dx, dy))
    if flou:
        dec = dec.filter(ImageFilter.GaussianBlur(flou))
    s.putalpha(dec.point(lambda v: v * alpha // 255))
    return Image.alpha_composite(s, img)


def texte(img, xy, chaine, fonte, remplissage=CREME, bord=ENCRE, epaisseur=3,
          ancre="la", ombre=(-3, -3), couleur_ombre=(0, 0, 0, 120)):
    """Text with an outline and a soft shadow, so that it reads over any
    background. The light is bottom-right, so the shadow falls up-left."""
    d = ImageDraw.Draw(img)
    if ombre:
        calque = Image.new("RGBA", img.size, (0, 0, 0, 0))
        ImageDraw.Draw(calque).text((xy[0] + ombre[0], xy[1] + ombre[1]), chaine, font=fonte,
                                    fill=couleur_ombre, anchor=ancre,
                                    stroke_width=epaisseur, stroke_fill=couleur_ombre)
        calque = calque.filter(ImageFilter.GaussianBlur(1.5))
        img.alpha_composite(calque)
        d = ImageDraw.Draw(img)
    d.text(xy, chaine, font=fonte, fill=remplissage, anchor=ancre,
           stroke_width=epaisseur, stroke_fill=bord)


def bruit_periodique(w, h, echelle, rng, octaves=3):
    """Smooth noise that tiles without a seam: filtered white noise in the
    Fourier domain. echelle is the feature size in pixels."""
    total = np.zeros((h, w))
    amp = 1.0
    for o in range(octaves):
        blanc = rng.standard_normal((h, w))
        fy = np.fft.fftfreq(h)[:, None]
        fx = np.fft.fftfreq(w)[None, :]
        f2 = fx * fx + fy * fy
        e = echelle / (2 ** o)
        filtre = np.exp(-f2 * (e * math.pi) ** 2 / 2)
        couche = np.real(np.fft.ifft2(np.fft.fft2(blanc) * filtre))
        couche /= couche.std() or 1
        total += couche * amp
        amp *= 0.5
    return total / total.std()


def sauve(img, nom):
    chemin = os.path.join(GFX, nom)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    img.save(chemin, optimize=True)
    return chemin


def charge(nom):
    """A picture already drawn into data/gfx/, as RGBA."""
    return Image.open(os.path.join(GFX, nom)).convert("RGBA")


def cadre(img, fw, fh, n):
    """Frame n of a sheet of fw x fh frames, numbered row by row as the
    engine numbers them."""
    cols = (img.width + fw - 1) // fw
    x, y = (n % cols) * fw, (n // cols) * fh
    return img.crop((x, y, x + fw, y + fh))


def planche_frames(frames, colonnes, fw, fh):
    """Lays equal frames out row by row, the order in which the engine numbers
    them."""
    lignes = (len(frames) + colonnes - 1) // colonnes
    out = Image.new("RGBA", (colonnes * fw, lignes * fh), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        if f is not None:
            out.alpha_composite(f, ((i % colonnes) * fw, (i // colonnes) * fh))
    return out


def en_parallele(fonction, travaux, processus=5):
    """Runs fonction over the work items on a few processes (the machine is
    shared) and returns the results in order."""
    from concurrent.futures import ProcessPoolExecutor
    with ProcessPoolExecutor(processus) as ex:
        return list(ex.map(fonction, travaux, chunksize=4))
