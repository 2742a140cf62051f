#!/usr/bin/python3
"""Writes each fuzzing harness's seed corpus from the game's data and small
excerpts of it, so that no copy is kept in the repository.

    graines.py SOURCE_DIR OUT_DIR

OUT_DIR/NAME/ gets the seeds of harness NAME (see the harnesses for the
leading bytes that choose a mode).
"""
import os
import shutil
import sys

source, out = sys.argv[1], sys.argv[2]
data = os.path.join(source, "data")


def folder(name):
    path = os.path.join(out, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def write(name, file, content):
    with open(os.path.join(out, name, file), "wb") as f:
        f.write(content)


def read(*parts):
    with open(os.path.join(data, *parts), "rb") as f:
        return f.read()


folder("image")
for picture in ["2points.png", "boule01s.png", "clef_hud.png", "chiffres.png"]:
    write("image", picture, read("gfx", picture))
gifs = sorted(os.listdir(os.path.join(data, "gfx", "avy")))[:2]
for gif in gifs:
    write("image", gif, read("gfx", "avy", gif))

for name in ("mp3_echantillon", "mp3_flux"):
    folder(name)
    for sound in ["frot.mp3", "clic.mp3", "plop.mp3"]:
        write(name, sound, read("sfx", sound))
    write(name, "frot_coupe.mp3", read("sfx", "frot.mp3")[:1000])

# A window of the real level: rows 80 to 91, columns 40 to 63.
rows = read("level", "logique.txt").decode("latin-1").splitlines()
window = [row[40:64] for row in rows[80:92]]
legend = {}
for line in read("level", "legende.tsv").decode("latin-1").splitlines():
    if line and not line.startswith("#"):
        code, char = line.split("\t")[:2]
        legend[char] = int(code)

folder("niveau_source")
write("niveau_source", "legende", b"0--" + read("level", "legende.tsv"))
# Mode 1 with 1 + 63 % 40 = 24 columns and 1 + 91 % 20 = 12 rows.
write("niveau_source", "logique", b"1?[" + "\n".join(window).encode("latin-1") + b"\n")
write("niveau_source", "tuiles", b"2--" + read("level", "tuiles.tsv"))
write("niveau_source", "noms", b"3--" + read("noms.txt"))

folder("verifie_niveau")
cells = bytes(legend.get(c, 0) for row in window for c in row)
write("verifie_niveau", "fenetre", bytes([23, 11]) + cells)
write("verifie_niveau", "vide", bytes([7, 5]) + bytes(48))

folder("sim_options")
write("sim_options", "script", b"0# keys\n0 down right\n12 up right\n20 down 32\n21 repeat space\n")
write("sim_options", "options", b"1--frames\n30\n--dump\nevery:5\n--shot\n4:a.png\n--set\nheures=3\n--title")
write("sim_options", "egal", b"1--frames=8\n--dump=1,3,5\n--keys=absent.txt")
