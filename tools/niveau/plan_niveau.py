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
        """A door on the gap c..c+1 x r..r+2 of the wall two cells thick
        between two rooms; the rooms are laid out first."""
        for k in range(r - 4, r + 4):
            for cc in (c, c + 1):
                assert self.g[k][cc] == "#", "door at (%d, %d): (%d, %d) is not wall" % (c, r, cc, k)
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


def zone1(p):
    """Le Jardin: steering, growth ground and type 1 enemies in open rooms,
    on a loop around the start hall; the way on leaves the top-right room."""
    p.remplit(40, 82, 60, 100)            # R1, the start hall (checkpoint 1)
    p.remplit(52, 93, 57, 98, "+")        # first growth ground, beside the start
    p.remplit(30, 88, 39, 92)             # west corridor
    p.remplit(61, 88, 65, 92)             # east corridor
    # R2, the great pillared hall: the zone's landmark.
    p.remplit(6, 60, 29, 120)
    for c in (11, 17, 23):
        for r in range(66, 118, 8):
            p.remplit(c, r, c + 1, r + 1, "#")
    p.remplit(25, 62, 28, 64, "+")
    p.ronde_h(1, 8, 70, 18)
    p.ronde_h(1, 8, 86, 18)
    p.ronde_v(1, 14, 92, 12)
    p.ronde_v(1, 20, 92, 12)
    p.ronde_h(1, 8, 110, 18)
    p.remplit(14, 40, 19, 59)             # north corridor
    p.remplit(6, 18, 50, 39)              # R5, north-west gallery
    p.remplit(24, 26, 25, 31, "#")
    p.ronde_h(1, 10, 22, 14)
    p.ronde_v(1, 44, 20, 14)
    p.remplit(51, 26, 59, 30)
    p.remplit(60, 14, 98, 40)             # R4, the high court
    p.remplit(78, 24, 79, 27, "#")
    p.remplit(88, 24, 89, 27, "#")
    p.ronde_h(1, 64, 18, 12)
    p.ronde_h(1, 70, 34, 10)
    p.ronde_v(1, 94, 18, 16)
    p.remplit(82, 41, 87, 79)             # from R3 up to R4
    p.remplit(83, 50, 86, 60, "+")
    p.remplit(66, 80, 96, 104)            # R3, the first enemies
    p.remplit(80, 94, 81, 95, "#")
    p.ronde_h(1, 72, 84, 8)
    p.ronde_v(1, 92, 84, 14)
    p.remplit(99, 24, 103, 28)            # to the landing of checkpoint 2


def zone2(p):
    """La Caserne: keys, doors and narrow passages, down the west side,
    through the maze and back up to checkpoint 3."""
    p.remplit(104, 19, 116, 33)           # landing of checkpoint 2
    p.remplit(111, 29, 115, 32, "+")
    p.remplit(117, 25, 123, 27)           # a narrow passage
    p.remplit(124, 14, 150, 38)           # R6, the first key in sight
    p.clef(146, 16, 0)
    p.ronde_v(1, 138, 16, 16)
    p.ronde_h(1, 127, 35, 14)
    p.remplit(128, 39, 132, 57)
    p.remplit(114, 58, 150, 84)           # R7
    p.remplit(130, 68, 131, 71, "#")
    p.ronde_h(1, 116, 62, 10)
    p.ronde_v(1, 144, 60, 20)
    p.ronde_h(1, 118, 78, 16)
    p.porte(151, 70, 0)
    # R8, the maze: pillars four cells square, lanes three cells wide.
    p.remplit(153, 56, 191, 93)
    for c in range(156, 188, 7):
        for r in range(59, 91, 7):
            p.remplit(c, r, c + 3, r + 3, "#")
    p.ronde_h(1, 161, 63, 22)
    p.ronde_h(1, 157, 77, 22)
    p.ronde_v(1, 189, 57, 30)
    p.ronde_h(2, 157, 91, 26)
    p.clef(154, 92, 1)
    p.porte(192, 84, 1)
    p.remplit(194, 60, 224, 100)          # R9
    p.remplit(196, 96, 202, 99, "+")
    p.remplit(204, 70, 205, 71, "#")
    p.clef(196, 62, 0)
    p.ronde_h(1, 198, 92, 20)
    p.ronde_v(1, 210, 62, 24)
    p.ronde_h(1, 198, 74, 8)
    p.ronde_v(2, 220, 70, 24)
    p.porte(225, 64, 0)
    p.remplit(227, 44, 256, 100)          # R10
    p.remplit(228, 72, 236, 73, "#")      # low walls to hide behind
    p.remplit(246, 86, 256, 87, "#")
    p.ronde_h(1, 231, 80, 18)
    p.ronde_v(1, 240, 48, 20)
    p.ronde_h(2, 231, 94, 20)
    p.clef(254, 98, 2)
    p.remplit(250, 37, 254, 43)
    p.remplit(248, 34, 254, 36)
    p.remplit(196, 12, 245, 40)           # R11
    p.porte(246, 34, 2)
    p.ronde_h(1, 200, 16, 16)
    p.ronde_v(1, 222, 14, 22)
    p.ronde_h(1, 228, 26, 12)
    p.clef(198, 38, 3)
    p.porte(246, 20, 3)


def zone3(p):
    """Les Fosses: pits beside the paths and enemies covering each other.
    A shot throws the ball back along its line, so no enemy's line of fire
    crosses floor near a pit: the pits line the walkways between the guarded
    rooms, and walls stand between the two where they meet."""
    p.remplit(248, 16, 268, 30)           # landing of checkpoint 3
    p.remplit(250, 27, 256, 30, "+")
    p.remplit(269, 20, 271, 24)
    # R12, the bridges: a cross of walkways over a pit, the key at the far end.
    p.remplit(272, 10, 312, 44, "o")
    p.remplit(272, 20, 312, 24)
    p.remplit(290, 10, 294, 44)
    p.clef(292, 43, 1)
    p.porte(313, 20, 1)
    # R13, three lanes between walls, watched from the east strip.
    p.remplit(315, 10, 350, 44)
    for r in (18, 30):
        p.remplit(322, r, 345, r + 2, "#")
    p.ronde_h(1, 324, 12, 18)
    p.ronde_h(2, 324, 24, 18)
    p.ronde_h(1, 324, 38, 18)
    p.ronde_v(1, 348, 12, 24)
    p.clef(318, 43, 2)
    p.porte(351, 38, 2)
    # R14, a walk around a moat.
    p.remplit(353, 10, 398, 44)
    p.remplit(360, 24, 378, 36, "o")
    p.remplit(363, 27, 375, 33, "#")
    p.ronde_h(2, 362, 11, 26)
    p.ronde_v(1, 395, 12, 24)
    p.clef(356, 12, 3)
    p.remplit(380, 45, 385, 51)
    p.remplit(353, 52, 390, 80)           # R15
    p.remplit(366, 64, 367, 67, "#")
    p.ronde_h(1, 357, 58, 20)
    p.ronde_v(2, 356, 62, 14)
    p.porte(351, 70, 3)
    # R16, the hall of pits, the zone's landmark: guards in the east half,
    # pools between walkways behind a wall in the west half.
    p.remplit(272, 52, 350, 86)
    p.remplit(319, 52, 320, 86, "#")
    p.remplit(319, 68, 320, 72)
    for c in (276, 288, 300):
        for r in (56, 66, 76):
            p.remplit(c, r, c + 7, r + 5, "o")
            p.remplit(c + 2, r + 2, c + 5, r + 3, "#")
    p.ronde_h(1, 324, 55, 20)
    p.ronde_h(1, 324, 82, 20)
    p.ronde_v(2, 337, 60, 18)
    p.clef(273, 53, 0)
    p.remplit(276, 87, 281, 99)           # a walkway down between two pits
    p.remplit(276, 89, 276, 97, "o")
    p.remplit(281, 89, 281, 97, "o")
    # R17, a winding way.
    p.remplit(272, 100, 312, 140)
    p.remplit(272, 108, 304, 111, "#")
    p.remplit(280, 120, 312, 123, "#")
    p.ronde_h(1, 286, 103, 16)
    p.ronde_h(2, 284, 115, 20)
    p.ronde_h(1, 276, 132, 20)
    p.clef(274, 138, 1)
    p.porte(313, 130, 0)
    # R18, lanes up and down.
    p.remplit(315, 100, 350, 140)
    p.remplit(322, 100, 325, 126, "#")
    p.remplit(336, 114, 339, 140, "#")
    p.ronde_v(1, 318, 102, 22)
    p.ronde_v(1, 330, 102, 30)
    p.ronde_v(2, 345, 116, 20)
    p.porte(351, 104, 1)
    # R19: the key on a walkway through a pool.
    p.remplit(353, 100, 388, 140)
    p.remplit(353, 126, 372, 140, "o")
    p.remplit(353, 131, 373, 135)
    p.remplit(373, 126, 373, 130, "#")
    p.remplit(373, 136, 373, 140, "#")
    p.ronde_h(2, 360, 110, 18)
    p.ronde_h(1, 356, 102, 6)
    p.ronde_v(2, 384, 102, 30)
    p.clef(354, 133, 2)
    p.porte(389, 130, 2)
    p.remplit(391, 98, 401, 140)          # the way up to checkpoint 4


def zone4(p):
    """La Citadelle: a chain of guarded rooms and six doors, then the throne
    room of the four type 3 enemies."""
    p.remplit(394, 82, 410, 97)           # landing of checkpoint 4
    p.remplit(395, 83, 399, 86, "+")
    p.remplit(411, 87, 413, 91)
    p.remplit(414, 72, 438, 108)          # the antechamber
    p.remplit(420, 88, 421, 89, "#")
    p.ronde_h(1, 418, 76, 16)
    p.ronde_h(1, 418, 102, 16)
    p.clef(426, 90, 3)
    p.porte(439, 86, 3)
    p.remplit(441, 72, 466, 108)          # the first hall
    for c in (446, 460):
        for r in (80, 98):
            p.remplit(c, r, c + 1, r + 1, "#")
    p.ronde_v(2, 453, 74, 30)
    p.clef(464, 74, 0)
    p.porte(467, 94, 0)
    p.remplit(469, 72, 494, 108)          # the second hall
    p.remplit(480, 78, 481, 79, "#")
    p.remplit(480, 98, 481, 99, "#")
    p.ronde_h(2, 472, 88, 18)
    p.clef(471, 106, 1)
    p.porte(495, 80, 1)
    p.remplit(497, 64, 534, 114)          # the east hall, up to the north rooms
    p.remplit(505, 90, 506, 91, "#")
    p.remplit(526, 90, 527, 91, "#")
    p.remplit(500, 100, 506, 110, "+")
    p.ronde_v(2, 516, 80, 28)
    p.clef(532, 112, 2)
    p.remplit(514, 52, 520, 63)
    p.remplit(497, 14, 534, 51)           # the north-east room
    for c in (505, 515, 525):
        p.remplit(c, 30, c + 1, 31, "#")
    p.ronde_h(2, 500, 20, 30)
    p.clef(532, 16, 3)
    p.porte(495, 30, 2)
    p.remplit(472, 14, 494, 51)           # the north room
    p.remplit(477, 30, 478, 31, "#")
    p.remplit(489, 38, 490, 39, "#")
    p.ronde_v(2, 483, 16, 30)
    p.clef(474, 48, 0)
    p.porte(470, 24, 3)
    p.remplit(447, 14, 469, 51)           # growth before the throne
    p.remplit(450, 40, 466, 50, "+")
    p.ronde_h(2, 450, 18, 14)
    p.porte(445, 34, 0)
    # The throne room: crystal pillars and the four type 3 enemies.
    p.remplit(414, 8, 444, 60)
    for c in (427, 431):
        for r in (24, 34, 44):
            p.remplit(c, r, c + 1, r + 1, "#")
    p.ronde_v(3, 420, 12, 40)
    p.ronde_v(3, 437, 12, 40)
    p.ronde_h(3, 424, 14, 10)
    p.ronde_h(3, 424, 54, 10)


def niveau():
    p = Plan()
    zone1(p)
    zone2(p)
    zone3(p)
    zone4(p)
    return p


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    sortie = os.path.join(ici, "..", "..", "data", "level", "logique.txt")
    texte = niveau().texte()
    with open(sortie, "w") as f:
        f.write(texte)


if __name__ == "__main__":
    main()
