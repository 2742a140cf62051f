#!/usr/bin/python3
"""Makes every sound of the game: the seven effects and the three pieces of music,
encoded to data/sfx/*.mp3, and prints each file's figures.

    /usr/bin/python3 tools/sons/genere.py [--spectres DIR] [--seul NOM ...]

Each sound is synthesised (effets.py, intro.py, musique.py, fin.py), brought to
its loudness, limited so that no peak comes near full scale, written as 16-bit
44.1 kHz stereo and encoded with `lame` (constant bit rate; the encoder writes
its delay and padding in the file, so a decoder that honours them gives back
exactly the samples written, and a loop sought back to 0 is seamless). The files
are then decoded again and measured: what is printed is what the game will play.
Everything is deterministic: the same sources give the same MP3 files.

--spectres DIR also writes a spectrogram picture of each sound into DIR.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)

import importlib  # noqa: E402

import effets  # noqa: E402
import equilibre  # noqa: E402
import mesure  # noqa: E402
from partition import limite, mixe, rend_piste  # noqa: E402
from synthe import TAUX, filtre_frequentiel, passe_haut  # noqa: E402

RACINE = os.path.dirname(os.path.dirname(ICI))
SORTIE = os.path.join(RACINE, 'data', 'sfx')

# Integrated loudness of every piece, LUFS. The mixer adds the effects to the
# music at full volume, so the music sits low enough that every effect stands
# out over it by a few dB (equilibre.py measures it) without the sum reaching
# full scale.
SONIE_MUSIQUE = -20.0
PLAFOND = 10 ** (-2.0 / 20.0)  # sample ceiling before encoding: leaves room for the codec
# In the mix the music's peaks add to the effects': both keep further under
# full scale (a sharp crack still comes out of the codec about 2 dB higher).
PLAFOND_MUSIQUE = 10 ** (-8.0 / 20.0)
PLAFOND_EFFETS = 10 ** (-5.0 / 20.0)
DEBIT_MUSIQUE = 160  # kbit/s
DEBIT_EFFETS = 128

MUSIQUES = ('intro', 'musique', 'fin')  # each a module with compose()


def ecrit_wav(chemin, stereo):
    pcm = np.round(np.clip(stereo, -1.0, 32767 / 32768) * 32768.0).astype('<i2')
    with wave.open(chemin, 'wb') as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(TAUX)
        w.writeframes(pcm.T.tobytes())


def lit_wav(chemin):
    with wave.open(chemin, 'rb') as w:
        n = w.getnframes()
        c = w.getnchannels()
        donnees = np.frombuffer(w.readframes(n), dtype='<i2').astype(float) / 32768.0
        return donnees.reshape(-1, c).T, w.getframerate()


def encode(wav, mp3, debit):
    subprocess.run(['lame', '--silent', '--noreplaygain', '-q', '2', '--cbr', '-b', str(debit),
                    '-m', 'j', wav, mp3], check=True)


def decode(mp3, wav):
    subprocess.run(['lame', '--silent', '--decode', mp3, wav], check=True)


def amene_a(stereo, cible, mesureur, boucle, plafond=PLAFOND):
    """Gain to the target loudness, then the limiter; three times, since limiting lowers loudness."""
    reduction = 0.0
    for _ in range(3):
        s = mesureur(stereo, boucle)
        stereo = stereo * 10 ** ((cible - s) / 20.0)
        reduction = max(reduction, mesure.db(np.abs(stereo).max() / plafond))
        stereo = limite(stereo, plafond, boucle)
    return stereo, reduction


def mesureur_effet(nom):
    """An effect's level: its loudest 400 ms as the game plays it (the rub as
    the train of plays that rolling gives)."""
    return lambda stereo, boucle: mesure.sonie_momentanee_max(equilibre.comme_en_jeu(nom, stereo), boucle)


def rend_musique(nom, detail=False):
    module = importlib.import_module(nom)
    m = module.compose()
    st = mixe(m)
    st2, reduction = amene_a(st, SONIE_MUSIQUE, mesure.sonie_integree, True, PLAFOND_MUSIQUE)
    if detail:
        # Each track's loudness at the level it has in the final mix, to balance the parts.
        gain = np.abs(st2).max() / max(np.abs(st).max(), 1e-12)
        for nom_piste, piste in m.pistes.items():
            mono = rend_piste(m, piste) * gain
            print('    %-10s %7.1f LUFS' % (nom_piste, mesure.sonie_integree(np.stack([mono, mono]) / np.sqrt(2), True)))
        for section, debut, fin in module.SECTIONS:
            a, b = (int(round(x * 16 * m.seizieme * TAUX)) for x in (debut, fin))
            print('    section %-10s bars %2d-%2d %7.1f LUFS' % (section, debut, fin - 1,
                                                             mesure.sonie_integree(st2[:, a:b])))
    return st2, reduction


def rend_effet(nom):
    faire, cible = effets.EFFETS[nom]
    # Nothing under 30 Hz: no DC from a sweep that starts on one side of the wave.
    mono = filtre_frequentiel(faire(), passe_haut(30, 2), TAUX // 4, False)
    st = np.stack([mono, mono])
    return amene_a(st, cible, mesureur_effet(nom), False, PLAFOND_EFFETS)


def fabrique(nom, mp3, tmp, detail=False):
    """Makes one sound into mp3 and returns what decoding it gives back. The codec
    shifts loudness a little (it drops the highest partials), so the level is
    measured on the decoded file and the sound encoded once more with the gap
    made up."""
    boucle = nom in MUSIQUES
    st, reduction = rend_musique(nom, detail) if boucle else rend_effet(nom)
    cible, mesureur = ((SONIE_MUSIQUE, mesure.sonie_integree) if boucle
                       else (effets.EFFETS[nom][1], mesureur_effet(nom)))
    wav = os.path.join(tmp, nom + '.wav')
    retour = os.path.join(tmp, nom + '.dec.wav')
    for essai in range(2):
        ecrit_wav(wav, st)
        encode(wav, mp3, DEBIT_MUSIQUE if boucle else DEBIT_EFFETS)
        decode(mp3, retour)
        dec, _ = lit_wav(retour)
        ecart = cible - mesureur(dec, boucle)
        if abs(ecart) < 0.05:
            break
        st = st * 10 ** (ecart / 20.0)
    return dec, reduction


def spectrogramme(st, chemin, titre):
    from PIL import Image, ImageDraw
    mono = st.mean(axis=0)
    largeur, hauteur = 1400, 360
    # Short sounds get a short window, so that their attacks stay sharp.
    taille = int(np.clip(2 ** np.ceil(np.log2(max(len(mono), 1) / 60)), 256, 2048))
    mono = np.concatenate([mono, np.zeros(taille)])
    debuts = (np.arange(largeur) * (len(mono) - taille) / largeur).astype(int)
    fen = np.hanning(taille)
    colonnes = []
    for a in debuts:
        bloc = mono[a:a + taille]
        if len(bloc) < taille:
            bloc = np.concatenate([bloc, np.zeros(taille - len(bloc))])
        colonnes.append(np.abs(np.fft.rfft(bloc * fen)))
    S = np.array(colonnes).T
    f = np.fft.rfftfreq(taille, 1.0 / TAUX)
    # Log frequency axis from 30 Hz to 20 kHz.
    lignes = np.geomspace(30, 20000, hauteur)[::-1]  # top row 20 kHz
    idx = np.clip(np.searchsorted(f, lignes), 1, len(f) - 1)
    D = 20 * np.log10(S[idx] + 1e-9)
    D = np.clip((D - (D.max() - 90)) / 90, 0, 1)
    r = np.clip(3 * D - 1.2, 0, 1)
    g = np.clip(3 * D - 2.0, 0, 1) * 0.9 + np.clip(1.5 * D - 0.2, 0, 1) * 0.1
    b = np.clip(np.sin(np.pi * D) * 1.2, 0, 1) * (D < 0.75)
    img = np.stack([r, g, b], axis=-1)
    # Under the picture, the loudness over about 3 s (short sounds: 400 ms), on a
    # scale of 24 LU under its loudest, with a line every 6 LU: the rise and fall of the form.
    if st.shape[1] > 5 * TAUX:
        p = mesure.puissances_blocs(st)
        k = min(30, len(p))
        court = np.convolve(p, np.ones(k) / k, mode='same') if len(p) > k else p
        lu = -0.691 + 10 * np.log10(np.maximum(court, 1e-20))
        lu_col = np.interp(np.linspace(0, len(lu) - 1, largeur), np.arange(len(lu)), lu)
    else:
        # A short sound: its level in 5 ms windows (dBFS), to see the attack and the decay.
        w = int(0.005 * TAUX)
        lu_col = np.array([10 * np.log10(np.mean(mono[a:a + w] ** 2) + 1e-12) for a in debuts])
        lu = lu_col
    bas = np.zeros((80, largeur, 3))
    h = np.clip((lu_col - (lu.max() - 24)) / 24 * 80, 0, 80).astype(int)
    for x in range(largeur):
        bas[80 - h[x]:, x] = (0.3, 0.8, 0.4)
    for ligne in (20, 40, 60):
        bas[ligne, ::4] = (0.8, 0.8, 0.8)
    img = np.concatenate([img, bas], axis=0)
    pic = Image.fromarray((img * 255).astype(np.uint8))
    ImageDraw.Draw(pic).text((6, 4), titre, fill=(255, 255, 255))
    pic.save(chemin)


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('--spectres', help='folder for spectrogram pictures')
    p.add_argument('--seul', nargs='*', help='make only these sounds')
    p.add_argument('--pistes', action='store_true', help="print each track's loudness in the mix")
    p.add_argument('--brouillon', action='store_true',
                   help='draft: measure and draw the mix before encoding, write no MP3')
    p.add_argument('--sortie', default=SORTIE, help='folder for the MP3 files')
    a = p.parse_args()
    noms = list(effets.EFFETS) + list(MUSIQUES)
    if a.seul:
        inconnus = [n for n in a.seul if n not in noms]
        if inconnus:
            p.error('unknown sound(s): %s (known: %s)' % (', '.join(inconnus), ', '.join(noms)))
        noms = a.seul
    os.makedirs(a.sortie, exist_ok=True)
    if a.spectres:
        os.makedirs(a.spectres, exist_ok=True)
    print('%-8s %8s %8s %8s %9s %9s %8s %7s %s' % ('file', 'seconds', 'LUFS', 'max 400ms', 'peak dB',
                                                 'true pk', 'kB', 'clipped', 'loop seam'))
    print('(loop seam: second difference at the seam over the 99th percentile around it, '
          'and near-silent samples each side)')
    entendus = {}
    with tempfile.TemporaryDirectory() as tmp:
        for nom in noms:
            boucle = nom in MUSIQUES
            mp3 = os.path.join(a.sortie, nom + '.mp3')
            if a.brouillon:
                dec, reduction = (rend_musique(nom, a.pistes) if boucle else rend_effet(nom))
            else:
                dec, reduction = fabrique(nom, mp3, tmp, a.pistes)
            c = mesure.chiffres(dec, boucle)
            seam = ''
            if boucle:
                rapport, muets_debut, muets_fin = mesure.joint_de_boucle(dec)
                seam = 'click %.2f, silent samples %d + %d' % (rapport, muets_fin, muets_debut)
            print('%-8s %8.3f %8.2f %8.2f %9.2f %9.2f %8.0f %7d %s' % (
                nom, c['duree'], c['lufs'], c['mom_max'], c['crete_db'], c['crete_vraie_db'],
                0 if a.brouillon else os.path.getsize(mp3) / 1024, c['ecretes'], seam), flush=True)
            print('%-8s limiter %.1f dB; DC %.5f; bands (dB of the whole): %s' % (
                '', reduction, c['dc'], ', '.join('%s %.1f' % b for b in mesure.bandes(dec))))
            if a.spectres:
                spectrogramme(dec, os.path.join(a.spectres, nom + '.png'),
                              '%s  %.1f s  %.1f LUFS' % (nom, c['duree'], c['lufs']))
            entendus[nom] = dec
        # The balance in the mix, over what was made now and the files
        # already there for the rest.
        for nom in effets.EFFETS.keys() | set(MUSIQUES):
            mp3 = os.path.join(a.sortie, nom + '.mp3')
            if nom not in entendus and os.path.exists(mp3):
                wav = os.path.join(tmp, nom + '.lu.wav')
                decode(mp3, wav)
                entendus[nom], _ = lit_wav(wav)
    if all(n in entendus for n in equilibre.SOUS) and all(p in entendus for ps in equilibre.SOUS.values() for p in ps):
        print()
        print('Each effect over the music it plays over, in the mix (margin: effect less music, dB;')
        print('"loud 90%%": nine starts in ten do better; aim: at least %.0f dB there, the sum under 0 dBFS)'
              % equilibre.MARGE_VISEE)
        equilibre.rapport(entendus)


if __name__ == '__main__':
    main()
