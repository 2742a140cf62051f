#!/usr/bin/python3
"""Demos in the real game, checked against the simulator.

    demos_sous_xvfb.py FENVORAL FENVORAL_SIM SOURCE_DIR

A game is played in the real window under a private Xvfb, with xdotool keys
(the title's menu, steering, the credits overlay, the clock, a pause), and
recorded with --record; the simulator replays the record to the pass the game
ended at and must reach the state the game wrote with --dump-end, field for
field. The record is then played back in the window (--play, with and
without --fast, recorded again): the window's own keys count only after the
script's last event, and the state at the end is again the simulator's.
"""
import json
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

GAME = SIM = SOURCE = None


def x(*args):
    return xvfb.x(*args)


class Partie:
    """One run of the game in the window, from the source folder."""

    def __init__(self, *options, cwd=None, env=None):
        self.err = tempfile.TemporaryFile("w+")
        # The rasteriser's threads are the game's own choice, as a player's.
        environment = {k: v for k, v in os.environ.items() if k != "LP_NUM_THREADS"}
        environment.update(DISPLAY=xvfb.DISPLAY, SDL_AUDIODRIVER="dummy", **(env or {}))
        # French, as the simulator it is held against speaks by default; at
        # factor 1, the simulator's pictures pixel for pixel.
        self.proc = subprocess.Popen([GAME, "--lang", "fr", "--scale", "1", *options], cwd=cwd or SOURCE,
                                     stdout=subprocess.DEVNULL, stderr=self.err, text=True, env=environment)
        self.window = xvfb.game_window(self.proc, self.stderr)
        x("xdotool", "windowfocus", "--sync", self.window)

    def key(self, *keys):
        x("xdotool", "key", "--delay", "60", *keys)

    def wait_for_title(self, timeout=60):
        """Until the title's veil has begun to lift: the game then reads the
        keyboard every pass. Before it, while the game is still loading, a
        key pressed and released lands in one pass and counts as no press."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            assert self.proc.poll() is None, "the game ended before its title: " + self.stderr()
            try:
                if max(xvfb.shot(self.window).convert("L").getextrema()) > 40:
                    return
            except subprocess.CalledProcessError:
                pass  # not yet readable: asked again
            time.sleep(0.1)
        raise AssertionError("the title did not show")

    def tap(self, key, timeout=60):
        """A key pressed until the game has surely run a pass with it down,
        then released, on a screen that moves every pass (the title). The
        game sees a key once a pass, the last event winning, so a press and
        release that fall between two passes (a loaded machine's passes come
        late) count as no press. Two new pictures after the press: the
        second was drawn by a pass begun after the first was shown, that is
        after the press. The next key pressed after it lands in a later pass
        still."""
        def changes(count):
            deadline = time.time() + timeout
            last = xvfb.shot(self.window).tobytes()
            while count > 0:
                assert time.time() < deadline, "the window did not move after " + key
                picture = xvfb.shot(self.window).tobytes()
                if picture != last:
                    count, last = count - 1, picture
        x("xdotool", "keydown", key)
        changes(2)
        x("xdotool", "keyup", key)

    def hold(self, key, seconds):
        x("xdotool", "keydown", key)
        time.sleep(seconds)
        x("xdotool", "keyup", key)

    def quit(self):
        self.key("ctrl+q")
        try:
            code = self.proc.wait(30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise
        return code, self.stderr()

    def stderr(self):
        self.err.seek(0)
        return self.err.read()

    def wait_for_hand_over(self, timeout=300):
        """Until the game says the script's keys are all posted."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if "le clavier reprend la main" in self.stderr():
                return
            assert self.proc.poll() is None, "the game ended during the playback: " + self.stderr()
            time.sleep(0.1)
        raise AssertionError("the playback did not end")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.err.close()


def script(path):
    """The events of a key script, and N of its '# passes N' line."""
    events, passes = [], None
    with open(path) as f:
        for line in f:
            words = line.split()
            if line.startswith("# passes "):
                passes = int(words[2])
            elif words and not words[0].startswith("#"):
                events.append((int(words[0]), words[1], words[2]))
    return events, passes


def sim_state(keys, passes):
    out = subprocess.run([SIM, "--title", "--keys", keys, "--frames", str(passes), "--dump", str(passes - 1)],
                         cwd=SOURCE, capture_output=True, text=True, timeout=300)
    assert out.returncode == 0, out.stderr
    return json.loads(out.stdout)


class Demos(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="demos-")
        cls.record = os.path.join(cls.dir, "partie.keys")
        cls.end = os.path.join(cls.dir, "fin.json")
        # The scripted game, recorded once for every case.
        p = Partie("--record", cls.record, "--dump-end", cls.end)
        try:
            p.wait_for_title()
            time.sleep(1.5)            # the title's veil lifts
            for key in ("Down", "Up", "Return"):  # the menu: down, back up to "Jouer", chosen
                p.tap(key)
            time.sleep(1.0)
            p.hold("Right", 0.8)
            p.hold("Down", 0.5)
            p.key("p")                 # paused: no pass runs
            time.sleep(0.5)
            p.key("p")
            p.key("space")             # the credits overlay, opened and closed
            time.sleep(0.6)
            p.key("Right", "space")
            time.sleep(0.3)
            p.hold("t", 0.3)           # the clock
            p.hold("Left", 0.4)
            time.sleep(0.3)
            cls.code, cls.err = p.quit()
        finally:
            p.kill()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir, ignore_errors=True)

    def test_the_record_replayed_by_the_simulator_reaches_the_game_s_end(self):
        self.assertEqual(self.code, 0, self.err)
        events, passes = script(self.record)
        self.assertIsNotNone(passes, "no last line")
        self.assertIn("return", [k for _, e, k in events if e == "down"])
        self.assertIn("space", [k for _, e, k in events if e == "down"])
        self.assertIn("right", [k for _, e, k in events if e == "down"])
        self.assertEqual(events, sorted(events, key=lambda e: e[0]))
        with open(self.end) as f:
            game = json.loads(f.read())
        self.assertEqual(game["pass"], passes - 1)
        # Passes of play ran (the play clock counts them): how many depends on
        # how fast the loaded machine drew, since a demo draws every pass.
        played = ((game["heures"] * 60 + game["minutes"]) * 60 + game["secondes"]) * 60 + game["trames"]
        self.assertGreater(played, 0, "passes of play ran")
        self.assertEqual(sim_state(self.record, passes), game)

    def play_back(self, *options, live_key=None):
        """Plays the record back (recording it again), waits until its last
        event is well past, and quits. Returns the new record and the state."""
        again = os.path.join(self.dir, "encore%d.keys" % len(os.listdir(self.dir)))
        end = again + ".json"
        p = Partie("--play", self.record, "--record", again, "--dump-end", end, *options)
        try:
            if live_key:
                time.sleep(1.0)
                p.hold(live_key, 0.5)  # during the playback: dropped
            p.wait_for_hand_over()
            time.sleep(0.5)
            code, err = p.quit()
        finally:
            p.kill()
        self.assertEqual(code, 0, err)
        with open(end) as f:
            return script(again), json.loads(f.read())

    def check_played_back(self, played, state):
        events, _ = script(self.record)
        again, passes_again = played
        last = events[-1][0]
        # The script's events, at their passes; what the window sent counts
        # only after the last of them.
        self.assertEqual([e for e in again if e[0] <= last], events)
        self.assertGreater(passes_again, last)
        self.assertEqual(state["pass"], passes_again - 1)
        self.assertEqual(sim_state(played_file(self.dir, state), passes_again), state)

    def test_playback_in_the_window_drops_its_keys_then_hands_over(self):
        played, state = self.play_back(live_key="Left")
        self.check_played_back(played, state)

    def test_playback_with_fast_reaches_the_same_state(self):
        played, state = self.play_back("--fast")
        self.check_played_back(played, state)

    def test_the_record_is_in_place_before_the_error_box_waits(self):
        # A data folder without the ball's first picture, which the first
        # restart loads once "Jouer" is chosen.
        folder = os.path.join(self.dir, "sans_boule")
        os.makedirs(os.path.join(folder, "data", "gfx"))
        for name in os.listdir(os.path.join(SOURCE, "data")):
            if name != "gfx":
                os.symlink(os.path.join(SOURCE, "data", name), os.path.join(folder, "data", name))
        for name in os.listdir(os.path.join(SOURCE, "data", "gfx")):
            if name != "boule01.png":
                os.symlink(os.path.join(SOURCE, "data", "gfx", name), os.path.join(folder, "data", "gfx", name))
        record = os.path.join(self.dir, "erreur.keys")
        p = Partie("--record", record, cwd=folder)
        try:
            p.wait_for_title()
            # Return held until the box shows, so that a pass surely sees it
            # down however late the passes come.
            x("xdotool", "keydown", "Return")
            box = None
            deadline = time.time() + 60
            while box is None and time.time() < deadline:
                for line in x("xwininfo", "-root", "-tree").splitlines():
                    fields = line.split()
                    if len(fields) > 1 and fields[1] == '"Erreur":':
                        box = fields[0]
                time.sleep(0.1)
            x("xdotool", "keyup", "Return")
            self.assertIsNotNone(box, "no error box")
            self.assertIsNone(p.proc.poll(), "the game waits for the box")
            events, passes = script(record)
            self.assertIsNotNone(passes, "the record is finished before the box")
            self.assertIn((events[-1][1], events[-1][2]), [("down", "return"), ("up", "return")])
            x("xdotool", "windowfocus", box)
            x("xdotool", "key", "Return")
            self.assertEqual(p.proc.wait(30), 1)
        finally:
            p.kill()

    def test_a_bad_script_is_refused_with_its_line(self):
        bad = os.path.join(self.dir, "mauvais.keys")
        with open(bad, "w") as f:
            f.write("0 down return\n12 push left\n")
        out = subprocess.run([GAME, "--play", bad], cwd=SOURCE, capture_output=True, text=True, timeout=30)
        self.assertEqual(out.returncode, 2)
        self.assertIn("mauvais.keys:2: event 'push' is not down, up or repeat", out.stderr)

    def test_a_record_that_cannot_be_written_is_refused_before_the_game(self):
        out = subprocess.run([GAME, "--record", os.path.join(self.dir, "absent", "x.keys")], cwd=SOURCE,
                             capture_output=True, text=True, timeout=30)
        self.assertEqual(out.returncode, 2)
        self.assertIn("absent/x.keys: cannot write", out.stderr)


class ArretParLeSysteme(unittest.TestCase):
    """SIGINT, SIGTERM and SIGHUP are a close request: the game ends with 0
    after writing its record and its last state, which the simulator reaches
    from the record."""

    def test_a_stop_signal_writes_the_record_and_the_state(self):
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=number.name), tempfile.TemporaryDirectory(prefix="signal-") as work:
                record = os.path.join(work, "partie.keys")
                end = os.path.join(work, "fin.json")
                p = Partie("--record", record, "--dump-end", end)
                try:
                    p.wait_for_title()
                    p.key("Return")
                    time.sleep(0.5)
                    p.proc.send_signal(number)
                    code = p.proc.wait(30)
                    err = p.stderr()
                finally:
                    p.kill()
                self.assertEqual(code, 0, err)
                self.assertEqual(sorted(os.listdir(work)), ["fin.json", "partie.keys"], "scratch files left")
                events, passes = script(record)
                self.assertIsNotNone(passes, "the record has no last line")
                with open(end) as f:
                    state = json.load(f)
                self.assertEqual(state["pass"], passes - 1)
                self.assertEqual(sim_state(record, passes), state)


def played_file(directory, state):
    # The record written beside the state's file (encoreN.keys + ".json").
    for name in os.listdir(directory):
        path = os.path.join(directory, name)
        if name.endswith(".keys.json"):
            with open(path) as f:
                if json.loads(f.read()) == state:
                    return path[:-len(".json")]
    raise AssertionError("no record beside the state")


if __name__ == "__main__":
    GAME, SIM, SOURCE = sys.argv[1], sys.argv[2], sys.argv[3]
    xvfb.run_tests()
