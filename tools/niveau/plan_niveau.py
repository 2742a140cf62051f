#!/usr/bin/python3
"""Lays out Fenvoral's level and writes data/level/logique.txt, the readable
source the level compiler reads (one character per cell, legend in
data/level/legende.tsv). This script is the level: change the rooms here and
run it; logique.txt is its output, committed so that the game builds without
Python. Nothing here is random: the same script writes the same level.

  plan_niveau.py              rewrites data/level/logique.txt
  plan_niveau.py --compare F  exits 1, naming the first differing line, when F
                              is not what this script lays out (the test
                              suite runs it on the committed logique.txt)
"""
import os
import sys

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

    def parterre(self, c0, r0, c1, r1):
        """A flower bed over the plain floor of c0..c1 x r0..r1: a look of the
        graphics layer only, the ball rolls over it as over sand."""
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                if self.g[r][c] == ".":
                    self.g[r][c] = ":"

    def orne(self, c, r, ch):
        """A one-cell ornament (an inlaid star "*", a drain grate "%") where
        the floor is plain; elsewhere nothing."""
        if self.g[r][c] == ".":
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

    def boucle(self, type_, c0, r0, c1, r1, depart):
        """A patrol round a block, counterclockwise: down the left side from its
        start marker at (c0, depart) (the type at c0 - 1), right along row r1,
        up column c1, left along row r0. The block, walled here, fills columns
        c0 + 3..c1 - 1 and rows r0 + 3..r1 - 1: going left and down, the
        enemy's corner keeps the 31 pixels it entered the marker's cell with,
        so its sprite takes three cells there. Beside those two sides a lane of
        path cells lies under the enemy's core, whose cell picks the way it
        faces after a shot."""
        assert c1 >= c0 + 4 and r1 >= r0 + 4 and r0 < depart < r1
        self.remplit(c0 + 3, r0 + 3, c1 - 1, r1 - 1, "#")
        self.pose(c0 - 1, depart, str(type_))
        for r in range(r0 + 1, r1):
            self.pose(c0, r, "v" if r == depart else "|")
            self.pose(c1, r, "|")
            self.pose(c0 + 1, r, "|")
        for c in range(c0 + 1, c1):
            self.pose(c, r0, "-")
            self.pose(c, r1, "-")
        for c in range(c0 + 2, c1):
            self.pose(c, r0 + 1, "-")
        self.pose(c0, r0, "v")
        self.pose(c1, r0, "<")
        self.pose(c0, r1, ">")
        self.pose(c1, r1, "^")

    def texte(self):
        return "".join("".join(l) + "\n" for l in self.g)


def zone1(p):
    """Le Jardin: steering, growth ground and type 1 enemies in open rooms,
    on a loop around the start garden; the way on leaves the top-right room."""
    p.remplit(42, 84, 58, 97)             # R1, the start garden (checkpoint 1)
    p.remplit(53, 93, 56, 96, "+")        # first growth ground, beside the start, out of every sight
    p.parterre(43, 85, 46, 86)
    p.parterre(43, 95, 46, 96)
    p.parterre(52, 85, 54, 86)
    p.remplit(30, 88, 41, 92)             # west corridor
    p.remplit(59, 86, 67, 90)             # east corridor
    # R2, the hedge garden round its great bed: the zone's landmark.
    p.remplit(10, 66, 29, 112)
    p.boucle(1, 14, 78, 24, 98, 88)
    p.ronde_h(1, 12, 108, 14)
    p.remplit(11, 100, 13, 104, "+")
    for r in (70, 104):
        p.parterre(11, r, 12, r + 1)
        p.parterre(27, r, 28, r + 1)
    p.remplit(16, 40, 20, 65)             # north corridor
    p.ronde_v(1, 18, 42, 20)
    p.remplit(12, 22, 46, 39)             # R5, north-west gallery
    p.remplit(28, 28, 29, 33, "#")
    p.ronde_h(1, 14, 24, 12)
    p.ronde_v(1, 42, 23, 14)
    p.parterre(31, 23, 38, 24)
    p.parterre(31, 37, 38, 38)
    p.remplit(47, 26, 59, 30)
    p.remplit(60, 18, 96, 38)             # R4, the high court
    # The court's block, and by the way on east of it a short guard, met on
    # the way to checkpoint 2: a soldier looping round the block was left
    # behind, and the court lay under fire wall to wall.
    p.remplit(77, 26, 83, 32, "#")
    p.ronde_v(1, 95, 30, 6)
    p.ronde_v(1, 62, 23, 14)              # the west side: the way on to checkpoint 2 stays out of sight
    p.remplit(82, 39, 86, 67)             # from R3 up to R4
    p.remplit(82, 46, 83, 58, "+")
    p.ronde_v(1, 85, 40, 24)
    p.remplit(68, 68, 94, 92)             # R3, the first enemies
    p.remplit(80, 80, 81, 81, "#")
    p.ronde_h(1, 71, 84, 10)
    p.ronde_h(1, 71, 70, 16)              # the first met from the start: seen across the room
    p.ronde_v(1, 91, 71, 18)
    p.remplit(97, 24, 103, 28)            # to the landing of checkpoint 2


def zone2(p):
    """La Caserne: keys, doors and narrow passages, down the west side,
    through the maze and the yards and back up to checkpoint 3."""
    p.remplit(104, 20, 113, 30)           # landing of checkpoint 2
    p.remplit(110, 27, 113, 30, "+")
    p.remplit(114, 25, 123, 27)           # a narrow passage
    p.remplit(124, 16, 146, 36)           # R6, the first yard, its key in sight
    p.clef(144, 18, 0)
    for c, r in ((125, 17), (145, 35), (125, 35)):
        p.orne(c, r, "%")
    p.boucle(1, 130, 21, 138, 29, 25)     # round a small block: the yard less watched than the zones after
    p.remplit(127, 37, 131, 49)
    p.ronde_v(1, 129, 38, 10)             # the way down to the dormitories
    p.remplit(116, 50, 150, 74)           # R7, the dormitories
    p.remplit(122, 58, 138, 59, "#")
    p.remplit(122, 64, 138, 65, "#")
    p.ronde_h(1, 118, 53, 10)
    p.ronde_h(1, 118, 71, 16)
    for c in range(124, 140, 5):
        p.orne(c, 61, "%")
    p.porte(151, 70, 0)
    # R8, the maze: pillars four cells square, lanes three cells wide.
    p.remplit(153, 56, 184, 86)
    for c in range(156, 184, 7):
        for r in range(59, 86, 7):
            p.remplit(c, r, c + 3, r + 3, "#")
    p.ronde_v(1, 154, 63, 18)             # down the west lane, on the way from the door in to the key
    p.ronde_v(1, 182, 66, 12)
    p.ronde_h(2, 157, 84, 24)
    p.clef(154, 85, 1)
    p.porte(185, 78, 1)
    p.remplit(187, 62, 210, 90)           # R9, the drill yard round its block
    p.remplit(199, 86, 203, 89, "+")
    p.clef(189, 63, 0)
    p.boucle(1, 195, 66, 205, 80, 72)
    p.ronde_h(1, 190, 84, 16)
    p.ronde_v(2, 208, 64, 12)
    for c, r in ((193, 64), (207, 64), (193, 83), (207, 83)):
        p.orne(c, r, "%")
    p.porte(211, 66, 0)
    p.remplit(213, 48, 240, 82)           # R10, low walls to hide behind
    p.remplit(218, 64, 226, 65, "#")
    p.remplit(229, 74, 240, 75, "#")
    p.ronde_h(1, 216, 79, 18)
    p.ronde_v(1, 237, 50, 20)
    p.ronde_h(2, 216, 57, 16)
    p.clef(239, 81, 2)
    p.remplit(241, 48, 252, 52)
    p.remplit(248, 37, 252, 47)
    p.remplit(248, 34, 252, 36)
    p.remplit(221, 19, 245, 38)           # R11, the armoury, its far corner within a way back's reach
    p.porte(246, 34, 2)
    p.ronde_v(1, 223, 19, 17)
    p.boucle(1, 234, 20, 242, 32, 26)
    p.clef(221, 37, 3)
    p.porte(246, 20, 3)


def zone3(p):
    """Les Fosses: pits beside the paths and enemies covering each other.
    A shot throws the ball back along its line, so no enemy's line of fire
    crosses floor near a pit: the pits line the walkways between the guarded
    rooms, and walls stand between the two where they meet."""
    p.remplit(248, 18, 262, 28)           # landing of checkpoint 3
    p.remplit(250, 25, 253, 28, "+")
    p.remplit(263, 20, 271, 24)
    # R12, the bridges: a cross of walkways three cells wide over a pit, the
    # key at the far end.
    p.remplit(272, 12, 302, 38, "o")
    p.remplit(272, 20, 302, 22)
    p.remplit(285, 20, 287, 38)
    p.clef(286, 37, 1)
    p.porte(303, 20, 1)
    # R13, three lanes between walls, watched from the east strip.
    p.remplit(305, 12, 334, 36)
    for r in (18, 29):
        p.remplit(311, r, 328, r + 3, "#")
    p.ronde_h(1, 309, 13, 18)
    p.ronde_h(2, 309, 24, 18)
    p.ronde_h(1, 309, 34, 18)
    p.remplit(318, 26, 325, 28, "+")      # growth in the middle lane, under fire
    p.ronde_v(1, 332, 13, 14)
    p.clef(306, 35, 2)
    p.porte(335, 34, 2)
    # R14, a walk around a moat.
    p.remplit(337, 12, 374, 42)
    p.remplit(343, 27, 358, 37, "o")
    p.remplit(346, 30, 355, 34, "#")
    p.remplit(361, 17, 368, 25, "#")
    p.remplit(341, 20, 352, 23, "#")      # a plinth north of the moat
    p.remplit(337, 38, 341, 42, "#")
    p.remplit(342, 41, 361, 42, "#")      # the moat's south walk narrowed: no ground out of sight
    p.ronde_h(2, 342, 13, 20)
    p.ronde_v(1, 371, 14, 25)
    p.remplit(362, 43, 367, 49)
    p.remplit(339, 50, 366, 68)           # R15, its guards' rows wall to wall
    p.remplit(352, 58, 353, 61, "#")
    p.ronde_h(1, 341, 53, 20)
    p.ronde_v(1, 365, 55, 9)
    p.ronde_h(1, 344, 66, 18)
    # R16, the hall of pits, the zone's landmark: guards in the east half,
    # pools between walkways behind a wall in the west half.
    p.remplit(272, 50, 334, 78)
    p.remplit(299, 50, 300, 78, "#")
    p.remplit(299, 62, 300, 66)
    for c in (276, 288):
        for r in (53, 62, 71):
            p.remplit(c, r, c + 7, r + 5, "o")
            p.remplit(c + 2, r + 2, c + 5, r + 3, "#")
    # Walled along the lane the west guard walks, over the walkways between
    # the pools too: a ball shot along one of them would slide off the wall's
    # corner into the pool beside it.
    p.remplit(276, 58, 295, 58, "#")
    p.remplit(276, 62, 295, 62, "#")
    p.ronde_h(2, 274, 59, 20)
    p.ronde_h(1, 304, 76, 24)
    p.ronde_v(2, 317, 55, 18)
    p.ronde_v(1, 333, 51, 26)             # the east lane
    p.remplit(304, 56, 314, 72, "#")
    p.remplit(320, 56, 331, 72, "#")
    p.clef(273, 51, 0)
    # The way back: from checkpoint 3's landing a corridor down to the hall's
    # west side, so that a ball that restarts there after a death further
    # on is soon back; the moat's rooms (R14, R15) are a branch of their own.
    p.remplit(260, 29, 263, 53)
    p.remplit(260, 51, 271, 53)
    p.ronde_v(1, 262, 42, 8)              # low enough to leave a restart's first second alone
    p.remplit(276, 79, 281, 91)           # a walkway down between two pits
    p.remplit(276, 81, 276, 89, "o")
    p.remplit(281, 81, 281, 89, "o")
    # R17, a winding way.
    p.remplit(272, 92, 304, 116)
    p.remplit(276, 99, 296, 101, "#")     # open at the west end: a short way down after a restart
    p.remplit(280, 107, 304, 109, "#")
    p.ronde_h(1, 284, 94, 16)
    p.ronde_h(2, 276, 103, 20)
    p.ronde_h(1, 276, 113, 20)
    # Guards at the bends, each covering two lanes with the lane's own.
    p.ronde_v(1, 301, 93, 12)
    p.clef(274, 115, 1)
    p.porte(305, 110, 0)
    # R18, lanes up and down: from the door in at the bottom of the west
    # lane, up, down the middle one and up the east lane to the door out,
    # past both guards.
    p.remplit(307, 92, 332, 116)
    p.remplit(314, 102, 316, 116, "#")
    p.remplit(323, 92, 325, 104, "#")
    p.ronde_v(1, 310, 94, 18)
    p.ronde_v(2, 328, 94, 18)
    p.porte(333, 94, 1)
    # R19: the key on a walkway through a pool.
    p.remplit(335, 92, 362, 116)
    p.remplit(335, 106, 348, 116, "o")
    p.remplit(335, 109, 348, 113)
    p.remplit(349, 106, 349, 108, "#")
    p.remplit(349, 114, 349, 116, "#")
    p.ronde_h(2, 340, 93, 14)
    p.ronde_v(2, 358, 93, 20)
    p.clef(336, 111, 2)
    p.porte(363, 110, 2)
    # The way up to checkpoint 4, round a guarded block.
    p.remplit(365, 100, 393, 121)
    p.ronde_v(1, 390, 101, 18)
    p.boucle(1, 369, 102, 385, 119, 110)
    p.remplit(391, 95, 401, 99)


def zone4(p):
    """La Citadelle: a chain of guarded halls and six doors, then the throne
    room of the four type 3 enemies."""
    p.remplit(396, 86, 408, 97)           # landing of checkpoint 4, in its own zone from its west wall on
    p.remplit(400, 94, 403, 97, "+")
    p.remplit(409, 87, 413, 91)
    p.remplit(414, 80, 432, 96)           # the antechamber
    p.ronde_h(1, 417, 81, 12)
    p.boucle(1, 419, 83, 426, 93, 88)     # round the statue, the key beside it
    p.clef(429, 90, 3)
    p.porte(433, 86, 3)
    p.remplit(435, 80, 452, 96)           # the first hall
    p.ronde_v(2, 443, 81, 13)
    p.clef(451, 81, 0)
    p.porte(453, 90, 0)
    p.remplit(455, 80, 472, 96)           # the second hall
    p.ronde_h(2, 458, 88, 12)
    p.clef(456, 95, 1)
    p.porte(473, 82, 1)
    p.remplit(475, 78, 496, 100)          # the east hall, up to the north rooms
    p.remplit(480, 86, 481, 87, "#")
    p.remplit(491, 86, 492, 87, "#")
    p.remplit(477, 95, 481, 99, "+")
    p.ronde_v(2, 486, 80, 18)
    p.clef(495, 99, 2)
    p.remplit(484, 62, 488, 77)
    p.ronde_v(1, 487, 62, 12)             # the way up to the north rooms
    p.remplit(475, 46, 496, 61)           # the north-east room
    p.ronde_h(2, 478, 47, 16)
    p.clef(495, 50, 3)
    p.porte(473, 52, 2)
    p.remplit(458, 46, 472, 61)           # the north room
    p.ronde_v(2, 465, 47, 12)
    p.clef(459, 60, 0)
    p.porte(456, 48, 3)
    p.remplit(442, 46, 455, 61)           # growth before the throne
    p.remplit(444, 51, 453, 56, "+")
    p.ronde_h(2, 444, 47, 9)
    p.porte(440, 52, 0)
    # The throne room: crystal pillars and the four type 3 enemies.
    p.remplit(414, 34, 439, 61)
    # The throne: a crystal dais that one of them walks round.
    p.boucle(3, 422, 38, 431, 52, 45)
    p.ronde_v(3, 416, 38, 19)
    p.ronde_v(3, 436, 38, 19)
    p.ronde_h(3, 420, 58, 12)
    # The hall's floor: a ring of inlaid stars round the pillars, and a line
    # of them from the door to it.
    for r in range(34, 62):
        for c in range(414, 440):
            d = ((c - 427.5) ** 2 + (r - 46.5) ** 2) ** 0.5
            if 8.5 <= d < 9.5 and (c + r) % 2 == 0:
                p.orne(c, r, "*")
    for c in range(437, 440):
        p.orne(c, 53, "*")


def niveau():
    p = Plan()
    zone1(p)
    zone2(p)
    zone3(p)
    zone4(p)
    return p


def compare(chemin, texte):
    with open(chemin, encoding="utf-8") as f:
        lu = f.read()
    if lu == texte:
        return 0
    a, b = lu.split("\n"), texte.split("\n")
    for n, (x, y) in enumerate(zip(a, b)):
        if x != y:
            c = next(k for k in range(min(len(x), len(y)) + 1) if k >= min(len(x), len(y)) or x[k] != y[k])
            print("%s:%d: column %d differs from the layout of plan_niveau.py; run tools/niveau/plan_niveau.py "
                  "to rewrite it, or edit the script, not the file" % (chemin, n + 1, c + 1))
            return 1
    print("%s: %d lines, the layout has %d; run tools/niveau/plan_niveau.py" % (chemin, len(a), len(b)))
    return 1


def main():
    texte = niveau().texte()
    if len(sys.argv) == 3 and sys.argv[1] == "--compare":
        sys.exit(compare(sys.argv[2], texte))
    if len(sys.argv) != 1:
        sys.exit("usage: plan_niveau.py [--compare logique.txt]")
    ici = os.path.dirname(os.path.abspath(__file__))
    sortie = os.path.join(ici, "..", "..", "data", "level", "logique.txt")
    provisoire = sortie + ".tmp"
    with open(provisoire, "w") as f:
        f.write(texte)
    os.replace(provisoire, sortie)


if __name__ == "__main__":
    main()
