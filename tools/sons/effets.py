"""The seven sound effects, each a short mono signal that starts on its first sample.

- pan: an enemy's shot: a toy-gun crack (a bright noise snap over a falling
  thump) with a short tail.
- mort: an enemy crushed by the ball: a cartoon squash, a falling "bwomp" with
  a squelch, then two little falling chirps, like stars over the head.
- clic: a bright two-note blip, for a key picked up and for the menu.
- frot: the ball rubbing on growth ground; played every few frames while it
  rolls there, so it is very short, with no pitch to tire the ear; its level
  is that of the overlapping train of plays the rolling makes.
- plop: the ball growing a size: a round bubble pop that rises.
- ressort: the tutorial picture's spring: a twangy "boing" that wobbles down.
- porte: a door sliding up over 202 frames: a stone grind with a ratchet of
  gear clicks and a low motor, from the click of the latch to the thud as it
  locks open.
"""

import numpy as np

from synthe import (TAUX, attaque, carre, passe_bande, passe_bas, passe_haut,
                    secondes, sinus, spectre_filtre, triangle)

DUREE_PORTE = 202 / 60.0  # the door opens one pixel every second frame, 101 times


def _rng(graine):
    return np.random.default_rng(graine)


def _fin_douce(x, s=0.01):
    k = min(len(x), int(s * TAUX))
    x = x.copy()
    x[-k:] *= np.linspace(1.0, 0.0, k) ** 2
    return x


def pan():
    n = int(0.3 * TAUX)
    t = secondes(n)
    rng = _rng(1)
    # The crack: a few milliseconds of bright noise, the bit that makes it a shot.
    crack = spectre_filtre(rng.uniform(-1, 1, n), passe_bande(2800, 1.0)) * np.exp(-t / 0.006)
    snap = spectre_filtre(rng.uniform(-1, 1, n), lambda f: passe_haut(1800, 2)(f) * passe_bas(9000, 1)(f))
    snap *= np.exp(-t / 0.02)
    # The thump sits over 200 Hz, so that small speakers still give it.
    corps_f = 210.0 + 300.0 * np.exp(-t / 0.018)
    corps = np.sin(2 * np.pi * np.cumsum(corps_f) / TAUX) * np.exp(-t / 0.04)
    # The toy's spring ringing after the crack: what reads on a laptop.
    ressort = np.sin(2 * np.pi * 1650.0 * t) * np.exp(-t / 0.03) + 0.5 * np.sin(2 * np.pi * 2470.0 * t) * np.exp(-t / 0.02)
    queue = spectre_filtre(rng.uniform(-1, 1, n), passe_bande(1400, 0.8)) * np.exp(-t / 0.07)
    x = 1.6 * crack + 1.0 * snap + 0.35 * corps + 0.35 * ressort + 0.3 * queue
    # Nothing above what the encoder keeps: a crack it has to cut comes out
    # of the codec peaking higher than it went in.
    x = spectre_filtre(np.tanh(1.8 * x), passe_bas(13000, 6))
    return _fin_douce(x * attaque(n, 0.0005))


def mort():
    n = int(0.62 * TAUX)
    t = secondes(n)
    rng = _rng(2)
    # The squash: a pitch that falls fast, with a wobble that makes it rubbery.
    f = 420.0 * np.exp(-t / 0.09) + 70.0
    f *= 1.0 + 0.08 * np.sin(2 * np.pi * 28.0 * t)
    bwomp = triangle(f, n) * np.exp(-t / 0.12)
    squelch = spectre_filtre(rng.uniform(-1, 1, n), passe_bande(1300, 1.5)) * np.exp(-t / 0.06)
    x = 0.8 * bwomp + 0.8 * squelch
    # Two chirps a little later, falling like little stars.
    for debut, haut in ((0.16, 1900.0), (0.27, 1500.0)):
        k0 = int(debut * TAUX)
        m = n - k0
        tt = secondes(m)
        fc = haut * np.exp(-tt / 0.25)
        chirp = carre(fc, m, 0.25) * np.exp(-tt / 0.04) * attaque(m, 0.001)
        x[k0:] += 0.35 * spectre_filtre(chirp, passe_bas(6000, 1))
    return _fin_douce(x * attaque(n, 0.0008))


def clic():
    n = int(0.16 * TAUX)
    t = secondes(n)
    x = np.zeros(n)
    for debut, f, g in ((0.0, 1568.0, 0.9), (0.045, 2093.0, 1.0)):
        k0 = int(debut * TAUX)
        m = n - k0
        tt = secondes(m)
        note = carre(f, m, 0.5) * np.exp(-tt / 0.035) * attaque(m, 0.0008)
        x[k0:] += g * spectre_filtre(note, passe_bas(7000, 1))
    tink = np.sin(2 * np.pi * 4186.0 * t) * np.exp(-t / 0.01)
    return _fin_douce(0.5 * x + 0.25 * tink)


def frot():
    n = int(0.075 * TAUX)
    t = secondes(n)
    rng = _rng(4)
    b = spectre_filtre(rng.uniform(-1, 1, n), lambda f: passe_bande(1700, 0.7)(f) * passe_bas(5000, 2)(f))
    env = np.minimum(t / 0.006, 1.0) * np.exp(-t / 0.022)
    return _fin_douce(b * env, 0.02)


def plop():
    n = int(0.26 * TAUX)
    t = secondes(n)
    f = 260.0 + 700.0 * (1.0 - np.exp(-t / 0.05))
    phase = 2 * np.pi * np.cumsum(f) / TAUX
    # The bubble's overtones carry it up to where small speakers give it.
    bulle = (np.sin(phase) + 0.45 * np.sin(2 * phase) + 0.35 * np.sin(3 * phase)) * np.exp(-t / 0.07)
    pop = spectre_filtre(_rng(5).uniform(-1, 1, n), passe_bande(2200, 1.5)) * np.exp(-t / 0.006)
    return _fin_douce((0.75 * bulle + 0.5 * pop) * attaque(n, 0.0006))


def ressort():
    n = int(0.7 * TAUX)
    t = secondes(n)
    # A twang whose pitch wobbles around a falling centre, like a spring settling.
    centre = 180.0 + 260.0 * np.exp(-t / 0.25)
    wobble = 1.0 + 0.22 * np.exp(-t / 0.3) * np.sin(2 * np.pi * 13.0 * t)
    f = centre * wobble
    corps = carre(f, n, 0.3)
    corps = spectre_filtre(corps, passe_bas(4000, 1))
    twang = (sinus(2.0 * f, n) + 0.8 * sinus(4.0 * f, n) + 0.7 * sinus(6.0 * f, n)) * np.exp(-t / 0.1)
    x = (0.6 * corps + 0.35 * twang) * np.exp(-t / 0.22)
    return _fin_douce(x * attaque(n, 0.001), 0.05)


def porte():
    duree = DUREE_PORTE
    n = int((duree + 0.2) * TAUX)
    t = secondes(n)
    rng = _rng(7)
    ouvert = t < duree
    # The stone grind: noise shaped low, breathing a little as the door moves.
    grind = spectre_filtre(rng.uniform(-1, 1, n), lambda f: passe_bande(700, 0.7)(f) * passe_bas(3500, 2)(f))
    grind *= 0.8 + 0.2 * np.sin(2 * np.pi * 1.7 * t + 0.5)
    # Stone on stone: the bright scrape that small speakers give of it.
    racle = spectre_filtre(rng.uniform(-1, 1, n), passe_bande(2300, 1.2))
    racle *= 0.6 + 0.4 * np.sin(2 * np.pi * 5.3 * t) ** 2
    # The motor: a low hum with a slow rise in pitch as it takes the weight.
    moteur_f = 55.0 + 6.0 * np.minimum(t / 0.5, 1.0)
    moteur = carre(moteur_f, n, 0.5)
    moteur = spectre_filtre(moteur, passe_bas(400, 2))
    # The ratchet: a click every 6 frames, as the gear takes each tooth.
    cliquet = np.zeros(n)
    clic_n = int(0.02 * TAUX)
    tc = secondes(clic_n)
    dent = spectre_filtre(rng.uniform(-1, 1, clic_n), passe_bande(2600, 2.0)) * np.exp(-tc / 0.004)
    for k in np.arange(0.0, duree - 0.05, 6 / 60.0):
        i = int(k * TAUX)
        cliquet[i:i + clic_n] += dent * (0.8 if int(round(k * 10)) % 2 else 1.0)
    enveloppe = np.where(ouvert, np.minimum(t / 0.01, 1.0), np.exp(-(t - duree) / 0.03))
    x = (0.5 * grind + 0.3 * racle + 0.06 * moteur) * enveloppe + 0.5 * cliquet
    # The latch letting go, on the first sample: the key has turned.
    m = int(0.08 * TAUX)
    tt = secondes(m)
    loquet = spectre_filtre(rng.uniform(-1, 1, m), passe_bande(1600, 1.5)) * np.exp(-tt / 0.012)
    loquet += np.sin(2 * np.pi * np.cumsum(220.0 + 120.0 * np.exp(-tt / 0.01)) / TAUX) * np.exp(-tt / 0.03)
    x[:m] += 0.7 * loquet
    # The thud when it locks at the top.
    k0 = int((duree - 0.02) * TAUX)
    m = n - k0
    tt = secondes(m)
    thud = np.sin(2 * np.pi * np.cumsum(190.0 + 140.0 * np.exp(-tt / 0.03)) / TAUX) * np.exp(-tt / 0.08)
    thud += 0.4 * spectre_filtre(rng.uniform(-1, 1, m), passe_bas(1200, 2)) * np.exp(-tt / 0.03)
    x[k0:] += 0.5 * thud
    return _fin_douce(x * attaque(n, 0.001), 0.05)


# File name (without .mp3) -> (maker, level it is brought to: its loudest 400 ms
# as the game plays it, in LUFS; for the rub, the train of plays of a ball
# rolling on growth ground). With the music at -20 LUFS, whose loud moments
# reach about -18, each effect stays about 3 dB over the music nine times in
# ten wherever in the piece it plays (equilibre.py prints it). The shot sits a
# little lower: its crack peaks highest. The rub sits higher: it is a soft
# noise that the music's loudest moments would cover, and it tells the player
# that the ball is growing. Every effect has its presence between 1 and 4 kHz
# and little under 200 Hz, so that it reads on a laptop's speakers too.
EFFETS = {
    'pan': (pan, -14.8),
    'mort': (mort, -14.5),
    'clic': (clic, -14.5),
    'frot': (frot, -13.0),
    'plop': (plop, -14.5),
    'ressort': (ressort, -14.8),
    'porte': (porte, -14.5),
}
