#!/usr/bin/python3
"""Checks that the committed effects are what their sources make.

    verifie_reproduction.py DOSSIER_TOOLS_SONS DOSSIER_SFX

The seven effects are synthesised again and encoded as the generator does, then
both the new and the committed MP3 are decoded and compared: the difference must
lie 40 dB under the sound. This fails when the generator was changed and the
sounds not made again. On the machine that made them the files come out
identical byte for byte (printed); another processor may round the last bit of
a sine or an exponential differently, which changes bytes but not the sound, so
the sound is what is compared. (The three pieces take minutes to make, so they
are left to the generator itself.)
"""

import os
import sys
import tempfile

import numpy as np

outils, sfx = sys.argv[1], sys.argv[2]
sys.path.insert(0, outils)

import effets  # noqa: E402
import genere  # noqa: E402


ECART_MAX = -40.0  # dB, power of the difference against the power of the sound


def decode(mp3, tmp, etiquette):
    wav = os.path.join(tmp, '%s.%s.wav' % (os.path.basename(mp3), etiquette))
    genere.decode(mp3, wav)
    return wav


def main():
    echecs = 0
    with tempfile.TemporaryDirectory() as tmp:
        for nom in effets.EFFETS:
            mp3 = os.path.join(tmp, nom + '.mp3')
            genere.fabrique(nom, mp3, tmp)
            with open(mp3, 'rb') as f:
                refait = f.read()
            chemin = os.path.join(sfx, nom + '.mp3')
            try:
                with open(chemin, 'rb') as f:
                    commis = f.read()
            except OSError as e:
                print('FAIL %s: %s' % (nom, e))
                echecs += 1
                continue
            neuf, _ = genere.lit_wav(decode(mp3, tmp, 'neuf'))
            ancien, _ = genere.lit_wav(decode(chemin, tmp, 'ancien'))
            if neuf.shape != ancien.shape:
                print('FAIL %-8s %d samples made, %d committed' % (nom, neuf.shape[1], ancien.shape[1]))
                echecs += 1
                continue
            difference = np.mean((neuf - ancien) ** 2)
            ecart = 10 * np.log10(difference / np.mean(ancien ** 2)) if difference else -np.inf
            bon = ecart < ECART_MAX
            print('%s %-8s %s%s' % (
                'ok  ' if bon else 'FAIL', nom,
                'difference %.1f dB under the sound' % -ecart if difference else 'same samples',
                ', identical bytes' if refait == commis else ', bytes differ'))
            echecs += not bon
    sys.exit(1 if echecs else 0)


if __name__ == '__main__':
    main()
