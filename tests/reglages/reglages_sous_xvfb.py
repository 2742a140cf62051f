#!/usr/bin/python3
"""The settings file in the real game.

    reglages_sous_xvfb.py FENVORAL SOURCE_DIR

Each run gets its own XDG_CONFIG_HOME. A file asking for full screen, with a
broken line, starts the game full screen and the line is reported; F11 and the
volume keys rewrite the file; without a file the defaults hold and the first
change writes one; a folder that cannot be written is reported once and the
game goes on and ends normally; a file that cannot be read (a pipe, no
permission) is reported once and kept as it was, and a killed write's stale
scratch files are removed.
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "engine_platform"))
import scaled_window_under_xvfb as scaled  # noqa: E402
import window_under_xvfb as xw  # noqa: E402

GAME = SOURCE = None


class Game:
    def __init__(self, config, *options, audio="dummy"):
        self.err = tempfile.TemporaryFile("w+")
        env = dict(os.environ, DISPLAY=xw.DISPLAY, SDL_AUDIODRIVER=audio, XDG_CONFIG_HOME=config)
        # French, whatever the locale of the tests: the messages are checked.
        self.proc = subprocess.Popen([GAME, "--lang", "fr", *options], cwd=SOURCE, stdout=subprocess.DEVNULL,
                                     stderr=self.err, env=env)
        self.window = xw.game_window(self.proc, self.stderr)
        xw.x("xdotool", "windowfocus", "--sync", self.window)

    def stderr(self):
        self.err.seek(0)
        return self.err.read()

    def key(self, key):
        xw.x("xdotool", "key", key)

    def quit(self):
        self.key("ctrl+q")
        try:
            return self.proc.wait(30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise


def wait_file(path, wanted, timeout=10):
    deadline = time.time() + timeout
    text = ""
    while time.time() < deadline:
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if all(w in text for w in wanted):
                return text
        time.sleep(0.05)
    return text


class SettingsTest(scaled.Screen):
    SIZE = "2048x1200"

    def setUp(self):
        super().setUp()
        self.config = tempfile.mkdtemp(dir=self.tmp.name)
        self.file = os.path.join(self.config, "fenvoral", "reglages.txt")
        self.games = []

    def tearDown(self):
        for g in self.games:
            if g.proc.poll() is None:
                g.proc.kill()
                g.proc.wait()
            g.err.close()
        super().tearDown()

    def game(self, *options, **kwargs):
        g = Game(self.config, *options, **kwargs)
        self.games.append(g)
        return g

    def test_the_file_is_read_at_start_and_rewritten_on_each_change(self):
        os.makedirs(os.path.dirname(self.file))
        with open(self.file, "w", encoding="utf-8") as f:
            f.write("plein_ecran = oui\nvolume_musique = 6\nvolume_effets = fort\nmuet = non\n")
        g = self.game()
        self.assertEqual(scaled.wait_geometry(g.window, 2048, 1200)[2:], (2048, 1200))
        g.key("F11")
        self.assertEqual(scaled.wait_geometry(g.window, 1920, 1088)[2:], (1920, 1088))
        text = wait_file(self.file, ["plein_ecran = non"])
        self.assertIn("volume_musique = 6\n", text)
        self.assertIn("volume_effets = 10\n", text)  # the broken line left the default
        g.key("minus")
        g.key("m")
        text = wait_file(self.file, ["volume_musique = 5", "muet = oui"])
        self.assertIn("volume_effets = 9\n", text)
        self.assertEqual(g.quit(), 0)
        self.assertIn(self.file + ", ligne 3 : volume_effets attend", g.stderr())
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.file))), ["reglages.txt"])

    def test_without_a_file_the_defaults_hold_and_options_are_not_saved(self):
        g = self.game("--scale", "1")
        self.assertEqual(scaled.geometry(g.window)[2:], (960, 544))
        time.sleep(0.5)
        self.assertFalse(os.path.exists(self.file))  # nothing changed, nothing written
        g.key("plus")  # already at 10: no change
        g.key("minus")
        text = wait_file(self.file, ["volume_musique = 9"])
        self.assertIn("facteur = auto\n", text)  # --scale was for this run
        self.assertIn("plein_ecran = non\n", text)
        self.assertEqual(g.quit(), 0)
        self.assertEqual(g.stderr(), "")

    def test_a_folder_that_cannot_be_written_is_reported_once(self):
        blocker = os.path.join(self.config, "fenvoral")
        with open(blocker, "w") as f:  # a file where the folder should be: nobody, root included, can write
            f.write("pas un dossier\n")
        g = self.game()
        g.key("minus")
        g.key("minus")
        g.key("F11")
        self.assertEqual(scaled.wait_geometry(g.window, 2048, 1200)[2:], (2048, 1200))
        time.sleep(0.3)
        self.assertIsNone(g.proc.poll(), "the game goes on")
        self.assertEqual(g.quit(), 0)
        self.assertEqual(g.stderr().count("les réglages ne peuvent pas être enregistrés"), 1, g.stderr())

    def test_a_file_that_cannot_be_read_is_kept_and_changes_last_for_the_run(self):
        folder = os.path.dirname(self.file)
        os.makedirs(folder)
        # Stale scratch files of a write that was killed go; a fresh one
        # may be another game's write in progress, and stays.
        stale = os.path.join(folder, "reglages.txt.aB3xZ9")
        fresh = os.path.join(folder, "reglages.txt.Kp0Lm7")
        for scratch in (stale, fresh):
            with open(scratch, "w") as f:
                f.write("plein_ecran = oui\n")
        old = time.time() - 3600
        os.utime(stale, (old, old))
        cases = [("a pipe with no writer", lambda: os.mkfifo(self.file), "is not a plain file")]
        if os.geteuid() != 0:  # root reads any file
            def unreadable():
                with open(self.file, "w") as f:
                    f.write("volume_musique = 3\n")
                os.chmod(self.file, 0)
            cases.append(("a file nobody may read", unreadable, "Permission denied"))
        for name, make, reason in cases:
            with self.subTest(name):
                if os.path.lexists(self.file):
                    os.remove(self.file)
                make()
                before = os.lstat(self.file)
                g = self.game()
                g.key("minus")
                g.key("m")
                time.sleep(0.5)
                self.assertEqual(g.quit(), 0)
                after = os.lstat(self.file)
                self.assertEqual((after.st_mode, after.st_size, after.st_mtime_ns, after.st_ino),
                                 (before.st_mode, before.st_size, before.st_mtime_ns, before.st_ino))
                err = g.stderr()
                self.assertIn(self.file + ": ", err)
                self.assertIn(reason, err)
                self.assertEqual(err.count("les changements ne valent que pour cette partie"), 1, err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertEqual(sorted(os.listdir(folder)), ["reglages.txt", "reglages.txt.Kp0Lm7"])

    def test_without_a_sound_output_the_game_says_so_once_and_goes_on(self):
        g = self.game(audio="aucun_pilote")  # a driver SDL does not have: no output opens
        g.key("minus")
        text = wait_file(self.file, ["volume_musique = 9"])  # the volumes are still the player's to set
        self.assertIn("volume_effets = 9\n", text)
        self.assertIsNone(g.proc.poll(), "the game goes on")
        self.assertEqual(g.quit(), 0)
        err = g.stderr()
        self.assertEqual(err.count("fenvoral : aucune sortie son ("), 1, err)
        self.assertIn("le jeu continue sans son", err)
        self.assertEqual(err.count("\n"), 1, err)


if __name__ == "__main__":
    GAME, SOURCE = sys.argv[1], sys.argv[2]
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
