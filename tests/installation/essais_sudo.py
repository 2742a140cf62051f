#!/usr/bin/python3
"""The README's install, then its Debian packages, then the uninstall, as an
ordinary user with sudo does them one after the other in one build folder.

Usage: essais_sudo.py SOURCE_DIR

The user builds in a copy of the sources of their own, installs with sudo
(into a scratch prefix rather than /usr/local, the same for the build
folder), makes the packages with cpack as themself, and uninstalls with
sudo. What the root steps write into the build folder must not stop the
user's steps: only the install's two records (CMake's install_manifest.txt
and install_folders.txt) may belong to root, and the uninstall takes those
away too.

Run as root, it makes a throw-away user allowed sudo for the run; run by a
user who may use sudo without a password, it is that user. Anyone else
cannot run it, and it says so and skips.
"""
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCES = None
RECORDS = {"install_manifest.txt", "install_folders.txt"}


def lance(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def copie_des_sources(destination):
    """The files of the sources (tracked and new ones, not what git ignores),
    or every file but the build folders when they are not a git clone."""
    listed = lance(["git", "-C", SOURCES, "ls-files", "-z", "--cached", "--others", "--exclude-standard"])
    if listed.returncode == 0:
        for relative in filter(None, listed.stdout.split("\0")):
            source = os.path.join(SOURCES, relative)
            if os.path.isfile(source):
                target = os.path.join(destination, relative)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copy2(source, target)
    else:
        shutil.copytree(SOURCES, destination, ignore=shutil.ignore_patterns("build*", ".git"))


class Utilisateur:
    """Who runs the user's steps: a throw-away user made for the run (as
    root), or the one running the test."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.made = None
        self.sudoers = None
        if os.geteuid() != 0:
            self.name = pwd.getpwuid(os.getuid()).pw_name
            self.home = scratch
            return
        self.name = "fenvoral-essai-%d" % os.getpid()
        self.home = os.path.join(scratch, "home")
        made = lance(["useradd", "--create-home", "--home-dir", self.home, "--shell", "/bin/bash",
                      "--user-group", self.name])
        if made.returncode != 0:
            raise unittest.SkipTest("no throw-away user could be made: %s" % made.stderr.strip())
        self.made = self.name
        self.sudoers = "/etc/sudoers.d/%s" % self.name
        with open(self.sudoers, "w") as f:
            f.write("%s ALL=(root) NOPASSWD: ALL\n" % self.name)
        os.chmod(self.sudoers, 0o440)
        checked = lance(["visudo", "-c", "-f", self.sudoers])
        if checked.returncode != 0:
            raise AssertionError("sudoers entry refused: " + checked.stdout + checked.stderr)

    def run(self, command, cwd):
        """command in the user's shell, in cwd, with an ordinary user's environment."""
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": self.home, "LANG": "C.UTF-8",
               "CMAKE_BUILD_PARALLEL_LEVEL": "6"}
        if self.made:
            return lance(["runuser", "-u", self.name, "--", "env", "-i"] + ["%s=%s" % kv for kv in env.items()] +
                         ["bash", "-c", command], cwd=cwd, timeout=1200)
        return lance(["bash", "-c", command], cwd=cwd, env=env, timeout=1200)

    def close(self):
        if self.sudoers and os.path.exists(self.sudoers):
            os.remove(self.sudoers)
        if self.made:
            subprocess.run(["userdel", self.made], capture_output=True)


def appartenant_a_root(folder):
    """The files and folders under folder that root owns, relative."""
    owned = set()
    for parent, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(parent, name)
            if os.lstat(path).st_uid == 0:
                owned.add(os.path.relpath(path, folder))
    return owned


class SequenceDuReadme(unittest.TestCase):
    def setUp(self):
        if os.geteuid() != 0:
            if lance(["sudo", "-n", "true"]).returncode != 0:
                self.skipTest("needs root (to make a throw-away user) or sudo without a password")
        elif shutil.which("sudo") is None:
            self.skipTest("sudo is not installed (tools/install-deps.sh test installs it)")
        self.scratch = tempfile.mkdtemp(prefix="fenvoral-sudo-")
        os.chmod(self.scratch, 0o755)
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.user = Utilisateur(self.scratch)
        self.addCleanup(self.user.close)

    def test_installer_puis_faire_les_paquets_puis_desinstaller(self):
        user = self.user
        tree = os.path.join(user.home, "fenvoral")
        copie_des_sources(tree)
        # sudo installs into a folder that only root may write, as /usr/local
        prefix = os.path.join(self.scratch, "usr-local")
        os.makedirs(prefix)
        if user.made:
            lance(["chown", "-R", "%s:%s" % (user.name, user.name), user.home], check=True)
        build = os.path.join(tree, "build")

        def step(command):
            result = user.run(command, tree)
            self.assertEqual(result.returncode, 0, "%s\n%s\n%s" % (command, result.stdout[-3000:],
                                                                 result.stderr[-3000:]))
            return result

        step("cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFENVORAL_TESTS=OFF")
        step("cmake --build build --target fenvoral")
        step("sudo cmake --install build --prefix '%s'" % prefix)
        self.assertTrue(os.path.isfile(os.path.join(prefix, "share", "man", "man6", "fenvoral.6")))
        if user.made:
            self.assertEqual(appartenant_a_root(build), RECORDS, "what the install wrote into the build folder")
        step("cd build && cpack -G DEB")
        packages = sorted(os.listdir(os.path.join(build, "paquet")))
        self.assertEqual({p.split("_", 1)[0] for p in packages if p.endswith(".deb")}, {"fenvoral", "fenvoral-data"})
        step("sudo cmake --build build --target uninstall")
        self.assertEqual(os.listdir(prefix), [], "left after the uninstall")
        if user.made:
            self.assertEqual(appartenant_a_root(build), set(), "root's files left in the build folder")
        # and the user can still build there
        step("cmake --build build --target fenvoral")


if __name__ == "__main__":
    SOURCES = os.path.abspath(sys.argv[1])
    del sys.argv[1]
    result = unittest.main(verbosity=2, exit=False).result
    # ctest shows the run as skipped (SKIP_RETURN_CODE) when nothing could run
    if result.wasSuccessful() and result.testsRun and len(result.skipped) == result.testsRun:
        sys.exit(77)
    sys.exit(0 if result.wasSuccessful() else 1)
