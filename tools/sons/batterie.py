"""The drum kit: kick, snare, clap, hats, toms and crash, each synthesised from
sines with falling pitch and from filtered noise.

Each hit has a few variants (its noise drawn from a different fixed seed) so
that a run of hats breathes a little instead of repeating one sample; the
variant is chosen by the caller from the hit's position, so a piece renders
the same every time.
"""

from functools import lru_cache

import numpy as np

from synthe import (TAUX, attaque, passe_bande, passe_bas, passe_haut,
                    secondes, spectre_filtre)

GRAINES = {'kick': 11, 'snare': 23, 'clap': 37, 'hat': 41, 'open': 53, 'tom': 61,
           'crash': 71, 'shaker': 83}


def _rng(nom, variante):
    return np.random.default_rng(GRAINES[nom] * 1000 + variante)


def _n(s):
    return int(s * TAUX)


def kick(variante):
    n = _n(0.42)
    t = secondes(n)
    f = 48.0 + 110.0 * np.exp(-t / 0.028)
    corps = np.sin(2.0 * np.pi * np.cumsum(f) / TAUX) * np.exp(-t / 0.16)
    clic = spectre_filtre(_rng('kick', variante).uniform(-1, 1, n), passe_bande(3000, 1.2))
    clic *= np.exp(-t / 0.004)
    return 0.95 * corps + 0.25 * clic


def snare(variante):
    n = _n(0.3)
    t = secondes(n)
    f = 185.0 + 60.0 * np.exp(-t / 0.01)
    ton = np.sin(2.0 * np.pi * np.cumsum(f) / TAUX) * np.exp(-t / 0.05)
    b = _rng('snare', variante).uniform(-1, 1, n)
    b = spectre_filtre(b, lambda fr: passe_haut(900, 2)(fr) * passe_bas(9000, 1)(fr))
    return (0.5 * ton + 0.8 * b * np.exp(-t / 0.075)) * attaque(n, 0.0005)


def clap(variante):
    n = _n(0.3)
    t = secondes(n)
    b = spectre_filtre(_rng('clap', variante).uniform(-1, 1, n), passe_bande(1400, 1.5))
    env = np.zeros(n)
    for i, d in enumerate((0.0, 0.011, 0.022)):
        env += np.where(t >= d, np.exp(-(t - d) / 0.006), 0.0) * (0.8 if i < 2 else 1.0)
    env += np.where(t >= 0.022, 0.6 * np.exp(-(t - 0.022) / 0.09), 0.0)
    return 1.1 * b * env


def hat(variante):
    n = _n(0.09)
    t = secondes(n)
    b = spectre_filtre(_rng('hat', variante).uniform(-1, 1, n), passe_haut(7000, 3))
    return 0.55 * b * np.exp(-t / 0.018) * attaque(n, 0.0003)


def open_hat(variante):
    n = _n(0.45)
    t = secondes(n)
    b = spectre_filtre(_rng('open', variante).uniform(-1, 1, n), passe_haut(6500, 3))
    return 0.45 * b * np.exp(-t / 0.14) * attaque(n, 0.0005)


def shaker(variante):
    n = _n(0.08)
    t = secondes(n)
    b = spectre_filtre(_rng('shaker', variante).uniform(-1, 1, n), passe_bande(6000, 1.0))
    env = np.minimum(t / 0.012, 1.0) * np.exp(-t / 0.02)
    return 0.4 * b * env


def tom(variante, hauteur=1.0):
    n = _n(0.45)
    t = secondes(n)
    f = (95.0 + 70.0 * np.exp(-t / 0.05)) * hauteur
    corps = np.sin(2.0 * np.pi * np.cumsum(f) / TAUX) * np.exp(-t / 0.18)
    b = spectre_filtre(_rng('tom', variante).uniform(-1, 1, n), passe_bas(2500, 2))
    return 0.8 * corps + 0.15 * b * np.exp(-t / 0.02)


def crash(variante):
    n = _n(2.2)
    t = secondes(n)
    rng = _rng('crash', variante)
    b = spectre_filtre(rng.uniform(-1, 1, n), lambda fr: passe_haut(3500, 2)(fr) * passe_bas(13000, 1)(fr))
    return 0.5 * b * (0.7 * np.exp(-t / 0.6) + 0.3 * np.exp(-t / 0.05)) * attaque(n, 0.0008)


@lru_cache(maxsize=None)
def coup(nom, variante=0):
    """One drum hit by name: kick, snare, clap, hat, open, shaker, tomh, tomm, toml, crash."""
    v = variante % 4
    if nom == 'kick':
        return kick(v)
    if nom == 'snare':
        return snare(v)
    if nom == 'clap':
        return clap(v)
    if nom == 'hat':
        return hat(v)
    if nom == 'open':
        return open_hat(v)
    if nom == 'shaker':
        return shaker(v)
    if nom in ('tomh', 'tomm', 'toml'):
        return tom(v, {'tomh': 1.5, 'tomm': 1.2, 'toml': 0.9}[nom])
    if nom == 'crash':
        return crash(v)
    raise ValueError('no drum called %r' % nom)
