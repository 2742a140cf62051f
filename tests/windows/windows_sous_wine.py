#!/usr/bin/python3
"""The Windows game, installed by its installer and played under Wine.

    windows_sous_wine.py SETUP.EXE FENVORAL_SIM SOURCE_DIR WORK_DIR

A private Xvfb with openbox, a fresh Wine prefix in WORK_DIR (Wine's Tahoma
from fonts-wine in its Fonts folder, as Windows has its own there), the
installer run silently (/S). Then: the unit tests of the Windows build (the
folder of SETUP.EXE) through ctest; the installed files, executables and
zip; and, against the Linux simulator FENVORAL_SIM, the golden replays
through the installed fenvoral-sim.exe, the game's title at factor 1 (also
in the language of a French and of an English Windows), the File menu's
Pause and Quit, the complete game's script played with --fast
to the ending, the settings under %APPDATA%\\Fenvoral read back by the next
run, the box of a game without its data, and the uninstaller. Wine's
processes are ended (wineserver -k) before the X server; everything Wine
prints goes to files, since its writes to /dev/null are very slow.
"""
import glob
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

import numpy
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "engine_platform"))
sys.path.insert(0, os.path.join(HERE, "..", "installation"))
import window_under_xvfb as xvfb  # noqa: E402
import essais_installation as installation  # noqa: E402

SETUP = SIM = SOURCE = WORK = None
PREFIX = INSTALLED = None
wine_env = None
server = openbox = None
# The DLLs every Windows has: the static executables may import these only.
SYSTEM_DLLS = {name + ".dll" for name in ("advapi32", "gdi32", "imm32", "kernel32", "msvcrt", "ole32", "oleaut32",
                                          "opengl32", "setupapi", "shell32", "shlwapi", "user32", "version",
                                          "winmm")}
# The File menu's items under Wine's default look: Pause then Quit, each this
# many pixels high, below a margin at the top of the menu.
MENU_PAUSE, MENU_QUIT = 0, 1
MENU_ITEM, MENU_MARGIN = 17, 2
# What a wait for the game may take on a loaded machine.
ATTENTE = 120


def wine(*args, timeout=ATTENTE, cwd=None):
    """Runs a Windows program to its end: its exit code and the bytes it
    printed (line ends as written)."""
    with tempfile.TemporaryFile(dir=WORK) as out, tempfile.TemporaryFile(dir=WORK) as err:
        code = subprocess.run(["wine", *args], cwd=cwd or WORK, env=wine_env, stdout=out, stderr=err,
                              timeout=timeout).returncode
        out.seek(0)
        err.seek(0)
        return code, out.read(), err.read().decode(errors="replace")


def windows_path(path):
    """The path Wine's programs see for a file of this machine."""
    return "Z:" + path.replace("/", "\\")


def visible_windows(name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                           env=dict(os.environ, DISPLAY=xvfb.DISPLAY), capture_output=True, text=True)
    return found.stdout.split()


class Jeu:
    """One run of the installed game, started as from its Start-menu entry
    (its folder as the working directory)."""

    def __init__(self, *options, exe=None, cwd=None, env=None, langue="fr"):
        exe = exe or os.path.join(INSTALLED, "fenvoral.exe")
        self.err = tempfile.TemporaryFile("w+", dir=WORK)
        self.out = tempfile.TemporaryFile("w+", dir=WORK)
        # The game in French, as the Linux simulator it is compared with,
        # whatever language the machine's locale names; langue=None lets the
        # game choose.
        if langue and "--lang" not in options:
            options = ("--lang", langue) + options
        self.proc = subprocess.Popen(["wine", exe, *options], cwd=cwd or INSTALLED, env=env or wine_env,
                                     stdout=self.out, stderr=self.err, text=True)
        self.window = None

    def open(self):
        deadline = time.time() + ATTENTE
        while time.time() < deadline:
            found = visible_windows("^Fenvoral")
            if found:
                self.window = found[0]
                xvfb.x("xdotool", "windowfocus", "--sync", self.window)
                return self
            assert self.proc.poll() is None, "the game ended at start: " + self.stderr()
            time.sleep(0.2)
        raise AssertionError("no window of the game: " + self.stderr())

    def picture(self):
        """The frame the window shows, at factor 1: its last 544 rows (a menu
        bar, where there is one, sits above them)."""
        shot = xvfb.shot(self.window)
        assert shot.size[0] == 960 and shot.size[1] >= 544, shot.size
        return shot.crop((0, shot.size[1] - 544, 960, shot.size[1]))

    def menu(self, item):
        """Clicks File, then its item `item` (0 Pause, 1 Quit), where Wine's
        default metrics put them: the bar is the window's rows above the
        frame, each item MENU_ITEM pixels high below it."""
        bar = xvfb.shot(self.window).size[1] - 544
        assert bar > 0, "no menu bar"
        xvfb.x("xdotool", "mousemove", "--window", self.window, "15", str(bar // 2), "click", "1")
        time.sleep(0.5)
        y = bar + MENU_MARGIN + MENU_ITEM * item + MENU_ITEM // 2
        xvfb.x("xdotool", "mousemove", "--window", self.window, "30", str(y), "click", "1")

    def title(self):
        return xvfb.x("xdotool", "getwindowname", self.window).rstrip("\n")

    def wait_title(self, expected, timeout=5):
        deadline = time.time() + timeout
        while time.time() < deadline and self.title() != expected:
            time.sleep(0.05)
        return self.title() == expected

    def key(self, *keys):
        xvfb.x("xdotool", "windowfocus", "--sync", self.window)
        xvfb.x("xdotool", "key", "--delay", "60", *keys)

    def quit(self):
        self.key("ctrl+q")
        return self.wait()

    def wait(self, timeout=ATTENTE):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise

    def stderr(self):
        self.err.seek(0)
        return self.err.read()

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class JeuCase(unittest.TestCase):
    def setUp(self):
        self.jeux = []

    def tearDown(self):
        for j in self.jeux:
            j.kill()
            j.err.close()
            j.out.close()

    def jeu(self, *options, **kwargs):
        j = Jeu(*options, **kwargs)
        self.jeux.append(j)
        return j


class Installation(unittest.TestCase):
    def test_the_installer_puts_the_game_its_entry_and_its_uninstaller_in_place(self):
        for name in ("fenvoral.exe", "fenvoral-sim.exe", "uninstall.exe", "README.txt",
                     "fonts/DejaVuSansCondensed-Bold.ttf", "licences/GPL-3.0-or-later.txt", "licences/sdl2.txt",
                     "data/gfx", "data/sfx"):
            self.assertTrue(os.path.exists(os.path.join(INSTALLED, name)), name)
        entry = glob.glob(os.path.join(PREFIX, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu",
                                       "Programs", "Fenvoral.lnk"))
        self.assertEqual(len(entry), 1, "no Start-menu entry")
        code, out, err = wine("reg", "query", "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Fenvoral")
        self.assertEqual(code, 0, "no entry in the list of installed programs: " + err)
        self.assertIn(b"uninstall.exe", out)

    def test_the_zip_holds_what_the_installer_installs(self):
        zips = glob.glob(os.path.join(os.path.dirname(SETUP), "fenvoral-*-windows-x64.zip"))
        self.assertEqual(len(zips), 1, zips)
        with zipfile.ZipFile(zips[0]) as z:
            names = [n for n in z.namelist() if not n.endswith("/")]
        top = {n.split("/", 1)[0] for n in names}
        self.assertEqual(top, {os.path.basename(zips[0])[:-len(".zip")]})
        in_zip = {n.split("/", 1)[1] for n in names}
        installed = {os.path.relpath(os.path.join(d, f), INSTALLED).replace(os.sep, "/")
                     for d, _, files in os.walk(INSTALLED) for f in files}
        self.assertEqual(in_zip, installed - {"uninstall.exe"})

    def test_the_executables_need_only_the_system_s_dlls_and_carry_their_manifest(self):
        for exe, subsystem in (("fenvoral.exe", "(Windows GUI)"), ("fenvoral-sim.exe", "(Windows CUI)")):
            path = os.path.join(INSTALLED, exe)
            headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True, text=True,
                                     check=True).stdout
            dlls = {line.split()[-1].lower() for line in headers.splitlines() if "DLL Name:" in line}
            self.assertTrue(dlls, exe)
            self.assertEqual(dlls - SYSTEM_DLLS, set(), exe + " needs DLLs that Windows does not have")
            self.assertIn(subsystem, headers, exe)
            with open(path, "rb") as f:
                contents = f.read()
            for mark in (b"<dpiAwareness", b"PerMonitorV2", b"<activeCodePage", b"UTF-8"):
                self.assertIn(mark, contents, exe)

    def test_the_uninstaller_takes_away_what_was_installed_and_nothing_else(self):
        folder = os.path.join(PREFIX, "drive_c", "Essai")
        os.makedirs(folder)
        with open(os.path.join(folder, "a_moi.txt"), "w") as f:
            f.write("not the game's\n")
        code, _, err = wine(SETUP, "/S", "/D=C:\\Essai")
        self.assertEqual(code, 0, err)
        self.assertTrue(os.path.exists(os.path.join(folder, "fenvoral.exe")))
        # _?= runs the uninstaller in place, to its end (it then cannot remove itself).
        code, _, err = wine(os.path.join(folder, "uninstall.exe"), "/S", "_?=C:\\Essai")
        self.assertEqual(code, 0, err)
        self.assertEqual(sorted(os.listdir(folder)), ["a_moi.txt", "uninstall.exe"])


class Unitaires(unittest.TestCase):
    def test_the_windows_build_s_unit_tests_pass_under_wine(self):
        build = os.path.dirname(SETUP)
        self.assertTrue(os.path.exists(os.path.join(build, "CTestTestfile.cmake")), "no tests in " + build)
        run = subprocess.run(["ctest", "--test-dir", build, "-j6", "--timeout", "300", "--output-on-failure"],
                             env=wine_env, capture_output=True, text=True, timeout=1800)
        if run.returncode == 0:
            self.assertRegex(run.stdout, r"100% tests passed, 0 tests failed out of [1-9]")
            return
        failed = run.stdout[run.stdout.find("The following tests FAILED"):]
        # A case that failed a check fails here. A process that ended before
        # its test framework said a word (Wine now and then fails to start one
        # on a loaded machine) is run once more, alone, and must pass then.
        if "[  FAILED  ]" in run.stdout:
            self.fail(failed + run.stdout[-12000:])
        again = subprocess.run(["ctest", "--test-dir", build, "--rerun-failed", "--output-on-failure",
                                "--timeout", "300"], env=wine_env, capture_output=True, text=True, timeout=1800)
        sys.stderr.write("Under Wine these cases ended without a word and were run again:\n" + failed +
                         run.stdout[-6000:])
        self.assertEqual(again.returncode, 0, failed + again.stdout[-12000:])


class Simulateur(unittest.TestCase):
    def test_the_golden_replays_through_wine_give_the_linux_hashes(self):
        wrapper = os.path.join(WORK, "fenvoral-sim-wine")
        with open(wrapper, "w") as f:
            f.write('#!/bin/sh\nexec wine "%s" "$@"\n' % os.path.join(INSTALLED, "fenvoral-sim.exe"))
        os.chmod(wrapper, 0o755)
        run = subprocess.run(["/usr/bin/python3", os.path.join(SOURCE, "tools", "golden.py"), "--source", SOURCE,
                              "--sim", wrapper], env=wine_env, capture_output=True, text=True, timeout=1800)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertNotIn("differ", run.stdout)

    def test_the_simulator_s_dumps_are_the_linux_bytes_without_carriage_returns(self):
        options = ["--title", "--frames", "3", "--dump", "1,2"]
        code, out, err = wine(os.path.join(INSTALLED, "fenvoral-sim.exe"), *options, cwd=SOURCE)
        self.assertEqual(code, 0, err)
        local = subprocess.run([SIM, *options], cwd=SOURCE, capture_output=True)
        self.assertNotIn(b"\r", out)
        self.assertEqual(out, local.stdout)


class Fenetre(JeuCase):
    def test_the_title_at_factor_1_is_the_linux_title(self):
        with tempfile.TemporaryDirectory(dir=WORK) as scratch:
            titles = installation.images_du_titre(scratch)
            j = self.jeu("--scale", "1").open()
            best, share = None, 1.0
            deadline = time.time() + ATTENTE
            while share >= installation.PART_DIFFERENTE and time.time() < deadline:
                time.sleep(1)
                best, share = installation.plus_proche(numpy.asarray(j.picture()).astype(int), titles)
            print("title under Wine: %.5f of the pixels differ from the simulator's pass %d" % (share, best),
                  file=sys.stderr)
            self.assertLess(share, installation.PART_DIFFERENTE)
            self.assertEqual(j.quit(), 0, j.stderr())

    def test_the_file_menu_s_pause_holds_the_game_and_its_quit_ends_it_with_0(self):
        j = self.jeu("--scale", "1").open()
        time.sleep(2)  # past the title's opening: from then on only its blinking and glints move
        self.assertTrue(self.moves(j), "the title does not move: the pause could not be seen")
        j.menu(MENU_PAUSE)
        self.assertTrue(j.wait_title(xvfb.TITLE + xvfb.PAUSE_MARK), j.title())
        time.sleep(0.5)  # the pause's mark drawn over the held frame
        self.assertFalse(self.moves(j), "the game went on in its pause")
        j.menu(MENU_PAUSE)
        self.assertTrue(j.wait_title(xvfb.TITLE), j.title())
        self.assertTrue(self.moves(j), "the game did not go on after its pause")
        j.menu(MENU_QUIT)
        self.assertEqual(j.wait(), 0, j.stderr())

    def moves(self, j):
        """Whether the frame changes within a second and a half (the title
        changes every 6 passes)."""
        first = j.picture().tobytes()
        deadline = time.time() + 1.5
        while time.time() < deadline:
            time.sleep(0.1)
            if j.picture().tobytes() != first:
                return True
        return False

    def test_the_complete_game_s_script_ends_in_the_linux_simulator_s_state(self):
        keys = os.path.join(SOURCE, "tests", "data", "partie_complete.keys")
        end = os.path.join(WORK, "fin.json")
        j = self.jeu("--scale", "1", "--play", windows_path(keys), "--fast", "--dump-end", windows_path(end)).open()
        # Every pass is drawn, zone floors and all: 2 min 21 s under Wine
        # with the game's own rasteriser threads (none) on a 15-core machine
        # at a load of 2; about 15 minutes with one thread, when each copy
        # into the frame's framebuffer was a batch of its own.
        deadline = time.time() + 3000
        while "le clavier reprend la main" not in j.stderr():
            self.assertIsNone(j.proc.poll(), "the game ended during the playback: " + j.stderr())
            self.assertLess(time.time(), deadline, "the playback did not end")
            time.sleep(0.5)
        time.sleep(2)  # the last soldier falls a little after the script's last key
        self.assertEqual(j.quit(), 0, j.stderr())
        with open(end) as f:
            state = json.load(f)
        self.assertEqual(state["boucle"], "fin")
        self.assertEqual([e["nom"] for e in state["ennemis"] if e["etat"] != 0], [])
        passes = state["pass"] + 1
        local = subprocess.run([SIM, "--title", "--keys", keys, "--frames", str(passes), "--dump", str(passes - 1)],
                               cwd=SOURCE, capture_output=True, text=True, timeout=600)
        self.assertEqual(local.returncode, 0, local.stderr)
        self.assertEqual(json.loads(local.stdout), state)


class Reglages(JeuCase):
    def settings_file(self):
        roaming = glob.glob(os.path.join(PREFIX, "drive_c", "users", "*", "AppData", "Roaming"))
        self.assertEqual(len(roaming), 1, roaming)
        return os.path.join(roaming[0], "Fenvoral", "reglages.txt")

    def wait_for(self, path, text):
        deadline = time.time() + ATTENTE
        while time.time() < deadline:
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    if text in f.read():
                        return True
            time.sleep(0.1)
        return False

    def test_the_settings_are_written_under_appdata_and_read_back(self):
        path = self.settings_file()
        if os.path.exists(path):
            os.remove(path)
        j = self.jeu("--scale", "1").open()
        j.key("minus")
        self.assertTrue(self.wait_for(path, "volume_musique = 9\n"), j.stderr())
        self.assertEqual(j.quit(), 0, j.stderr())
        # The next run starts from 9: one step down is 8, and the file is
        # replaced (a rename that cannot replace would keep 9).
        j = self.jeu("--scale", "1").open()
        j.key("minus")
        self.assertTrue(self.wait_for(path, "volume_musique = 8\n"), j.stderr())
        self.assertEqual(j.quit(), 0, j.stderr())
        self.assertEqual(sorted(os.listdir(os.path.dirname(path))), ["reglages.txt"])


class Langue(JeuCase):
    """Without --lang and without a language in the settings, the game speaks
    the language Windows is displayed in. Wine takes that from the host's
    LC_ALL (installed or not) and ignores LANGUAGE, which it still passes on
    to its programs: each case gives LANGUAGE the other language, which a
    game reading the POSIX variables would follow."""

    def test_the_game_speaks_the_language_of_a_french_windows(self):
        self.titre_dans("fr_FR.UTF-8", "en", "fr")

    def test_the_game_speaks_the_language_of_an_english_windows(self):
        self.titre_dans("en_US.UTF-8", "fr", "en")

    def titre_dans(self, locale, autre, langue):
        for path in glob.glob(os.path.join(PREFIX, "drive_c", "users", "*", "AppData", "Roaming", "Fenvoral",
                                           "reglages.txt")):
            os.remove(path)
        with tempfile.TemporaryDirectory(dir=WORK) as scratch:
            titres = {l: installation.images_du_titre(os.path.join(scratch, l), "--lang", l) for l in ("fr", "en")}
            env = {k: v for k, v in wine_env.items() if k not in ("LANG", "LC_MESSAGES")}
            j = self.jeu("--scale", "1", env=dict(env, LC_ALL=locale, LANGUAGE=autre), langue=None).open()
            share = {}
            deadline = time.time() + ATTENTE
            while time.time() < deadline:
                time.sleep(1)
                picture = numpy.asarray(j.picture()).astype(int)
                share = {l: installation.plus_proche(picture, t)[1] for l, t in titres.items()}
                if share[langue] < installation.PART_DIFFERENTE:
                    break
            print("title under Wine in %s: %s of the pixels differ from the simulator's" % (locale, share),
                  file=sys.stderr)
            self.assertLess(share[langue], installation.PART_DIFFERENTE, "not the title in " + langue)
            self.assertGreater(share[autre], installation.PART_DIFFERENTE, "the two titles cannot be told apart")
            self.assertEqual(j.quit(), 0, j.stderr())


class SansDonnees(JeuCase):
    def test_without_its_data_the_game_shows_the_box_and_ends_with_1(self):
        alone = os.path.join(PREFIX, "drive_c", "Seul")
        os.makedirs(alone, exist_ok=True)
        exe = shutil.copy(os.path.join(INSTALLED, "fenvoral.exe"), alone)
        j = self.jeu(exe=exe, cwd=alone)
        box = None
        deadline = time.time() + ATTENTE
        while box is None and time.time() < deadline:
            self.assertIsNone(j.proc.poll(), "the game ended without its box: " + j.stderr())
            found = [w for w in visible_windows(".") if w not in before]
            box = found[0] if found else None
            time.sleep(0.2)
        self.assertIsNotNone(box, "no box")
        text = subprocess.run(["xdotool", "getwindowname", box], env=dict(os.environ, DISPLAY=xvfb.DISPLAY),
                              capture_output=True, text=True).stdout
        self.assertEqual(text.strip(), "Erreur", "not the game's error box")
        xvfb.x("xdotool", "windowfocus", "--sync", box)
        xvfb.x("xdotool", "key", "Return")
        self.assertEqual(j.wait(), 1, j.stderr())


before = []


def setUpModule():
    global server, openbox, wine_env, PREFIX, INSTALLED, before
    server, xvfb.DISPLAY = xvfb.start_xvfb()
    with open(os.path.join(WORK, "openbox.log"), "w") as log:
        openbox = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=xvfb.DISPLAY), stdout=log,
                                   stderr=subprocess.STDOUT)
    PREFIX = os.path.join(WORK, "prefix")
    shutil.rmtree(PREFIX, ignore_errors=True)
    # No Mono, no Gecko, and no debugger: a program that crashes ends at
    # once instead of waiting in winedbg. The host's Mesa, which Wine's
    # OpenGL reaches, gets the rasteriser threads the game itself asks for,
    # as a player's would: none is set here.
    wine_env = {k: v for k, v in os.environ.items() if k != "LP_NUM_THREADS"}
    wine_env.update(DISPLAY=xvfb.DISPLAY, WINEPREFIX=PREFIX, WINEDEBUG="-all", WINEARCH="win64",
                    WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d", SDL_AUDIODRIVER="dummy")
    with open(os.path.join(WORK, "wineboot.log"), "w") as log:
        subprocess.run(["wineboot", "-i"], env=wine_env, stdout=log, stderr=log, check=True, timeout=300)
        subprocess.run(["wineserver", "-w"], env=wine_env, stdout=log, stderr=log, check=True, timeout=300)
    fonts = os.path.join(PREFIX, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    for face in ("tahoma.ttf", "tahomabd.ttf"):
        shutil.copy(os.path.join("/usr/share/wine/fonts", face), fonts)
    code, _, err = wine(SETUP, "/S", timeout=300)
    assert code == 0, "the installer failed: " + err
    INSTALLED = os.path.join(PREFIX, "drive_c", "Program Files", "Fenvoral")
    installation.SIM, installation.SOURCES = SIM, SOURCE
    before = visible_windows(".")


def tearDownModule():
    if wine_env is not None:
        subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True, timeout=60)
    for p in (openbox, server):
        if p is not None:
            p.terminate()
            p.wait()


if __name__ == "__main__":
    SETUP, SIM, SOURCE, WORK = (os.path.abspath(a) for a in sys.argv[1:5])
    os.makedirs(WORK, exist_ok=True)
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
