#!/usr/bin/python3
"""Checks the game's committed sounds as the game will hear them.

    verifie_sons.py DECODEUR DOSSIER_SFX DOSSIER_TOOLS_SONS

Each of the ten MP3 files is decoded by DECODEUR (libmpg123, gapless, as the
sound library does) and checked: 44.1 kHz, the length its moment in the game
needs, not silent, no clipped sample, no DC; effects sound from their first
milliseconds; looped pieces join their end to their start without a jump.
Then each effect is heard over the music it plays over, as the mixer adds
them: it must stand out by a few dB wherever in the piece it starts, and the
sum must stay under full scale.
"""

import os
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, sys.argv[3])
import equilibre  # noqa: E402  (the generator's meter of the balance in the mix)
import mesure  # noqa: E402  (the generator's meter of loop seams)

TAUX = 44100

# name -> (shortest, longest) in seconds, looped?
# The rubbing plays every few frames while the ball rolls on growth ground, so it
# must be over before the next one or two; the door's sound lasts its opening
# (202 frames) plus the thud at the top.
ATTENDUS = {
    'pan': (0.08, 0.5, False),
    'mort': (0.15, 1.0, False),
    'clic': (0.03, 0.3, False),
    'frot': (0.02, 0.12, False),
    'plop': (0.05, 0.5, False),
    'ressort': (0.2, 1.2, False),
    'porte': (202 / 60.0, 202 / 60.0 + 0.4, False),
    'intro': (30.0, 120.0, True),
    'musique': (120.0, 200.0, True),
    'fin': (30.0, 150.0, True),
}

# In the mix: nine starts in ten leave an effect this far over the music
# (the generator aims half a decibel higher), and no start brings the sum
# of the two to the mixer's full scale.
MARGE_MIN = equilibre.MARGE_VISEE - 0.5
PIC_SOMME_MAX = 0.0
# On small speakers, which give almost nothing under 200 Hz: an effect loses
# at most this much, keeps this share of its power between 1 and 4 kHz, and
# there, nine starts in ten, is at least as loud as the music under it.
PERTE_PETIT_HP_MAX = 3.0
PRESENCE_MIN = -12.0
MARGE_PRESENCE_MIN = 0.0

ATTAQUE_MAX = 0.005  # an effect is heard within 5 ms of being played
PLANCHER_EFFET = 10 ** (-30 / 20)  # "heard": a sample above -30 dBFS


def decode(decodeur, chemin, tmp):
    brut = os.path.join(tmp, os.path.basename(chemin) + '.raw')
    r = subprocess.run([decodeur, chemin, brut], capture_output=True, text=True)
    if r.returncode != 0:
        raise AssertionError('%s does not decode: %s' % (chemin, r.stderr.strip()))
    taux, canaux, trames = (int(v) for v in r.stdout.split())
    pcm = np.fromfile(brut, dtype='<i2').astype(float) / 32768.0
    if len(pcm) != trames * canaux:
        raise AssertionError('%s: decoder said %d frames, wrote %d samples' % (chemin, trames, len(pcm)))
    return taux, pcm.reshape(-1, canaux).T


SILENCE_JOINT = 64  # samples; an encoder's delay alone is 576
RAPPORT_JOINT = 1.0  # no spikier than 99 % of the samples around it


def verifie(nom, taux, x):
    fautes = []
    bas, haut, boucle = ATTENDUS[nom]
    duree = x.shape[1] / taux
    if taux != TAUX:
        fautes.append('rate %d Hz, not %d' % (taux, TAUX))
    if x.shape[0] != 2:
        fautes.append('%d channels, not 2' % x.shape[0])
    if not bas <= duree <= haut:
        fautes.append('lasts %.3f s, not within %.3f..%.3f s' % (duree, bas, haut))
    rms = np.sqrt(np.mean(x ** 2))
    if rms < 10 ** (-40 / 20):
        fautes.append('nearly silent (RMS %.1f dBFS)' % (20 * np.log10(rms + 1e-12)))
    pic = np.abs(x).max()
    if pic >= 32767 / 32768:
        fautes.append('%d clipped samples' % int(np.sum(np.abs(x) >= 32767 / 32768)))
    elif pic > 10 ** (-0.5 / 20):
        fautes.append('peak %.2f dBFS leaves no headroom' % (20 * np.log10(pic)))
    dc = np.abs(x.mean(axis=1)).max()
    if dc > 0.003:
        fautes.append('DC offset %.4f' % dc)
    if boucle:
        rapport, debut, fin = mesure.joint_de_boucle(x)
        if rapport > RAPPORT_JOINT:
            fautes.append('loop seam clicks: its second difference is %.2f times the 99th '
                          'percentile around it (at most %.2f)' % (rapport, RAPPORT_JOINT))
        for ou, muets in (('starts', debut), ('ends', fin)):
            if muets > SILENCE_JOINT:
                fautes.append('loop %s with a gap of %d near-silent samples' % (ou, muets))
    else:
        fort = np.nonzero(np.abs(x).max(axis=0) > PLANCHER_EFFET)[0]
        if len(fort) == 0 or fort[0] / taux > ATTAQUE_MAX:
            debut = fort[0] / taux * 1000 if len(fort) else float('inf')
            fautes.append('starts late: first heard at %.1f ms' % debut)
    return duree, fautes


def verifie_equilibre(sons):
    """Each effect over the music it plays over, as the player hears the two."""
    fautes = []
    for nom, lignes in equilibre.rapport(sons).items():
        for piece, c in lignes:
            if c['marge_forte'] < MARGE_MIN:
                fautes.append('%s over %s: only %+.1f dB over the music nine times in ten (at least %+.1f)'
                              % (nom, piece, c['marge_forte'], MARGE_MIN))
            if c['pic_somme'] >= PIC_SOMME_MAX:
                fautes.append('%s over %s: the sum reaches %+.1f dBFS, the mixer saturates'
                              % (nom, piece, c['pic_somme']))
            if c['marge_presence_forte'] < MARGE_PRESENCE_MIN:
                fautes.append('%s over %s: between 1 and 4 kHz only %+.1f dB over the music nine times in ten'
                              ' (at least %+.1f)' % (nom, piece, c['marge_presence_forte'], MARGE_PRESENCE_MIN))
        c = lignes[0][1]
        if c['perte_petit_hp'] > PERTE_PETIT_HP_MAX:
            fautes.append('%s loses %.1f dB on small speakers (cut under 200 Hz; at most %.1f)'
                          % (nom, c['perte_petit_hp'], PERTE_PETIT_HP_MAX))
        if c['presence'] < PRESENCE_MIN:
            fautes.append('%s has %.1f dB of its power between 1 and 4 kHz (at least %.1f)'
                          % (nom, c['presence'], PRESENCE_MIN))
    return fautes


def main():
    decodeur, dossier = sys.argv[1], sys.argv[2]
    echecs = 0
    sons = {}
    with tempfile.TemporaryDirectory() as tmp:
        for nom in ATTENDUS:
            chemin = os.path.join(dossier, nom + '.mp3')
            if not os.path.exists(chemin):
                print('FAIL %s: missing' % chemin)
                echecs += 1
                continue
            try:
                taux, x = decode(decodeur, chemin, tmp)
                duree, fautes = verifie(nom, taux, x)
                sons[nom] = x
            except AssertionError as e:
                duree, fautes = 0.0, [str(e)]
            print('%s %-8s %8.3f s %s' % ('FAIL' if fautes else 'ok  ', nom, duree, '; '.join(fautes)))
            echecs += bool(fautes)
    if all(n in sons for n in ATTENDUS):
        fautes = verifie_equilibre(sons)
        for f in fautes:
            print('FAIL balance: %s' % f)
        echecs += len(fautes)
    if echecs:
        sys.exit(1)


if __name__ == '__main__':
    main()
