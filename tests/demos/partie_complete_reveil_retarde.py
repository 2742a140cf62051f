#!/usr/bin/python3
"""The complete game under a rasteriser whose wake-ups come late.

    partie_complete_reveil_retarde.py FENVORAL FENVORAL_SIM SOURCE_DIR LIBREVEIL_RETARDE SEND_CLOSE

Mesa's software rasteriser threads count a batch done before they wake its
waiters; a loaded machine preempts them in between, and a game that frees the
batch then has them write into freed memory (a heap corruption, most often in
the ending). The preloaded library (reveil_retarde.c) holds every wake-up of
those threads for 10 ms, which made one game in three die so. Several complete
games (tests/data/partie_complete.keys with --fast) at once, each under it:
each must come to show the simulator's ending, then end with 0 on a close
request, in the ending with every soldier dead, without a word of the C
library's heap checks.
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import demos_sous_xvfb as demos  # noqa: E402
import partie_complete_sous_xvfb as complete  # noqa: E402

RETARDE = SEND_CLOSE = None
PARTIES = 3
# A game takes under a minute on an idle machine; several minutes are a hang.
LIMITE_S = 1500


class ReveilRetarde(unittest.TestCase):
    def test_complete_games_under_late_wake_ups_reach_the_ending(self):
        keys = os.path.join(demos.SOURCE, "tests", "data", "partie_complete.keys")
        with open(os.path.join(demos.SOURCE, "tests", "data", "golden", "partie_complete.json")) as f:
            last = max(json.load(f)["images"])
        with tempfile.TemporaryDirectory(prefix="reveil-") as work:
            # The games' windows take the keyboard from one another: none may
            # pause when it loses it.
            reglages = os.path.join(work, "config", "fenvoral")
            os.makedirs(reglages)
            with open(os.path.join(reglages, "reglages.txt"), "w") as f:
                f.write("pause_hors_fenetre = non\n")
            parties = []
            try:
                for i in range(PARTIES):
                    fin = os.path.join(work, "fin%d.json" % i)
                    p = demos.Partie("--play", keys, "--fast", "--dump-end", fin,
                                     env={"LD_PRELOAD": RETARDE, "REVEIL_RETARDE_MS": "10",
                                          "XDG_CONFIG_HOME": os.path.join(work, "config")})
                    parties.append((p, fin))
                # The ending as the simulator draws it, meanwhile.
                attendue = os.path.join(work, "sim.png")
                run = subprocess.run([demos.SIM, "--title", "--keys", keys, "--frames", str(last + 1),
                                      "--shot", "%d:%s" % (last, attendue)], cwd=demos.SOURCE, capture_output=True,
                                     text=True, timeout=LIMITE_S)
                self.assertEqual(run.returncode, 0, run.stderr)
                with Image.open(attendue) as im:
                    sim = im.convert("RGBA")
                deadline = time.time() + LIMITE_S
                for i, (p, fin) in enumerate(parties):
                    with self.subTest(partie=i):
                        p.wait_for_hand_over(timeout=max(1, deadline - time.time()))
                        # The script's last key comes a little before the ending.
                        vu = None
                        while time.time() < deadline and p.proc.poll() is None:
                            # The windows lie over one another, and a window
                            # under others is read back black.
                            demos.x("xdotool", "windowraise", p.window)
                            with demos.xvfb.shot(p.window) as im:
                                vu = complete.ecarts(im.convert("RGBA"), sim)
                            if vu[0] <= complete.AUTRES_MAX and vu[1] <= complete.ECART_MAX:
                                break
                            time.sleep(0.5)
                        self.assertIsNone(p.proc.poll(), "the game ended in its ending: " + p.stderr())
                        demos.x(SEND_CLOSE, p.window)
                        try:
                            code = p.proc.wait(120)
                        except subprocess.TimeoutExpired:
                            self.fail("the game did not end after the close request: " + p.stderr())
                        self.assertEqual(code, 0, p.stderr())
                        self.assertNotIn("free()", p.stderr())
                        self.assertNotIn("malloc", p.stderr())
                        self.assertTrue(vu[0] <= complete.AUTRES_MAX and vu[1] <= complete.ECART_MAX,
                                        "the window's ending is not the simulator's: %d pixels differ, by up to %d"
                                        % vu)
                        with open(fin) as f:
                            state = json.load(f)
                        self.assertEqual(state["boucle"], "fin")
                        self.assertEqual([e["nom"] for e in state["ennemis"] if e["etat"] != 0], [])
            finally:
                for p, _ in parties:
                    p.kill()


if __name__ == "__main__":
    demos.GAME, demos.SIM, demos.SOURCE, RETARDE, SEND_CLOSE = sys.argv[1:6]
    demos.xvfb.run_tests()
