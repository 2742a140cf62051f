#!/usr/bin/python3
"""How far each effect stands out over the music that plays under it, in the
mix the player hears.

The game's mixer plays every channel at full volume and adds them up, so what
the player hears when an effect plays is the music plus the effect, as they
are in their files. An effect can start at any moment of the loop: it is
measured against the music's loudness in the same 400 ms (the effect's
loudest block, the way a momentary meter shows it) for every start, 100 ms
apart, over the whole piece. The margin is the effect's loudness less the
music's there; over the starts it spreads with the music's rise and fall.

    /usr/bin/python3 tools/sons/equilibre.py [DOSSIER_SFX]

prints, for each effect and each piece it plays over, the margin at the
music's median moment, at its loud moments (nine starts in ten do better)
and at its loudest, and the peak of the sum as the files add up (the game's
mixer holds it under -1 dBFS with its limiter, but a sum that stays under
full scale leaves the limiter idle). Then the same margin between 1 and 4 kHz
alone, what the effect loses on small speakers (cut under 200 Hz) and its
share of power between 1 and 4 kHz: what makes it read on a laptop. The
generator prints the same report once it has made the files.
"""

import os
import sys

import numpy as np

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)

import mesure  # noqa: E402
from synthe import TAUX  # noqa: E402

# The pieces each effect is heard over: the menu's click and the tutorial's
# spring over the title music; the rest, and the click of a key picked up,
# over the game music.
SOUS = {
    'pan': ('musique',),
    'mort': ('musique',),
    'clic': ('intro', 'musique'),
    'frot': ('musique',),
    'plop': ('musique',),
    'ressort': ('intro',),
    'porte': ('musique',),
}

# The rub plays again each time the ball rolls 12 pixels on growth ground: at
# the arrows' top speed of 5 pixels a frame, every 2.4 frames, overlapping
# the one before; eleven of them make the ball grow a size.
PAS_FROT = 12.0 / 5.0 / 60.0
FROTS_PAR_TAILLE = 11

# What the generator aims at: at the music's loud moments an effect is still
# this many dB over it.
MARGE_VISEE = 3.0

BLOC = int(0.4 * TAUX)
SAUT = int(0.1 * TAUX)


def comme_en_jeu(nom, stereo):
    """The effect as the game plays it: the rub as the train of overlapping
    plays that rolling on growth ground gives, any other effect once."""
    if nom != 'frot':
        return stereo
    pas = int(round(PAS_FROT * TAUX))
    n = stereo.shape[1] + pas * (FROTS_PAR_TAILLE - 1)
    train = np.zeros((stereo.shape[0], n))
    for k in range(FROTS_PAR_TAILLE):
        train[:, k * pas:k * pas + stereo.shape[1]] += stereo
    return train


def _puissance_ponderee(stereo, boucle):
    """The K-weighted power of each sample, summed over the channels."""
    return sum(mesure.filtre_frequentiel(c, mesure.ponderation_k, TAUX, boucle) ** 2 for c in stereo)


def _bande_presence(f):
    return ((f >= mesure.PRESENCE[0]) & (f < mesure.PRESENCE[1])).astype(float)


def _puissance_presence(stereo, boucle):
    """The power of each sample between 1 and 4 kHz, summed over the channels:
    what a small speaker gives of the sound, and where the ear tells it from
    the music."""
    return sum(mesure.filtre_frequentiel(c, _bande_presence, TAUX, boucle) ** 2 for c in stereo)


def _lufs(p):
    return -0.691 + 10.0 * np.log10(np.maximum(p, 1e-20))


def _marge(pe, pm):
    """The effect's level in its loudest 400 ms, and the music's in the same
    400 ms for every start 100 ms apart over the looped piece, from the power
    per sample of each."""
    if len(pe) < BLOC:
        pe = np.concatenate([pe, np.zeros(BLOC - len(pe))])
    ce = np.concatenate([[0.0], np.cumsum(pe)])
    blocs = (ce[BLOC:] - ce[:-BLOC])[::SAUT] / BLOC
    ou = int(np.argmax(blocs)) * SAUT
    n = len(pm)
    cm = np.concatenate([[0.0], np.cumsum(np.concatenate([pm, pm]))])
    a = (np.arange(0, n, SAUT) + ou) % n
    return float(_lufs(blocs.max())), _lufs((cm[a + BLOC] - cm[a]) / BLOC)


def marges(effet, musique):
    """The effect's loudness, the music's loudness under it and the margin
    for every start 100 ms apart over the looped piece; the same margin
    between 1 and 4 kHz alone; and the peak of the sum for every start
    250 ms apart (as the files add up, before the game's limiter)."""
    l_effet, l_musique = _marge(_puissance_ponderee(effet, False), _puissance_ponderee(musique, True))
    p_effet, p_musique = _marge(_puissance_presence(effet, False), _puissance_presence(musique, True))
    long = effet.shape[1]
    n = musique.shape[1]
    double = np.concatenate([musique, musique[:, :long]], axis=1)
    pics = [np.abs(double[:, d:d + long] + effet).max() for d in range(0, n, TAUX // 4)]
    return l_effet, l_musique, l_effet - l_musique, max(pics), p_effet - p_musique


def rapport(sons, imprime=print):
    """sons: name -> stereo array, decoded from the files. Prints one line per
    effect and piece; returns name -> (piece, figures) for each."""
    imprime('%-8s %-8s %9s %9s %9s %9s %9s %9s %9s %9s %9s' % (
        'effect', 'over', 'effect', 'music', 'margin', 'margin', 'margin', 'sum peak', '1-4 kHz', 'cut <200', '1-4 kHz'))
    imprime('%-8s %-8s %9s %9s %9s %9s %9s %9s %9s %9s %9s' % (
        '', '', 'LUFS 0.4s', 'median', 'median', 'loud 90%', 'loudest', 'dBFS', 'loud 90%', 'loses dB', 'share dB'))
    resultats = {}
    for nom, pieces in SOUS.items():
        effet = comme_en_jeu(nom, sons[nom])
        for piece in pieces:
            l_effet, l_musique, marge, pic, marge_presence = marges(effet, sons[piece])
            chiffres = {
                'effet': l_effet,
                'musique_mediane': float(np.median(l_musique)),
                'marge_mediane': float(np.median(marge)),
                'marge_forte': float(np.percentile(marge, 10)),
                'marge_min': float(marge.min()),
                'pic_somme': mesure.db(pic),
                'marge_presence_forte': float(np.percentile(marge_presence, 10)),
                'perte_petit_hp': mesure.perte_petit_hp(sons[nom]),
                'presence': mesure.presence(sons[nom]),
            }
            resultats.setdefault(nom, []).append((piece, chiffres))
            imprime('%-8s %-8s %9.1f %9.1f %+9.1f %+9.1f %+9.1f %9.1f %+9.1f %9.1f %9.1f' % (
                nom, piece, l_effet, chiffres['musique_mediane'], chiffres['marge_mediane'],
                chiffres['marge_forte'], chiffres['marge_min'], chiffres['pic_somme'],
                chiffres['marge_presence_forte'], chiffres['perte_petit_hp'], chiffres['presence']))
    return resultats


def main():
    import genere
    import subprocess
    import tempfile
    dossier = sys.argv[1] if len(sys.argv) > 1 else genere.SORTIE
    sons = {}
    with tempfile.TemporaryDirectory() as tmp:
        for nom in set(SOUS) | {p for ps in SOUS.values() for p in ps}:
            wav = os.path.join(tmp, nom + '.wav')
            subprocess.run(['lame', '--silent', '--decode', os.path.join(dossier, nom + '.mp3'), wav], check=True)
            sons[nom], _ = genere.lit_wav(wav)
    rapport(sons)


if __name__ == '__main__':
    main()
