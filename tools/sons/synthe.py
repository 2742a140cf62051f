"""Oscillators, envelopes and filters that every sound of the game is built from.

Everything here works on whole numpy arrays at the game's output rate, so that a
note is one vectorised computation: band-limited pulse waves (polyBLEP),
a triangle, filtering in the frequency domain (static filters) or through the
amplitude of each harmonic (filter sweeps on additive voices), and envelopes
given in seconds. Nothing here draws random numbers except from a generator the
caller seeds, so that the same call always gives the same samples.
"""

import numpy as np

TAUX = 44100  # samples per second: the rate the game mixes at


def secondes(n):
    """Time of each of n samples, in seconds."""
    return np.arange(n) / TAUX


def hz(midi):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((np.asarray(midi, dtype=float) - 69.0) / 12.0)


def phase_de(freq, n):
    """Phase in cycles (0..1) of an oscillator whose frequency may vary per sample."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = np.cumsum(f) / TAUX
    return ph - f[0] / TAUX, f / TAUX  # start at phase 0


def _polyblep(t, dt):
    """Correction that removes most aliasing from a unit step at phase 0."""
    r = np.zeros_like(t)
    dt = np.maximum(dt, 1e-9)
    m = t < dt
    x = t[m] / dt[m]
    r[m] = x + x - x * x - 1.0
    m = t > 1.0 - dt
    x = (t[m] - 1.0) / dt[m]
    r[m] = x * x + x + x + 1.0
    return r




def carre(freq, n, rapport=0.5):
    """Band-limited pulse wave, 2 from trough to crest; rapport is the duty cycle (may vary)."""
    ph, dt = phase_de(freq, n)
    r = np.broadcast_to(np.asarray(rapport, dtype=float), (n,))
    t1 = np.mod(ph, 1.0)
    t2 = np.mod(ph + 1.0 - r, 1.0)
    s1 = 2.0 * t1 - 1.0 - _polyblep(t1, dt)
    s2 = 2.0 * t2 - 1.0 - _polyblep(t2, dt)
    return s1 - s2  # zero mean whatever the duty cycle


def triangle(freq, n):
    """Triangle in -1..1 (its harmonics fall fast enough not to need band-limiting)."""
    ph, _ = phase_de(freq, n)
    t = np.mod(ph + 0.25, 1.0)
    return 4.0 * np.abs(t - 0.5) - 1.0


def sinus(freq, n, phase0=0.0):
    ph, _ = phase_de(freq, n)
    return np.sin(2.0 * np.pi * (ph + phase0))


def adsr(n, a, d, s, r, duree):
    """Attack-decay-sustain-release envelope over n samples; the note is held for
    `duree` seconds, then released over r seconds (n should cover duree + r)."""
    t = secondes(n)
    a = max(a, 1e-4)
    env = np.where(t < a, t / a, s + (1.0 - s) * np.exp(-(t - a) / max(d, 1e-4)))
    fin = duree
    niveau_fin = np.interp(fin, t, env) if n else 0.0
    rel = niveau_fin * np.exp(-(t - fin) / max(r, 1e-4) * 3.0)
    env = np.where(t < fin, env, rel)
    # A short fade at the very end so that no note is cut mid-wave.
    queue = min(n, int(0.004 * TAUX))
    if queue:
        env[-queue:] *= np.linspace(1.0, 0.0, queue)
    return env


def attaque(n, a=0.002):
    """A linear rise over a seconds: enough to avoid a click, short enough to start at once."""
    k = min(n, max(1, int(a * TAUX)))
    env = np.ones(n)
    env[:k] = np.linspace(0.0, 1.0, k, endpoint=False) if k > 1 else 1.0
    return env




def taille_rapide(n):
    """The smallest length >= n made of factors 2, 3 and 5, for which the FFT is fast."""
    meilleur = 1 << int(np.ceil(np.log2(max(n, 1))))
    p5 = 1
    while p5 < meilleur:
        p35 = p5
        while p35 < meilleur:
            p = p35
            while p < n:
                p *= 2
            meilleur = min(meilleur, p)
            p35 *= 3
        p5 *= 5
    return meilleur


def filtre_frequentiel(x, reponse, queue, boucle):
    """x filtered by reponse(freqs) (a complex or real gain per frequency), with room
    for `queue` samples of ringing after each sample (and, for a zero-phase response,
    before it). When x is a loop the ringing past its end is folded onto its start and
    the ringing before its start onto its end, as if the loop went round forever;
    otherwise both are dropped. The FFT runs on a fast length, whatever len(x)."""
    n = len(x)
    m = taille_rapide(n + 2 * queue)
    f = np.fft.rfftfreq(m, 1.0 / TAUX)
    y = np.fft.irfft(np.fft.rfft(x, m) * reponse(f), m)
    if not boucle:
        return y[:n]
    milieu = n + (m - n) // 2
    sortie = y[:n].copy()
    apres = y[n:milieu]
    avant = y[milieu:]
    sortie[:len(apres)] += apres
    sortie[n - len(avant):] += avant
    return sortie


def spectre_filtre(x, reponse):
    """Filters x in the frequency domain; reponse(freqs) gives the gain per frequency.
    The signal is padded so the filter's ring does not wrap onto the start."""
    n = len(x)
    m = 1 << int(np.ceil(np.log2(n + 2048)))
    X = np.fft.rfft(x, m)
    f = np.fft.rfftfreq(m, 1.0 / TAUX)
    y = np.fft.irfft(X * reponse(f), m)[:n]
    return y


def passe_bas(fc, ordre=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * ordre))


def passe_haut(fc, ordre=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (fc / np.maximum(f, 1e-3)) ** (2 * ordre))


def passe_bande(f0, q):
    def rep(f):
        f = np.maximum(f, 1e-3)
        return 1.0 / np.sqrt(1.0 + (q * (f / f0 - f0 / f)) ** 2)
    return rep




def additif(freq, n, amplitudes, inharm=0.0, fmax=TAUX * 0.45, vibrato=None):
    """Sum of harmonics k = 1..K of freq; amplitudes(k, t) gives each harmonic's
    amplitude over time (K x n, or broadcastable). Harmonics above fmax (at most
    the Nyquist frequency) are left out, so the voice never aliases. vibrato, if
    given, is a per-sample factor on the frequency."""
    fmax = min(fmax, TAUX * 0.45)
    kmax = int(fmax // freq)
    if kmax < 1:
        return np.zeros(n)
    k = np.arange(1, kmax + 1)[:, None]
    t = secondes(n)[None, :]
    etire = np.sqrt(1.0 + inharm * k * k)
    keep = (freq * k[:, 0] * etire[:, 0] < fmax)
    k, etire = k[keep], etire[keep]
    if vibrato is None:
        cycles = freq * t
    else:
        cycles = (np.cumsum(freq * np.asarray(vibrato, dtype=float)) / TAUX)[None, :]
    out = np.zeros(n)
    # In slices of harmonics so that a low note does not build a huge array.
    for i in range(0, len(k), 24):
        kk = k[i:i + 24]
        out += np.sum(amplitudes(kk, t) * np.sin(2.0 * np.pi * kk * etire[i:i + 24] * cycles), axis=0)
    return out
