"""Writing and rendering a piece: notes, chords, drum patterns, tracks and the mix.

A `Morceau` has a tempo, a number of bars and named tracks (`Piste`). The pieces
in intro.py, musique.py and fin.py write into it with small helpers:
`melodie` reads a line of notes ("c6:2 a5:1 r:1 ..." in sixteenths), `basse`,
`comp`, `arpege` and `batterie` lay patterns over a chord chart.

Looping: a looped piece is rendered as a circle. Each track is rendered into a
buffer longer than the piece and whatever rings past the last bar line is folded
back onto the start, echo and reverb are applied as circular convolutions (in
the frequency domain over exactly one loop), and the limiter looks around the
seam too. The last sample of the loop therefore flows into the first, as it
does when the game seeks back to 0.
"""

import re

import numpy as np

import batterie
import instruments
from synthe import TAUX, filtre_frequentiel, passe_bas, passe_haut

DO_MAJEUR = {0, 2, 4, 5, 7, 9, 11}  # also D dorian
SIB_MAJEUR = {10, 0, 2, 3, 5, 7, 9}

NOMS = {'c': 0, 'd': 2, 'e': 4, 'f': 5, 'g': 7, 'a': 9, 'b': 11}

# Chord qualities by suffix: intervals above the root.
QUALITES = {
    '': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'm7': (0, 3, 7, 10),
    'maj7': (0, 4, 7, 11), '6': (0, 4, 7, 9), 'm6': (0, 3, 7, 9), 'sus4': (0, 5, 7),
    '7sus4': (0, 5, 7, 10), 'm7b5': (0, 3, 6, 10), 'add9': (0, 4, 7, 14),
    '9': (0, 4, 7, 10, 14), 'm9': (0, 3, 7, 10, 14), 'dim': (0, 3, 6), 'aug': (0, 4, 8),
}


def classe(nom):
    """Pitch class of a note name such as 'c', 'f#', 'bb'."""
    n = NOMS[nom[0].lower()]
    for c in nom[1:]:
        n += 1 if c == '#' else -1 if c == 'b' else 0
    return n % 12


def note(texte):
    """MIDI number of 'c4' (60), 'bb5', 'f#3'..."""
    m = re.fullmatch(r'([a-gA-G][#b]*)(-?\d)', texte)
    if not m:
        raise ValueError('not a note: %r' % texte)
    nom, octave = m.groups()
    base = NOMS[nom[0].lower()] + sum(1 if c == '#' else -1 for c in nom[1:])
    return 12 * (int(octave) + 1) + base


class Accord:
    def __init__(self, symbole):
        m = re.fullmatch(r'([A-G][#b]?)([a-z0-9#]*)(?:/([A-G][#b]?))?', symbole)
        if not m or m.group(2) not in QUALITES:
            raise ValueError('not a chord: %r' % symbole)
        self.symbole = symbole
        self.racine = classe(m.group(1))
        self.intervalles = QUALITES[m.group(2)]
        self.basse = classe(m.group(3)) if m.group(3) else self.racine

    def classes(self):
        return [(self.racine + i) % 12 for i in self.intervalles]

    def degre(self, d):
        """Interval above the root for a bass degree: R, 3, 5, 7, O (octave)."""
        iv = self.intervalles
        if d == 'R':
            return (self.basse - self.racine) % 12
        if d == '3':
            return iv[1]
        if d == '5':
            return iv[2]
        if d == '7':
            return iv[3] if len(iv) > 3 and iv[3] < 12 else 12
        if d == 'O':
            return 12
        raise ValueError('no degree %r' % d)

    def voix(self, centre, nombre=4):
        """A close voicing of the chord's notes around the MIDI note `centre`."""
        notes = []
        for pc in self.classes()[:nombre]:
            m = centre - 6 + (pc - (centre - 6)) % 12
            notes.append(m)
        return sorted(notes)


def grille(texte):
    """A chord chart: bars separated by '|', one or two chords per bar.
    Returns a list, per bar, of (start in sixteenths, Accord)."""
    mesures = []
    for mesure in texte.split('|'):
        symboles = mesure.split()
        if not symboles:
            continue
        pas = 16 // len(symboles)
        mesures.append([(i * pas, Accord(s)) for i, s in enumerate(symboles)])
    return mesures


class Piste:
    def __init__(self, instrument, gain=1.0, pan=0.0, reverb=0.15, echo=0.0):
        self.instrument = instrument
        self.gain = gain
        self.pan = pan
        self.reverb = reverb
        self.echo = echo
        self.notes = []  # (start in seconds, midi or drum name, held seconds, velocity)


class Morceau:
    def __init__(self, tempo, mesures, swing=0.0, boucle=True):
        self.tempo = tempo
        self.mesures = mesures
        self.swing = swing
        self.boucle = boucle
        self.seizieme = 60.0 / tempo / 4.0
        self.longueur = int(round(mesures * 16 * self.seizieme * TAUX))
        self.pistes = {}

    def piste(self, nom, *args, **kw):
        if nom not in self.pistes:
            self.pistes[nom] = Piste(*args, **kw)
        return self.pistes[nom]

    def temps(self, mesure, pas):
        """Seconds at sixteenth `pas` of bar `mesure` (both from 0), swung."""
        entier = int(np.floor(pas))
        reste = pas - entier
        decale = self.swing if entier % 2 == 1 else 0.0
        return ((mesure * 16 + entier + reste + decale) * self.seizieme)

    def duree(self, seiziemes):
        return seiziemes * self.seizieme


def dans_la_gamme(midi, gamme, degres):
    """The note `degres` steps of the scale (pitch classes) away from midi: -2 is a
    third below. A note outside the scale moves from the scale note under it."""
    base = midi
    while base % 12 not in gamme:
        base -= 1
    pas = 1 if degres > 0 else -1
    for _ in range(abs(degres)):
        base += pas
        while base % 12 not in gamme:
            base += pas
    return base


def melodie(m, piste, mesure, texte, vel=0.8, legato=0.92, transpose=0, harmonie=None):
    """Writes a line of notes from bar `mesure`: tokens 'c6:2' (note, sixteenths),
    'r:4' (rest); a trailing '!' accents the note, a trailing '.' plays it short.
    harmonie = (scale pitch classes, steps) writes the line moved along the scale,
    for a second voice in thirds or sixths."""
    pas = 0.0
    for jeton in texte.split():
        corps, _, longueur = jeton.partition(':')
        longueur = longueur or '1'
        accent = longueur.endswith('!')
        court = longueur.endswith('.')
        longueur = float(longueur.rstrip('!.'))
        if corps != 'r':
            debut = m.temps(mesure, pas)
            fin = m.temps(mesure, pas + longueur)
            tenu = (fin - debut) * (0.5 if court else legato)
            v = min(1.0, vel * (1.2 if accent else 1.0))
            hauteur = note(corps) + transpose
            if harmonie:
                hauteur = dans_la_gamme(hauteur, *harmonie)
            piste.notes.append((debut, hauteur, tenu, v))
        pas += longueur
    return pas


def basse(m, piste, mesure, accords, motif, vel=0.85, bas=28):
    """Lays a bass pattern over a bar's chords. motif: tokens 'R:2', '5:1', 'O:2',
    'x:1' (dead note), '^:1' (half-step below the next chord's root), 'r:2'.
    Roots sit between MIDI `bas` and `bas` + 11."""
    def racine(accord):
        return bas + (accord.basse - bas) % 12

    for index, (debut_acc, accord) in enumerate(accords):
        fin_acc = accords[index + 1][0] if index + 1 < len(accords) else 16
        pas = debut_acc
        suivant = accords[index + 1][1] if index + 1 < len(accords) else None
        for jeton in motif.split():
            if pas >= fin_acc:
                break
            d, _, l = jeton.partition(':')
            l = float(l or 1)
            if d != 'r':
                t0 = m.temps(mesure, pas)
                t1 = m.temps(mesure, min(pas + l, fin_acc))
                if d == 'x':
                    piste.notes.append((t0, racine(accord) + 12, 0.03, vel * 0.45))
                elif d == '^':
                    cible = suivant if suivant is not None else accord
                    piste.notes.append((t0, racine(cible) - 1, (t1 - t0) * 0.8, vel * 0.8))
                else:
                    if d == 'R':
                        r = racine(accord)
                    else:
                        r = bas + (accord.racine - bas) % 12 + accord.degre(d)
                    piste.notes.append((t0, r, (t1 - t0) * 0.85, vel))
            pas += l


def comp(m, piste, mesure, accords, motif, centre=64, vel=0.6, nombre=4):
    """Chord hits on the 16-step pattern `motif` ('x' hit, 'X' accent, '-' hold, '.' rest)."""
    for pas, c in enumerate(motif):
        if c not in 'xX':
            continue
        accord = [a for (d, a) in accords if d <= pas][-1]
        fin = pas + 1
        while fin < len(motif) and motif[fin] == '-':
            fin += 1
        t0 = m.temps(mesure, pas)
        t1 = m.temps(mesure, fin)
        v = vel * (1.2 if c == 'X' else 1.0)
        for n in accord.voix(centre, nombre):
            piste.notes.append((t0, n, (t1 - t0) * 0.9, min(v, 1.0)))


def arpege(m, piste, mesure, accords, forme='haut', centre=72, pas_par_note=1,
           vel=0.7, octaves=2, debut=0, fin=16):
    """Arpeggio over the chords: 'haut' climbs, 'hautbas' climbs and falls."""
    sequence_par_accord = {}
    i = 0
    pas = debut
    while pas < fin:
        accord = [a for (d, a) in accords if d <= pas][-1]
        if accord.symbole not in sequence_par_accord:
            base = accord.voix(centre - 6, 4)
            notes = [n + 12 * o for o in range(octaves) for n in base]
            if forme == 'hautbas':
                notes = notes + notes[-2:0:-1]
            sequence_par_accord[accord.symbole] = notes
        notes = sequence_par_accord[accord.symbole]
        t0 = m.temps(mesure, pas)
        t1 = m.temps(mesure, pas + pas_par_note)
        accent = 1.0 if (pas % 4) == 0 else 0.8
        piste.notes.append((t0, notes[i % len(notes)], (t1 - t0) * 0.8, vel * accent))
        i += 1
        pas += pas_par_note


def batterie_mesure(m, piste, mesure, motifs, vel=1.0):
    """One bar of drums: motifs maps a hit name to a 16-step string
    ('x' hit, 'X' accent, 'o' ghost, '.' rest)."""
    for nom, motif in motifs.items():
        for pas, c in enumerate(motif):
            if c == '.':
                continue
            v = {'x': 0.8, 'X': 1.0, 'o': 0.35}[c] * vel
            piste.notes.append((m.temps(mesure, pas), nom, 0.0, v))


# ---------------------------------------------------------------- rendering

def _son_de(piste, evenement, index):
    debut, hauteur, tenu, vel = evenement
    if piste.instrument == 'batterie':
        return batterie.coup(hauteur, index) * vel
    return instruments.joue(piste.instrument, hauteur, tenu, vel)


def rend_piste(m, piste):
    """The track as one mono array: length of the piece when it loops (tails folded
    onto the start), longer when it does not (tails kept)."""
    L = m.longueur
    morceaux = []
    fin_max = L
    for i, ev in enumerate(sorted(piste.notes, key=lambda e: e[0])):
        son = _son_de(piste, ev, i)
        debut = int(round(ev[0] * TAUX))
        morceaux.append((debut, son))
        fin_max = max(fin_max, debut + len(son))
    tampon = np.zeros(fin_max + 1)
    for debut, son in morceaux:
        tampon[debut:debut + len(son)] += son
    if not m.boucle:
        return tampon * piste.gain
    sortie = np.zeros(L)
    for k in range(0, len(tampon), L):
        bout = tampon[k:k + L]
        sortie[:len(bout)] += bout
    return sortie * piste.gain


def panoramique(x, pan):
    """Constant-power pan, -1 left .. +1 right."""
    a = (pan + 1.0) * np.pi / 4.0
    return np.stack([x * np.cos(a), x * np.sin(a)]) * np.sqrt(2.0)


def reponse_reverb(n, duree=1.8, graine=5):
    """Impulse responses (left, right) of a bright room: a few early reflections then a
    diffuse tail whose highs die first."""
    rng = np.random.default_rng(graine)
    lg = int(duree * TAUX)
    t = np.arange(lg) / TAUX
    rs = []
    for c in range(2):
        b = rng.standard_normal(lg)
        # Highs die faster: split the noise into two bands with their own decay.
        B = np.fft.rfft(b)
        f = np.fft.rfftfreq(lg, 1.0 / TAUX)
        grave = np.fft.irfft(B * passe_bas(2500, 2)(f), lg)
        aigu = b - grave
        queue = grave * np.exp(-t / (duree / 6.9) * 1.0) + aigu * np.exp(-t / (duree / 13.0))
        queue *= np.minimum(t / 0.02, 1.0)
        ir = np.zeros(lg)
        ir += queue * 0.12
        for d, g in ((0.011 + 0.004 * c, 0.5), (0.019 - 0.003 * c, 0.35), (0.029 + 0.002 * c, 0.28)):
            ir[int(d * TAUX)] += g
        ir[:int(0.008 * TAUX)] = 0.0
        rs.append(ir)
    return rs


def convolue(x, ir, boucle):
    """Convolution with ir: circular over exactly len(x) when the piece loops."""
    H = None

    def reponse(f):
        nonlocal H
        if H is None:
            H = np.fft.rfft(ir, 2 * (len(f) - 1))
        return H
    return filtre_frequentiel(x, reponse, len(ir), boucle)


def echo_pingpong(stereo, retard, retour, boucle):
    """Echoes that bounce left, right, left..., each darker than the last; on a loop
    the echoes of the last bar land on the first."""
    mono = stereo.mean(axis=0)
    queue = int(30 * retard * TAUX)  # 30 echoes: the last is 100 dB down

    def chemin(puissance):
        def reponse(f):
            z = np.exp(-2j * np.pi * f * retard) * passe_bas(4000, 1)(f)
            return (retour * z) ** puissance / (1.0 - (retour * z) ** 2)
        return reponse
    return np.stack([filtre_frequentiel(mono, chemin(1), queue, boucle),
                     filtre_frequentiel(mono, chemin(2), queue, boucle)])


def glissant_max(x, w, boucle):
    """Maximum of x over [i - w, i + w] for every i (Gil-Werman, in blocks)."""
    n = len(x)
    W = 2 * w + 1
    if boucle:
        p = np.concatenate([x[-w:], x, x[:w]]) if w else x
    else:
        p = np.concatenate([np.full(w, -np.inf), x, np.full(w, -np.inf)])
    blocs = -(-len(p) // W)
    q = np.concatenate([p, np.full(blocs * W - len(p) + W, -np.inf)]).reshape(-1, W)
    g = np.maximum.accumulate(q, axis=1).ravel()
    h = np.maximum.accumulate(q[:, ::-1], axis=1)[:, ::-1].ravel()
    i = np.arange(n)
    return np.maximum(h[i], g[i + W - 1])


def limite(stereo, plafond, boucle, fenetre=0.004):
    """Look-ahead peak limiter: the gain falls smoothly before a peak and never lets a
    sample above `plafond`; on a loop it looks across the seam."""
    w = max(1, int(fenetre * TAUX))
    crete = np.abs(stereo).max(axis=0)
    besoin = np.minimum(1.0, plafond / np.maximum(crete, 1e-12))
    gmin = -glissant_max(-besoin, w, boucle)
    # Moving average over +-w/2 of the minimum over +-w stays below every sample's need.
    h = w // 2
    if boucle:
        p = np.concatenate([gmin[-h:], gmin, gmin[:h]]) if h else gmin
    else:
        # Beyond the ends the need is the end's own: padding with no
        # reduction would let a peak in the first or last few samples through.
        p = np.concatenate([np.full(h, gmin[0]), gmin, np.full(h, gmin[-1])])
    c = np.concatenate([[0.0], np.cumsum(p)])
    lisse = (c[2 * h + 1:] - c[:-2 * h - 1]) / (2 * h + 1)
    return stereo * lisse[None, :]


def mixe(m, niveau_plafond=0.85):
    """All tracks summed to stereo, with their echo and reverb sends."""
    n = m.longueur
    sortie = None
    envoi_reverb = None
    for nom, piste in m.pistes.items():
        mono = rend_piste(m, piste)
        st = panoramique(mono, piste.pan)
        if sortie is None:
            n = st.shape[1]
            sortie = np.zeros((2, n))
            envoi_reverb = np.zeros(n)
        k = min(n, st.shape[1])
        if piste.echo:
            st = st + piste.echo * echo_pingpong(st, 3 * m.seizieme, 0.45, m.boucle)
        sortie[:, :k] += st[:, :k]
        envoi_reverb[:k] += mono[:k] * piste.reverb
    ir = reponse_reverb(n)
    for c in range(2):
        sortie[c] += convolue(envoi_reverb, ir[c], m.boucle)
    # Nothing below the bass's lowest note: keeps the mix free of DC and rumble.
    for c in range(2):
        sortie[c] = filtre_frequentiel(sortie[c], passe_haut(28, 2), TAUX // 2, m.boucle)
    return sortie


def sur_grille(depart, texte, faire):
    """Calls faire(bar number, chords of that bar) for each bar of a chord chart
    placed from bar `depart`; returns the bar after the last."""
    mesures = grille(texte)
    for i, accords in enumerate(mesures):
        faire(depart + i, accords)
    return depart + len(mesures)
