#!/usr/bin/python3
"""The complete game's script played back in the real window.

    partie_complete_sous_xvfb.py FENVORAL FENVORAL_SIM SOURCE_DIR

The game plays tests/data/partie_complete.keys with --play --fast under a
private Xvfb. Once it says the script is over, the window must come to show
the simulator's ending picture (the golden replay's last picture, checked
here too), and the state the game writes at its end must be the simulator's
at that pass: the ending, every soldier dead.
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

import numpy

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import demos_sous_xvfb as demos  # noqa: E402


# The window's libGL and the simulator's OSMesa agree on every pixel of the
# ending but the clock's digits, where a few hundred pixels of their soft
# edges come out a little apart (seen: 310 pixels, at most 64 in one channel).
# Anything else differing fails.
AUTRES_MAX = 960 * 544 // 1000
ECART_MAX = 80


def ecarts(fenetre, simulateur):
    a = numpy.asarray(fenetre, dtype=int)
    b = numpy.asarray(simulateur, dtype=int)
    d = numpy.abs(a - b).max(axis=2)
    return int((d > 0).sum()), int(d.max())


class PartieComplete(unittest.TestCase):
    def test_the_window_plays_the_script_to_the_simulator_s_ending(self):
        keys = os.path.join(demos.SOURCE, "tests", "data", "partie_complete.keys")
        with open(os.path.join(demos.SOURCE, "tests", "data", "golden", "partie_complete.json")) as f:
            golden = json.load(f)
        last = max(golden["images"])
        with tempfile.TemporaryDirectory(prefix="partie-") as work:
            # The simulator's ending, which must be the golden's.
            attendue = os.path.join(work, "sim.png")
            run = subprocess.run([demos.SIM, "--title", "--keys", keys, "--frames", str(last + 1),
                                  "--shot", "%d:%s" % (last, attendue)], cwd=demos.SOURCE, capture_output=True,
                                 text=True, timeout=3000)
            self.assertEqual(run.returncode, 0, run.stderr)
            with Image.open(attendue) as im:
                sim = im.convert("RGBA")
            self.assertEqual(hashlib.sha256(sim.tobytes()).hexdigest(), golden["images_sha256"][str(last)])

            end = os.path.join(work, "fin.json")
            shot = os.path.join(work, "fin.png")
            p = demos.Partie("--play", keys, "--fast", "--dump-end", end)
            try:
                p.wait_for_hand_over(timeout=5400)
                # The script's last key comes a little before the last soldier
                # falls; the ending then settles into its final picture.
                vu = None
                deadline = time.time() + 300
                while time.time() < deadline:
                    demos.x("import", "-window", p.window, shot)
                    with Image.open(shot) as im:
                        self.assertEqual(im.size, (960, 544))
                        vu = ecarts(im.convert("RGBA"), sim)
                    if vu[0] <= AUTRES_MAX and vu[1] <= ECART_MAX:
                        break
                    time.sleep(0.5)
                code, err = p.quit()
            finally:
                p.kill()
            self.assertEqual(code, 0, err)
            self.assertTrue(vu[0] <= AUTRES_MAX and vu[1] <= ECART_MAX,
                            "the window's ending is not the simulator's: %d pixels differ, by up to %d" % vu)
            with open(end) as f:
                state = json.load(f)
            self.assertEqual(state["boucle"], "fin")
            self.assertEqual([e["nom"] for e in state["ennemis"] if e["etat"] != 0], [])
            self.assertEqual(demos.sim_state(keys, state["pass"] + 1), state)


if __name__ == "__main__":
    demos.GAME, demos.SIM, demos.SOURCE = sys.argv[1], sys.argv[2], sys.argv[3]
    demos.xvfb.run_tests()
