"""The game's instruments: each turns one note (MIDI number, held time in seconds,
velocity 0..1) into a mono array that includes its release tail.

Chip voices (pulse lead, triangle, chip arpeggio) sit beside a few voices that
imitate real instruments: a plucked string built from its decaying partials, an
FM electric piano, a brass section (a saw whose brightness swells with the
breath) and a funk bass whose filter snaps shut after each pluck. Notes are
cached: a piece repeats the same notes many times and they sound the same.
"""

from functools import lru_cache

import numpy as np

from synthe import (TAUX, additif, adsr, attaque, carre, hz, passe_bas,
                    secondes, sinus, spectre_filtre, triangle)


def _n(duree, queue):
    return max(1, int(round((duree + queue) * TAUX)))


def _vibrato(n, retard, vitesse, cents):
    """Per-sample frequency factor: vibrato that fades in after `retard` seconds."""
    t = secondes(n)
    prof = np.clip((t - retard) / 0.25, 0.0, 1.0) * cents
    return 2.0 ** (prof * np.sin(2.0 * np.pi * vitesse * t) / 1200.0)


@lru_cache(maxsize=None)
def lead_carre(midi, duree, vel):
    """Pulse-wave lead: bright, with a slow sweep of its duty cycle and a delayed vibrato."""
    n = _n(duree, 0.12)
    f = hz(midi) * _vibrato(n, 0.18, 5.5, 14)
    # A quick scoop into the note gives the lead its funk.
    f = f * 2.0 ** (-0.35 * np.exp(-secondes(n) / 0.012) / 12.0)
    rapport = 0.25 + 0.1 * np.sin(2.0 * np.pi * 0.7 * secondes(n))
    x = carre(f, n, rapport)
    x = spectre_filtre(x, passe_bas(5200, 1))
    return 0.5 * vel * x * adsr(n, 0.005, 0.18, 0.62, 0.09, duree)


@lru_cache(maxsize=None)
def lead_triangle(midi, duree, vel):
    """Triangle lead: soft and round, for counter-melodies and quiet sections."""
    n = _n(duree, 0.1)
    f = hz(midi) * _vibrato(n, 0.2, 5.0, 12)
    x = triangle(f, n)
    return 0.8 * vel * x * adsr(n, 0.005, 0.25, 0.75, 0.08, duree)


@lru_cache(maxsize=None)
def arpege_chip(midi, duree, vel):
    """Narrow pulse blip for fast arpeggios: a chip sound with a short decay."""
    n = _n(duree, 0.03)
    x = carre(hz(midi), n, 0.125)
    x = spectre_filtre(x, passe_bas(7000, 1))
    return 0.35 * vel * x * adsr(n, 0.001, 0.07, 0.35, 0.03, duree)


@lru_cache(maxsize=None)
def basse_funk(midi, duree, vel):
    """Funk bass: a saw-and-square blend whose low-pass filter snaps shut after the
    pluck, over a sine an octave down for weight."""
    n = _n(duree, 0.05)
    f0 = float(hz(midi))
    t = secondes(n)
    coupure = f0 * (1.5 + 9.0 * vel * np.exp(-t / 0.07)) + 120.0

    def amps(k, tt):
        fk = f0 * k
        base = np.where(k % 2 == 1, 1.0 / k, 0.55 / k)
        res = 1.0 + 1.2 * np.exp(-((fk - coupure[None, :]) / (0.35 * coupure[None, :])) ** 2)
        return base * res / np.sqrt(1.0 + (fk / coupure[None, :]) ** 4)

    x = additif(f0, n, amps, fmax=6000.0)
    x = x / 1.6 + 0.55 * sinus(f0, n)
    return 0.55 * vel * x * adsr(n, 0.002, 0.22, 0.55, 0.05, duree)


@lru_cache(maxsize=None)
def corde_pincee(midi, duree, vel):
    """Plucked string, modelled by its partials: plucked near one end, the high
    partials die fast and the low ones ring; slightly stiff, so slightly stretched."""
    f0 = float(hz(midi))
    tau0 = 1.6 * (220.0 / f0) ** 0.35
    n = _n(min(duree, 3.0 * tau0), 0.15)
    p = 0.18  # where along the string it is plucked

    def amps(k, t):
        return (np.abs(np.sin(np.pi * k * p)) / k ** 0.9
                * np.exp(-t / (tau0 / (1.0 + 0.012 * k * k))))

    x = additif(f0, n, amps, inharm=0.00015)
    # Damped when the note is let go, like a finger on the string.
    t = secondes(n)
    lache = np.where(t < duree, 1.0, np.exp(-(t - duree) / 0.05))
    return 0.6 * vel * x * lache * attaque(n, 0.001)


@lru_cache(maxsize=None)
def piano_fm(midi, duree, vel):
    """Electric piano by frequency modulation: a 1:1 pair for the body and a fast
    high 'tine' that gives the bell-like attack."""
    n = _n(duree, 0.3)
    f0 = float(hz(midi))
    t = secondes(n)
    indice = (0.6 + 1.6 * vel) * np.exp(-t / 0.35) + 0.25
    mod = sinus(f0, n)
    corps = np.sin(2.0 * np.pi * f0 * t + indice * mod)
    tine = np.sin(2.0 * np.pi * 14.0 * f0 * t) * np.exp(-t / 0.012) if 14.0 * f0 < 18000 else 0.0
    x = corps + 0.25 * vel * tine
    env = np.exp(-t / (1.4 * (261.0 / f0) ** 0.3))
    t_fin = duree
    env = np.where(t < t_fin, env, env * np.exp(-(t - t_fin) / 0.09))
    return 0.38 * vel * x * env * attaque(n, 0.002)


@lru_cache(maxsize=None)
def cuivre(midi, duree, vel):
    """Brass: a saw whose brightness swells with the breath at the start of the
    note and settles, with a little vibrato on long notes."""
    n = _n(duree, 0.12)
    f0 = float(hz(midi))
    t = secondes(n)
    souffle = 1.0 - np.exp(-t / 0.035)
    coupure = f0 * (1.2 + (3.0 + 4.0 * vel) * souffle * (0.75 + 0.25 * np.exp(-t / 0.25)))
    vib = _vibrato(n, 0.3, 5.2, 10)

    def amps(k, tt):
        fk = f0 * k
        return (1.0 / k) / np.sqrt(1.0 + (fk / coupure[None, :]) ** 4)

    x = additif(f0, n, amps, fmax=9000.0, vibrato=vib)
    return 0.55 * vel * x * adsr(n, 0.02, 0.3, 0.8, 0.1, duree)


@lru_cache(maxsize=None)
def nappe(midi, duree, vel):
    """Warm pad: three detuned soft saws, slow to rise and slow to leave."""
    n = _n(duree, 0.6)
    f0 = float(hz(midi))
    x = np.zeros(n)
    for cents, ph in ((-7, 0.0), (0, 0.33), (6, 0.71)):
        f = f0 * 2.0 ** (cents / 1200.0)
        x += additif(f, n, lambda k, t: (1.0 / k) / (1.0 + (f * k / 1800.0) ** 2), fmax=5000.0)
    x = spectre_filtre(x, passe_bas(2200, 2))
    return 0.22 * vel * x * adsr(n, 0.25, 0.6, 0.85, 0.45, duree)


INSTRUMENTS = {
    'carre': lead_carre,
    'triangle': lead_triangle,
    'chip': arpege_chip,
    'basse': basse_funk,
    'corde': corde_pincee,
    'piano': piano_fm,
    'cuivre': cuivre,
    'nappe': nappe,
}


def joue(nom, midi, duree, vel):
    """One note of a named instrument (times rounded so that the cache hits)."""
    return INSTRUMENTS[nom](int(midi), round(float(duree), 4), round(float(vel), 3))
