"""The band's common patterns and line-up, shared by the three pieces so that they
sound like one game: the funk and disco beats, the bass figures, the piano's comping
rhythms, and each instrument's usual level, place in the stereo field and sends.

Drum patterns map a hit to 16 steps ('X' accent, 'x' hit, 'o' ghost, '.' rest);
bass figures are degrees with lengths in sixteenths (see partition.basse); comping
rhythms are 16 steps ('x' hit, 'X' accent, '-' held, '.' rest).
"""

from partition import Piste

BATTERIE_FUNK = {
    'kick': 'X.....x.x.....x.',
    'snare': '....X..o.o..X..o',
    'hat': 'xoxoxoxoxoxoxo.o',
    'open': '..............x.',
}
BATTERIE_DISCO = {
    'kick': 'X...X...X...X...',
    'clap': '....X.......X...',
    'snare': '....x.......x...',
    'hat': 'x...x...x...x...',
    'open': '..x...x...x...x.',
    'shaker': '.x.x.x.x.x.x.x.x',
}
BATTERIE_FILL = {
    'kick': 'X.......X.......',
    'snare': '....X...x.x.....',
    'tomh': '........x.x.....',
    'tomm': '............x.x.',
    'toml': '.............x.x',
}
# The last bar of a phrase: the snare throws forward into the next.
BATTERIE_RELANCE = {
    'kick': 'X.....x.x.......',
    'snare': '....X..o.o..XxXX',
    'hat': 'xoxoxoxoxoxo....',
}
CRASH = {'crash': 'X...............'}

BASSE_FUNK = 'R:2 r:1 R:1 O:2 r:1 R:1 r:2 5:2 7:1 O:1 x:1 ^:1'
BASSE_DISCO = 'R:1 r:1 O:1 r:1 R:1 r:1 O:1 r:1 R:1 r:1 O:1 r:1 R:1 r:1 O:1 x:1'
BASSE_DOUCE = 'R:6 5:2 O:4 3:2 ^:2'

COMP_FUNK = '..x-..x-.x..x-..'
COMP_DOUX = 'x-------x-------'
COMP_TENU = 'x---------------'
STABS = '....X-......X-..'

# Track name -> instrument, gain, pan (-1 left .. 1 right), reverb send, echo send.
FORMATION = {
    'lead': ('carre', 0.8, 0.1, 0.18, 0.2),
    'triangle': ('triangle', 0.55, -0.15, 0.2, 0.0),
    'cuivres': ('cuivre', 0.55, -0.2, 0.22, 0.0),
    'harmonie': ('cuivre', 0.35, 0.2, 0.22, 0.0),
    'stabs': ('cuivre', 0.4, 0.25, 0.2, 0.0),
    'piano': ('piano', 1.0, -0.3, 0.25, 0.0),
    'corde': ('corde', 0.8, 0.35, 0.22, 0.0),
    'chip': ('chip', 1.6, 0.4, 0.15, 0.3),
    'nappe': ('nappe', 0.5, 0.0, 0.3, 0.0),
    'basse': ('basse', 1.0, 0.0, 0.02, 0.0),
    'batterie': ('batterie', 0.9, 0.0, 0.08, 0.0),
}


def orchestre(m, *noms, **reglages):
    """Creates the named tracks of the band in m, in order, and returns them.
    reglages: name=dict(gain=..., pan=..., reverb=..., echo=...) to depart from the usual."""
    pistes = []
    for nom in noms:
        instrument, gain, pan, reverb, echo = FORMATION[nom]
        r = dict(gain=gain, pan=pan, reverb=reverb, echo=echo)
        r.update(reglages.get(nom, {}))
        p = Piste(instrument, **r)
        m.pistes[nom] = p
        pistes.append(p)
    return pistes
