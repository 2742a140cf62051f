#!/usr/bin/python3
"""The engine's window on native Wayland: weston with its X11 backend on a
private 1920 x 1080 Xvfb, its kiosk shell giving the probe's window the
whole output. The output is read back from the X server pixel by pixel
against the game's frame that the probe wrote (--frame): the frame scaled
the sharp way to the output's height, black bars left and right. Run with
the frame put through Wayland's shared-memory buffers (the usual way) and
through OpenGL's blits and the buffer swap (TESSIL_PRESENT=opengl). The window's app id, as the client sends it, is
the desktop entry's id.

    wayland_window_under_weston.py PATH/window_probe
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scaled_window_under_xvfb as scaled  # noqa: E402
import window_under_xvfb as xw  # noqa: E402

SOCKET = "wayland-tessil-test"


class WestonTest(scaled.Screen):
    SIZE = "1920x1080"

    @classmethod
    def setUpClass(cls):
        cls.saved_display = xw.DISPLAY
        cls.server, xw.DISPLAY = xw.start_xvfb(cls.SIZE)
        cls.tmp = tempfile.TemporaryDirectory()
        cls.runtime = os.path.join(cls.tmp.name, "runtime")
        os.mkdir(cls.runtime, 0o700)
        cls.wm = subprocess.Popen(["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--width=1920",
                                   "--height=1080", "--socket=" + SOCKET, "--idle-time=0"],
                                  env=dict(os.environ, DISPLAY=xw.DISPLAY, XDG_RUNTIME_DIR=cls.runtime),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while time.time() < deadline and not os.path.exists(os.path.join(cls.runtime, SOCKET)):
            time.sleep(0.1)

    def wayland_env(self, **more):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="wayland", XDG_RUNTIME_DIR=self.runtime,
                   WAYLAND_DISPLAY=SOCKET, **more)
        env.pop("DISPLAY", None)
        return env

    def probe(self, *args):
        path = os.path.join(self.tmp.name, "frame%d.raw" % len(self.probes))
        p = xw.Probe("--frame", path, *args, env=self.wayland_env())
        self.probes.append(p)
        self.assertTrue(p.wait_for("frame"), p.output())
        time.sleep(1)  # the kiosk shell's full size, and a few frames at it
        return p, scaled.read_frame(path)

    def test_the_frame_fills_the_output_the_sharp_way(self):
        p, frame = self.probe()
        width = round(scaled.FRAME_W * 1080 / scaled.FRAME_H)  # 1906
        left = (1920 - width) // 2
        # weston draws its pointer into the output: sent to the corner, in the right bar.
        xw.x("xdotool", "mousemove", "1919", "1079")
        time.sleep(0.3)
        picture = scaled.shot().copy()
        picture[1079 - 20:, left + width + 1:] = 0
        self.assertShows(picture, frame, left, 0, width, 1080)

    def test_the_app_id_is_the_desktop_entry_s(self):
        # The client's side of the protocol, as libwayland logs it.
        with tempfile.TemporaryFile("w+") as log:
            p = subprocess.Popen([xw.PROBE, "--identity", scaled.APP_ID, scaled.ICON], stdout=subprocess.DEVNULL,
                                 stderr=log, env=self.wayland_env(WAYLAND_DEBUG="client"))
            try:
                deadline = time.time() + 20
                said = ""
                while time.time() < deadline and "set_app_id" not in said:
                    time.sleep(0.2)
                    log.seek(0)
                    said = log.read()
            finally:
                p.kill()
                p.wait()
        self.assertIn('set_app_id("%s")' % scaled.APP_ID, said)


if __name__ == "__main__":
    scaled.run_both_ways("shared memory")
