"""The title music (intro.mp3): a catchy loop in C major at 124 beats a minute.

Form (32 bars, about 62 s, looped by the title screen):
  bars  0-3   groove: drums, bass, electric piano, a chip arpeggio teasing the chords
  bars  4-11  A: the hook on the pulse lead, plucked guitar on the off-beats
  bars 12-19  B: the brass answers with a rising line, disco hats lift the beat
  bars 20-27  A': the hook again, doubled by the triangle, brass stabs under it
  bars 28-31  tag: the band alone with a tom fill that throws back to the groove

The hook is a two-bar figure (a leap down and back, then a run) stated over
IV-V-iii-vi and answered with a higher ending, so it sticks after one hearing.
"""

from motifs import (BASSE_DISCO, BASSE_FUNK, BATTERIE_DISCO, BATTERIE_FUNK, BATTERIE_RELANCE,
                    COMP_DOUX,
                    COMP_FUNK, CRASH, STABS, orchestre)
from partition import Morceau, arpege, basse, batterie_mesure, comp, melodie, sur_grille

TEMPO = 124
MESURES = 32

SECTIONS = [('groove', 0, 4), ('A', 4, 12), ('B', 12, 20), ('A2', 20, 28), ('tag', 28, 32)]

GRILLE_A = 'Fmaj7 | G | Em7 | Am7 | Fmaj7 | G | Em7 | Am7'
GRILLE_B = 'Dm7 | Em7 | Fmaj7 | G | Dm7 | Em7 | Fmaj7 | Gsus4 G'
GRILLE_TAG = 'Dm7 | G | Em7 Am7 | Dm7 G'

ACCROCHE = [
    'c6:2 a5:1 c6:1 r:1 a5:1 c6:2 d6:2 c6:1 a5:1 g5:2 a5:2',
    'b5:2 g5:1 b5:1 r:1 g5:1 b5:2 d6:3 b5:1 a5:2 g5:2',
    'e6:2 d6:1 b5:1 r:1 b5:1 d6:2 e6:2 g6:2 e6:2 d6:2',
    'c6:3 b5:1 a5:4 r:4 e5:2 g5:2',
    'c6:2 a5:1 c6:1 r:1 a5:1 c6:2 d6:2 c6:1 a5:1 g5:2 a5:2',
    'b5:2 g5:1 b5:1 r:1 g5:1 b5:2 d6:3 b5:1 a5:2 g5:2',
    'e6:2 d6:1 b5:1 r:1 b5:1 d6:2 g6:4 a6:2 g6:2',
    'e6:6 d6:2 c6:2 b5:2 g5:4',
]

REPONSE = [
    'a5:6 f5:2 a5:4 c6:4',
    'b5:6 g5:2 b5:4 d6:4',
    'c6:4 e6:4 a6:6 g6:2',
    'g6:8 r:2 d6:2 e6:2 f6:2',
    'f6:6 e6:2 d6:4 a5:4',
    'g6:6 f6:2 e6:4 b5:4',
    'a6:4 g6:2 f6:2 e6:4 c6:4',
    'd6:8 r:4 g5:2 b5:2',
]

BATTERIE_GROOVE = {'kick': 'X.......X.....x.', 'hat': 'x.x.x.x.x.x.x.x.'}
BATTERIE_FILL = {
    'kick': 'X.......X.......',
    'snare': '....X...........',
    'tomh': '........x.x.....',
    'tomm': '............x.x.',
    'toml': '.............x.x',
    'hat': 'x.x.x.x.........',
}



def compose():
    m = Morceau(TEMPO, MESURES, swing=0.12)
    lead, tri, cuivres, stabs, piano, corde, chip, bas, drums = orchestre(
        m, 'lead', 'triangle', 'cuivres', 'stabs', 'piano', 'corde', 'chip', 'basse', 'batterie',
        lead=dict(echo=0.22), triangle=dict(gain=0.5, reverb=0.15))

    # Groove.
    def groove(i, accords):
        k = i
        batterie_mesure(m, drums, i, BATTERIE_GROOVE if k < 2 else BATTERIE_FUNK,
                        vel=0.8 + 0.05 * k)
        basse(m, bas, i, accords, BASSE_FUNK)
        comp(m, piano, i, accords, COMP_FUNK, centre=62, vel=0.55)
        arpege(m, chip, i, accords, 'hautbas', centre=74, pas_par_note=1, vel=0.5 + 0.1 * k)
    sur_grille(0, 'Fmaj7 | G | Em7 | Am7', groove)
    batterie_mesure(m, drums, 0, CRASH, vel=0.6)

    # A: the hook.
    def section_a(depart, double):
        for j, ligne in enumerate(ACCROCHE):
            melodie(m, lead, depart + j, ligne, vel=0.85)
            if double:
                melodie(m, tri, depart + j, ligne, vel=0.7, transpose=-12)

        def bar(i, accords):
            batterie_mesure(m, drums, i, BATTERIE_RELANCE if i - depart == 7 else BATTERIE_FUNK,
                            vel=1.0 if double else 0.9)
            basse(m, bas, i, accords, BASSE_FUNK)
            comp(m, piano, i, accords, COMP_FUNK, centre=62, vel=0.5)
            arpege(m, corde, i, accords, 'haut', centre=64, pas_par_note=2, vel=0.55)
            if double:
                comp(m, stabs, i, accords, STABS, centre=67, vel=0.6, nombre=3)
        sur_grille(depart, GRILLE_A, bar)
        batterie_mesure(m, drums, depart, CRASH, vel=0.8)

    section_a(4, False)

    # B: the answer on brass, over disco hats.
    for j, ligne in enumerate(REPONSE):
        melodie(m, cuivres, 12 + j, ligne, vel=0.8)
        melodie(m, lead, 12 + j, ligne, vel=0.35, transpose=-12)

    def section_b(i, accords):
        batterie_mesure(m, drums, i, BATTERIE_RELANCE if i == 19 else BATTERIE_DISCO)
        basse(m, bas, i, accords, BASSE_DISCO, vel=0.8)
        comp(m, piano, i, accords, COMP_DOUX, centre=64, vel=0.45)
        arpege(m, chip, i, accords, 'haut', centre=79, pas_par_note=1, vel=0.35)
    sur_grille(12, GRILLE_B, section_b)
    batterie_mesure(m, drums, 12, CRASH, vel=0.8)

    section_a(20, True)

    # Tag: the band alone, then a fill back to the top.
    def tag(i, accords):
        dernier = i == MESURES - 1
        batterie_mesure(m, drums, i, BATTERIE_FILL if dernier else BATTERIE_FUNK)
        basse(m, bas, i, accords, BASSE_FUNK)
        comp(m, piano, i, accords, COMP_FUNK, centre=62, vel=0.55)
        arpege(m, chip, i, accords, 'hautbas', centre=74, pas_par_note=1, vel=0.45)
        comp(m, stabs, i, accords, STABS, centre=67, vel=0.55, nombre=3)
    sur_grille(28, GRILLE_TAG, tag)
    batterie_mesure(m, drums, 28, CRASH, vel=0.7)
    return m
