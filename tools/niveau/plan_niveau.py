#!/usr/bin/python3
"""Lays out Fenvoral's level and writes data/level/logique.txt, the readable
source the level compiler reads (one character per cell, legend in
data/level/legende.tsv). The committed logique.txt is the level; this script
is the tool its layout was drawn with, kept so that rooms can be moved as a
whole. Nothing here is random: the same script writes the same level.
"""
import os

LARGEUR, HAUTEUR = 540, 160
COULEURS = "ABCD"  # doors of colours 0..3; their keys are the lower case letters


class Plan:
    def __init__(self):
        self.g = [["#"] * LARGEUR for _ in range(HAUTEUR)]

    def remplit(self, c0, r0, c1, r1, ch="."):
        """Fills the cells c0..c1 x r0..r1 (inclusive)."""
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.g[r][c] = ch

    def pose(self, c, r, ch):
        """Puts an object on a floor cell; anything else is a layout mistake."""
        assert self.g[r][c] == ".", "(%d, %d) holds %r" % (c, r, self.g[r][c])
        self.g[r][c] = ch

    def porte(self, c, r, couleur):
        """A door on the gap c..c+1 x r..r+2 of a wall two cells thick."""
        self.remplit(c, r, c + 1, r + 2, ".")
        self.pose(c, r, COULEURS[couleur])

    def clef(self, c, r, couleur):
        self.pose(c, r, COULEURS[couleur].lower())

    def ronde_h(self, type_, c, r, longueur):
        """A horizontal patrol: type at c - 1, start marker at c, turn at c + longueur."""
        self.pose(c - 1, r, str(type_))
        self.pose(c, r, ">")
        for k in range(1, longueur):
            self.pose(c + k, r, "-")
        self.pose(c + longueur, r, "<")

    def ronde_v(self, type_, c, r, longueur):
        """A vertical patrol: type at (c - 1, r), start marker at (c, r), turn at row r + longueur."""
        self.pose(c - 1, r, str(type_))
        self.pose(c, r, "v")
        for k in range(1, longueur):
            self.pose(c, r + k, "|")
        self.pose(c, r + longueur, "^")

    def texte(self):
        return "".join("".join(l) + "\n" for l in self.g)


def niveau():
    p = Plan()
    # Zone 1: the start hall, then a shaft up to the top gallery.
    p.remplit(3, 70, 104, 110)
    p.remplit(95, 14, 104, 70)
    # The top gallery through zones 2 and 3, the shaft down and zone 4's gallery.
    p.remplit(95, 14, 401, 36)
    p.remplit(392, 14, 401, 104)
    p.remplit(392, 76, 536, 104)
    p.remplit(20, 95, 30, 100, "+")
    p.remplit(300, 14, 340, 14, "o")
    portes = []  # (column, top row of the gap, first row of the wall, last row)
    portes += [(c, 88, 70, 110) for c in (60, 72, 84)]
    portes += [(c, 24, 14, 36) for c in (125, 150, 175, 200, 225, 275, 300, 325, 350, 375)]
    portes += [(c, 88, 76, 104) for c in (420, 450, 480, 510)]
    for i, (c, r, haut, bas) in enumerate(portes):
        p.remplit(c, haut, c + 1, bas, "#")
        p.porte(c, r, i % 4)
        p.clef(c - 4, r + 1, i % 4)
    rondes = []  # (first column, row, length)
    rondes += [(c, r, 8) for c in (8, 30) for r in (73, 78, 102, 107)] + [(8, 90, 8)]
    rondes += [(c, r, 5) for c in (63, 75, 87) for r in (73, 107)]
    galerie = [105, 127, 152, 177, 202, 227, 277, 302, 327, 352, 377]
    for c in galerie:
        rondes += [(c + 9, 15, 6), (c + 9, 33, 6), (c + 2, 19, 4)]
    for c in (404, 422, 452, 482, 512):
        rondes += [(c + 1, 78, 6), (c + 1, 101, 6), (c + 8, 84, 4)]
    types = [1] * 42 + [2] * 17 + [3] * 4
    assert len(rondes) >= 63, len(rondes)
    for (c, r, n), t in zip(rondes, types):
        p.ronde_h(t, c, r, n)
    return p


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    sortie = os.path.join(ici, "..", "..", "data", "level", "logique.txt")
    texte = niveau().texte()
    with open(sortie, "w") as f:
        f.write(texte)


if __name__ == "__main__":
    main()
