#!/usr/bin/python3
"""The X server dying under the game.

    perte_affichage_sous_xvfb.py FENVORAL SOURCE_DIR

The game runs under an X server of its own, which is killed: while the game
plays, and while its error box is up (the box is drawn by a process SDL
forks). Every time the game must end with its error exit code, after one
line on standard error, and leave no process of its own behind.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "engine_platform"))
import window_under_xvfb as xvfb  # noqa: E402

GAME = SOURCE = None
FOIS = 5
MESSAGE = "the connection to the display was lost"


def fenetre(display, pid, nom):
    return subprocess.run(["xdotool", "search", "--all", "--pid", str(pid), "--name", nom],
                          env=dict(os.environ, DISPLAY=display), capture_output=True, text=True).stdout.split()


def boite(display):
    out = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(os.environ, DISPLAY=display),
                         capture_output=True, text=True).stdout
    return any(len(l.split()) > 1 and l.split()[1] == '"Erreur":' for l in out.splitlines())


def groupe_vide(pgid):
    try:
        os.killpg(pgid, 0)
    except ProcessLookupError:
        return True
    return False


class PasDAffichage(AssertionError):
    """The game found no display at its start."""


class PerteAffichage(unittest.TestCase):
    def partie(self, cwd, pret, *options):
        """Starts the game under its own X server, kills the server once
        `pret(display, pid)` holds, and returns the game's code and words.
        On a machine running many X servers at once, a fresh one was seen
        now and then to refuse the game's first connection (SDL then finds
        no display): such a start is tried again, twice at most."""
        for essai in range(3):
            try:
                return self.partie_une_fois(cwd, pret, *options)
            except PasDAffichage:
                if essai == 2:
                    raise

    def partie_une_fois(self, cwd, pret, *options):
        server, display = xvfb.start_xvfb()
        env = {k: v for k, v in os.environ.items() if k != "LP_NUM_THREADS"}
        env.update(DISPLAY=display, SDL_AUDIODRIVER="dummy")
        err = tempfile.TemporaryFile("w+")
        # A group of its own: whatever the game starts is in it too.
        proc = subprocess.Popen([GAME, "--lang", "fr", *options], cwd=cwd, stdout=subprocess.DEVNULL, stderr=err, env=env,
                                start_new_session=True)
        try:
            deadline = time.time() + 60
            while not pret(display, proc.pid):
                if proc.poll() is not None:
                    err.seek(0)
                    words = err.read()
                    if "No display is available" in words:
                        raise PasDAffichage(words)
                    self.fail("the game ended first (%d): %s" % (proc.returncode, words))
                self.assertLess(time.time(), deadline, "the game did not come up")
                time.sleep(0.1)
            time.sleep(0.5)
            server.kill()
            server.wait()
            try:
                code = proc.wait(30)
            except subprocess.TimeoutExpired:
                self.fail("the game outlived its display")
            deadline = time.time() + 10
            while not groupe_vide(proc.pid) and time.time() < deadline:
                time.sleep(0.1)
            self.assertTrue(groupe_vide(proc.pid), "a process of the game outlived it")
            err.seek(0)
            return code, err.read()
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            if not groupe_vide(proc.pid):
                os.killpg(proc.pid, signal.SIGKILL)
            if server.poll() is None:
                server.kill()
                server.wait()
            err.close()

    def verifie(self, code, words):
        self.assertEqual(code, 1, words)
        self.assertEqual([l for l in words.splitlines() if MESSAGE in l], [l for l in words.splitlines()], words)
        self.assertEqual(len(words.splitlines()), 1, words)

    def test_the_display_killed_during_play(self):
        for i in range(FOIS):
            with self.subTest(fois=i):
                self.verifie(*self.partie(SOURCE, lambda d, pid: fenetre(d, pid, "^Fenvoral")))

    def test_the_display_killed_under_the_error_box(self):
        with tempfile.TemporaryDirectory(prefix="perte-") as work:
            # A data folder without the title's picture: the box at start.
            os.makedirs(os.path.join(work, "data", "gfx"))
            for name in os.listdir(os.path.join(SOURCE, "data")):
                if name != "gfx":
                    os.symlink(os.path.join(SOURCE, "data", name), os.path.join(work, "data", name))
            gfx = sorted(os.listdir(os.path.join(SOURCE, "data", "gfx")))
            for name in gfx[1:]:
                os.symlink(os.path.join(SOURCE, "data", "gfx", name), os.path.join(work, "data", "gfx", name))
            for i in range(FOIS):
                with self.subTest(fois=i):
                    self.verifie(*self.partie(work, lambda d, pid: boite(d)))


if __name__ == "__main__":
    GAME, SOURCE = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0], "-v"])
