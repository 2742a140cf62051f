"""The music of play (musique.mp3): about two and a half minutes in D dorian at 116
beats a minute, looped for as long as the player plays.

Form (72 bars, about 149 s), in sections that rise and fall so that it does not tire:
  bars  0-7   groove: drums, funk bass, electric piano; a plucked riff joins
  bars  8-23  A: the theme on the pulse lead, twice, the second time answered
  bars 24-31  B: the brass takes a broader line, triangle counter-melody, disco beat
  bars 32-39  breakdown: the beat thins to kick and shaker, pluck and piano, the
              triangle sings alone
  bars 40-43  build: snare roll, chip arpeggios climbing, brass swelling
  bars 44-59  A': the theme at full strength, brass harmony and stabs
  bars 60-67  C: a bright turn to F major, chip arpeggio solo over a walking bass
  bars 68-71  turnaround: the band alone, A7 throws back to the groove
"""

from motifs import (BASSE_DISCO, BASSE_FUNK, BATTERIE_DISCO, BATTERIE_FILL, BATTERIE_FUNK,
                    BATTERIE_RELANCE,
                    COMP_DOUX, COMP_FUNK, COMP_TENU, CRASH, STABS, orchestre)
from partition import (DO_MAJEUR, Morceau, arpege, basse, batterie_mesure, comp, melodie,
                       sur_grille)

TEMPO = 116
RE_DORIEN = DO_MAJEUR
MESURES = 72

# (name, first bar, bar after the last): the form, also printed with each section's loudness.
SECTIONS = [('groove', 0, 8), ('A', 8, 24), ('B', 24, 32), ('breakdown', 32, 40), ('build', 40, 44),
            ('A2', 44, 60), ('C', 60, 68), ('turnaround', 68, 72)]

GRILLE_GROOVE = 'Dm7 | G7 | Dm7 | G7 | Bbmaj7 | C7 | Dm7 | A7'
GRILLE_A = 'Dm7 | G7 | Dm7 | G7 | Bbmaj7 | C | Am7 | Dm7'
GRILLE_B = 'Gm7 | C7 | Fmaj7 | Bbmaj7 | Em7b5 | A7 | Dm7 | Dm7'
GRILLE_CALME = 'Bbmaj7 | Am7 | Gm7 | Am7 | Bbmaj7 | Am7 | Gm7 | A7'
GRILLE_MONTEE = 'Bbmaj7 | C | Dm7 | A7'
GRILLE_C = 'Fmaj7 | G7 | Em7 | Am7 | Dm7 | G7 | C | A7'
GRILLE_RETOUR = 'Dm7 | G7 | Bbmaj7 | A7'

THEME = [
    'd5:2 f5:1 d5:1 a5:2 r:1 g5:1 a5:2 c6:2 a5:2 g5:2',
    'b5:3 a5:1 g5:2 f5:2 g5:4 r:2 d5:2',
    'd5:2 f5:1 d5:1 a5:2 r:1 g5:1 a5:2 d6:2 c6:2 a5:2',
    'b5:2 c6:2 d6:3 b5:1 g5:4 r:4',
    'f6:3 d6:1 bb5:2 d6:2 f6:2 e6:2 d6:2 c6:2',
    'e6:3 c6:1 g5:2 c6:2 e6:2 g6:2 e6:2 c6:2',
    'c6:4 a5:2 e5:2 g5:2 a5:2 c6:2 e6:2',
    'd6:8 r:4 a5:2 c6:2',
]
# The second time the theme ends higher and rounds off.
THEME_FIN = [
    'f6:2 g6:2 a6:4 f6:2 d6:2 bb5:2 d6:2',
    'g6:3 e6:1 c6:2 e6:2 g6:4 e6:2 g6:2',
    'a6:4 g6:2 e6:2 c6:2 e6:2 g6:2 e6:2',
    'd6:12 r:4',
]

LIGNE_B = [
    'bb5:6 a5:2 g5:4 d5:4',
    'e5:4 g5:4 bb5:6 a5:2',
    'a5:12 c6:2 e6:2',
    'd6:6 c6:2 bb5:4 a5:4',
    'g5:6 bb5:2 d6:4 e6:4',
    'c#6:6 e6:2 g6:4 e6:4',
    'f6:8 e6:4 d6:4',
    'a5:12 r:4',
]
CONTRE_B = [
    'r:8 d5:4 f5:4', 'g5:8 e5:4 c5:4', 'c5:8 f5:4 a5:4', 'f5:8 d5:4 f5:4',
    'e5:8 g5:4 bb5:4', 'a5:8 g5:4 e5:4', 'd5:8 f5:4 a5:4', 'f5:8 e5:4 c5:4',
]

CALME = [
    'f5:6 a5:2 d6:8',
    'e6:6 d6:2 c6:8',
    'bb5:6 a5:2 g5:4 d6:4',
    'c6:12 r:4',
    'f5:6 a5:2 d6:4 f6:4',
    'e6:8 g6:4 e6:4',
    'd6:6 bb5:2 g5:4 bb5:4',
    'a5:8 c#6:4 e6:4',
]

SOLO_C = [
    'c6:3 a5:1 c6:4 f6:4 e6:4',
    'd6:3 b5:1 g5:4 b5:2 d6:2 f6:4',
    'e6:3 b5:1 g5:4 e6:4 g6:4',
    'a6:8 g6:4 e6:4',
    'f6:3 d6:1 a5:4 d6:4 f6:4',
    'g6:4 f6:2 d6:2 b5:4 g5:4',
    'c6:3 e6:1 g6:4 c7:8',
    'c#6:4 e6:4 g6:4 a6:4',
]

RIFF = 'd5:1 r:1 d5:1 f5:1 r:1 d5:1 g5:1 r:1 a5:1 r:1 c6:1 a5:1 r:1 g5:1 f5:1 r:1'

BATTERIE_GROOVE = {
    'kick': 'X.....x...X..x..',
    'snare': '....X..o.o..X...',
    'hat': 'xoxoxoxoxoxoxoxo',
}
BATTERIE_CALME = {'kick': 'X.........X.....', 'shaker': '..x...x...x...x.'}

BASSE_GROOVE = 'R:2 x:1 R:1 r:2 O:1 r:1 R:1 r:1 5:1 r:1 7:2 O:1 ^:1'
BASSE_LONGUE = 'R:6 5:2 O:6 ^:2'
BASSE_MARCHE = 'R:4 3:4 5:4 ^:4'


def compose():
    m = Morceau(TEMPO, MESURES, swing=0.1)
    (lead, tri, cuivres, harmonie, stabs, piano, corde, chip, nappe, bas,
     drums) = orchestre(m, 'lead', 'triangle', 'cuivres', 'harmonie', 'stabs', 'piano', 'corde',
                        'chip', 'nappe', 'basse', 'batterie')

    def crash(i, vel=0.8):
        batterie_mesure(m, drums, i, CRASH, vel=vel)

    # Groove: the band comes in, a plucked riff on the second half.
    def groove(i, accords):
        k = i
        motif = BATTERIE_GROOVE if k < 4 else BATTERIE_RELANCE if k == 7 else BATTERIE_FUNK
        batterie_mesure(m, drums, i, motif, vel=0.7 if k < 4 else 0.85)
        basse(m, bas, i, accords, BASSE_GROOVE, vel=0.75 if k < 4 else 0.85)
        comp(m, piano, i, accords, COMP_FUNK, centre=62, vel=0.45 if k < 4 else 0.5)
        if k >= 4:
            melodie(m, corde, i, RIFF, vel=0.6, legato=0.7, transpose=-12 if k % 2 else 0)
    sur_grille(0, GRILLE_GROOVE, groove)
    crash(0, 0.6)

    # A: the theme twice, the second time with its higher ending and the triangle under it.
    def section_a(depart, forte):
        lignes = THEME + THEME[:4] + THEME_FIN
        for j, ligne in enumerate(lignes):
            melodie(m, lead, depart + j, ligne, vel=0.85)
            if forte:
                melodie(m, harmonie, depart + j, ligne, vel=0.7, harmonie=(RE_DORIEN, -2))
            elif j >= 8:
                melodie(m, tri, depart + j, ligne, vel=0.55, transpose=-12)

        def bar(i, accords):
            k = i - depart
            batterie_mesure(m, drums, i, BATTERIE_RELANCE if k % 8 == 7 else BATTERIE_FUNK,
                            vel=1.0 if forte else 0.9)
            basse(m, bas, i, accords, BASSE_FUNK, vel=0.9 if forte else 0.85)
            comp(m, piano, i, accords, COMP_FUNK, centre=62, vel=0.5)
            arpege(m, corde, i, accords, 'haut', centre=64, pas_par_note=2, vel=0.5)
            if forte:
                comp(m, stabs, i, accords, STABS, centre=67, vel=0.6, nombre=3)
                if k >= 8:
                    arpege(m, chip, i, accords, 'hautbas', centre=79, pas_par_note=1, vel=0.3)
        sur_grille(depart, GRILLE_A + ' | ' + GRILLE_A, bar)
        crash(depart)
        crash(depart + 8, 0.6)

    section_a(8, False)

    # B: brass line, triangle counter-melody, disco beat.
    for j, ligne in enumerate(LIGNE_B):
        melodie(m, cuivres, 24 + j, ligne, vel=0.85)
        melodie(m, tri, 24 + j, CONTRE_B[j], vel=0.6, transpose=-12)

    def section_b(i, accords):
        batterie_mesure(m, drums, i, BATTERIE_RELANCE if i == 31 else BATTERIE_DISCO)
        basse(m, bas, i, accords, BASSE_DISCO, vel=0.8)
        comp(m, piano, i, accords, COMP_DOUX, centre=64, vel=0.45)
        arpege(m, chip, i, accords, 'haut', centre=79, pas_par_note=1, vel=0.3)
    sur_grille(24, GRILLE_B, section_b)
    crash(24)
    crash(28, 0.6)

    # Breakdown: the beat thins, the triangle sings over pluck and piano.
    for j, ligne in enumerate(CALME):
        melodie(m, tri, 32 + j, ligne, vel=0.5)

    def calme(i, accords):
        batterie_mesure(m, drums, i, BATTERIE_CALME, vel=0.4)
        basse(m, bas, i, accords, BASSE_LONGUE, vel=0.45)
        comp(m, piano, i, accords, COMP_TENU, centre=64, vel=0.3)
        comp(m, nappe, i, accords, COMP_TENU, centre=60, vel=0.35)
        arpege(m, corde, i, accords, 'hautbas', centre=67, pas_par_note=1, vel=0.28)
    sur_grille(32, GRILLE_CALME, calme)

    # Build: snare roll and climbing arpeggios.
    def montee(i, accords):
        k = i - 40
        roll = ['x...x...x...x...', 'x.x.x.x.x.x.x.x.', 'xxxxxxxxxxxxxxxx', 'XXXXXXXXXXXXxxxx'][k]
        batterie_mesure(m, drums, i, {'snare': roll, 'kick': 'X...X...X...X...'}, vel=0.45 + 0.15 * k)
        basse(m, bas, i, accords, BASSE_DISCO, vel=0.7 + 0.05 * k)
        arpege(m, chip, i, accords, 'haut', centre=72 + 3 * k, pas_par_note=1, vel=0.4 + 0.1 * k)
        comp(m, nappe, i, accords, COMP_TENU, centre=64, vel=0.5 + 0.1 * k)
        melodie(m, cuivres, i, ['f5:16', 'g5:16', 'a5:16', 'c#6:8 e6:8'][k], vel=0.5 + 0.1 * k)
    sur_grille(40, GRILLE_MONTEE, montee)

    section_a(44, True)

    # C: a bright turn to F major, chip solo over a walking bass.
    for j, ligne in enumerate(SOLO_C):
        melodie(m, cuivres, 60 + j, ligne, vel=0.8)
        melodie(m, lead, 60 + j, ligne, vel=0.4, transpose=12)

    def section_c(i, accords):
        batterie_mesure(m, drums, i, BATTERIE_DISCO if i % 4 != 3 else BATTERIE_FUNK)
        basse(m, bas, i, accords, BASSE_MARCHE, vel=0.85)
        comp(m, piano, i, accords, COMP_FUNK, centre=64, vel=0.5)
        arpege(m, chip, i, accords, 'hautbas', centre=76, pas_par_note=1, vel=0.45)
    sur_grille(60, GRILLE_C, section_c)
    crash(60)

    # Turnaround: the band alone; a fill throws back to the groove.
    def retour(i, accords):
        dernier = i == MESURES - 1
        batterie_mesure(m, drums, i, BATTERIE_FILL if dernier else BATTERIE_FUNK)
        basse(m, bas, i, accords, BASSE_FUNK)
        comp(m, piano, i, accords, COMP_FUNK, centre=62, vel=0.55)
        comp(m, stabs, i, accords, STABS, centre=67, vel=0.5, nombre=3)
    sur_grille(68, GRILLE_RETOUR, retour)
    crash(68, 0.6)
    return m
