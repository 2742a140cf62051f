#!/usr/bin/python3
"""The options screen, the player's keys and the pause on focus loss in the
real game, under a private Xvfb with openbox.

    options_sous_xvfb.py FENVORAL SOURCE_DIR

Escape pauses the game and lays the options screen over the held frame;
Escape again resumes and the frame shows as it was drawn. Changes made there
reach the settings file; a key bound there reaches the game as the game's key
(the game's record holds the game's keys only). A window that takes the
keyboard pauses the game, which goes on only when the player resumes, unless
the settings say otherwise.
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

import numpy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "engine_platform"))
sys.path.insert(0, os.path.join(HERE, "..", "reglages"))
import reglages_sous_xvfb as reglages  # noqa: E402
import scaled_window_under_xvfb as scaled  # noqa: E402
import window_under_xvfb as xw  # noqa: E402

PLATE = (46, 54, 78)  # the plates' fill, the head-up panel's blue
GOLD = (255, 214, 90)  # the chosen line's letters
TITLE = "Fenvoral"
PAUSED = TITLE + " [Pause]"


def title(window):
    return xw.x("xdotool", "getwindowname", window).strip()


def wait_title(window, wanted, timeout=5):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if title(window) == wanted:
            return True
        time.sleep(0.05)
    return False


def count(picture, colour):
    return int((numpy.asarray(picture) == colour).all(axis=2).sum())


def keys(*names):
    for name in names:
        xw.x("xdotool", "key", name)
        time.sleep(0.08)


class OptionsTest(scaled.Screen):
    SIZE = "1280x800"

    def setUp(self):
        super().setUp()
        self.config = tempfile.mkdtemp(dir=self.tmp.name)
        self.file = os.path.join(self.config, "fenvoral", "reglages.txt")
        self.games = []
        self.others = []
        reglages.GAME, reglages.SOURCE = GAME, SOURCE

    def tearDown(self):
        for p in self.others:
            p.kill()
            p.wait()
        for g in self.games:
            if g.proc.poll() is None:
                g.proc.kill()
                g.proc.wait()
            g.err.close()
        super().tearDown()

    def game(self, *options, settings=None):
        if settings is not None:
            os.makedirs(os.path.dirname(self.file), exist_ok=True)
            with open(self.file, "w", encoding="utf-8") as f:
                f.write(settings)
        g = reglages.Game(self.config, "--scale", "1", *options)
        self.games.append(g)
        time.sleep(0.5)  # the title screen is up
        return g

    def test_escape_opens_the_screen_over_the_held_frame_and_escape_resumes(self):
        g = self.game()
        keys("p")  # held, so that the frame below stays the same
        self.assertTrue(wait_title(g.window, PAUSED))
        keys("p")
        self.assertTrue(wait_title(g.window, TITLE))
        keys("Escape")
        self.assertTrue(wait_title(g.window, PAUSED), title(g.window))
        time.sleep(0.3)
        menu = xw.shot(g.window)
        # A plate as large as the screen's, with one line in gold.
        self.assertGreater(count(menu, PLATE), 100000)
        self.assertGreater(count(menu, GOLD), 50)
        keys("Down")
        time.sleep(0.2)
        moved = xw.shot(g.window)
        gold_rows = lambda p: numpy.argwhere((numpy.asarray(p) == GOLD).all(axis=2))[:, 0]
        self.assertGreater(gold_rows(moved).min(), gold_rows(menu).max())  # the next line is chosen
        keys("Escape")
        self.assertTrue(wait_title(g.window, TITLE), title(g.window))
        time.sleep(0.3)
        self.assertLess(count(xw.shot(g.window), PLATE), 100000)
        self.assertEqual(g.quit(), 0)

    def test_changes_made_there_reach_the_settings_file(self):
        g = self.game()
        keys("Escape", "Down", "Down", "Down", "Left", "Left")  # music 8
        text = reglages.wait_file(self.file, ["volume_musique = 8"])
        self.assertIn("volume_effets = 10\n", text)
        keys("Down", "Down", "Down", "Down", "Down", "Return")  # pause on focus loss: no
        text = reglages.wait_file(self.file, ["pause_hors_fenetre = non"])
        self.assertIn("volume_musique = 8\n", text)
        keys("Down", "Return")  # quit
        try:
            self.assertEqual(g.proc.wait(20), 0)
        except subprocess.TimeoutExpired:
            self.fail("Quitter le jeu did not end the game")
        self.assertEqual(g.stderr(), "")

    def test_a_key_of_ones_own_reaches_the_game_as_the_games_key(self):
        record = os.path.join(self.tmp.name, "touches.keys")
        g = self.game("--record", record)
        keys("Escape", *["Down"] * 6, "Return")  # the keys page
        keys("Return", "f")  # left is F now
        text = reglages.wait_file(self.file, ["touche_gauche = f"])
        self.assertIn("touche_haut = haut\n", text)
        keys("Down", "Return", "Left")  # up takes the left arrow
        text = reglages.wait_file(self.file, ["touche_haut = gauche"])
        keys("Escape", "Escape")
        self.assertTrue(wait_title(g.window, TITLE), title(g.window))
        time.sleep(0.2)
        xw.hold("f", 0.2)
        time.sleep(0.2)
        xw.hold("Left", 0.2)
        time.sleep(0.3)
        self.assertEqual(g.quit(), 0)
        with open(record) as f:
            events = [line.split()[1:] for line in f if line.strip() and not line.startswith("#")]
        # Only the game's keys: F as left, the left arrow as up; neither F,
        # Escape nor the screen's moves were the game's.
        downs = [e for e in events if e[0] == "down" and e[1] not in ("17", "81")]  # the Ctrl and Q of Ctrl+Q
        self.assertEqual(downs, [["down", "left"], ["down", "up"]], events)
        self.assertNotIn("escape", {e[1] for e in events})
        self.assertNotIn(str(ord("F")), {e[1] for e in events})

    def other_window(self):
        p = subprocess.Popen(["xmessage", "-title", "autre", "une autre fenêtre"],
                             env=dict(os.environ, DISPLAY=xw.DISPLAY), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        self.others.append(p)
        deadline = time.time() + 10
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^autre$"],
                                   env=dict(os.environ, DISPLAY=xw.DISPLAY), capture_output=True, text=True).stdout.split()
            if found:
                return found[-1]
            time.sleep(0.05)
        self.fail("no other window")

    def test_losing_the_keyboard_pauses_until_the_player_resumes(self):
        g = self.game()
        other = self.other_window()
        xw.x("xdotool", "windowactivate", "--sync", other)
        self.assertTrue(wait_title(g.window, PAUSED), title(g.window))
        time.sleep(0.3)
        self.assertGreater(count(xw.shot(g.window), PLATE), 500)  # the pause mark
        xw.x("xdotool", "windowactivate", "--sync", g.window)
        time.sleep(0.5)
        self.assertEqual(title(g.window), PAUSED)  # coming back does not resume
        keys("p")
        self.assertTrue(wait_title(g.window, TITLE))
        self.assertEqual(g.quit(), 0)

    def test_without_the_setting_losing_the_keyboard_does_nothing(self):
        g = self.game(settings="pause_hors_fenetre = non\n")
        other = self.other_window()
        xw.x("xdotool", "windowactivate", "--sync", other)
        time.sleep(0.6)
        self.assertEqual(title(g.window), TITLE)
        xw.x("xdotool", "windowactivate", "--sync", g.window)
        self.assertEqual(g.quit(), 0)
        self.assertEqual(g.stderr(), "")


if __name__ == "__main__":
    GAME, SOURCE = sys.argv[1], sys.argv[2]
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
