#!/usr/bin/python3
"""The engine's window scaled, full screen, resized and with its labels, under
private X servers with a window manager (full screen is the window manager's
to grant), on the screens players have.

Each test class starts its own Xvfb of the screen size it needs, and openbox on
it, runs window_probe and reads the screen back pixel by pixel against the
game's frame that the probe wrote (--frame): every frame pixel must be a k x k
block of the same colour, the rest black. The whole suite runs twice: with the
frame scaled on the CPU into the window's X11 pixels (the usual way), and
through OpenGL's blits and the buffer swap (TESSIL_PRESENT=opengl).

    scaled_window_under_xvfb.py PATH/window_probe
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

import numpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_under_xvfb as xw  # noqa: E402

FRAME_W, FRAME_H = 960, 544
LABEL_BOX = (24, 24, 32)
ICON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "icons", "64x64.png")
APP_ID = "org.fenvoral.Fenvoral"
PLATE = (46, 54, 78)  # the fill of the platform's labels, the head-up panel's blue
PLAY_CENTRE = (FRAME_W - 64) // 2  # the middle of the playing area, left of the panel


def shot(window="root"):
    return numpy.asarray(xw.shot(window))


def read_frame(path):
    raw = numpy.fromfile(path, dtype=numpy.uint8).reshape(FRAME_H, FRAME_W, 4)
    return raw[:, :, :3]


def blocks(frame, k):
    return numpy.repeat(numpy.repeat(frame, k, axis=0), k, axis=1)


def geometry(window):
    info = xw.x("xwininfo", "-id", window)
    values = {}
    for line in info.splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            if line.startswith(key + ":"):
                values[key] = int(line.split(":")[1])
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"])


def wait_geometry(window, width, height, timeout=xw.PATIENCE):
    """Until the window manager has given the window that size."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        g = geometry(window)
        if g[2:] == (width, height):
            return g
        time.sleep(0.05)
    return geometry(window)


def resize(window, width, height, timeout=xw.PATIENCE):
    """Resizes the window as a player's drag does, again until it holds: a
    window just back from full screen may still be given its size back."""
    deadline = time.time() + timeout
    while True:
        xw.x("xdotool", "windowsize", window, str(width), str(height))
        g = wait_geometry(window, width, height, timeout=1)
        if g[2:] == (width, height) or time.time() > deadline:
            return g


def frame_extents(window):
    """The decorations openbox put around the window: left, right, top, bottom."""
    line = xw.x("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    return [int(v) for v in line.split("=")[1].split(",")]


def flat_pixels(frame):
    """The frame pixels whose 3 x 3 neighbourhood is one colour: a sharp
    scaling shows each of them exactly at its centre."""
    core = frame[1:-1, 1:-1]
    same = numpy.ones(core.shape[:2], dtype=bool)
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            same &= (frame[1 + dy:frame.shape[0] - 1 + dy, 1 + dx:frame.shape[1] - 1 + dx] == core).all(axis=2)
    ys, xs = numpy.nonzero(same)
    return ys + 1, xs + 1


def wait_picture(window, good, timeout=xw.PATIENCE):
    """Screenshots of the window (or the screen) until `good(picture)` holds
    (a frame drawn at the new size, a label shown or gone); the last one."""
    deadline = time.time() + timeout
    picture = shot(window)
    while not good(picture) and time.time() < deadline:
        time.sleep(0.05)
        picture = shot(window)
    return picture


class Screen(xw.ProbeCase):
    """A private X server of SIZE with openbox, for the tests of one class."""
    SIZE = "2048x1200"

    @classmethod
    def setUpClass(cls):
        cls.saved_display = xw.DISPLAY
        cls.server, xw.DISPLAY = xw.start_xvfb(cls.SIZE)
        cls.wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=xw.DISPLAY),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # openbox is ready once it has claimed the screen's window manager selection.
        deadline = time.time() + 20
        while time.time() < deadline and "_NET_SUPPORTING_WM_CHECK(WINDOW)" not in xw.x("xprop", "-root"):
            time.sleep(0.1)
        cls.tmp = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.wm.terminate()
        cls.wm.wait()
        cls.server.terminate()
        cls.server.wait()
        cls.tmp.cleanup()
        xw.DISPLAY = cls.saved_display

    def probe(self, *args):
        path = os.path.join(self.tmp.name, "frame%d.raw" % len(self.probes))
        p = self.started("--frame", path, *args)
        self.assertTrue(p.wait_for("frame"), p.output())
        # Keys sent before the window has the keyboard are lost.
        self.assertTrue(p.wait_keys_arrive(xw.VK_LEFT, "Left"), p.output())
        return p, read_frame(path)

    def settingsLines(self, p):
        return [l for l in p.output() if l.startswith("settings ")]

    def key(self, p, key):
        """A command key (the window has the keyboard, probe()), and the
        probe's report of the setting it changed."""
        before = len(self.settingsLines(p))
        xw.x("xdotool", "key", key)
        deadline = time.time() + xw.PATIENCE
        while len(self.settingsLines(p)) == before:
            self.assertLess(time.time(), deadline, "the probe never saw " + key)
            time.sleep(0.02)

    def assertShows(self, window, frame, x, y, w, h):
        """The window (or the screen, or a picture already taken) comes to
        show the frame scaled to w x h at (x, y), black around it. At a whole
        factor k (w x h is k times the frame's) every pixel is checked: the
        frame as k x k blocks, the bars exactly black. At any other size the
        scaling is the sharp one: every flat pixel of the frame exactly its
        colour at its centre, the bars black but where the smoothed edge of
        the frame reaches one pixel into them."""
        k = w // FRAME_W
        if (w, h) == (k * FRAME_W, k * FRAME_H):
            expected, edge = blocks(frame, k), 0

            def wrong_pixels(picture):
                inside = picture[y:y + h, x:x + w]
                if inside.shape[:2] != (h, w):
                    return [(-1, -1)]
                return [(y + int(wy), x + int(wx)) for wy, wx in numpy.argwhere((inside != expected).any(axis=2))[:5]]
        else:
            ys, xs = flat_pixels(frame)
            self.assertGreater(len(ys), 100000)
            sy = (y + (ys + 0.5) * h / FRAME_H).astype(int)
            sx = (x + (xs + 0.5) * w / FRAME_W).astype(int)
            edge = 1

            def wrong_pixels(picture):
                if picture.shape[0] <= sy.max() or picture.shape[1] <= sx.max():
                    return [(-1, -1)]
                wrong = numpy.nonzero((picture[sy, sx] != frame[ys, xs]).any(axis=1))[0]
                return [(int(sy[i]), int(sx[i])) for i in wrong[:5]]

        def bars_black(picture):
            outside = picture.copy()
            outside[max(0, y - edge):y + h + edge, max(0, x - edge):x + w + edge] = 0
            return not outside.any()

        def good(picture):
            return not wrong_pixels(picture) and bars_black(picture)

        # A picture given as it is (the caller masked part of it) is read once.
        picture = window if isinstance(window, numpy.ndarray) else wait_picture(window, good)
        self.assertEqual(wrong_pixels(picture), [], "first pixels (y, x) unlike the frame's")
        self.assertTrue(bars_black(picture), "the bars are not black")

    def assertFitsTheScreen(self, window):
        """The window and its decorations inside the screen, its client area
        the frame's shape, as large as fits: a whole factor that fills at
        least three quarters of the height, else the whole height or width."""
        sw, sh = (int(v) for v in self.SIZE.split("x"))
        x, y, w, h = geometry(window)
        left, right, top, bottom = frame_extents(window)
        self.assertGreaterEqual(x - left, 0)
        self.assertGreaterEqual(y - top, 0)
        self.assertLessEqual(x + w + right, sw)
        self.assertLessEqual(y + h + bottom, sh)
        area_w, area_h = sw - left - right, sh - top - bottom
        if w % FRAME_W == 0 and w // FRAME_W * FRAME_H == h:
            self.assertGreaterEqual(4 * h, 3 * area_h, "a whole factor too small")
            self.assertGreater((w // FRAME_W + 1) * FRAME_H, area_h, "a larger whole factor fits")
        else:
            self.assertTrue(h == area_h or w == area_w, (w, h, area_w, area_h))
            self.assertLessEqual(abs(w - FRAME_W * h / FRAME_H), 1, "the frame's shape")
        return w, h


class FactorOneTest(Screen):
    """A 1024 x 700 screen fits only factor 1, which fills more than three
    quarters of it: the window is the frame itself."""
    SIZE = "1024x700"

    def test_factor_1_window_is_the_frame_pixel_for_pixel(self):
        p, frame = self.probe()
        self.assertEqual(geometry(p.window)[2:], (FRAME_W, FRAME_H))
        self.assertShows(p.window, frame, 0, 0, FRAME_W, FRAME_H)
        # The probe's pattern is there, not a blank frame.
        self.assertEqual(tuple(frame[55, 105]), (255, 0, 0))
        self.assertGreater(len(numpy.unique(frame.reshape(-1, 3), axis=0)), 1000)


class ScaledTest(Screen):
    """2048 x 1200: the window opens at factor 2; full screen keeps factor 2
    with bars of 64 and 56 pixels."""
    SIZE = "2048x1200"

    def test_window_opens_at_the_largest_factor_that_fits(self):
        p, frame = self.probe()
        self.assertEqual(geometry(p.window)[2:], (2 * FRAME_W, 2 * FRAME_H))
        self.assertShows(p.window, frame, 0, 0, 2 * FRAME_W, 2 * FRAME_H)
        hints = xw.x("xprop", "-id", p.window, "WM_NORMAL_HINTS")
        self.assertIn("minimum size: 960 by 544", hints)
        self.assertNotIn("maximum size", hints)

    def test_scale_asked_for_wins(self):
        p, frame = self.probe("--scale", "1")
        self.assertEqual(geometry(p.window)[2:], (FRAME_W, FRAME_H))
        self.assertShows(p.window, frame, 0, 0, FRAME_W, FRAME_H)

    def test_f11_and_alt_enter_switch_full_screen_in_and_out(self):
        p, frame = self.probe()
        for key in ("F11", "alt+Return"):
            with self.subTest(key=key):
                self.key(p, key)
                self.assertEqual(wait_geometry(p.window, 2048, 1200), (0, 0, 2048, 1200))
                self.assertShows("root", frame, 64, 56, 2 * FRAME_W, 2 * FRAME_H)
                self.key(p, key)
                self.assertEqual(wait_geometry(p.window, 2 * FRAME_W, 2 * FRAME_H)[2:], (1920, 1088))
                self.assertShows(p.window, frame, 0, 0, 2 * FRAME_W, 2 * FRAME_H)
        settings = self.settingsLines(p)
        self.assertEqual(settings, ["settings 1 0 10 10 0", "settings 0 0 10 10 0"] * 2)

    def test_pause_mark_over_the_held_frame_in_full_screen(self):
        p, frame = self.probe("--fullscreen", "--draw-once")
        self.assertEqual(wait_geometry(p.window, 2048, 1200), (0, 0, 2048, 1200))
        self.assertShows("root", frame, 64, 56, 2 * FRAME_W, 2 * FRAME_H)
        xw.hold("p", 0.05)
        self.assertTrue(p.wait_title(xw.TITLE + xw.PAUSE_MARK), p.title())  # the title's mark stays

        def marked(picture, x, y):
            centre = picture[y:y + 2 * FRAME_H, x:x + 2 * FRAME_W]
            return centre.shape[:2] == (2 * FRAME_H, 2 * FRAME_W) and \
                (centre != blocks(frame, 2)).any(axis=2).sum() > 1000

        paused = wait_picture("root", lambda pic: marked(pic, 64, 56))
        centre = paused[56:56 + 2 * FRAME_H, 64:64 + 2 * FRAME_W]
        differ = numpy.argwhere((centre != blocks(frame, 2)).any(axis=2))
        self.assertGreater(len(differ), 1000)
        # The mark sits in the top band, over the middle of the playing area
        # (left of the head-up panel), out of the ball's way, and nowhere else.
        top, left = differ.min(axis=0)
        bottom, right = differ.max(axis=0)
        self.assertLess(bottom, 2 * 80)
        self.assertLess(abs((left + right) / 2 - 2 * PLAY_CENTRE), 4)
        self.assertIn(PLATE, {tuple(c) for c in centre[top:bottom + 1, left:right + 1].reshape(-1, 3)})
        # Full screen switched while paused shows the held frame at once.
        self.key(p, "F11")
        self.assertEqual(wait_geometry(p.window, 2 * FRAME_W, 2 * FRAME_H)[2:], (1920, 1088))
        self.assertTrue(marked(wait_picture(p.window, lambda pic: marked(pic, 0, 0)), 0, 0))
        # Once the pause ends the frame shows as it was drawn: the mark was never in it.
        xw.hold("p", 0.05)
        self.assertTrue(p.wait_title(xw.TITLE), p.title())
        self.assertShows(p.window, frame, 0, 0, 2 * FRAME_W, 2 * FRAME_H)

    def test_volume_keys_show_the_volume_for_a_moment(self):
        p, frame = self.probe()
        for key, line in (("minus", "settings 0 0 9 9 0"), ("KP_Subtract", "settings 0 0 8 8 0"),
                          ("KP_Add", "settings 0 0 9 9 0"), ("m", "settings 0 0 9 9 1"),
                          ("equal", "settings 0 0 10 10 0")):
            with self.subTest(key=key):
                self.key(p, key)
                self.assertTrue(p.wait_for(line), p.output())
        # Shown for 1.5 s after the last change: looked for at once.
        shown = wait_picture(p.window, lambda pic: (pic != blocks(frame, 2)).any(axis=2).sum() > 1000, 1.5)
        differ = numpy.argwhere((shown != blocks(frame, 2)).any(axis=2))
        self.assertGreater(len(differ), 1000)
        self.assertLess(differ.max(axis=0)[0], 2 * 120)  # at the top of the frame
        self.assertShows(p.window, frame, 0, 0, 2 * FRAME_W, 2 * FRAME_H)

    def test_no_sound_is_said_at_the_bottom_for_the_first_seconds(self):
        started = time.time()
        p, frame = self.probe("--no-sound")
        expected = blocks(frame, 2)
        # Once the frame is on the screen (its top half as drawn: a loaded
        # machine may show it late), while the note lasts.
        top = slice(0, FRAME_H)
        shown = shot(p.window)
        while not (shown[top] == expected[top]).all() and time.time() < started + 5:
            time.sleep(0.1)
            shown = shot(p.window)
        if time.time() - started >= 5:
            self.skipTest("the first frame came too late to see the six seconds' note")
        differ = numpy.argwhere((shown != expected).any(axis=2))
        self.assertGreater(len(differ), 1000)
        # in the bottom sixth of the frame, clear of its edge
        self.assertGreater(differ.min(axis=0)[0], 2 * FRAME_H * 5 // 6)
        self.assertLess(differ.max(axis=0)[0], 2 * (FRAME_H - 8))
        # centred on the playing area, as the other labels
        self.assertLess(abs((differ.min(axis=0)[1] + differ.max(axis=0)[1]) / 2 - 2 * PLAY_CENTRE), 4)
        # The frame was never written: once the note is gone it shows as drawn.
        self.assertShows(p.window, frame, 0, 0, 2 * FRAME_W, 2 * FRAME_H)


class SharpScalingTest(Screen):
    """1920 x 1080 fits only factor 1, which would leave half the height
    unused: full screen scales to the height the sharp way."""
    SIZE = "1920x1080"

    def test_full_screen_fills_the_height(self):
        p, frame = self.probe("--fullscreen")
        self.assertEqual(wait_geometry(p.window, 1920, 1080), (0, 0, 1920, 1080))
        s = 1080 / FRAME_H
        width = round(FRAME_W * 1080 / FRAME_H)  # 1906
        left = (1920 - width) // 2
        y0, x0 = int(52 * s), left + int(102 * s)
        # Until a frame is drawn at the full screen's size.
        picture = wait_picture("root", lambda pic: tuple(pic[y0, x0]) == (255, 0, 0)).astype(int)
        self.assertFalse(picture[:, :left - 1].any(), "left bar")
        self.assertFalse(picture[:, left + width + 1:].any(), "right bar")
        # Sharp: inside the red 10 x 10 square (about 20 x 20 on the screen)
        # the colour is the frame's, not smeared.
        self.assertEqual(tuple(picture[y0, x0]), (255, 0, 0))
        self.assertEqual(tuple(picture[y0 + 10, x0 + 10]), (255, 0, 0))
        # Its edges are a step of at most one smoothed pixel, never a wide blur.
        row = picture[y0 + 5]
        ramp = [x for x in range(x0 - 10, x0 + 30) if 0 < row[x][0] < 255]
        self.assertLessEqual(len(ramp), 2, ramp)


class PlayersScreens:
    """The window as it opens on a screen players have, and its picture."""

    def test_window_opens_at_the_largest_size_that_fits(self):
        p, frame = self.probe()
        w, h = self.assertFitsTheScreen(p.window)
        self.assertShows(p.window, frame, 0, 0, w, h)


class FullHdTest(PlayersScreens, Screen):
    """1920 x 1080, the most common screen: sharp scaling to the height."""
    SIZE = "1920x1080"

    def test_a_factor_that_does_not_fit_opens_at_the_largest_size_and_says_so(self):
        p, frame = self.probe("--scale", "3")
        w, h = self.assertFitsTheScreen(p.window)
        left, right, top, bottom = frame_extents(p.window)
        self.assertIn("clamped 3 %d %d %d %d" % (1920 - left - right, 1080 - top - bottom, w, h), p.output())

    def test_resized_by_the_player_the_frame_fills_it_and_the_size_is_kept(self):
        p, frame = self.probe()
        self.assertEqual(resize(p.window, 1200, 900)[2:], (1200, 900))
        # 1200 x 900 fits factor 1 with 40 % unused: the width limits.
        self.assertShows(p.window, frame, 0, 110, 1200, 680)
        self.assertTrue(p.wait_for("settings 0 0 10 10 0 1200 900"), p.output())
        # Full screen and back: the player's size again.
        xw.x("xdotool", "key", "F11")
        self.assertEqual(wait_geometry(p.window, 1920, 1080), (0, 0, 1920, 1080))
        self.assertShows(p.window, frame, 7, 0, 1906, 1080)
        xw.x("xdotool", "key", "F11")
        self.assertEqual(wait_geometry(p.window, 1200, 900)[2:], (1200, 900))
        # The window manager gives the size back by itself, and the game then
        # gives it too: a drag before the game's request would be undone. A
        # frame drawn at that size comes after the request (and the full
        # screen's frame above has covered what the window showed before).
        self.assertShows(p.window, frame, 0, 110, 1200, 680)
        # Taller than wide: bars above and below, the whole width used.
        self.assertEqual(resize(p.window, 1000, 1000)[2:], (1000, 1000))
        self.assertShows(p.window, frame, 0, 216, 1000, 567)
        self.assertTrue(p.wait_for("settings 0 0 10 10 0 1000 1000"), p.output())

    def test_a_size_left_before_opens_again_cut_to_the_screen(self):
        p, _ = self.probe("--size", "1200", "900")
        self.assertEqual(geometry(p.window)[2:], (1200, 900))
        p.proc.kill()
        p, _ = self.probe("--size", "5000", "3000")
        left, right, top, bottom = frame_extents(p.window)
        self.assertEqual(geometry(p.window)[2:], (1920 - left - right, 1080 - top - bottom))

    def test_the_desktop_knows_the_window_by_its_class_and_icon(self):
        p, _ = self.probe("--identity", APP_ID, ICON)
        self.assertEqual(xw.x("xprop", "-id", p.window, "WM_CLASS").split("=")[1].strip(),
                         '"%s", "%s"' % (APP_ID, APP_ID))
        words = xw.x("xprop", "-id", p.window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON")
        words = [int(v) for v in words.split("=")[1].split(",")]
        from PIL import Image
        with Image.open(ICON) as icon:
            rgba = numpy.asarray(icon.convert("RGBA")).astype(numpy.uint32).reshape(-1, 4)
            size = icon.size
        self.assertEqual(words[:2], list(size))
        argb = (rgba[:, 3] << 24) | (rgba[:, 0] << 16) | (rgba[:, 1] << 8) | rgba[:, 2]
        self.assertEqual(words[2:], argb.tolist())


class QhdTest(PlayersScreens, Screen):
    """2560 x 1440: factor 2 fills more than three quarters of the height."""
    SIZE = "2560x1440"


class UhdTest(PlayersScreens, Screen):
    """3840 x 2160: factor 3."""
    SIZE = "3840x2160"


class LaptopTest(PlayersScreens, Screen):
    """1366 x 768: factor 1 fills 71 %: sharp scaling."""
    SIZE = "1366x768"


def run_both_ways(cpu_way):
    """Runs the tests of the program started with the probe's path: with the
    frame scaled on the CPU (`cpu_way` names it), then through OpenGL."""
    xw.PROBE = sys.argv[1]
    ok = True
    for way in (cpu_way, "opengl"):
        print("== frames shown through", way, flush=True)
        if way == "opengl":
            os.environ["TESSIL_PRESENT"] = "opengl"
        ok = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result.wasSuccessful() and ok
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    run_both_ways("x11")
