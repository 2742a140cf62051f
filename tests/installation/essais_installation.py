#!/usr/bin/python3
"""The installed game, as a player's machine gets it.

Usage: essais_installation.py BUILD_DIR SOURCE_DIR FENVORAL_SIM

Installs the build with `cmake --install` into scratch DESTDIRs (prefix /usr
and another), checks what lands where, runs the desktop's validators on the
installed files, starts the installed game from another working directory
with a private HOME under its own Xvfb and compares its title screen with the
simulator's, and makes the Debian package and runs lintian on it.
"""
import glob
import io
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest

import numpy as np
from PIL import Image

CONSTRUCTION = SOURCES = SIM = None
ID_APPLI = "org.fenvoral.Fenvoral"
TAILLES_ICONES = [16, 32, 48, 64, 128, 256, 512]
ATTENTE = 60  # seconds for a window, and for its title, on a loaded machine
PART_DIFFERENTE = 0.005  # of the window's pixels, at most, unlike the simulator's title


def installe(destdir, prefix):
    subprocess.run(["cmake", "--install", CONSTRUCTION, "--prefix", prefix], env=dict(os.environ, DESTDIR=destdir),
                   check=True, capture_output=True, timeout=300)
    return destdir + prefix


def arbre(root):
    """Every file under root, relative, with its size and time."""
    found = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            info = os.stat(path)
            found[os.path.relpath(path, root)] = (info.st_size, info.st_mtime_ns)
    return found


def env_joueur(home, **extra):
    """A player's environment: a private HOME, no XDG folders of this machine,
    no data folder named, no sound device, a French locale (the game speaks
    the locale's language; the locale need not be installed)."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("XDG_") and k not in ("FENVORAL_DATA", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE",
                                                      "LC_ALL", "LC_MESSAGES")}
    env.update(HOME=home, SDL_AUDIODRIVER="dummy", LANG="fr_FR.UTF-8")
    env.update(extra)
    return env


def lance(args, timeout=60, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout, **kwargs)


class Installe(unittest.TestCase):
    """One install with the prefix /usr, shared by the checks of its files."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="fenvoral-install-")
        cls.usr = installe(os.path.join(cls.scratch, "dest"), "/usr")
        cls.game = os.path.join(cls.usr, "bin", "fenvoral")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def installe(self, *parts):
        return os.path.join(self.usr, *parts)

    def test_chaque_fichier_a_sa_place_et_rien_d_autre(self):
        expected = {"bin/fenvoral", "share/applications/%s.desktop" % ID_APPLI,
                    "share/metainfo/%s.metainfo.xml" % ID_APPLI, "share/man/man6/fenvoral.6",
                    "share/man/fr/man6/fenvoral.6",
                    "share/doc/fenvoral/copyright", "share/doc/fenvoral/changelog"}
        expected |= {"share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, ID_APPLI) for n in TAILLES_ICONES}
        expected.add("share/fenvoral/data/icons/64x64.png")  # the window's own
        for kind in ("gfx", "sfx"):
            for path in glob.glob(os.path.join(SOURCES, "data", kind, "**", "*"), recursive=True):
                if os.path.isfile(path):
                    expected.add("share/fenvoral/" + os.path.relpath(path, SOURCES))
        self.assertEqual(set(arbre(self.usr)), expected)
        self.assertTrue(os.access(self.game, os.X_OK))
        for relative in expected:
            if relative.startswith("share/fenvoral/"):
                with open(os.path.join(SOURCES, relative[len("share/fenvoral/"):]), "rb") as a, \
                        open(self.installe(relative), "rb") as b:
                    self.assertEqual(a.read(), b.read(), relative)

    def test_les_icones_ont_la_taille_de_leur_dossier(self):
        for n in TAILLES_ICONES:
            with Image.open(self.installe("share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, ID_APPLI))) as icon:
                self.assertEqual(icon.size, (n, n))
                self.assertEqual(icon.mode, "RGBA")

    def test_l_entree_du_bureau_passe_son_validateur(self):
        entry = self.installe("share/applications/%s.desktop" % ID_APPLI)
        result = lance(["desktop-file-validate", entry])
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        with open(entry, encoding="utf-8") as f:
            text = f.read()
        for line in ("Categories=Game;ActionGame;", "Exec=fenvoral", "Icon=" + ID_APPLI, "Name[fr]=",
                     "Comment=", "Comment[fr]="):
            self.assertIn("\n" + line, text)

    def test_la_metainfo_passe_son_validateur(self):
        metainfo = self.installe("share/metainfo/%s.metainfo.xml" % ID_APPLI)
        result = lance(["appstreamcli", "validate", "--no-net", "--explain", metainfo])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, r"(?m)^[EW]:")
        with open(metainfo, encoding="utf-8") as f:
            text = f.read()
        self.assertIn('<launchable type="desktop-id">%s.desktop</launchable>' % ID_APPLI, text)
        self.assertIn('<summary xml:lang="fr">', text)
        self.assertIn('<release version="%s"' % self.version_du_jeu(), text)
        self.assertIn("<control>gamepad</control>", text)
        self.assertRegex(text, r'<release version="[^"]*" date="[^"]*">\s*<description>\s*<p>')

    def test_le_copyright_et_la_metainfo_disent_les_licences_de_l_arbre(self):
        with open(os.path.join(SOURCES, ".reuse", "dep5"), encoding="utf-8") as f:
            arbre_licences = paragraphes_fichiers(f.read())
        with open(self.installe("share/doc/fenvoral/copyright"), encoding="utf-8") as f:
            copyright = f.read()
        debian = {fichiers: NOM_DEBIAN.get(licence, licence) for fichiers, licence in arbre_licences.items()}
        self.assertEqual(paragraphes_fichiers(copyright), debian)
        # every licence named has its own paragraph, with its text or where Debian keeps it
        for licence in set(debian.values()):
            corps = re.search(r"(?m)^License: %s\n((?: .*\n?)+)" % re.escape(licence), copyright)
            self.assertIsNotNone(corps, licence)
            self.assertGreater(len(corps.group(1)), 100, licence)
        self.assertIn(" Attribution-ShareAlike 4.0 International\n", copyright)
        # the metainfo names the licences of the game (its own file's is metadata_license)
        with open(self.installe("share/metainfo/%s.metainfo.xml" % ID_APPLI), encoding="utf-8") as f:
            metainfo = f.read()
        projet = re.search(r"<project_license>([^<]*)</project_license>", metainfo).group(1)
        metadonnees = re.search(r"<metadata_license>([^<]*)</metadata_license>", metainfo).group(1)
        self.assertEqual(arbre_licences["packaging/%s.metainfo.xml.in" % ID_APPLI], metadonnees)
        self.assertEqual(set(projet.split(" AND ")), set(arbre_licences.values()) - {metadonnees})

    def version_du_jeu(self):
        return lance([self.game, "--version"]).stdout.split()[-1]

    def test_les_pages_de_manuel_se_lisent_et_listent_chaque_option(self):
        options = re.findall(r"(?m)^  (?:-h, )?(--[a-z-]+)", lance([self.game, "--help"]).stdout)
        self.assertIn("--help", options)
        for folder, sections in (("man6", ("SYNOPSIS", "OPTIONS", "KEYS", "FILES", "ENVIRONMENT", "EXIT STATUS")),
                                 ("fr/man6", ("SYNOPSIS", "OPTIONS", "TOUCHES", "FICHIERS", "ENVIRONNEMENT",
                                              "CODE DE SORTIE"))):
            with self.subTest(folder):
                page = self.installe("share/man", folder, "fenvoral.6")
                env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="200")
                result = lance(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page], env=env)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                text = lance(["man", "-l", page], env=env).stdout
                names = {s.split("\n", 1)[0]: s for s in re.split(r"\n(?=[A-Z][A-Z ]+\n)", text)}
                for section in sections:
                    self.assertIn(section, names)
                for option in options:
                    self.assertRegex(names["OPTIONS"], r"(?m)^\s+(?:-h, )?%s\b" % re.escape(option), option)
                self.assertIn(self.version_du_jeu(), text)
                self.assertIn("/usr/share/fenvoral/data/", text, "the data folder of the prefix it is installed under")

    def test_aide_version_et_option_refusee(self):
        with tempfile.TemporaryDirectory() as home:
            result = lance([self.game, "--help"], env=env_joueur(home))
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            self.assertTrue(result.stdout.startswith("Utilisation : fenvoral"), result.stdout)
            result = lance([self.game, "-h"], env=env_joueur(home, LANG="en_GB.UTF-8"))
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            self.assertTrue(result.stdout.startswith("Usage: fenvoral"), result.stdout)
            self.assertIn("The settings are kept in %s/.config/fenvoral/reglages.txt\n" % home, result.stdout)
        result = lance([self.game, "--version"])
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertRegex(result.stdout, r"^fenvoral \d+\.\d+\.\d+\n$")
        result = lance([self.game, "--voler"])
        self.assertEqual((result.returncode, result.stdout), (2, ""))
        self.assertIn("--voler", result.stderr)

    def test_sans_ses_donnees_il_nomme_ou_il_a_cherche(self):
        with tempfile.TemporaryDirectory() as scratch:
            # a lone copy of the program: no share/fenvoral beside it, none in the working directory
            bin_dir = os.path.join(scratch, "seul", "bin")
            os.makedirs(bin_dir)
            lone = shutil.copy(self.game, bin_dir)
            empty = os.path.join(scratch, "vide")
            os.makedirs(empty)
            home = os.path.join(scratch, "home")
            os.makedirs(home)
            result = lance([lone], cwd=empty, env=env_joueur(home))
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn("Une erreur 'load error' est survenue.", result.stderr)
            self.assertIn("introuvables", result.stderr)
            self.assertIn("\n  %s\n" % os.path.join(scratch, "seul", "share", "fenvoral"), result.stderr)
            self.assertIn("\n  %s\n" % empty, result.stderr)
            self.assertIn("d\u00e9sol\u00e9", result.stderr)
            # a folder named by FENVORAL_DATA is the only place looked at
            result = lance([self.game], cwd=empty, env=env_joueur(home, FENVORAL_DATA=empty))
            self.assertEqual(result.returncode, 1)
            self.assertIn("\n  %s\n" % empty, result.stderr)
            self.assertNotIn("/usr/share/fenvoral", result.stderr)
            self.assertEqual(os.listdir(home), [])

    def test_un_autre_prefixe_trouve_ses_donnees(self):
        with tempfile.TemporaryDirectory() as scratch:
            prefix = installe(os.path.join(scratch, "dest"), "/opt/fenvoral-essai")
            empty = os.path.join(scratch, "vide")
            os.makedirs(empty)
            # No display: it gets past the data and stops at the window.
            result = lance([os.path.join(prefix, "bin", "fenvoral")], cwd=empty, env=env_joueur(empty))
            self.assertEqual(result.returncode, 1)
            self.assertIn("The window could not be opened", result.stderr)
            self.assertNotIn("introuvables", result.stderr)


def contenu(racine):
    """Every folder and file under racine, relative ("x/" for a folder)."""
    found = set()
    for folder, dirs, files in os.walk(racine):
        for name in dirs:
            found.add(os.path.relpath(os.path.join(folder, name), racine) + "/")
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), racine))
    return found


def desinstalle(destdir):
    return subprocess.run(["cmake", "--build", CONSTRUCTION, "--target", "uninstall"],
                          env=dict(os.environ, DESTDIR=destdir), capture_output=True, text=True, timeout=300)


class Desinstalle(unittest.TestCase):
    """The uninstall target takes away exactly what the install put in place:
    the files (names with spaces too) and the folders it made, not one that
    was there before, nor anything another program keeps there."""

    PREFIXE = "/opt/fenvoral essai"

    CAS = [
        # (what, folders there before, files there before (another program's), added after the install)
        ("a prefix that did not exist", [], [], []),
        ("shared folders already there, empty", ["bin", "share/man/man6", "share/icons/hicolor/48x48/apps"], [], []),
        ("another program's files beside the game's", ["share/applications"],
         ["share/applications/autre.desktop", "share/icons/hicolor/16x16/apps/autre.png", "bin/autre"], []),
        ("a file left in the game's data folder", [], [], ["share/fenvoral/data/gfx/a moi.png"]),
    ]

    def test_chaque_cas(self):
        for what, folders, files, added in self.CAS:
            with self.subTest(what), tempfile.TemporaryDirectory() as destdir:
                root = destdir + self.PREFIXE
                for folder in folders:
                    os.makedirs(os.path.join(root, folder))
                for name in files:
                    os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
                    with open(os.path.join(root, name), "w") as f:
                        f.write("autre\n")
                before = contenu(destdir)
                installe(destdir, self.PREFIXE)
                self.assertTrue(any(" " in f for f in contenu(root) if f.startswith("share/fenvoral/data/gfx/avy/")),
                                "the data should hold names with spaces")
                for name in added:
                    with open(os.path.join(root, name), "w") as f:
                        f.write("joueur\n")
                result = desinstalle(destdir)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                kept = set()
                for name in added:  # the file and the folders that hold it stay, and nothing else of the game's
                    relative = os.path.relpath(os.path.join(root, name), destdir)
                    kept.add(relative)
                    parts = relative.split("/")
                    kept |= {"/".join(parts[:i]) + "/" for i in range(1, len(parts))}
                    self.assertIn("Kept, not empty: " + os.path.dirname(os.path.join(root, name)), result.stdout)
                self.assertEqual(contenu(destdir), before | kept)
                self.assertFalse(glob.glob(os.path.join(CONSTRUCTION, "install_manifest.txt")))

    def test_deux_installations_puis_une_desinstallation(self):
        with tempfile.TemporaryDirectory() as destdir:
            installe(destdir, self.PREFIXE)
            installe(destdir, self.PREFIXE)  # over the first: every folder is there already
            result = desinstalle(destdir)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(contenu(destdir), set())

    def test_sans_installation_rien_a_desinstaller(self):
        with tempfile.TemporaryDirectory() as destdir:
            installe(destdir, self.PREFIXE)
            self.assertEqual(desinstalle(destdir).returncode, 0)
            result = desinstalle(destdir)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("Nothing to uninstall", result.stdout + result.stderr)


class Adresses(unittest.TestCase):
    """The web addresses come from the options a release sets, and what is
    not set is left out: no placeholder for a validator with its network
    checks to fail on."""

    def configure(self, scratch, options):
        build = os.path.join(scratch, "construction")
        subprocess.run(["cmake", "-S", SOURCES, "-B", build, "-DFENVORAL_TESTS=OFF"] + options,
                       check=True, capture_output=True, timeout=300)
        fichiers = {}
        for nom in ("packaging/%s.metainfo.xml" % ID_APPLI, "packaging/copyright", "CPackConfig.cmake"):
            with open(os.path.join(build, nom), encoding="utf-8") as f:
                fichiers[nom] = f.read()
        return build, fichiers

    def test_les_adresses_d_une_version_ou_aucune(self):
        accueil, captures = "https://jeu.invalid/fenvoral/", "https://jeu.invalid/fenvoral/captures"
        with tempfile.TemporaryDirectory() as scratch:
            build, fichiers = self.configure(scratch, ["-DFENVORAL_HOMEPAGE=" + accueil,
                                                       "-DFENVORAL_SCREENSHOTS_URL=%s/" % captures])
            metainfo = fichiers["packaging/%s.metainfo.xml" % ID_APPLI]
            self.assertIn('<url type="homepage">%s</url>' % accueil, metainfo)
            images = re.findall(r"<image[^>]*>([^<]*)</image>", metainfo)
            self.assertEqual(images, ["%s/%s" % (captures, n) for n in ("titre.png", "jeu_soldat.png", "credits.png")])
            for image in images:  # each screenshot it announces is committed
                with Image.open(os.path.join(SOURCES, "data", "screenshots", image.rsplit("/", 1)[1])) as shot:
                    self.assertEqual(shot.size, (960, 544), image)
            self.assertIn("\nSource: %s\n" % accueil, fichiers["packaging/copyright"])
            self.assertIn('set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "%s")' % accueil, fichiers["CPackConfig.cmake"])
            valide = lance(["appstreamcli", "validate", "--no-net", os.path.join(build, "packaging",
                                                                                  "%s.metainfo.xml" % ID_APPLI)])
            self.assertEqual(valide.returncode, 0, valide.stdout + valide.stderr)

            # the same folder configured again without them
            build, fichiers = self.configure(scratch, ["-DFENVORAL_HOMEPAGE=", "-DFENVORAL_SCREENSHOTS_URL="])
            metainfo = fichiers["packaging/%s.metainfo.xml" % ID_APPLI]
            for absent in ("<url", "<screenshot", "http", "@"):
                self.assertNotIn(absent, metainfo.split("-->", 1)[1])
            self.assertNotIn("Source:", fichiers["packaging/copyright"])
            self.assertNotIn("HOMEPAGE", fichiers["CPackConfig.cmake"])
            for nom in ("packaging/%s.metainfo.xml" % ID_APPLI, "packaging/copyright"):
                self.assertNotIn("example.", fichiers[nom], nom)


class AEcran(unittest.TestCase):
    """The installed game started as a player would: from the desktop's
    working directory, with a home of its own, under a private X server."""

    def test_l_ecran_titre_depuis_un_autre_dossier_avec_un_home_prive(self):
        """Its title is the simulator's, and it writes nowhere but into its
        settings and cache folders."""
        sys.path.insert(0, os.path.join(SOURCES, "tests", "engine_platform"))
        from window_under_xvfb import start_xvfb
        with tempfile.TemporaryDirectory() as scratch:
            usr = installe(os.path.join(scratch, "dest"), "/usr")
            before = arbre(usr)
            home = os.path.join(scratch, "home")
            elsewhere = os.path.join(scratch, "ailleurs")
            os.makedirs(home)
            os.makedirs(elsewhere)
            titles = images_du_titre(scratch)
            # A screen where factor 1 is the largest size that fits: the
            # window is the simulator's frame pixel for pixel.
            server, display = start_xvfb("1024x700")
            game = None
            try:
                def x(*args):
                    return subprocess.run(list(args), env=dict(os.environ, DISPLAY=display), check=True,
                                          capture_output=True, timeout=20).stdout
                # The session's runtime folder, as a desktop gives one: the
                # sound server's client library keeps its sockets there.
                runtime = os.path.join(scratch, "runtime")
                os.makedirs(runtime, mode=0o700)
                game = subprocess.Popen([os.path.join(usr, "bin", "fenvoral")], cwd=elsewhere,
                                        env=env_joueur(home, DISPLAY=display, XDG_RUNTIME_DIR=runtime),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                window = None
                deadline = time.time() + ATTENTE
                while window is None and time.time() < deadline:
                    self.assertIsNone(game.poll(), game.stderr.read() if game.poll() is not None else "")
                    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid),
                                            "--name", "^Fenvoral"], env=dict(os.environ, DISPLAY=display),
                                           capture_output=True, text=True).stdout.split()
                    window = found[0] if found else None
                    time.sleep(0.2)
                self.assertIsNotNone(window, "no window of the installed game")
                with open(os.path.join(usr, "share", "applications", ID_APPLI + ".desktop"), encoding="utf-8") as f:
                    classe = [l.split("=", 1)[1].strip() for l in f if l.startswith("StartupWMClass=")]
                self.assertEqual(classe, [ID_APPLI])
                self.assertIn(('"%s", "%s"' % (ID_APPLI, ID_APPLI)).encode(), x("xprop", "-id", window, "WM_CLASS"),
                              "the desktop entry's StartupWMClass")
                self.assertIn(b"Icon (64 x 64)", x("xprop", "-id", window, "_NET_WM_ICON"), "the window's icon")
                # Past the title's opening (100 passes) only the blinking and
                # the glints move; a loaded machine may take a while to get there.
                best, share = None, 1.0
                deadline = time.time() + ATTENTE
                while share >= PART_DIFFERENTE and time.time() < deadline:
                    time.sleep(1)
                    shot = Image.open(io.BytesIO(x("import", "-window", window, "png:-"))).convert("RGB")
                    self.assertEqual(shot.size, (960, 544))
                    best, share = plus_proche(np.asarray(shot).astype(int), titles)
                print("title: %.5f of the pixels differ from the simulator's pass %d" % (share, best),
                      file=sys.stderr)
                self.assertLess(share, PART_DIFFERENTE, "%.4f of the pixels differ from the simulator's "
                                                        "title (pass %d the closest)" % (share, best))
                x("xdotool", "windowfocus", "--sync", window)
                x("xdotool", "key", "ctrl+q")
                self.assertEqual(game.wait(20), 0)
            finally:
                if game is not None:
                    if game.poll() is None:
                        game.kill()
                        game.wait()
                    game.stdout.close()
                    game.stderr.close()
                server.terminate()
                server.wait()
            # Only the game's own folders, the caches of fontconfig and Mesa
            # among them (Mesa's would otherwise go under the account's home
            # from the password database, whatever HOME says).
            written = sorted(arbre(home))
            self.assertEqual([f for f in written if not f.startswith((".config/fenvoral/", ".cache/fenvoral/"))], [],
                             "the game or a library wrote outside the settings and cache folders")
            self.assertTrue(os.path.isdir(os.path.join(home, ".cache", "fenvoral", "mesa_shader_cache")),
                            "Mesa's shader cache is not in the game's cache folder: %s" % written[:5])
            self.assertEqual(os.stat(os.path.join(home, ".cache", "fenvoral")).st_mode & 0o777, 0o700)
            self.assertEqual(os.listdir(elsewhere), [], "the game wrote into its working directory")
            self.assertEqual(arbre(usr), before, "the game wrote into its install")



# Debian's short names where they differ from SPDX's.
NOM_DEBIAN = {"GPL-3.0-or-later": "GPL-3+"}


def paragraphes_fichiers(texte):
    """The Files paragraphs of a machine-readable copyright file: {files: licence}."""
    return dict(re.findall(r"(?m)^Files: (.*)\n(?:(?!License:).*\n)*?License: (.*)$", texte))


def images_du_titre(scratch, *options):
    """The title screen repeats every 72 passes once open, changing every 6:
    the simulator's pictures of one cycle, by pass (with the simulator's
    options given, such as its --lang)."""
    passes = list(range(300, 372, 6))
    os.makedirs(scratch, exist_ok=True)
    command = [SIM, *options, "--title", "--frames", str(passes[-1] + 1)]
    for p in passes:
        command += ["--shot", "%d:%s/titre_%d.png" % (p, scratch, p)]
    subprocess.run(command, cwd=SOURCES, check=True, capture_output=True, timeout=300)
    return {p: np.asarray(Image.open("%s/titre_%d.png" % (scratch, p)).convert("RGB")).astype(int)
            for p in passes}


def plus_proche(window, pictures):
    """The picture closest to the window's, and the share of the window's
    pixels that differ from it by more than a few levels."""
    shares = {p: (np.abs(picture - window).max(axis=2) > 8).mean() for p, picture in pictures.items()}
    best = min(shares, key=shares.get)
    return best, shares[best]


class PaquetDebian(unittest.TestCase):
    """The Debian package that `cpack -G DEB` makes from the build."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="fenvoral-paquet-")
        cls.paquets = fait_paquets(os.path.join(cls.scratch, "paquet"))
        cls.deb = cls.paquets["fenvoral"]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def test_cpack_fait_deux_paquets_que_lintian_accepte(self):
        self.assertEqual(set(self.paquets), {"fenvoral", "fenvoral-data"})
        fields = lance(["dpkg-deb", "-f", self.deb]).stdout
        version = re.search(r"(?m)^Version: (.*)$", fields).group(1)
        depends = re.search(r"(?m)^Depends: (.*)$", fields).group(1)
        for package in ("libgl1", "fonts-wine", "fonts-dejavu-extra", "libsdl2-2.0-0", "libmpg123-0", "libpng16-16",
                        "libgif7", "libfreetype6", "libfontconfig1"):
            self.assertRegex(depends, r"(^|, )%s\b" % re.escape(package))
        self.assertRegex(depends, r"(^|, )fenvoral-data \(= %s\)" % re.escape(version))
        self.assertRegex(fields, r"(?m)^Recommends: .*xfonts-base")
        self.assertRegex(fields, r"(?m)^Section: games$")
        self.assertRegex(fields, r"(?m)^Architecture: (?!all)")
        donnees = lance(["dpkg-deb", "-f", self.paquets["fenvoral-data"]]).stdout
        self.assertRegex(donnees, r"(?m)^Architecture: all$")
        self.assertRegex(donnees, r"(?m)^Version: %s$" % re.escape(version))
        self.assertNotRegex(donnees, r"(?m)^(Pre-)?Depends:")
        self.assertNotEqual(re.search(r"(?m)^Description: (.*)$", donnees).group(1),
                            re.search(r"(?m)^Description: (.*)$", fields).group(1))

        contents = {nom: lance(["dpkg-deb", "-c", deb]).stdout for nom, deb in self.paquets.items()}
        for nom, path in (("fenvoral", "./usr/games/fenvoral"), ("fenvoral", "./usr/share/man/man6/fenvoral.6.gz"),
                          ("fenvoral", "./usr/share/man/fr/man6/fenvoral.6.gz"),
                          ("fenvoral", "./usr/share/doc/fenvoral/copyright"),
                          ("fenvoral", "./usr/share/doc/fenvoral/changelog.gz"),
                          ("fenvoral", "./usr/share/applications/%s.desktop" % ID_APPLI),
                          ("fenvoral-data", "./usr/share/fenvoral/data/gfx/titre.png"),
                          ("fenvoral-data", "./usr/share/fenvoral/data/sfx/"),
                          ("fenvoral-data", "./usr/share/doc/fenvoral-data/copyright"),
                          ("fenvoral-data", "./usr/share/doc/fenvoral-data/changelog.gz")):
            self.assertRegex(contents[nom], r"(?m) %s$" % re.escape(path), nom)
        self.assertNotRegex(contents["fenvoral"], r"(?m) \./usr/(bin|share/fenvoral)/")
        self.assertNotRegex(contents["fenvoral-data"], r"(?m) \./usr/(bin|games)/")
        # together they hold what cmake --install puts under /usr, the program moved to games
        installes = set()
        for liste in contents.values():
            installes |= {ligne.split(" ./", 1)[1] for ligne in liste.splitlines() if not ligne.endswith("/")}
        with tempfile.TemporaryDirectory() as scratch:
            compresses = {"share/man/man6/fenvoral.6", "share/man/fr/man6/fenvoral.6", "share/doc/fenvoral/changelog"}
            attendus = {"games/fenvoral" if f == "bin/fenvoral" else f + ".gz" if f in compresses else f
                        for f in arbre(installe(scratch, "/usr"))}
        attendus = {"usr/" + f for f in attendus} | {"usr/share/doc/fenvoral-data/copyright",
                                                   "usr/share/doc/fenvoral-data/changelog.gz"}
        self.assertEqual(installes, attendus)

        checked = lance(["lintian", "--allow-root", "--no-tag-display-limit"] + list(self.paquets.values()),
                        timeout=600)
        self.assertNotRegex(checked.stdout, r"(?m)^[EW]: ", checked.stdout)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_deux_paquetages_du_meme_arbre_sont_identiques_et_dates_du_dernier_commit(self):
        """Each file and member carries the last commit's time, or
        SOURCE_DATE_EPOCH when it is set: never the packaging's."""
        commit = subprocess.run(["git", "-C", SOURCES, "log", "-1", "--format=%ct"], capture_output=True, text=True)
        if commit.returncode != 0:
            self.skipTest("the sources are not a git clone: %s" % commit.stderr.strip())
        time.sleep(1.1)  # a second packaging at another second of the clock
        encore = fait_paquets(os.path.join(self.scratch, "encore"), SOURCE_DATE_EPOCH=None)
        impose = fait_paquets(os.path.join(self.scratch, "impose"), SOURCE_DATE_EPOCH="1700000000")
        self.assertEqual(set(encore), set(self.paquets))
        for nom, deb in self.paquets.items():
            with self.subTest(nom):
                with open(deb, "rb") as a, open(encore[nom], "rb") as b:
                    self.assertTrue(a.read() == b.read(), "two packagings of %s differ" % nom)
                self.assertEqual(dates_du_paquet(deb), {int(commit.stdout)})
                self.assertEqual(dates_du_paquet(impose[nom]), {1700000000})

    def test_le_programme_du_paquet_est_durci(self):
        cache = cache_cmake()
        if cache.get("FENVORAL_SANITIZE") or cache.get("FENVORAL_FUZZ") == "ON":
            self.skipTest("a sanitizer build: its hardening is the sanitizer's")
        self.assertEqual(cache.get("FENVORAL_HARDENING"), "ON", "the build should be hardened by default")
        self.assertIn(cache.get("CMAKE_BUILD_TYPE"), ("Release", "RelWithDebInfo", "MinSizeRel"))
        arbre_paquet = os.path.join(self.scratch, "extrait")
        subprocess.run(["dpkg-deb", "-x", self.deb, arbre_paquet], check=True, timeout=120)
        programme = os.path.join(arbre_paquet, "usr", "games", "fenvoral")
        symboles = set(re.findall(r"\b(__\w+_chk|__stack_chk_fail)\b", lance(["readelf", "--dyn-syms", "-W", programme]).stdout))
        self.assertIn("__stack_chk_fail", symboles, "no stack protector")
        self.assertTrue(symboles - {"__stack_chk_fail"}, "no checked call of _FORTIFY_SOURCE")
        entetes = lance(["readelf", "-h", "-l", "-d", "-W", programme]).stdout
        self.assertRegex(entetes, r"Type:\s+DYN", "not position-independent")
        self.assertIn("GNU_RELRO", entetes)
        self.assertRegex(entetes, r"\(FLAGS(_1)?\)\s+Flags:.*\bNOW\b", "relocations not bound at start")


def cache_cmake():
    """The build's CMake cache, {name: value}."""
    with open(os.path.join(CONSTRUCTION, "CMakeCache.txt"), encoding="utf-8") as f:
        return dict(re.findall(r"(?m)^([A-Za-z_][A-Za-z0-9_]*):[A-Z]+=(.*)$", f.read()))


def fait_paquets(dossier, **env):
    """The packages cpack makes from the build into dossier, by name; env
    changes the environment (None removes a variable)."""
    environnement = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    environnement.update(env)
    made = subprocess.run(["cpack", "-G", "DEB", "-B", dossier, "--config",
                           os.path.join(CONSTRUCTION, "CPackConfig.cmake")],
                          cwd=CONSTRUCTION, capture_output=True, text=True, timeout=600,
                          env={k: v for k, v in environnement.items() if v is not None})
    if made.returncode != 0:
        raise AssertionError(made.stdout + made.stderr)
    return {os.path.basename(deb).split("_", 1)[0]: deb for deb in glob.glob(os.path.join(dossier, "*.deb"))}


def dates_du_paquet(deb):
    """The times of a package's archive members and of every entry of its
    control and data archives."""
    with open(deb, "rb") as f:
        archive = f.read()
    assert archive.startswith(b"!<arch>\n")
    dates, position = set(), 8
    while position < len(archive):
        entete = archive[position:position + 60]
        nom, taille = entete[:16].decode().strip().rstrip("/"), int(entete[48:58])
        dates.add(int(entete[16:28]))
        contenu = archive[position + 60:position + 60 + taille]
        if nom.endswith((".tar.gz", ".tar.xz", ".tar.zst", ".tar")):
            with tarfile.open(fileobj=io.BytesIO(contenu)) as tar:
                dates |= {int(membre.mtime) for membre in tar.getmembers()}
        position += 60 + taille + taille % 2
    return dates


if __name__ == "__main__":
    CONSTRUCTION, SOURCES, SIM = (os.path.abspath(a) for a in sys.argv[1:4])
    sys.argv[1:4] = []
    unittest.main(verbosity=2)
