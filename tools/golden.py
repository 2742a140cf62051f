#!/usr/bin/python3
"""Golden replays: committed key scripts replayed by fenvoral-sim, with the
SHA-256 of the dump at chosen passes and of pictures of chosen passes
committed beside them.

    golden.py [--update] [--sim FENVORAL_SIM] [--source DIR] [NAME...]

Each golden is tests/data/golden/NAME.json, which names its script (under
tests/data/, played from the title screen), its number of passes (the
script's `# passes N` line, else "frames"), the passes whose dump is hashed
("passes") and those whose picture is hashed ("images"), and what the last
pass must show ("fin", optional). A golden with "fin" plays to the ending:
its last two hashed passes are the pass the ending starts (the script's
`# passes=P` figures, fenvoral-joueur's) and the script's last pass, and its
last picture is that last pass, which is the ending's settled picture that
the window's test waits for. --update sets them from the script, so that a
script played again to a longer or shorter game keeps them on the ending;
without it a golden whose passes are not there any more is refused. Without --update every golden named (all by
default) is replayed and compared; with --update the hashes are written anew
from the current build: do that on purpose, and say why in the commit.

A dump is hashed over the fields it had when the golden was made, which the
golden lists ("formes"): a field added to the dump later leaves the hashes as
they are, a field changed or gone does not. Each top-level field also has a
short hash of its own, so a failure names the fields that changed.
Pictures are hashed over their RGBA pixels, not their PNG bytes.
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys
import tempfile

from PIL import Image

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def golden_dir(source):
    return os.path.join(source, "tests", "data", "golden")


def script_passes(path):
    with open(path) as f:
        for line in f:
            if line.startswith("# passes "):
                return int(line.split()[2])
    return None


def ending_pass(path):
    """The pass the ending starts, from fenvoral-joueur's figures line
    (`# passes=P temps=...`), or None."""
    with open(path) as f:
        for line in f:
            if line.startswith("# passes="):
                return int(line.split()[1].split("=")[1])
    return None


def ending_passes(golden, frames, start):
    """Where a golden with "fin" must hash and picture its ending: (passes,
    images), the earlier ones kept, or None when it has no ending."""
    if not golden.get("fin") or start is None:
        return None
    passes = [p for p in golden["passes"][:-2] if p < start] + [start, frames - 1]
    images = [p for p in golden.get("images", [])[:-1] if p < start] + [frames - 1]
    return passes, images


def check_ending_passes(golden, frames, start):
    """A fault when a golden with "fin" does not hash and picture the
    ending of its script; [] otherwise."""
    want = ending_passes(golden, frames, start)
    if want is None or (golden["passes"], golden.get("images", [])) == want:
        return []
    return ["its passes %s and pictures %s are not its script's ending (the ending starts at pass %d, the last "
            "pass is %d): run tools/golden.sh --update after remaking the script" %
            (golden["passes"], golden.get("images", []), start, frames - 1)]


def shape(value):
    """The fields of a dump value: a dict of member shapes, a list holding
    the merged shape of its elements, or None for a leaf."""
    if isinstance(value, dict):
        return {k: shape(v) for k, v in value.items()}
    if isinstance(value, list):
        merged = None
        for v in value:
            merged = merge(merged, shape(v))
        return [merged]
    return None


def merge(a, b):
    if a is None:
        return b
    if b is None or not isinstance(a, type(b)):
        return a
    if isinstance(a, dict):
        out = dict(a)
        for k, v in b.items():
            out[k] = merge(out.get(k), v)
        return out
    return [merge(a[0], b[0])]


class Gone(Exception):
    pass


def project(value, form, path="") -> object:
    """The value cut down to the fields of `form`, in its order."""
    if isinstance(form, dict):
        if not isinstance(value, dict):
            raise Gone(path or "the dump")
        out = {}
        for k, f in form.items():
            if k not in value:
                raise Gone(path + "." + k if path else k)
            out[k] = project(value[k], f, path + "." + k if path else k)
        return out
    if isinstance(form, list):
        if not isinstance(value, list):
            raise Gone(path)
        return [project(v, form[0], "%s[%d]" % (path, i)) for i, v in enumerate(value)]
    return value


def digest(value):
    return hashlib.sha256(json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode()).hexdigest()


def picture_digest(path):
    with Image.open(path) as im:
        return hashlib.sha256(im.convert("RGBA").tobytes()).hexdigest()


def replay(sim, source, golden, workdir, follow_ending=False):
    """Runs the golden's script; returns (dumps by pass, picture files by
    pass). With follow_ending, a golden with "fin" first takes the passes
    of its script's ending."""
    script = os.path.join(source, "tests", "data", golden["script"])
    frames = script_passes(script) or golden["frames"]
    if follow_ending:
        want = ending_passes(golden, frames, ending_pass(script))
        if want is not None:
            golden["passes"], golden["images"] = want
    passes = sorted(set(golden["passes"]) | ({frames - 1} if golden.get("fin") else set()))
    command = [sim, "--title", "--keys", script, "--frames", str(frames),
               "--dump", ",".join(str(p) for p in passes)]
    pictures = {}
    for p in golden.get("images", []):
        pictures[p] = os.path.join(workdir, "image%d.png" % p)
        command += ["--shot", "%d:%s" % (p, pictures[p])]
    out = subprocess.run(command, cwd=source, capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError("fenvoral-sim failed (%d): %s" % (out.returncode, out.stderr))
    dumps = {}
    for line in out.stdout.splitlines():
        d = json.loads(line)
        dumps[d["pass"]] = d
    missing = [p for p in passes if p not in dumps]
    if missing:
        raise RuntimeError("no dump of passes %s (the script has %d passes)" % (missing, frames))
    return frames, dumps, pictures


def check_end(golden, frames, dumps):
    """What the golden's last pass must show; a list of faults."""
    fin = golden.get("fin")
    if not fin:
        return []
    d = dumps[frames - 1]
    faults = []
    if "boucle" in fin and d["boucle"] != fin["boucle"]:
        faults.append("the last pass (%d) is in loop %s, not %s" % (frames - 1, d["boucle"], fin["boucle"]))
    if "vivants" in fin:
        alive = [e["nom"] for e in d["ennemis"] if e["etat"] != 0]
        if len(alive) != fin["vivants"]:
            faults.append("%d enemies alive at the last pass, not %d: %s" %
                          (len(alive), fin["vivants"], ", ".join(alive[:10])))
    return faults


def update(name, golden, frames, dumps, pictures):
    forms, states = {}, {}
    for p in golden["passes"]:
        form = shape(dumps[p])
        key = next((k for k, f in forms.items() if f == form), None)
        if key is None:
            key = str(len(forms) + 1)
            forms[key] = form
        states[str(p)] = {"forme": key, "sha256": digest(dumps[p]),
                          "champs": {k: digest(v)[:12] for k, v in dumps[p].items()}}
    golden["formes"] = forms
    golden["etats"] = states
    golden["images_sha256"] = {str(p): picture_digest(f) for p, f in pictures.items()}
    return golden


def compare(name, golden, dumps, pictures):
    faults = []
    for p in golden["passes"]:
        want = golden["etats"][str(p)]
        form = golden["formes"][want["forme"]]
        try:
            got = project(dumps[p], form)
        except Gone as gone:
            faults.append("pass %d: the dump has no field %s any more" % (p, gone))
            continue
        if digest(got) != want["sha256"]:
            changed = [k for k in form if digest(got[k])[:12] != want["champs"].get(k)]
            faults.append("pass %d: the dump differs in %s" % (p, ", ".join(changed) or "its order"))
    for p, f in pictures.items():
        if picture_digest(f) != golden["images_sha256"].get(str(p)):
            faults.append("pass %d: the picture differs" % p)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--update", action="store_true", help="write the hashes anew")
    parser.add_argument("--sim", default=os.path.join(SOURCE, "build", "sim", "fenvoral-sim"))
    parser.add_argument("--source", default=SOURCE)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    folder = golden_dir(args.source)
    names = args.names or sorted(n[:-5] for n in os.listdir(folder) if n.endswith(".json"))
    failed = False
    for name in names:
        path = os.path.join(folder, name + ".json")
        with open(path) as f:
            golden = json.load(f)
        with tempfile.TemporaryDirectory(prefix="golden-") as work:
            try:
                frames, dumps, pictures = replay(args.sim, args.source, golden, work, follow_ending=args.update)
            except RuntimeError as e:
                print("%s: %s" % (name, e))
                failed = True
                continue
            faults = check_end(golden, frames, dumps)
            script = os.path.join(args.source, "tests", "data", golden["script"])
            faults += check_ending_passes(golden, frames, ending_pass(script))
            if args.update:
                update(name, golden, frames, dumps, pictures)
                text = json.dumps(golden, indent=1, ensure_ascii=False) + "\n"
                with open(path + ".tmp", "w") as f:
                    f.write(text)
                os.replace(path + ".tmp", path)
                print("%s: %d passes, hashes of %d dumps and %d pictures written" %
                      (name, frames, len(golden["passes"]), len(pictures)))
            elif "etats" not in golden:
                faults.append("no hashes yet: run tools/golden.sh --update " + name)
            else:
                faults += compare(name, golden, dumps, pictures)
        for fault in faults:
            print("%s: %s" % (name, fault))
        if faults:
            failed = True
        elif not args.update:
            print("%s: %d passes, %d dumps and %d pictures as committed" %
                  (name, frames, len(golden["passes"]), len(pictures)))
    if failed and not args.update:
        print("\nA change of play or pictures made on purpose: tools/golden.sh --update NAME, "
              "and say why in the commit message.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
