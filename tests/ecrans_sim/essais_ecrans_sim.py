#!/usr/bin/python3
"""The screens' timelines, replayed through fenvoral-sim.

Usage: essais_ecrans_sim.py FENVORAL_SIM SOURCE_DIR

Each case runs the simulator with a key script, reads its JSON dumps (one per
pass) and, for pictures, its --shot PNG files. The game's own pictures and
sounds are read from SOURCE_DIR/data, except where a case lays out a data
folder of its own.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

SIM = None
SOURCE = None


def lance(frames, touches="", options=(), dossier=None, titre=False):
    """Runs the simulator; returns the dumps of every pass, by pass number."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(touches)
        script = f.name
    try:
        commande = [SIM, "--frames", str(frames), "--keys", script, "--dump", "all"] + list(options)
        if titre:
            commande.append("--title")
        sortie = subprocess.run(commande, cwd=dossier or SOURCE, capture_output=True, text=True, timeout=300)
        if sortie.returncode != 0:
            raise AssertionError("fenvoral-sim failed (%d): %s" % (sortie.returncode, sortie.stderr))
        passes = [json.loads(ligne) for ligne in sortie.stdout.splitlines()]
        return {p["pass"]: p for p in passes}
    finally:
        os.unlink(script)


def ennemis_tues(nombre):
    return ["--set=ennemis[%d].etat=0" % i for i in range(nombre)]


class Titre(unittest.TestCase):
    def test_veil_lifts_by_eight_and_the_zoom_follows(self):
        d = lance(40, titre=True)
        self.assertEqual([d[p]["voile"] for p in range(0, 3)], [247, 239, 231])
        self.assertEqual(d[30]["voile"], 7)
        self.assertEqual((d[31]["voile"], d[31]["pasVoile"]), (0, 0))
        self.assertEqual((d[39]["voile"], d[39]["pasVoile"]), (0, 0))
        self.assertEqual([d[p]["instant"] for p in (0, 31, 39)], [1, 32, 40])
        zoom = 0.0
        for p in range(40):
            zoom += ((1 - d[p]["voile"] / 255) - zoom) / 8
            self.assertEqual(d[p]["zoom"], zoom, "pass %d" % p)
        self.assertEqual(d[0]["sons"], ["fluxIntro", "fluxIntro"])
        self.assertTrue(all(d[p]["boucle"] == "titre" for p in range(40)))

    def test_enter_in_the_first_pass_ends_the_title_before_it_draws(self):
        d = lance(2, "0 down return\n", titre=True)
        self.assertEqual(d[0]["boucle"], "jeu")
        self.assertEqual(d[0]["sons"][:5], ["fluxIntro", "fluxIntro", "fluxIntro", "fluxMusique", "fluxMusique"])
        self.assertEqual(d[0]["compteurTitre"], 1)

    def test_enter_on_play_during_the_opening_darkens_from_where_the_veil_is(self):
        d = lance(30, "10 down return\n", titre=True)
        self.assertEqual(d[9]["voile"], 175)
        self.assertEqual((d[10]["voile"], d[10]["pasVoile"]), (183, 8))
        self.assertEqual(d[19]["voile"], 255)
        self.assertEqual(d[19]["boucle"], "titre")
        # 263 would pass black: the title ends in that pass without drawing.
        self.assertEqual(d[20]["boucle"], "jeu")
        self.assertIn("fluxMusique", d[20]["sons"])

    def test_up_and_down_in_one_pass_toggle_once_with_one_click(self):
        d = lance(45, "40 down up\n40 down down\n", titre=True)
        self.assertEqual(d[39]["choix"], 0)
        self.assertEqual(d[40]["choix"], 1)
        self.assertEqual(d[40]["sons"], ["sonClic"])

    def test_tutorial_slides_in_blocks_the_selection_and_reverses_mid_glide(self):
        touches = "40 down down\n41 up down\n42 down return\n44 down up\n46 up return\n47 down return\n"
        d = lance(60, touches, titre=True)
        self.assertEqual(d[42]["sons"], ["sonRessort"])
        self.assertEqual((d[42]["tutorielVisible"], d[42]["tutorielCible"]), (True, 0))
        self.assertEqual(d[42]["tutorielX"], 960 - 960 / 6)
        # Up while the tutorial is wanted does nothing.
        self.assertEqual((d[44]["choix"], d[44]["sons"]), (1, []))
        # Enter again before the glide ends sends it back from where it is.
        self.assertEqual((d[47]["tutorielVisible"], d[47]["tutorielCible"]), (False, 960))
        x = d[46]["tutorielX"]
        self.assertLess(x, 400)
        self.assertEqual(d[47]["tutorielX"], x + (960 - x) / 6)
        self.assertGreater(d[59]["tutorielX"], d[48]["tutorielX"])
        # The veil never darkened: the title is still on.
        self.assertEqual(d[59]["boucle"], "titre")


class Credits(unittest.TestCase):
    def test_space_in_the_overlays_second_pass_closes_it_at_once(self):
        # Released and pressed again between two passes: pressed in the overlay's second pass.
        d = lance(10, "5 down space\n6 up space\n6 down space\n")
        self.assertEqual(d[4]["boucle"], "jeu")
        self.assertEqual((d[5]["boucle"], d[5]["voile"], d[5]["nbCharges"]), ("credits", 2, 1))
        self.assertEqual(d[6]["boucle"], "jeu")

    def test_overlay_closes_in_the_sixteenth_pass_after_space(self):
        d = lance(120, "5 down space\n6 up space\n100 down space\n")
        self.assertEqual(d[5 + 63]["voile"], 128)
        self.assertEqual(d[79]["pasVoile"], 0)
        self.assertEqual(d[67]["nbCharges"], 63)
        self.assertEqual(d[79]["opacites"][:30], [255] * 30)
        self.assertEqual(d[99]["opacites"], [255] * 63)
        self.assertEqual([d[p]["voile"] for p in (100, 101, 114)], [120, 112, 8])
        self.assertTrue(all(d[p]["boucle"] == "credits" for p in range(100, 115)))
        self.assertEqual(d[115]["boucle"], "jeu")
        # The game stood still while the overlay was open.
        self.assertEqual(d[4]["trames"] + 1, d[115]["trames"])

    def test_scroll_target_stops_at_the_last_rows_and_comes_back_by_a_row(self):
        touches = "5 down space\n6 up space\n"
        for i in range(9):
            touches += "%d down down\n%d up down\n" % (10 + 2 * i, 11 + 2 * i)
        touches += "40 down up\n41 up up\n"
        d = lance(120, touches)
        self.assertEqual([d[10 + 2 * i]["defilementCible"] for i in range(9)],
                         [150 * (i + 1) for i in range(8)] + [1200])
        self.assertEqual(d[40]["defilementCible"], 1050)
        self.assertEqual(d[119]["defilementCible"], 1050)
        self.assertAlmostEqual(d[119]["defilement"], 1050, delta=0.5)

    def test_a_portrait_smaller_than_its_cell_is_centred_and_grey_while_its_enemy_lives(self):
        with tempfile.TemporaryDirectory() as dossier:
            os.makedirs(os.path.join(dossier, "data", "gfx", "avy"))
            gfx = os.path.join(SOURCE, "data", "gfx")
            for nom in os.listdir(gfx):
                if nom != "avy":
                    os.symlink(os.path.join(gfx, nom), os.path.join(dossier, "data", "gfx", nom))
            os.symlink(os.path.join(SOURCE, "data", "sfx"), os.path.join(dossier, "data", "sfx"))
            noms = [l.strip() for l in open(os.path.join(SOURCE, "data", "noms.txt"))
                    if l.strip() and not l.startswith("#") and not l.startswith("[")]
            for nom in noms:
                Image.new("RGB", (100, 80), (255, 0, 0)).save(os.path.join(dossier, "data", "gfx", "avy", nom + ".gif"))
            photo = os.path.join(dossier, "credits.png")
            d = lance(80, "5 down space\n6 up space\n", ["--shot", "79:" + photo] + ennemis_tues(1), dossier=dossier)
            self.assertEqual(d[79]["boucle"], "credits")
            image = Image.open(photo).convert("RGB")
            # Cell 0 holds a dead enemy's picture, in colour; cell 1 a living one's, in grey.
            self.assertEqual(image.getpixel((25, 35)), (255, 0, 0))
            self.assertEqual(image.getpixel((124, 114)), (255, 0, 0))
            self.assertNotEqual(image.getpixel((24, 35)), (255, 0, 0))
            self.assertNotEqual(image.getpixel((25, 34)), (255, 0, 0))
            self.assertNotEqual(image.getpixel((125, 114)), (255, 0, 0))
            self.assertEqual(image.getpixel((150 + 25, 35)), (75, 75, 75))
            self.assertEqual(image.getpixel((150 + 124, 114)), (75, 75, 75))


class Sang(unittest.TestCase):
    def test_the_pool_grows_at_ten_twenty_one_and_thirty_one_frames_after_the_death(self):
        # Put the ball on the first enemy's sprite and let it roll on.
        d0 = lance(1)
        e = d0[0]["ennemis"][0]
        options = ["--set=boule.position=%d,%d" % (e["x"] + 7, e["y"] + 7), "--set=fondu=0", "--set=pasFondu=0"]
        d = lance(80, options=options)
        mort = next(p for p in sorted(d) if d[p]["ennemis"][0]["etat"] == 0)
        self.assertLess(mort, 5)
        self.assertIn("sonMort", d[mort]["sons"])
        images = [d[mort + k]["ennemis"][0]["imageSang"] for k in range(40)]
        self.assertEqual(images, [0] * 10 + [1] * 11 + [2] * 10 + [3] * 9)


class Fin(unittest.TestCase):
    def test_the_ending_carries_the_time_in_its_marks(self):
        with tempfile.TemporaryDirectory() as dossier:
            photo = os.path.join(dossier, "fin.png")
            options = ["--set=heures=0", "--set=minutes=12", "--set=secondes=34", "--set=trames=0",
                       "--shot", "5:" + photo] + ennemis_tues(63)
            d = lance(6, options=options)
            self.assertEqual(d[5]["boucle"], "fin")
            self.assertEqual((d[5]["heures"], d[5]["minutes"], d[5]["secondes"]), (0, 12, 34))
            debut = next(p for p in sorted(d) if d[p]["boucle"] == "fin")
            self.assertIn("fluxFin", d[debut]["sons"])
            self.assertNotIn("fluxFin", d[5]["sons"] if debut != 5 else [])
            image = Image.open(photo).convert("RGB")
            compteur = d[5]["compteurTitre"]
            for x, y in ((0, 34), (12, 1), (959, 0), (compteur, 543)):
                self.assertEqual(image.getpixel((x, y)), (255, 255, 255), "mark at %d,%d" % (x, y))
            t = 12 * 60 + 34
            colonne = ((t * 5147) ^ 0xB6A3) % 960  # no wrap for so short a time
            self.assertEqual(image.getpixel((colonne, 2)), (0, 0, 0))
            # The time is drawn over the ending picture, nothing covers the marks.
            fond = Image.open(os.path.join(SOURCE, "data", "gfx", "fin.png")).convert("RGB")
            zone = (410, 405, 560, 423)
            self.assertNotEqual(list(image.crop(zone).getdata()), list(fond.crop(zone).getdata()))


if __name__ == "__main__":
    SIM, SOURCE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
