#!/usr/bin/python3
"""The engine's real window under a private X server.

Starts its own Xvfb (the server picks a free display number), runs
window_probe (the engine's window and frame loop, printing what the game
sees) and drives it from outside as a player and a window manager would:
xdotool for keys, a WM_DELETE_WINDOW client message for the close box.
A preloaded library (slow_exit.c) stretches the end of the process as a
loaded machine does.

    window_under_xvfb.py PATH/window_probe PATH/send_close PATH/libslow_exit.so
"""
import io
import os
import select
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from PIL import Image

PROBE = SEND_CLOSE = SLOW_EXIT = None
DISPLAY = None

TITLE = "Fenvoral"
PAUSE_MARK = " [Pause]"
HINT = " (click again to force closing...)"
VK_LEFT, VK_ESCAPE, VK_RIGHT, VK_P, VK_PAUSE = 37, 27, 39, 80, 19
# How long a wait for what a test needs (a line of the probe, a title, a
# drawn frame) may take: it returns as soon as the thing is there, so this is
# only reached when it never comes. A loaded machine (two busy loops a core
# beside the tests) takes seconds where an idle one takes milliseconds.
PATIENCE = 60


def start_xvfb(size="1280x1024"):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        # -noreset: by default the server resets when its last client leaves
        # (a probe's xdotool, xprop), and a game connecting during the reset
        # is refused and finds no display.
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.time() + 30
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.time()))
        if not ready:
            server.kill()
            raise RuntimeError("Xvfb did not start")
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb ended at start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def x(*args):
    return subprocess.run(list(args), env=dict(os.environ, DISPLAY=DISPLAY), check=True,
                          capture_output=True, text=True, timeout=20).stdout


def shot(window="root"):
    """What a window (or the whole screen) shows, as an RGB picture."""
    data = subprocess.run(["import", "-window", window, "png:-"], env=dict(os.environ, DISPLAY=DISPLAY),
                          check=True, capture_output=True, timeout=20).stdout
    return Image.open(io.BytesIO(data)).convert("RGB")


class Probe:
    """One run of window_probe; its output lines are collected as they come."""

    def __init__(self, *args, env=None):
        self.lines = []
        self.lock = threading.Lock()
        if env is None:
            env = dict(os.environ, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen([PROBE, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True, env=env)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.window = None

    def _read(self):
        for line in self.proc.stdout:
            with self.lock:
                self.lines.append(line.rstrip("\n"))

    def output(self):
        with self.lock:
            return list(self.lines)

    def wait_for(self, line, timeout=PATIENCE):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if line in self.output():
                return True
            if self.proc.poll() is not None:
                time.sleep(0.1)
                return line in self.output()
            time.sleep(0.02)
        return False

    def wait_key(self, vk, state, timeout=PATIENCE):
        deadline = time.time() + timeout
        while time.time() < deadline and self.proc.poll() is None:
            if state in key_lines(self.output(), vk):
                return True
            time.sleep(0.02)
        return state in key_lines(self.output(), vk)

    def wait_keys_arrive(self, vk, name, tries=20):
        """Taps a key until the probe sees both its press and its release:
        from then on the window has the keyboard."""
        for _ in range(tries):
            x("xdotool", "key", name)
            if self.wait_key(vk, "released", 1.5):
                return True
        return False

    def open(self):
        assert self.wait_for("ready 960 544"), self.output()
        ids = x("xdotool", "search", "--all", "--pid", str(self.proc.pid), "--name", "^" + TITLE).split()
        assert ids, "no window of the probe"
        self.window = ids[0]
        x("xdotool", "windowfocus", "--sync", self.window)
        x("xdotool", "mousemove", "--window", self.window, "480", "272")
        return self

    def title(self):
        return x("xdotool", "getwindowname", self.window).rstrip("\n")

    def wait_title(self, expected, timeout=PATIENCE):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.title() == expected:
                return True
            time.sleep(0.02)
        return self.title() == expected

    def close_box(self):
        x(SEND_CLOSE, self.window)

    def end(self, timeout=PATIENCE):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.reader.join(5)
        self.proc.stdout.close()
        self.proc.stderr.close()


def game_window(proc, stderr, timeout=60):
    """The window of a game started as `proc`, once it shows (mapped: a
    window named but not yet mapped cannot take the keyboard); fails with
    what `stderr()` says if the game ends first."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(proc.pid), "--name",
                                "^" + TITLE],
                               env=dict(os.environ, DISPLAY=DISPLAY), capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        if proc.poll() is not None:
            raise AssertionError("the game ended at start: " + stderr())
        time.sleep(0.05)
    raise AssertionError("no window of the game")


def hold(key, seconds):
    x("xdotool", "keydown", key)
    time.sleep(seconds)
    x("xdotool", "keyup", key)


def key_lines(lines, vk):
    return [l.split()[2] for l in lines if l.startswith("key %d " % vk)]


class ProbeCase(unittest.TestCase):
    """Tests that start probes; whatever they started is ended after each."""

    def setUp(self):
        self.probes = []

    def tearDown(self):
        for p in self.probes:
            p.kill()

    def started(self, *args, env=None):
        p = Probe(*args, env=env)
        self.probes.append(p)
        return p.open()


class WindowTest(ProbeCase):
    def probe(self, *args, env=None):
        return self.started(*args, env=env)

    def test_window_fills_the_screen_and_may_be_resized_down_to_the_frame(self):
        # 1280 x 1024 without a window manager: factor 1 would fill half the
        # height, so the frame is scaled to the whole width.
        p = self.probe()
        info = x("xwininfo", "-id", p.window)
        self.assertIn("Width: 1280", info)
        self.assertIn("Height: 725", info)
        hints = x("xprop", "-id", p.window, "WM_NORMAL_HINTS")
        self.assertIn("minimum size: 960 by 544", hints)
        self.assertNotIn("maximum size", hints)
        self.assertEqual(p.title(), TITLE)

    def test_drawing_reaches_the_window(self):
        p = self.probe("--scale", "1")
        # Until a drawn frame shows: before it the window is black.
        deadline = time.time() + PATIENCE
        picture = shot(p.window)
        while picture.getpixel((100, 50)) != (255, 0, 0) and time.time() < deadline:
            time.sleep(0.05)
            picture = shot(p.window)
        self.assertEqual(picture.size, (960, 544))
        for xy, colour in [((100, 50), (255, 0, 0)), ((109, 59), (255, 0, 0)),
                           ((110, 60), (0, 0, 0)), ((99, 50), (0, 0, 0)), ((0, 0), (0, 0, 0)),
                           ((959, 543), (0, 0, 0))]:
            self.assertEqual(picture.getpixel(xy), colour, xy)

    def test_press_and_release(self):
        p = self.probe()
        self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
        hold("Right", 0.4)
        self.assertTrue(p.wait_key(VK_RIGHT, "released"), p.output())
        self.assertEqual(key_lines(p.output(), VK_RIGHT), ["pressed", "released"])

    def test_auto_repeat_is_not_a_new_press(self):
        # Waits for what it needs rather than for a time, so that it holds on
        # a loaded machine: keys reaching the probe (a whole tap of Left seen),
        # then the press, then a repeat, and only then the release.
        p = self.probe()
        self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
        x("xdotool", "keydown", "Right")
        try:
            self.assertTrue(p.wait_key(VK_RIGHT, "pressed"), p.output())
            self.assertTrue(p.wait_key(VK_RIGHT, "repeated"), p.output())
        finally:
            x("xdotool", "keyup", "Right")
        self.assertTrue(p.wait_key(VK_RIGHT, "released"), p.output())
        states = key_lines(p.output(), VK_RIGHT)
        self.assertEqual(states[0], "pressed")
        self.assertEqual(states[-1], "released")
        self.assertGreater(states.count("repeated"), 0, states)
        self.assertEqual(states.count("pressed"), 1, states)

    def test_escape_is_a_plain_key_when_it_does_not_close(self):
        p = self.probe()
        self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
        hold("Escape", 0.1)
        self.assertTrue(p.wait_key(VK_ESCAPE, "released"), p.output())
        self.assertEqual(key_lines(p.output(), VK_ESCAPE), ["pressed", "released"])
        self.assertNotIn("quit", p.output())
        self.assertEqual(p.title(), TITLE)

    def test_escape_closes_when_enabled(self):
        p = self.probe("--escape-closes")
        self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
        x("xdotool", "key", "Escape")
        self.assertTrue(p.wait_for("quit"))
        self.assertEqual(p.end(), 0)

    def test_pause_by_p_and_by_the_pause_key(self):
        for key, vk in (("p", VK_P), ("Pause", VK_PAUSE)):
            with self.subTest(key=key):
                p = self.probe()
                self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
                hold(key, 0.05)
                self.assertTrue(p.wait_title(TITLE + PAUSE_MARK), p.title())
                time.sleep(0.6)
                hold(key, 0.05)
                self.assertTrue(p.wait_title(TITLE), p.title())
                self.assertFalse(p.wait_for("quit", 0.5))
                held = [int(l.split()[1]) for l in p.output() if l.startswith("held ")]
                self.assertTrue(any(ms >= 500 for ms in held), p.output())
                self.assertIn(vk, [int(l.split()[1]) for l in p.output() if l.startswith("key ")])
                p.kill()

    def test_mesa_keeps_its_shaders_in_the_program_s_cache_folder_unless_told_otherwise(self):
        # Mesa's own default is a folder under the account's home from the
        # password database, whatever HOME says.
        mesa = ("MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE")
        with tempfile.TemporaryDirectory() as scratch:
            chosen = os.path.join(scratch, "choisi")
            for name, extra, where in (("programme", {}, None),
                                       ("joueur", {"MESA_SHADER_CACHE_DIR": chosen}, chosen)):
                with self.subTest(name):
                    ours = os.path.join(scratch, name, "caches", "fenvoral")  # parents missing too
                    env = {k: v for k, v in os.environ.items() if k not in mesa}
                    env.update(DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy", **extra)
                    p = self.probe("--caches", ours, env=env)
                    x("xdotool", "key", "ctrl+q")
                    self.assertTrue(p.wait_for("quit"))
                    self.assertEqual(p.end(), 0)
                    self.assertTrue(os.path.isdir(os.path.join(where or ours, "mesa_shader_cache")), name)
                    if where is None:
                        self.assertEqual(os.stat(ours).st_mode & 0o777, 0o700)
                    else:
                        self.assertFalse(os.path.exists(os.path.join(ours, "mesa_shader_cache")),
                                         "the player's choice was overridden")

    def test_ctrl_q_quits(self):
        p = self.probe()
        self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
        x("xdotool", "key", "ctrl+q")
        self.assertTrue(p.wait_for("quit"))
        self.assertEqual(p.end(), 0)

    def test_close_box_hint_then_forced_end(self):
        p = self.probe("--linger")
        sent = time.time()
        p.close_box()
        self.assertTrue(p.wait_for("quit"))
        title = p.title()
        if time.time() - sent < 0.4:  # a loaded machine may have taken longer
            self.assertEqual(title, TITLE)  # no hint before 500 ms
        self.assertTrue(p.wait_title(TITLE + HINT), p.title())
        time.sleep(0.7)
        self.assertEqual(p.title(), TITLE + HINT)  # appended once
        p.close_box()
        self.assertEqual(p.end(), 0)
        self.assertNotIn("lingered", p.output())

    def test_second_ctrl_q_forces_the_end(self):
        p = self.probe("--linger")
        self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
        x("xdotool", "key", "ctrl+q")
        self.assertTrue(p.wait_for("quit"))
        x("xdotool", "key", "ctrl+q")
        self.assertEqual(p.end(), 0)
        self.assertNotIn("lingered", p.output())

    def test_a_slow_exit_still_ends_with_0(self):
        # The exit stretched past the hint's 500 ms, after Xlib has freed its
        # locks: the message thread must be done with X by then, whatever
        # comes during the exit (the hint, a Pause key, the second request).
        slow = dict(os.environ, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy",
                    LD_PRELOAD=" ".join(filter(None, [os.environ.get("LD_PRELOAD"), SLOW_EXIT])),
                    SLOW_EXIT_MS="1200")
        during = {"nothing": lambda p: None,
                  "the Pause key": lambda p: x("xdotool", "key", "Pause"),
                  "the second request": lambda p: p.close_box()}
        for what, act in during.items():
            for run in range(3):
                with self.subTest(during=what, run=run):
                    p = self.probe(env=slow)
                    p.close_box()
                    self.assertTrue(p.wait_for("quit"))
                    time.sleep(0.6)
                    try:
                        act(p)
                    except subprocess.CalledProcessError:
                        pass  # the window may already be gone
                    self.assertEqual(p.end(), 0, p.proc.stderr.read())
                    p.kill()

    def test_closing_a_paused_game_wakes_it_and_keeps_the_mark(self):
        p = self.probe("--linger")
        self.assertTrue(p.wait_keys_arrive(VK_LEFT, "Left"), p.output())
        hold("p", 0.05)
        self.assertTrue(p.wait_title(TITLE + PAUSE_MARK))
        time.sleep(0.3)
        p.close_box()
        self.assertTrue(p.wait_for("quit"), p.output())
        self.assertTrue(p.wait_title(TITLE + PAUSE_MARK + HINT), p.title())
        p.close_box()
        self.assertEqual(p.end(), 0)

    def test_a_terminate_signal_still_ends_it(self):
        p = self.probe("--audio-first")
        p.proc.terminate()
        code = p.end()
        self.assertIn(code, (0, -15), p.output())

    def error_box(self, p):
        """The id and width of the probe's box captioned Erreur, or None."""
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            for line in x("xwininfo", "-root", "-tree").splitlines():
                fields = line.split()
                if len(fields) > 1 and fields[1] == '"Erreur":':
                    width = int(x("xwininfo", "-id", fields[0]).split("Width:")[1].split()[0])
                    return fields[0], width
            time.sleep(0.1)
        return None

    def close_error_box(self, p, box):
        time.sleep(0.3)
        self.assertIsNone(p.proc.poll(), "the game must wait for the box")
        x("xdotool", "windowfocus", box)
        x("xdotool", "key", "Return")
        self.assertEqual(p.end(), 1)
        self.assertNotIn("Une erreur", p.proc.stderr.read())

    def test_error_shows_the_box_and_ends_with_1_once_it_is_closed(self):
        # Its widest line holds accents: in a locale that is not UTF-8 (LANG
        # unset) the box must still show the whole line, so be as wide.
        widths = {}
        for name, locale in (("utf-8", {"LANG": "C.UTF-8"}), ("unset", {})):
            with self.subTest(locale=name):
                env = {k: v for k, v in os.environ.items() if k not in ("LANG", "LC_ALL", "LC_CTYPE")}
                env.update(locale, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy")
                p = Probe("--fail", env=env)
                self.probes.append(p)
                p.open()
                found = self.error_box(p)
                self.assertIsNotNone(found, "no box captioned Erreur")
                widths[name] = found[1]
                self.close_error_box(p, found[0])
        self.assertEqual(widths["unset"], widths["utf-8"], "the text was cut without a UTF-8 locale")

    def test_without_a_display_it_says_why_and_ends(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        p = Probe(env=env)
        self.probes.append(p)
        self.assertEqual(p.end(), 1)
        err = p.proc.stderr.read()
        self.assertIn("Erreur: Une erreur 'general error' est survenue.\n"
                      "Description: The window could not be opened: ", err)
        self.assertIn("Le jeu ne peut pas continuer, d\u00e9sol\u00e9.", err)
        self.assertNotIn("ready 960 544", p.output())


def run_tests():
    """Runs the __main__ module's tests under a private X server (this
    module's DISPLAY while they run); exits with their verdict."""
    global DISPLAY
    server, DISPLAY = start_xvfb()
    try:
        result = unittest.main(module="__main__", argv=[sys.argv[0], "-v"], exit=False).result
    finally:
        server.terminate()
        server.wait()
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    PROBE, SEND_CLOSE, SLOW_EXIT = sys.argv[1], sys.argv[2], sys.argv[3]
    run_tests()
