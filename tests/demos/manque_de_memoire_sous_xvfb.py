#!/usr/bin/python3
"""The game short of memory ends with its error box, never an abort.

    manque_de_memoire_sous_xvfb.py FENVORAL SOURCE_DIR SEND_CLOSE

The game is started under a series of limits of its address space (as
`ulimit -v` sets), from one too low for the system's libraries to load to
one it plays in. At each it must either play (its window, ended with 0 by a
close request), or show the French error box and end with 1 once it is
answered, or end with 1 and a message on standard error (the display's own
libraries refused); it must never abort. Mesa's shader compiler, which does
not check its own allocations, may crash when the shortage meets it there;
any other signal fails. At least one of the limits must give the box: the
game then met the shortage in its own code.
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "engine_platform"))
import window_under_xvfb as xvfb  # noqa: E402

GAME = SOURCE = SEND_CLOSE = None
# In MB. Below about 320 the OpenGL library does not load; above about 420
# the game plays (Debian 12, Mesa 22.3, no rasteriser thread).
LIMITES_MB = list(range(300, 481, 15))


def boite_erreur():
    for line in xvfb.x("xwininfo", "-root", "-tree").splitlines():
        fields = line.split()
        if len(fields) > 1 and fields[1] == '"Erreur":':
            return fields[0]
    return None


def partie_limitee(mb):
    """Runs the game under `mb` MB; returns what came of it ("jeu": it
    played and was closed; "boite": the error box; "fin": it ended by
    itself, or "attente": it did neither within a minute) and its exit code."""
    def limite():
        octets = mb * 1024 * 1024
        resource.setrlimit(resource.RLIMIT_AS, (octets, octets))
        # A crash in Mesa leaves no core in the source folder.
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

    env = {k: v for k, v in os.environ.items() if k != "LP_NUM_THREADS"}
    env.update(DISPLAY=xvfb.DISPLAY, SDL_AUDIODRIVER="dummy")
    # French, so that the box is captioned "Erreur".
    with tempfile.TemporaryFile("w+") as err:
        proc = subprocess.Popen([GAME, "--lang", "fr"], cwd=SOURCE, stdout=subprocess.DEVNULL, stderr=err, env=env,
                                preexec_fn=limite)
        issue = "fin"
        try:
            deadline = time.time() + 60
            vu_fenetre = None
            while proc.poll() is None:
                if time.time() > deadline:
                    issue = "attente"
                    break
                boite = boite_erreur()
                if boite is not None:
                    # Perhaps after the close request: the pictures still loading.
                    issue = "boite"
                    xvfb.x("xdotool", "windowfocus", boite)
                    xvfb.x("xdotool", "key", "Return")
                    proc.wait(30)
                    break
                fenetres = subprocess.run(["xdotool", "search", "--all", "--pid", str(proc.pid), "--name",
                                           "^" + xvfb.TITLE], env=env, capture_output=True, text=True).stdout.split()
                if fenetres and vu_fenetre is None:
                    vu_fenetre = time.time()
                # Played for a few seconds, the title drawn: closed.
                if fenetres and issue != "jeu" and time.time() > vu_fenetre + 4:
                    issue = "jeu"
                    xvfb.x(SEND_CLOSE, fenetres[0])
                time.sleep(0.1)
        finally:
            if proc.poll() is None:
                proc.kill()
            code = proc.wait()
        err.seek(0)
        return issue, code, err.read()


class ManqueDeMemoire(unittest.TestCase):
    def test_under_any_limit_the_game_plays_or_says_it_cannot(self):
        issues = {}
        for mb in LIMITES_MB:
            with self.subTest(mb=mb):
                issue, code, err = partie_limitee(mb)
                issues[mb] = issue
                self.assertNotEqual(issue, "attente", "neither played nor ended: " + err)
                # The standard library's shortage, uncaught, aborts.
                self.assertNotEqual(code, -signal.SIGABRT, err)
                if code == -signal.SIGSEGV:
                    # Mesa's shader compiler does not check its own
                    # allocations: that shortage cannot be told.
                    issues[mb] = "mesa"
                    continue
                self.assertGreaterEqual(code, 0, "ended by a signal: " + err)
                if issue == "jeu":
                    self.assertEqual(code, 0, err)
                elif issue == "boite":
                    self.assertEqual(code, 1, err)
                else:
                    self.assertEqual(code, 1, err)
                    self.assertNotEqual(err.strip(), "", "ended without a word")
        print(issues)
        self.assertIn("boite", issues.values(), issues)


if __name__ == "__main__":
    GAME, SOURCE, SEND_CLOSE = sys.argv[1:4]
    xvfb.run_tests()
