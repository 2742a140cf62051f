"""The ending's music (fin.mp3): triumphant, then warm, in B-flat major at 104 beats a
minute. The ending opens it looping, so it too closes its circle on a bar line.

Form (28 bars, about 65 s):
  bars  0-7   fanfare: brass and pulse lead in octaves, big drums, crash on the ones
  bars  8-11  the fanfare's tail: the band holds and lets go, the drums fall to half time
  bars 12-27  warm: electric piano, plucked guitar and pad, the triangle sings the
              tune of the fanfare slowed and softened; it swells back at the end,
              and F7 leads home to the fanfare
"""

from motifs import BASSE_DOUCE, COMP_TENU, CRASH, orchestre
from partition import (SIB_MAJEUR, Morceau, arpege, basse, batterie_mesure, comp,
                       melodie, sur_grille)

TEMPO = 104
MESURES = 28

SECTIONS = [('fanfare', 0, 8), ('tail', 8, 12), ('warm', 12, 20), ('warm2', 20, 28)]

GRILLE_FANFARE = 'Bb | F/A | Gm | Eb | Bb/F | Eb | F | Bb'
GRILLE_QUEUE = 'Eb | F | Gm7 F/A | Bb'
GRILLE_DOUX = ('Ebmaj7 | Dm7 | Cm7 | F7 | Bbmaj7 | Gm7 | Cm7 | F7 | '
               'Ebmaj7 | Dm7 | Cm7 | F7 | Bbmaj7 | Gm7 | Cm7 Eb | F7sus4 F7')

FANFARE = [
    'f5:2 f5:1 f5:1 bb5:6 c6:2 d6:4',
    'c6:6 a5:2 f5:8',
    'd6:2 d6:1 d6:1 g6:6 f6:2 d6:4',
    'eb6:6 d6:2 c6:4 bb5:4',
    'd6:2 d6:1 d6:1 f6:6 eb6:2 d6:4',
    'g6:6 f6:2 eb6:4 g6:4',
    'f6:4 eb6:2 d6:2 c6:4 a5:4',
    'bb5:12 r:4',
]
QUEUE = ['g5:8 bb5:8', 'a5:8 c6:8', 'bb5:8 c6:8', 'd6:16']

DOUX = [
    'g5:6 bb5:2 d6:8',
    'c6:6 a5:2 f5:8',
    'eb5:4 g5:4 bb5:4 c6:4',
    'a5:12 r:4',
    'd6:6 c6:2 bb5:4 f5:4',
    'bb5:6 a5:2 g5:4 d6:4',
    'eb6:6 d6:2 c6:4 g5:4',
    'a5:8 c6:4 eb6:4',
    'g6:6 f6:2 d6:8',
    'f6:6 e6:2 c6:8',
    'eb6:4 d6:4 c6:4 g5:4',
    'a5:4 c6:4 f6:8',
    'f6:6 eb6:2 d6:4 bb5:4',
    'd6:6 c6:2 bb5:4 g5:4',
    'c6:4 bb5:4 g5:4 bb5:4',
    'c6:8 a5:4 f5:4',
]

BATTERIE_FANFARE = {
    'kick': 'X.......X.x.....',
    'snare': '....X.......X..x',
    'hat': 'x.x.x.x.x.x.x.x.',
    'open': '..............x.',
}
BATTERIE_DEMI = {'kick': 'X.........x.....', 'snare': '........X.......', 'hat': 'x...x...x...x...'}
BATTERIE_DOUX = {'kick': 'X.........x.....', 'snare': '........o.......', 'shaker': 'x.x.x.x.x.x.x.x.'}
BATTERIE_ROULE = {'kick': 'X.......X.......', 'snare': '....x...x.x.xxXX', 'tomm': '..........x.....'}

BASSE_FANFARE = 'R:3 R:1 O:2 R:2 5:3 5:1 O:2 ^:2'
COMP_FANFARE = 'X-----x-X-------'
COMP_DOUX = 'x-----x---x-----'


def compose():
    m = Morceau(TEMPO, MESURES, swing=0.06)
    (lead, tri, cuivres, harmonie, accords, piano, corde, nappe, bas, drums) = orchestre(
        m, 'lead', 'triangle', 'cuivres', 'harmonie', 'stabs', 'piano', 'corde', 'nappe',
        'basse', 'batterie',
        lead=dict(gain=0.6, pan=0.15, reverb=0.25, echo=0.15),
        triangle=dict(gain=0.6, pan=0.0, reverb=0.3, echo=0.15),
        cuivres=dict(gain=0.6, pan=-0.15, reverb=0.3), harmonie=dict(gain=0.4, reverb=0.3),
        stabs=dict(gain=0.35, pan=0.3, reverb=0.3), piano=dict(reverb=0.35),
        corde=dict(reverb=0.3), nappe=dict(gain=0.6, reverb=0.35),
        basse=dict(gain=0.95, reverb=0.03), batterie=dict(reverb=0.15))

    # Fanfare.
    for j, ligne in enumerate(FANFARE):
        melodie(m, cuivres, j, ligne, vel=0.9)
        melodie(m, lead, j, ligne, vel=0.6, transpose=12)
        melodie(m, harmonie, j, ligne, vel=0.75, harmonie=(SIB_MAJEUR, -2))

    def fanfare(i, acc):
        batterie_mesure(m, drums, i, BATTERIE_FANFARE if i < 7 else BATTERIE_ROULE)
        batterie_mesure(m, drums, i, CRASH, vel=0.8 if i % 2 == 0 else 0.5)
        basse(m, bas, i, acc, BASSE_FANFARE)
        comp(m, accords, i, acc, COMP_FANFARE, centre=62, vel=0.7, nombre=3)
        comp(m, piano, i, acc, COMP_FANFARE, centre=60, vel=0.5)
    sur_grille(0, GRILLE_FANFARE, fanfare)

    # The fanfare's tail, falling to half time.
    for j, ligne in enumerate(QUEUE):
        melodie(m, cuivres, 8 + j, ligne, vel=0.75 - 0.05 * j)
        melodie(m, tri, 8 + j, ligne, vel=0.6, transpose=12)

    def queue(i, acc):
        batterie_mesure(m, drums, i, BATTERIE_DEMI, vel=0.8 - 0.05 * (i - 8))
        basse(m, bas, i, acc, BASSE_DOUCE, vel=0.8)
        comp(m, nappe, i, acc, COMP_TENU, centre=62, vel=0.6)
        comp(m, piano, i, acc, COMP_DOUX, centre=62, vel=0.5)
    sur_grille(8, GRILLE_QUEUE, queue)
    batterie_mesure(m, drums, 8, CRASH, vel=0.6)

    # Warm: the triangle sings over piano, pluck and pad; it swells back at the end.
    for j, ligne in enumerate(DOUX):
        melodie(m, tri, 12 + j, ligne, vel=0.65 + 0.015 * j)
        if j >= 8:
            melodie(m, lead, 12 + j, ligne, vel=0.3 + 0.04 * (j - 8), transpose=12)

    def doux(i, acc):
        k = i - 12
        if k < 15:
            batterie_mesure(m, drums, i, BATTERIE_DOUX if k < 8 else BATTERIE_DEMI, vel=0.5 + 0.025 * k)
        else:
            batterie_mesure(m, drums, i, BATTERIE_ROULE, vel=0.8)
        basse(m, bas, i, acc, BASSE_DOUCE, vel=0.7 + 0.01 * k)
        comp(m, piano, i, acc, COMP_DOUX, centre=62, vel=0.5)
        comp(m, nappe, i, acc, COMP_TENU, centre=60, vel=0.5)
        arpege(m, corde, i, acc, 'hautbas', centre=67, pas_par_note=2, vel=0.45)
    sur_grille(12, GRILLE_DOUX, doux)
    return m
