#!/usr/bin/python3
"""The game short of memory ends with its error box, never by a signal.

    manque_de_memoire_sous_xvfb.py FENVORAL SOURCE_DIR SEND_CLOSE

The game is started under a table of limits of its address space (as
`ulimit -v` sets) with the title, tutorial and credits script and --fast,
both ways of showing frames. Under the need game/espace_adresses.h states
it must show the French error box at once and end with 1 once it is
answered; from the need up it must play the script and end with 0 when
closed. Nothing may end by a signal: Mesa's shader compiler, which does not
check its allocations, used to crash anywhere from 320 to 470 MB (760 MB
through OpenGL), at limits that came and went in no order. At the need
itself, the complete game's script must reach the ending.
"""
import json
import os
import re
import resource
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "engine_platform"))
import window_under_xvfb as xvfb  # noqa: E402

GAME = SOURCE = SEND_CLOSE = None
# In MB, with the limits that crashed before the need was checked.
LIMITES_MB = [40, 200, 250, 300, 320, 340, 360, 380, 390, 405, 415, 420, 440, 455, 460, 470, 479, 480, 490, 500,
              520, 560, 600, 700, 800]
LIMITES_OPENGL_MB = [300, 470, 480, 620, 680, 760]


def besoin_mo():
    with open(os.path.join(SOURCE, "game", "espace_adresses.h")) as f:
        return int(re.search(r"ESPACE_REQUIS_MO = (\d+);", f.read()).group(1))


def boite_erreur():
    try:
        arbre = xvfb.x("xwininfo", "-root", "-tree")
    except subprocess.CalledProcessError:
        return None  # a window went while the tree was read: asked again
    for line in arbre.splitlines():
        fields = line.split()
        if len(fields) > 1 and fields[1] == '"Erreur":':
            return fields[0]
    return None


def image_posee(fenetre, timeout=300):
    """Until the window's picture has held still for two seconds: the
    ending settled into its final picture (the script's last key comes a
    little before the last soldier falls)."""
    deadline = time.time() + timeout
    derniere, depuis = None, time.time()
    while time.time() < deadline:
        image = xvfb.shot(fenetre).tobytes()
        if image != derniere:
            derniere, depuis = image, time.time()
        elif time.time() - depuis >= 2:
            return
        time.sleep(0.25)


def partie_limitee(mb, keys, *options, env=None, timeout=120, jusqu_a_la_fin=False):
    """Plays `keys` under `mb` MB; returns what came of it ("jeu": it played
    the script and was closed, once its picture held still if
    `jusqu_a_la_fin`; "boite": the error box; "fin": it ended by itself, or
    "attente": it did neither in time), its exit code and what it wrote on
    standard error."""
    def limite():
        octets = mb * 1024 * 1024
        resource.setrlimit(resource.RLIMIT_AS, (octets, octets))
        # A crash in Mesa leaves no core in the source folder.
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

    environment = {k: v for k, v in os.environ.items() if k not in ("LP_NUM_THREADS", "TESSIL_PRESENT")}
    environment.update(DISPLAY=xvfb.DISPLAY, SDL_AUDIODRIVER="dummy", **(env or {}))
    # French, so that the box is captioned "Erreur".
    with tempfile.TemporaryFile("w+") as err:
        proc = subprocess.Popen([GAME, "--lang", "fr", "--play", keys, "--fast", *options], cwd=SOURCE,
                                stdout=subprocess.DEVNULL, stderr=err, env=environment, preexec_fn=limite)
        issue = "fin"
        try:
            deadline = time.time() + timeout
            while proc.poll() is None:
                if time.time() > deadline:
                    issue = "attente"
                    break
                boite = boite_erreur()
                if boite is not None:
                    issue = "boite"
                    xvfb.x("xdotool", "windowfocus", boite)
                    xvfb.x("xdotool", "key", "Return")
                    proc.wait(30)
                    break
                err.seek(0)
                if issue != "jeu" and "le clavier reprend la main" in err.read():
                    fenetres = xvfb.x("xdotool", "search", "--all", "--pid", str(proc.pid), "--name",
                                      "^" + xvfb.TITLE).split()
                    issue = "jeu"
                    if jusqu_a_la_fin:
                        image_posee(fenetres[0])
                    xvfb.x(SEND_CLOSE, fenetres[0])
                time.sleep(0.1)
        finally:
            if proc.poll() is None:
                proc.kill()
            code = proc.wait()
        err.seek(0)
        return issue, code, err.read()


class ManqueDeMemoire(unittest.TestCase):
    def check_table(self, limites, env=None, besoin=None):
        besoin = besoin or besoin_mo()
        keys = os.path.join(SOURCE, "tests", "data", "titre_tutoriel_credits.keys")
        issues = {}
        for mb in limites:
            with self.subTest(mb=mb):
                issue, code, err = partie_limitee(mb, keys, env=env)
                issues[mb] = (issue, code)
                self.assertGreaterEqual(code, 0, "ended by a signal: " + err)
                if mb < besoin:
                    self.assertEqual((issue, code), ("boite", 1), err)
                else:
                    self.assertEqual((issue, code), ("jeu", 0), err)
        print(issues)

    def test_under_any_limit_the_game_plays_or_shows_its_box(self):
        self.check_table(LIMITES_MB)

    def test_so_it_does_with_the_frames_shown_through_opengl(self):
        self.check_table(LIMITES_OPENGL_MB, env={"TESSIL_PRESENT": "opengl"})

    def test_a_rasteriser_thread_more_needs_its_share(self):
        # LP_NUM_THREADS=8: six threads more than the need counts.
        with open(os.path.join(SOURCE, "game", "espace_adresses.h")) as f:
            par_fil = int(re.search(r"ESPACE_PAR_FIL_MO = (\d+);", f.read()).group(1))
        besoin = besoin_mo() + 6 * par_fil
        self.check_table([besoin - 1, besoin], env={"LP_NUM_THREADS": "8", "TESSIL_PRESENT": "opengl"},
                         besoin=besoin)

    def test_at_the_need_the_complete_game_reaches_its_end(self):
        keys = os.path.join(SOURCE, "tests", "data", "partie_complete.keys")
        with tempfile.TemporaryDirectory(prefix="memoire-") as work:
            fin = os.path.join(work, "fin.json")
            issue, code, err = partie_limitee(besoin_mo(), keys, "--dump-end", fin, timeout=3000,
                                              jusqu_a_la_fin=True)
            self.assertEqual((issue, code), ("jeu", 0), err)
            with open(fin) as f:
                self.assertEqual(json.load(f)["boucle"], "fin")


if __name__ == "__main__":
    GAME, SOURCE, SEND_CLOSE = sys.argv[1:4]
    xvfb.run_tests()
