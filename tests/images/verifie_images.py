#!/usr/bin/python3
"""Checks the committed pictures of data/gfx/ against what the game relies on:
sizes and frame layouts, the transparency the draw order needs (plain floor
transparent, walls opaque, shadows soft), where the HUD puts things, the
ball's rolling, the key colours, one portrait per name, and that the fast
parts of the generator still give exactly the committed pictures.

Usage: verifie_images.py REPOSITORY_ROOT"""
import csv
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

RACINE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                         os.path.join(os.path.dirname(__file__), "..", ".."))
GFX = os.path.join(RACINE, "data", "gfx")
W, H = 960, 544


def charge(nom, dossier=GFX):
    return np.asarray(Image.open(os.path.join(dossier, nom)).convert("RGBA")).astype(int)


def cadre(img, fw, fh, n):
    cols = (img.shape[1] + fw - 1) // fw
    x, y = (n % cols) * fw, (n // cols) * fh
    return img[y:y + fh, x:x + fw]


def lum(rgb):
    return (76 * rgb[..., 0] + 150 * rgb[..., 1] + 29 * rgb[..., 2]) >> 8


def lit_tsv():
    lignes = [l for l in open(os.path.join(RACINE, "data", "level", "tuiles.tsv")) if not l.startswith("#")]
    return list(csv.DictReader(lignes, delimiter="\t"))


def lit_noms():
    noms = []
    for l in open(os.path.join(RACINE, "data", "noms.txt"), encoding="ascii"):
        l = l.rstrip("\n")
        if l and not l.startswith("#") and not l.startswith("["):
            noms.append(l)
    return noms


class Tailles(unittest.TestCase):
    """Every picture the game loads, at the size its frame layout needs."""

    ATTENDU = {
        "fond.png": (480, 960),  # the floors, one cell a frame (game/apparences.h); checked below
        "clef.png": (120, 30), "porte.png": (120, 96), "clef_hud.png": (150, 30),
        "hud.png": (64, 544), "vie.png": (320, 544), "chiffres.png": (180, 18),
        "ennemi1.png": (480, 1020), "ennemi2.png": (480, 1020), "ennemi3.png": (480, 1020),
        "sang.png": (240, 60), "titre.png": (960, 544), "tutorial.png": (960, 544),
        "fin.png": (960, 544), "reflet.png": (384, 32), "repere.png": (28, 28),
        "boule01.png": (420, 560), "boule02.png": (420, 560), "boule03.png": (420, 560),
        "boule04.png": (420, 560), "boule05.png": (420, 560),
    }

    def test_tailles(self):
        for nom, taille in self.ATTENDU.items():
            with self.subTest(nom):
                im = Image.open(os.path.join(GFX, nom))
                self.assertEqual(im.format, "PNG")
                if taille:
                    self.assertEqual(im.size, taille)

    def test_sols_opaques_et_sable_qui_se_repete(self):
        # Every floor frame hides the black under it; the sand's 17 rows of
        # cells are its 480 x 272 pattern twice, so that they repeat it.
        px = np.asarray(Image.open(os.path.join(GFX, "fond.png")).convert("RGBA"))
        self.assertEqual(px[:928, :, 3].min(), 255)
        self.assertEqual(px[928:, :96, 3].min(), 255, "the three thresholds")
        self.assertTrue(np.array_equal(px[:272], px[272:544]))
        self.assertFalse(np.array_equal(px[544:672], px[672:800]), "each zone has a floor of its own")

    def test_ecrans_opaques(self):
        for nom in ("titre.png", "tutorial.png", "fin.png", "hud.png"):
            with self.subTest(nom):
                self.assertEqual(charge(nom)[..., 3].min(), 255)

    def test_menus_et_credits(self):
        for nom in ("menu_jouer.png", "menu_tuto.png"):
            with self.subTest(nom):
                im = charge(nom)
                h, w = im.shape[:2]
                fw, fh = w // 2, h // 2
                self.assertEqual((w % 2, h % 2), (0, 0))
                self.assertEqual(fw, 232, "a 232-pixel frame is centred when drawn at x 364")
                self.assertLessEqual(250 + 2 * fh, H)
                frames = [cadre(im, fw, fh, n) for n in range(4)]
                for n in range(4):
                    self.assertGreater((frames[n][..., 3] > 0).sum(), 0, "frame %d is empty" % n)
                self.assertFalse(np.array_equal(frames[0], frames[1]), "selected row does not blink")
                self.assertFalse(np.array_equal(frames[0], frames[2]), "selected and not selected look alike")
        im = charge("credits.png")
        h, w = im.shape[:2]
        self.assertEqual(w % 2, 0)
        fw = w // 2
        self.assertGreaterEqual(146 - fw / 2, 0)
        self.assertLessEqual(436 + h / 2, H)
        self.assertFalse(np.array_equal(im[:, :fw], im[:, fw:]), "credits frames do not blink")

    def test_reflet(self):
        im = charge("reflet.png")
        vus = [(cadre(im, 32, 32, n)[..., 3] > 0).sum() for n in range(12)]
        self.assertGreater(max(vus), 0)
        self.assertGreater(len(set(vus)), 3, "the glint does not change over its frames")

    def test_poids(self):
        total = 0
        for d, _, fichiers in os.walk(GFX):
            total += sum(os.path.getsize(os.path.join(d, f)) for f in fichiers)
        self.assertLess(total, 10 * 1024 * 1024)


class Tuiles(unittest.TestCase):
    """The tileset against the numbering of data/level/tuiles.tsv."""

    @classmethod
    def setUpClass(cls):
        cls.ts = charge("tileset.png")
        cls.tsv = lit_tsv()

    def tuile(self, n):
        return cadre(self.ts, 32, 32, n)

    def test_largeur_et_hauteur(self):
        self.assertEqual(self.ts.shape[1], 1024)
        plus_grande = max(int(r["tuile"]) for r in self.tsv)
        self.assertGreaterEqual(self.ts.shape[0], (plus_grande // 32 + 1) * 32)
        self.assertEqual(self.ts.shape[0] % 32, 0)

    def test_transparence_par_terrain(self):
        for r in self.tsv:
            n, terrain = int(r["tuile"]), r["terrain"]
            a = self.tuile(n)[..., 3]
            with self.subTest(tuile=n, terrain=terrain):
                if terrain == "sol":
                    self.assertEqual(a.max(), 0, "the plain floor must let fond.png show")
                elif terrain in ("mur", "dehors", "dedans"):
                    self.assertEqual(a.min(), 255, "walls hide the doors that open into them")
                elif terrain in ("sol_detail", "incrustation", "grille"):
                    self.assertGreater((a == 0).mean(), 0.5)
                    self.assertGreater(a.max(), 0)
                else:
                    self.assertGreater((a == 255).mean(), 0.4)

    def test_seuls_les_trous_sont_noirs(self):
        """Walls, their interiors, the outside and hedges read as solid tops:
        far lighter than the inside of a pit, the level's only black hole."""
        def clarte(n):
            t = self.tuile(n).astype(float)
            a = t[..., 3] > 0
            return (0.3 * t[..., 0] + 0.59 * t[..., 1] + 0.11 * t[..., 2])[a].mean()
        trou = [int(r["tuile"]) for r in self.tsv if r["terrain"] == "trou" and r["masque"] == "255"]
        noir = clarte(trou[0])
        self.assertLess(noir, 30)
        for r in self.tsv:
            if r["terrain"] in ("mur", "dedans", "dehors", "haie"):
                with self.subTest(tuile=r["tuile"], terrain=r["terrain"]):
                    self.assertGreater(clarte(int(r["tuile"])), noir + 35)

    def test_interieur_plein(self):
        """A cell with its whole neighbourhood of the same ground is filled."""
        for r in self.tsv:
            if r["terrain"] in ("croissance", "trou") and r["masque"] == "255":
                with self.subTest(tuile=r["tuile"]):
                    self.assertEqual(self.tuile(int(r["tuile"]))[..., 3].min(), 255)

    def test_masques_distincts(self):
        """Each neighbour mask gives its own picture: edges follow the mask."""
        groupes = {}
        for r in self.tsv:
            if r["terrain"] in ("croissance", "trou", "mur"):
                cle = (r["terrain"], r["zone"], r["quart"])
                groupes.setdefault(cle, []).append(int(r["tuile"]))
        for cle, tuiles in groupes.items():
            with self.subTest(groupe=cle):
                empreintes = {hashlib.md5(self.tuile(n).tobytes()).hexdigest() for n in tuiles}
                self.assertEqual(len(empreintes), len(tuiles))

    def test_zones_differentes(self):
        murs = {}
        for r in self.tsv:
            if r["terrain"] == "mur" and r["masque"] == "255" and r["quart"] == "00":
                murs[r["zone"]] = self.tuile(int(r["tuile"]))[..., :3].reshape(-1, 3).mean(axis=0)
        self.assertEqual(len(murs), 4)
        zones = sorted(murs)
        for i in range(4):
            for j in range(i + 1, 4):
                self.assertGreater(np.abs(murs[zones[i]] - murs[zones[j]]).sum(), 20,
                                   "zones %s and %s look alike" % (zones[i], zones[j]))

    def test_motif_de_mur_sans_couture(self):
        """Inside a wall the four tiles of a 2 x 2 group join without a seam,
        and the group joins its neighbour groups."""
        for zone in "0123":
            q = {r["quart"]: int(r["tuile"]) for r in self.tsv
                 if r["terrain"] == "mur" and r["zone"] == zone and r["masque"] == "255"}
            bloc = np.vstack([np.hstack([self.tuile(q["00"]), self.tuile(q["10"])]),
                              np.hstack([self.tuile(q["01"]), self.tuile(q["11"])])])[..., :3].astype(float)
            grand = np.tile(bloc, (2, 2, 1))
            for axe in (0, 1):
                pas = np.abs(np.diff(grand, axis=1 - axe)).mean(axis=(axe, 2))
                with self.subTest(zone=zone, axe=axe):
                    # the step across a group boundary (63|64) is no harsher
                    # than the pattern's own lines
                    autres = np.delete(pas, 63)
                    self.assertLessEqual(pas[63], autres.max() * 1.1 + 2)


class Boule(unittest.TestCase):
    """The ball's sheets: 8 rows x 6 phases of 70 x 70, each size centred."""

    TAILLES = [46, 52, 58, 64, 70]
    # the direction rows in sheet order and their screen direction
    RANGEES = [(0, (1, 0)), (6, (-1, 0)), (12, (0, -1)), (18, (0, 1)),
               (24, (1, 1)), (30, (-1, -1)), (36, (-1, 1)), (42, (1, -1))]

    def test_taille_et_centrage(self):
        for i, d in enumerate(self.TAILLES, start=1):
            im = charge("boule%02d.png" % i)
            for n in range(48):
                a = cadre(im, 70, 70, n)[..., 3] > 127
                ys, xs = np.nonzero(a)
                with self.subTest(taille=i, frame=n):
                    self.assertLessEqual(abs((xs.max() - xs.min() + 1) - d), 1)
                    self.assertLessEqual(abs((ys.max() - ys.min() + 1) - d), 1)
                    self.assertLessEqual(abs((xs.max() + xs.min()) / 2 - 34.5), 0.6)
                    self.assertLessEqual(abs((ys.max() + ys.min()) / 2 - 34.5), 0.6)

    @staticmethod
    def motifs(im, base):
        """The surface pattern of a row's six phases: each frame's lightness
        less the per-pixel median of the row, which removes the shading and
        the highlight (they stay put) and keeps what turns."""
        fr = np.array([lum(cadre(im, 70, 70, base + p)[..., :3]).astype(float) for p in range(6)])
        return fr - np.median(fr, axis=0)

    @staticmethod
    def decalage(a, b, r):
        """The whole-pixel shift that best carries pattern a onto pattern b
        over the middle of the ball."""
        y, x = np.mgrid[0:70, 0:70]
        milieu = np.hypot(x - 34.5, y - 34.5) < r * 0.7
        portee = int(round(r * 0.6))
        meilleur, best = None, None
        for dy in range(-portee, portee + 1):
            for dx in range(-portee, portee + 1):
                dep = np.roll(np.roll(a, dy, axis=0), dx, axis=1)
                e = np.abs(dep - b)[milieu].mean()
                if best is None or e < best:
                    best, meilleur = e, (dx, dy)
        return meilleur

    def test_roule_dans_le_bon_sens(self):
        for i in (1, 5):
            im = charge("boule%02d.png" % i)
            r = self.TAILLES[i - 1] / 2
            for base, (dx, dy) in self.RANGEES:
                m = self.motifs(im, base)
                votes = []
                for ph in range(5):
                    sx, sy = self.decalage(m[ph], m[ph + 1], r)
                    votes.append(sx * dx + sy * dy)
                with self.subTest(taille=i, rangee=base):
                    self.assertGreater(np.median(votes), 2, "the surface does not roll along the direction")

    def test_reflet_fixe_vers_la_lumiere(self):
        """The specular highlight stays put, towards the light (bottom-right):
        the darkest each pixel gets over all 48 frames still holds a white
        spot there."""
        for i in range(1, 6):
            im = charge("boule%02d.png" % i)
            plus_sombre = np.min([lum(cadre(im, 70, 70, n)[..., :3]) for n in range(48)], axis=0)
            y, x = np.unravel_index(np.argmax(plus_sombre), plus_sombre.shape)
            with self.subTest(taille=i):
                self.assertGreater(plus_sombre.max(), 235)
                self.assertGreater(x, 36)
                self.assertGreater(y, 36)

    def test_ombres(self):
        for i in range(1, 6):
            o = charge("boule%02ds.png" % i)
            a = o[..., 3].astype(float)
            with self.subTest(taille=i):
                self.assertLess(a.max(), 255, "a shadow is never fully opaque")
                self.assertGreater(a.max(), 40)
                self.assertEqual(a[0, 0], 0)
                # drawn 6 pixels up-left of the ball's frame: the ball's centre
                # falls on (41, 41) of the shadow picture
                ys, xs = np.mgrid[0:a.shape[0], 0:a.shape[1]]
                cx, cy = (xs * a).sum() / a.sum(), (ys * a).sum() / a.sum()
                self.assertLess(cx, 41)
                self.assertLess(cy, 41)
                self.assertGreater(cx, 30)


class Ennemis(unittest.TestCase):
    """The 17 rows of 8 frames of the three soldier sheets and the blood."""

    def feuilles(self):
        return {k: charge("ennemi%d.png" % k) for k in (1, 2, 3)}

    def test_frames_utilisees_non_vides(self):
        for k, im in self.feuilles().items():
            for rangee in range(17):
                n = 6 if rangee < 8 else (5 if rangee < 16 else 8)
                for i in range(n):
                    with self.subTest(type=k, frame=rangee * 8 + i):
                        self.assertGreater((cadre(im, 60, 60, rangee * 8 + i)[..., 3] > 127).sum(), 150)

    def test_la_marche_bouge(self):
        for k, im in self.feuilles().items():
            for rangee in range(8):
                frames = [cadre(im, 60, 60, rangee * 8 + i) for i in range(6)]
                with self.subTest(type=k, rangee=rangee * 8):
                    self.assertGreater(len({f.tobytes() for f in frames}), 3)

    def test_eclair_du_tir_sur_la_deuxieme_frame(self):
        """The shot's second frame carries a bright flash the others lack."""
        def eclat(f):
            return ((lum(f[..., :3]) > 200) & (f[..., 3] > 200)).sum()
        for k, im in self.feuilles().items():
            for rangee in range(8, 16):
                e = [eclat(cadre(im, 60, 60, rangee * 8 + i)) for i in range(5)]
                autres = max(e[0], e[2], e[3], e[4])
                with self.subTest(type=k, rangee=rangee * 8, eclats=e):
                    self.assertGreaterEqual(e[1] - autres, 25)

    def test_le_devant_est_clair(self):
        """Facing decides whether a soldier can shoot, so the front reads at a
        glance: in every walking and shooting frame the brightest quarter of
        the sprite (face, lit helmet front, crest, muzzle) lies ahead of the
        soldier's middle, the dark backpack behind."""
        marche = [(-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, -1), (-1, 1), (1, 1)]
        tir = [(-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1)]
        # a shooter stands 5 pixels back in its frame
        rangees = [(r, d, 6, 0.0) for r, d in enumerate(marche)] + [(8 + r, d, 5, 5.0) for r, d in enumerate(tir)]
        ys, xs = np.mgrid[0:60, 0:60] + 0.5
        for k, im in self.feuilles().items():
            for rangee, (dx, dy), n, recul in rangees:
                fx, fy = dx / np.hypot(dx, dy), dy / np.hypot(dx, dy)
                avance = (xs - 30 + recul * fx) * fx + (ys - 31 + recul * fy) * fy
                for i in range(n):
                    f = cadre(im, 60, 60, rangee * 8 + i)
                    plein = f[..., 3] > 200
                    l = lum(f[..., :3])
                    clairs = plein & (l >= np.percentile(l[plein], 75))
                    with self.subTest(type=k, frame=rangee * 8 + i):
                        self.assertGreater(avance[clairs].mean(), 0.8)

    def test_le_type_3_est_grand(self):
        surf = {k: (cadre(im, 60, 60, 24)[..., 3] > 127).sum() for k, im in self.feuilles().items()}
        self.assertGreater(surf[3], 1.4 * surf[1])

    def test_types_distincts(self):
        """Kinds differ in colour: their colour histograms barely overlap."""
        def histo(f):
            px = f[..., :3][f[..., 3] > 200] // 64
            h = np.bincount(px[:, 0] * 16 + px[:, 1] * 4 + px[:, 2], minlength=64).astype(float)
            return h / h.sum()
        f = {k: histo(cadre(im, 60, 60, 24)) for k, im in self.feuilles().items()}
        for a, b in ((1, 2), (1, 3), (2, 3)):
            with self.subTest(types=(a, b)):
                self.assertGreater(np.abs(f[a] - f[b]).sum(), 0.6)

    def test_sang_grandit(self):
        im = charge("sang.png")
        surf = [(cadre(im, 60, 60, n)[..., 3] > 127).sum() for n in range(4)]
        self.assertTrue(all(a < b for a, b in zip(surf, surf[1:])), surf)
        self.assertGreater(surf[0], 0)


def marges(f):
    """The clear pixels a frame keeps on its tightest side: first counting
    every pixel that is not fully transparent, then only the solid ones (the
    outline's threshold), which leaves out the faint tail of a soft shadow."""
    def marge(masque):
        ys, xs = np.nonzero(masque)
        if not len(xs):
            return min(masque.shape)
        return min(ys.min(), xs.min(), masque.shape[0] - 1 - ys.max(), masque.shape[1] - 1 - xs.max())
    return marge(f[..., 3] > 0), marge(f[..., 3] > 40)


class Marges(unittest.TestCase):
    """Every sprite lies inside its frame with a margin: a picture that meets
    a frame's edge is cut there in the game, where the frame is all that is
    drawn. Pictures that fill their frame on purpose (tiles, doors, the HUD
    panel, the screens) are not listed."""

    # sheet: frame width and height (None: the whole picture), the frames
    # the game uses, the clear margin and the solid margin in pixels
    FEUILLES = [
        ("ennemi%d.png" % k, (60, 60), [r * 8 + i for r in range(17) for i in range(6 if r < 8 else (5 if r < 16 else 8))],
         2, 3) for k in (1, 2, 3)
    ] + [
        ("sang.png", (60, 60), range(4), 2, 3),
        ("clef.png", (30, 30), range(4), 1, 2),
        ("clef_hud.png", (30, 30), range(5), 1, 2),
        ("chiffres.png", (18, 18), range(10), 1, 1),
        ("2points.png", None, [0], 1, 1),
        ("reflet.png", (32, 32), range(12), 1, 2),
        ("credits.png", (250, 96), range(2), 1, 2),
        ("menu_jouer.png", (232, 60), range(4), 1, 2),
        ("menu_tuto.png", (232, 60), range(4), 1, 2),
    ] + [
        # the largest ball is as wide as its frame by the rules of play, so
        # each ball keeps the margin its size leaves, less the rounding
        ("boule%02d.png" % i, (70, 70), range(48), max(0, (70 - d) // 2 - 1), max(0, (70 - d) // 2 - 1))
        for i, d in enumerate(Boule.TAILLES, start=1)
    ] + [("boule%02ds.png" % i, None, [0], 1, 1) for i in range(1, 6)]

    def test_rien_ne_touche_le_bord(self):
        for nom, taille, frames, clair, plein in self.FEUILLES:
            im = charge(nom)
            fw, fh = taille or (im.shape[1], im.shape[0])
            for n in frames:
                m = marges(cadre(im, fw, fh, n))
                with self.subTest(nom=nom, frame=n, marges=m):
                    self.assertGreaterEqual(m[0], clair, "a faint pixel lies too near the frame's edge")
                    self.assertGreaterEqual(m[1], plein, "a solid pixel lies too near the frame's edge")

    def test_portraits_coupes_seulement_en_bas(self):
        """A portrait is a bust: cut by the bottom edge on purpose, clear of
        the top and the sides."""
        for nom in lit_noms():
            a = np.asarray(Image.open(os.path.join(GFX, "avy", nom + ".gif")).convert("RGBA"))[..., 3]
            ys, xs = np.nonzero(a)
            with self.subTest(nom=nom):
                self.assertGreaterEqual(min(ys.min(), xs.min(), a.shape[1] - 1 - xs.max()), 2)

    def test_la_mesure_voit_une_coupure(self):
        """The measure itself: a blot cut by the frame's edge, or one that
        reaches it with its soft shadow only, is told apart from one inside."""
        f = np.zeros((60, 60, 4), int)
        f[20:40, 20:40, 3] = 255
        self.assertEqual(marges(f), (20, 20))
        f[0:3, 25:30, 3] = 10
        self.assertEqual(marges(f), (0, 20))
        f[20:30, 55:60, 3] = 255
        self.assertEqual(marges(f), (0, 0))


class ClefsPortesHud(unittest.TestCase):
    def test_memes_couleurs_partout(self):
        clef, porte, icones = charge("clef.png"), charge("porte.png"), charge("clef_hud.png")
        for c in range(4):
            f = cadre(clef, 30, 30, c)
            opaques = f[..., :3][f[..., 3] == 255]
            valeurs, nombres = np.unique(opaques.reshape(-1, 3), axis=0, return_counts=True)
            principale = valeurs[np.argmax(nombres)]
            with self.subTest(couleur=c):
                for nom, img in (("porte", cadre(porte, 30, 96, c)), ("clef_hud", cadre(icones, 30, 30, c + 1))):
                    present = (np.abs(img[..., :3] - principale).sum(axis=2) == 0) & (img[..., 3] == 255)
                    self.assertGreater(present.sum(), 15, "%s %d lacks the key's colour %s" % (nom, c, principale))

    def test_icones_dans_leurs_20_lignes(self):
        """The HUD draws the icons 20 pixels apart: each keeps to 20 rows."""
        icones = charge("clef_hud.png")
        for n in range(5):
            a = cadre(icones, 30, 30, n)[..., 3]
            lignes = np.nonzero(a.max(axis=1) > 0)[0]
            with self.subTest(frame=n):
                self.assertGreater(len(lignes), 0)
                self.assertLessEqual(lignes.max() - lignes.min() + 1, 20)

    def test_jauge_grandit_sans_couvrir_le_panneau(self):
        vie = charge("vie.png")
        surf = []
        for n in range(5):
            f = cadre(vie, 64, 544, n)
            surf.append((f[..., 3] > 0).sum())
            with self.subTest(frame=n):
                # drawn 10 pixels down: the counters (78..210) and the keys
                # (215..305) must stay visible
                self.assertEqual(f[78 - 10:305 - 10, :, 3].max(), 0)
        self.assertTrue(all(a < b for a, b in zip(surf, surf[1:])), surf)

    def test_chiffres(self):
        ch = charge("chiffres.png")
        frames = [cadre(ch, 18, 18, d) for d in range(10)]
        self.assertEqual(len({f.tobytes() for f in frames}), 10)
        for d, f in enumerate(frames):
            with self.subTest(chiffre=d):
                self.assertGreater((f[..., 3] > 127).sum(), 20)
        dp = charge("2points.png")
        self.assertLessEqual(dp.shape[1], 18, "the colon sits in the 18 pixels between two counters")
        self.assertLessEqual(dp.shape[0], 18)

    def test_temps_lisible_sur_la_fin(self):
        """The game writes the time in white digits at (400, 395)-(560, 425):
        the picture is calm and dark there."""
        fin = charge("fin.png")
        zone = lum(fin[395:425, 400:560, :3])
        chiffres = charge("chiffres.png")
        remplissage = lum(chiffres[..., :3])[chiffres[..., 3] == 255].max()
        self.assertLess(zone.std(), 12)
        self.assertGreater(remplissage - zone.mean(), 120)


class Portraits(unittest.TestCase):
    def test_un_portrait_par_nom(self):
        for nom in lit_noms():
            chemin = os.path.join(GFX, "avy", nom + ".gif")
            with self.subTest(nom=nom):
                self.assertTrue(os.path.exists(chemin))
                im = Image.open(chemin)
                self.assertEqual(im.format, "GIF")
                self.assertIn("transparency", im.info)
                self.assertLessEqual(max(im.size), 150)
                rgba = np.asarray(im.convert("RGBA")).astype(int)
                self.assertEqual(rgba[0, 0, 3], 0, "the background is transparent")
                opaque = rgba[..., 3] > 0
                self.assertGreater(opaque.mean(), 0.3)
                # in grey, as the credits show a living soldier, it still
                # holds dark outlines and light skin
                g = lum(rgba[..., :3])[opaque]
                self.assertGreater(np.percentile(g, 90) - np.percentile(g, 10), 70)

    def test_tous_differents(self):
        vus = {}
        for nom in lit_noms():
            im = Image.open(os.path.join(GFX, "avy", nom + ".gif")).convert("RGBA")
            vus.setdefault(hashlib.md5(im.tobytes()).hexdigest(), []).append(nom)
        self.assertEqual([n for n in vus.values() if len(n) > 1], [], "portraits alike")


class Regeneration(unittest.TestCase):
    """The quick parts of the generator, run again into a scratch folder, give
    exactly the committed pictures: nothing random is left unseeded and the
    committed files are not stale."""

    def test_memes_pixels(self):
        outils = os.path.join(RACINE, "tools", "images")
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, FENVORAL_GFX=tmp)
            code = "import fond, objets, tileset; fond.genere(); objets.genere(); tileset.genere()"
            subprocess.run([sys.executable, "-c", code], cwd=outils, env=env, check=True)
            for nom in ("fond.png", "clef.png", "porte.png", "clef_hud.png", "reflet.png", "tileset.png"):
                with self.subTest(nom):
                    self.assertTrue(np.array_equal(charge(nom, tmp), charge(nom)),
                                    "%s differs from what the generator draws now" % nom)


class Langues(unittest.TestCase):
    """The English copies of the pictures with words, under data/gfx/en/:
    exactly the ones the game looks for there (game/langue.cpp), each the
    size of the French one (an opaque screen where it is one), with other
    words on it;
    the ending's plate, where the game writes the time, left as it is."""

    EN = os.path.join(GFX, "en")

    @classmethod
    def setUpClass(cls):
        # the list names the pictures by their constants of game/fichiers.h
        with open(os.path.join(RACINE, "game", "langue.cpp"), encoding="utf-8") as f:
            source = f.read()
        liste = source[source.index("IMAGES_AVEC_TEXTE[]"):]
        liste = liste[:liste.index("};")]
        with open(os.path.join(RACINE, "game", "fichiers.h"), encoding="utf-8") as f:
            chemins = dict(re.findall(r'constexpr char (\w+)\[\] = "data/gfx/([a-z_0-9]+\.png)"', f.read()))
        cls.noms = [chemins[nom] for nom in re.findall(r"fichiers::(\w+)", liste)]

    def test_les_images_que_le_jeu_cherche(self):
        self.assertGreater(len(self.noms), 0)
        self.assertEqual(sorted(os.listdir(self.EN)), sorted(self.noms))

    def test_meme_forme_autres_mots(self):
        for nom in self.noms:
            with self.subTest(nom):
                fr, en = charge(nom), charge(nom, self.EN)
                self.assertEqual(fr.shape, en.shape)
                if fr[..., 3].min() == 255:
                    self.assertEqual(en[..., 3].min(), 255, "the French screen is opaque, the English one not")
                self.assertFalse(np.array_equal(fr, en), "the same pixels as the French picture")

    def test_la_plaque_du_temps_reste(self):
        x0, y0, x1, y1 = 400, 395, 560, 425
        self.assertTrue(np.array_equal(charge("fin.png")[y0:y1, x0:x1], charge("fin.png", self.EN)[y0:y1, x0:x1]))


class Tutoriel(unittest.TestCase):
    """The tutorial's key caps and gamepad buttons, as the generator lays
    them out in each language (read without drawing, so without the
    generator's fonts): none overlaps another, and every one lies inside the
    keys' panel."""

    def test_rien_ne_se_chevauche(self):
        sys.path.insert(0, os.path.join(RACINE, "tools", "images"))
        import ecrans
        px0, py0, px1, py1 = ecrans.PANNEAU_TOUCHES
        for langue, textes in ecrans.TEXTES.items():
            boites = [(e[1], ecrans.boite(e)) for e in ecrans.disposition_touches(textes) if e[0] != "mots"]
            self.assertGreater(len(boites), 10)
            for i, (a, (ax0, ay0, ax1, ay1)) in enumerate(boites):
                self.assertTrue(px0 <= ax0 < ax1 <= px1 and py0 <= ay0 < ay1 <= py1, (langue, a))
                for b, (bx0, by0, bx1, by1) in boites[i + 1:]:
                    with self.subTest(langue=langue, touches=(a, b)):
                        self.assertFalse(ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1,
                                         "%s %s and %s %s overlap" % (a, (ax0, ay0, ax1, ay1), b, (bx0, by0, bx1, by1)))


class Icones(unittest.TestCase):
    """The desktop icons of data/icons/: every size the icon theme asks for,
    square, round (clear corners), the ball's blue and its golden star still
    told apart at 16 pixels, and the same as the generator draws them now."""
    TAILLES = [16, 32, 48, 64, 128, 256, 512]
    DOSSIER = os.path.join(RACINE, "data", "icons")

    def icone(self, n, dossier=None):
        return charge("%dx%d.png" % (n, n), dossier or self.DOSSIER)

    def test_tailles_et_coins_clairs(self):
        for n in self.TAILLES:
            with self.subTest(n):
                img = self.icone(n)
                self.assertEqual(img.shape, (n, n, 4))
                for y, x in ((0, n - 1), (n - 1, 0), (n - 1, n - 1)):
                    self.assertEqual(img[y, x, 3], 0, (y, x))
                # the ball fills most of the square
                self.assertGreater((img[..., 3] == 255).mean(), 0.5)

    def test_etoile_et_boule_lisibles_a_16(self):
        img = self.icone(16)
        opaque = img[..., 3] == 255
        r, g, b = img[..., 0], img[..., 1], img[..., 2]
        jaune = opaque & (r > 150) & (g > 120) & (b < 110)
        bleu = opaque & (b > r + 40)
        self.assertGreaterEqual(jaune.sum(), 6, "the star is lost at 16 pixels")
        self.assertGreaterEqual(bleu.sum(), 40)
        # the outline: a dark ring at the ball's edge, across the row of its centre
        ligne = lum(img[8, :, :3])[opaque[8]]
        self.assertLess(min(ligne[0], ligne[-1]), 80)

    def test_memes_pixels(self):
        outils = os.path.join(RACINE, "tools", "images")
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, FENVORAL_ICONS=tmp)
            subprocess.run([sys.executable, "-c", "import icones; icones.genere()"], cwd=outils, env=env,
                           check=True)
            for n in self.TAILLES:
                with self.subTest(n):
                    self.assertTrue(np.array_equal(self.icone(n, tmp), self.icone(n)),
                                    "icon %d differs from what the generator draws now" % n)


if __name__ == "__main__":
    unittest.main(verbosity=1)
