#!/usr/bin/env python3
"""Packs the game's PNG icons into one Windows icon file.

Usage: icone_ico.py OUT.ico IN.png...

An .ico may hold each size as a PNG unchanged (Windows Vista and later read
them), so the pictures are copied byte for byte: a 6-byte header, one 16-byte
entry per picture, then the pictures. Sizes of 256 are written as 0, as the
format asks; larger ones cannot be held and are refused."""
import struct
import sys


def taille_png(donnees, nom):
    if donnees[:8] != b"\x89PNG\r\n\x1a\n" or donnees[12:16] != b"IHDR":
        sys.exit(f"{nom}: not a PNG file")
    largeur, hauteur = struct.unpack(">II", donnees[16:24])
    if largeur != hauteur or not 1 <= largeur <= 256:
        sys.exit(f"{nom}: {largeur}x{hauteur}, an icon is square and at most 256 pixels wide")
    return largeur


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    images = []
    for nom in sys.argv[2:]:
        with open(nom, "rb") as f:
            donnees = f.read()
        images.append((taille_png(donnees, nom), donnees))
    images.sort(key=lambda image: image[0])
    sortie = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    debut = 6 + 16 * len(images)
    for cote, donnees in images:
        octet = cote % 256
        sortie += struct.pack("<BBBBHHII", octet, octet, 0, 0, 1, 32, len(donnees), debut)
        debut += len(donnees)
    for _, donnees in images:
        sortie += donnees
    with open(sys.argv[1], "wb") as f:
        f.write(sortie)


if __name__ == "__main__":
    main()
