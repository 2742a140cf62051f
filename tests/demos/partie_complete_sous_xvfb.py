#!/usr/bin/python3
"""The complete game's script played back in the real window.

    partie_complete_sous_xvfb.py FENVORAL FENVORAL_SIM SOURCE_DIR

The game plays tests/data/partie_complete.keys with --play --fast under a
private Xvfb. Once it says the script is over, the window must come to show
the ending picture the golden replay holds (its last picture), and the state
the game writes at its end must be the simulator's at that pass: the ending,
every soldier dead.
"""
import hashlib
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


class PartieComplete(unittest.TestCase):
    def test_the_window_plays_the_script_to_the_simulator_s_ending(self):
        keys = os.path.join(demos.SOURCE, "tests", "data", "partie_complete.keys")
        with open(os.path.join(demos.SOURCE, "tests", "data", "golden", "partie_complete.json")) as f:
            golden = json.load(f)
        last_picture = str(max(golden["images"]))
        with tempfile.TemporaryDirectory(prefix="partie-") as work:
            end = os.path.join(work, "fin.json")
            shot = os.path.join(work, "fin.png")
            want = golden["images_sha256"][last_picture]
            p = demos.Partie("--play", keys, "--fast", "--dump-end", end)
            try:
                p.wait_for_hand_over(timeout=5400)
                # The script's last key comes a little before the last soldier
                # falls; the ending then settles into its final picture.
                seen = None
                deadline = time.time() + 300
                while seen != want and time.time() < deadline:
                    demos.x("import", "-window", p.window, shot)
                    with Image.open(shot) as im:
                        self.assertEqual(im.size, (960, 544))
                        seen = hashlib.sha256(im.convert("RGBA").tobytes()).hexdigest()
                    time.sleep(0.5)
                code, err = p.quit()
            finally:
                p.kill()
            self.assertEqual(code, 0, err)
            self.assertEqual(seen, want, "the window's ending is not the simulator's")
            with open(end) as f:
                state = json.load(f)
            self.assertEqual(state["boucle"], "fin")
            self.assertEqual([e["nom"] for e in state["ennemis"] if e["etat"] != 0], [])
            self.assertEqual(demos.sim_state(keys, state["pass"] + 1), state)


if __name__ == "__main__":
    demos.GAME, demos.SIM, demos.SOURCE = sys.argv[1], sys.argv[2], sys.argv[3]
    demos.xvfb.run_tests()
