"""Measuring the sounds as a listener's meter would: loudness and peaks.

Loudness follows the broadcast recipe: K-weighting (a high shelf around 1.7 kHz
and a high-pass around 38 Hz, designed for any sample rate), mean square over
400 ms blocks overlapping by 75 %, an absolute gate at -70 LUFS and a relative
gate 10 LU under the first mean. The weighting is applied through its
magnitude response in the frequency domain (only power is measured, so phase
does not matter). Effects shorter than one block are measured padded with
silence to one block, which is what a momentary meter shows for them.

True peak: the signal oversampled four times (band-limited interpolation by
FFT, in overlapping chunks) and its largest magnitude.
"""

import numpy as np

from synthe import TAUX, filtre_frequentiel, passe_haut


def _biquad(b, a, f, taux):
    z = np.exp(-2j * np.pi * f / taux)
    return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)


def ponderation_k(f, taux=TAUX):
    """Magnitude of the K-weighting filter at frequencies f."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    K = np.tan(np.pi * f0 / taux)
    vh = 10.0 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + K / q + K * K
    b1 = [(vh + vb * K / q + K * K) / a0, 2.0 * (K * K - vh) / a0, (vh - vb * K / q + K * K) / a0]
    a1 = [1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / q + K * K) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    K = np.tan(np.pi * f0 / taux)
    d = 1.0 + K / q + K * K
    b2 = [1.0, -2.0, 1.0]
    a2 = [1.0, 2.0 * (K * K - 1.0) / d, (1.0 - K / q + K * K) / d]
    return np.abs(_biquad(b1, a1, f, taux) * _biquad(b2, a2, f, taux))


def _pondere(canal, boucle):
    return filtre_frequentiel(canal, ponderation_k, TAUX, boucle)


def puissances_blocs(stereo, boucle=False):
    """Mean square of the weighted signal (summed over channels) per 400 ms block,
    blocks every 100 ms."""
    bloc = int(0.4 * TAUX)
    saut = int(0.1 * TAUX)
    n = stereo.shape[1]
    if n < bloc:
        stereo = np.concatenate([stereo, np.zeros((stereo.shape[0], bloc - n))], axis=1)
        n = bloc
    total = np.zeros(1 + (n - bloc) // saut)
    for canal in stereo:
        y = _pondere(canal, boucle) ** 2
        c = np.concatenate([[0.0], np.cumsum(y)])
        debuts = np.arange(len(total)) * saut
        total += (c[debuts + bloc] - c[debuts]) / bloc
    return total


def _lufs(p):
    return -0.691 + 10.0 * np.log10(np.maximum(p, 1e-20))


def sonie_integree(stereo, boucle=False):
    """Integrated loudness in LUFS (gated)."""
    p = puissances_blocs(stereo, boucle)
    p = p[_lufs(p) > -70.0]
    if len(p) == 0:
        return -np.inf
    seuil = _lufs(p.mean()) - 10.0
    p = p[_lufs(p) > seuil]
    return float(_lufs(p.mean()))


def sonie_momentanee_max(stereo, boucle=False):
    """Loudest 400 ms block, in LUFS."""
    return float(_lufs(puissances_blocs(stereo, boucle).max()))


def crete_vraie(stereo, facteur=4):
    """True peak (linear), from the signal oversampled `facteur` times."""
    morceau = 1 << 15
    bord = 256
    pic = 0.0
    for canal in stereo:
        n = len(canal)
        for debut in range(0, n, morceau):
            a = max(0, debut - bord)
            b = min(n, debut + morceau + bord)
            x = canal[a:b]
            m = len(x)
            X = np.fft.rfft(x)
            Y = np.zeros(m * facteur // 2 + 1, dtype=complex)
            Y[:len(X)] = X
            y = np.fft.irfft(Y, m * facteur) * facteur
            ia = (debut - a) * facteur
            ib = ia + (min(n, debut + morceau) - debut) * facteur
            pic = max(pic, float(np.abs(y[ia:ib]).max()))
    return pic


FENETRE_JOINT = 441  # 10 ms each side of the seam
PLANCHER_JOINT = 10 ** (-50 / 20)


def joint_de_boucle(x):
    """How the loop's seam (last sample, then first) compares with its neighbourhood.
    A cut in the waveform is a spike in the second difference: returns the largest
    second difference at the seam over the 99th percentile of those within 10 ms
    around it, and the loudest sample of the first and of the last 1152 samples
    (an MP3 frame: a decoder that kept the encoder's delay or padding would leave
    that much silence at the seam)."""
    w = FENETRE_JOINT
    z = np.concatenate([x[:, -w:], x[:, :w]], axis=1)
    d2 = np.abs(np.diff(z, 2, axis=1)).max(axis=0)
    au_joint = d2[w - 2:w].max()  # centred on the last and on the first sample
    autour = np.percentile(np.delete(d2, [w - 2, w - 1]), 99)
    entendu = np.nonzero(np.abs(x).max(axis=0) > PLANCHER_JOINT)[0]
    if len(entendu) == 0:
        return au_joint / autour, x.shape[1], x.shape[1]
    return au_joint / autour, entendu[0], x.shape[1] - 1 - entendu[-1]


def db(x):
    return 20.0 * np.log10(max(x, 1e-12))


BANDES = ((20, 120, 'low'), (120, 500, 'low-mid'), (500, 2000, 'mid'), (2000, 6000, 'high-mid'),
          (6000, 20000, 'high'))


def bandes(stereo):
    """Share of the power in each band, in dB of the whole: the mix's tonal balance."""
    mono = stereo.mean(axis=0)
    P = np.abs(np.fft.rfft(mono)) ** 2
    f = np.fft.rfftfreq(len(mono), 1.0 / TAUX)
    total = P.sum() + 1e-30
    return [(nom, 10.0 * np.log10(P[(f >= a) & (f < b)].sum() / total + 1e-30)) for a, b, nom in BANDES]


# Small speakers (a laptop's, a phone's) give almost nothing under 200 Hz;
# what makes a sound read on them is its presence between 1 and 4 kHz.
COUPURE_PETIT_HP = 200.0
PRESENCE = (1000.0, 4000.0)


def coupe_petit_hp(stereo):
    """The sound as a small speaker gives it: cut under 200 Hz (fourth order)."""
    return np.array([filtre_frequentiel(c, passe_haut(COUPURE_PETIT_HP, 4), 4096, False) for c in stereo])


def puissance_bloc_max(stereo):
    """Unweighted mean square of the loudest 400 ms, summed over channels, in dB."""
    p = (np.asarray(stereo) ** 2).sum(axis=0)
    bloc = int(0.4 * TAUX)
    if len(p) < bloc:
        p = np.concatenate([p, np.zeros(bloc - len(p))])
    c = np.concatenate([[0.0], np.cumsum(p)])
    return 10.0 * np.log10(max((c[bloc:] - c[:-bloc]).max() / bloc, 1e-20))


def perte_petit_hp(stereo):
    """How much of its loudest 400 ms a sound loses on a small speaker, in dB."""
    return puissance_bloc_max(stereo) - puissance_bloc_max(coupe_petit_hp(stereo))


def presence(stereo):
    """Share of the power between 1 and 4 kHz, in dB of the whole."""
    mono = np.asarray(stereo).mean(axis=0)
    P = np.abs(np.fft.rfft(mono)) ** 2
    f = np.fft.rfftfreq(len(mono), 1.0 / TAUX)
    bande = (f >= PRESENCE[0]) & (f < PRESENCE[1])
    return 10.0 * np.log10(P[bande].sum() / (P.sum() + 1e-30) + 1e-30)


def chiffres(stereo, boucle=False):
    """The figures printed for each file."""
    ech = np.abs(stereo).max()
    return {
        'duree': stereo.shape[1] / TAUX,
        'lufs': sonie_integree(stereo, boucle),
        'mom_max': sonie_momentanee_max(stereo, boucle),
        'crete_db': db(ech),
        'crete_vraie_db': db(crete_vraie(stereo)),
        'dc': float(np.abs(stereo.mean(axis=1)).max()),
        'ecretes': int(np.sum(np.abs(stereo) >= 32767.0 / 32768.0)),
    }
