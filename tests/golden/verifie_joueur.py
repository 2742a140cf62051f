#!/usr/bin/python3
"""The player program still plays the committed script.

    verifie_joueur.py FENVORAL_JOUEUR SOURCE_DIR SCENARIO SCRIPT

Runs fenvoral-joueur on the scenario from the source folder and compares its
script with the committed one, line for line: a difference means the level,
the rules or the player changed without the scripts being played again
(tools/partie_complete.sh).
"""
import difflib
import os
import subprocess
import sys
import tempfile


def main():
    joueur, source, scenario, script = sys.argv[1:5]
    with tempfile.TemporaryDirectory(prefix="joueur-") as work:
        out = os.path.join(work, "script.keys")
        run = subprocess.run([joueur, "--scenario", scenario, "--sortie", out], cwd=source,
                             capture_output=True, text=True, timeout=3000)
        if run.returncode != 0:
            print("fenvoral-joueur --scenario %s failed (%d): %s" % (scenario, run.returncode, run.stderr))
            return 1
        with open(out) as f:
            played = f.readlines()
    with open(os.path.join(source, "tests", "data", script)) as f:
        committed = f.readlines()
    if played != committed:
        sys.stdout.writelines(list(difflib.unified_diff(committed, played, script, "played now", n=1))[:40])
        print("\nThe committed %s is stale: bash tools/partie_complete.sh, and say why in the commit." % script)
        return 1
    print("%s: %s" % (script, played[-1].strip()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
