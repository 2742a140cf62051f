#!/usr/bin/python3
"""Checks the sound generator's own machinery: the meters it prints figures with,
the circular rendering that makes loops seamless, the limiter, and the writing
of the pieces (every bar of every line fills its bar).

    verifie_outils.py DOSSIER_TOOLS_SONS
"""

import sys
import unittest

import numpy as np

sys.path.insert(0, sys.argv.pop(1))

import equilibre  # noqa: E402
import fin  # noqa: E402
import intro  # noqa: E402
import mesure  # noqa: E402
import motifs  # noqa: E402
import musique  # noqa: E402
import partition  # noqa: E402
from partition import Accord, Morceau, Piste, dans_la_gamme, note  # noqa: E402
from synthe import TAUX  # noqa: E402


def sinus(f, secondes, amplitude=1.0, phase=0.0):
    t = np.arange(int(secondes * TAUX)) / TAUX
    return amplitude * np.sin(2 * np.pi * f * t + phase)


class Sonie(unittest.TestCase):
    def test_reference_tones(self):
        # A 997 Hz tone at full scale in one channel reads -3.01 LUFS; each case
        # moves level or channels.
        cas = [
            ('one channel, 0 dBFS', 1.0, False, -3.01),
            ('one channel, -20 dBFS', 0.1, False, -23.01),
            ('both channels, 0 dBFS', 1.0, True, 0.0),
        ]
        for nom, a, deux, attendu in cas:
            with self.subTest(nom):
                x = sinus(997, 3.0, a)
                st = np.stack([x, x if deux else 0 * x])
                self.assertAlmostEqual(mesure.sonie_integree(st), attendu, delta=0.05)

    def test_silence_is_gated_out(self):
        # Without the gates, three times as much silence as tone would read 6 dB lower.
        x = sinus(997, 20.0, 0.1)
        avec_silence = np.concatenate([x, np.zeros(60 * TAUX)])
        a = mesure.sonie_integree(np.stack([x, x]))
        b = mesure.sonie_integree(np.stack([avec_silence, avec_silence]))
        self.assertAlmostEqual(a, b, delta=0.1)

    def test_k_weighting_lifts_highs_and_cuts_lows(self):
        for f, attendu_db in ((38, -6.0), (100, -1.1), (1000, 0.7), (10000, 4.0)):
            with self.subTest(f=f):
                g = 20 * np.log10(mesure.ponderation_k(np.array([float(f)]))[0])
                self.assertAlmostEqual(g, attendu_db, delta=0.3)

    def test_short_effect_reads_as_one_padded_block(self):
        x = sinus(997, 0.1, 1.0)
        self.assertAlmostEqual(mesure.sonie_momentanee_max(np.stack([x, 0 * x])),
                               -3.01 + 10 * np.log10(0.1 / 0.4), delta=0.1)


class Equilibre(unittest.TestCase):
    """The balance meter: an effect against the music under it, at every start."""

    def test_marge_sur_une_musique_reguliere(self):
        # A steady tone at -20 dBFS under a 0.4 s tone at -10 dBFS: 10 dB of
        # margin wherever the effect starts; the effect shorter than a block
        # reads as a momentary meter shows it, padded with silence.
        musique = np.stack([sinus(997, 10.0, 0.1)] * 2)
        cas = [('a full block', 0.4, 0.316, 10.0), ('a tenth of a block', 0.04, 0.316, 0.0)]
        for nom, duree, a, marge in cas:
            with self.subTest(nom):
                effet = np.stack([sinus(997, duree, a)] * 2)
                l_effet, l_musique, m, pic, _ = equilibre.marges(effet, musique)
                self.assertAlmostEqual(float(np.median(l_musique)), -20.0, delta=0.1)
                self.assertLess(np.ptp(m), 0.2)
                self.assertAlmostEqual(float(np.median(m)), marge, delta=0.2)

    def test_la_musique_qui_monte_reduit_la_marge(self):
        # The music twice as loud in its second half: starts there lose 6 dB.
        t = np.concatenate([sinus(997, 10.0, 0.05), sinus(997, 10.0, 0.1)])
        musique = np.stack([t, t])
        effet = np.stack([sinus(997, 0.4, 0.2)] * 2)
        _, _, m, _, _ = equilibre.marges(effet, musique)
        self.assertAlmostEqual(float(np.percentile(m, 90)), 12.0, delta=0.3)
        self.assertAlmostEqual(float(np.percentile(m, 10)), 6.0, delta=0.3)

    def test_pic_de_la_somme(self):
        # Effect and music each at 0.6 add up past full scale somewhere.
        musique = np.stack([sinus(997, 5.0, 0.6)] * 2)
        effet = np.stack([sinus(997, 0.4, 0.6)] * 2)
        self.assertGreater(equilibre.marges(effet, musique)[3], 1.1)

    def test_la_presence_se_mesure_entre_1_et_4_khz(self):
        # A low effect over a bright music: louder overall, yet under it where
        # small speakers and the ear tell them apart; a bright effect over a
        # low music the other way round.
        grave = np.stack([sinus(400, 5.0, 0.2)] * 2)
        aigu = np.stack([sinus(2000, 5.0, 0.05)] * 2)
        _, _, m, _, presence = equilibre.marges(grave[:, :int(0.4 * TAUX)] * 2, aigu)
        self.assertGreater(float(np.median(m)), 3.0)
        self.assertLess(float(np.percentile(presence, 10)), -20.0)
        _, _, _, _, presence = equilibre.marges(aigu[:, :int(0.4 * TAUX)], grave)
        self.assertGreater(float(np.percentile(presence, 10)), 20.0)

    def test_le_frottement_se_repete(self):
        # The rub as rolling plays it: eleven overlapping copies 2.4 frames apart.
        clic = np.zeros((2, 100))
        clic[:, 0] = 1.0
        train = equilibre.comme_en_jeu('frot', clic)
        pas = int(round(equilibre.PAS_FROT * TAUX))
        self.assertEqual(list(np.nonzero(train[0])[0]), [k * pas for k in range(equilibre.FROTS_PAR_TAILLE)])
        self.assertIs(equilibre.comme_en_jeu('pan', clic), clic)


class PetitsHautParleurs(unittest.TestCase):
    """What a laptop's speakers give of a sound: little under 200 Hz."""

    def test_perte_et_presence(self):
        # (tone, loss on small speakers, how near, share between 1 and 4 kHz),
        # worked out from the fourth-order cut: 1/sqrt(1 + (200/f)^8); deep in
        # the cut the tone's own start and end leak past it.
        cas = [(60, 41.8, 2.0, None), (200, 3.0, 0.3, None), (400, 0.0, 0.3, None), (2000, 0.0, 0.3, 0.0),
               (300, None, None, -60.0)]
        for f, perte, pres, part in cas:
            with self.subTest(f=f):
                x = np.stack([sinus(f, 1.0, 0.3)] * 2)
                if perte is not None:
                    self.assertAlmostEqual(mesure.perte_petit_hp(x), perte, delta=pres)
                if part is not None:
                    if part == 0.0:
                        self.assertGreater(mesure.presence(x), -0.1)
                    else:
                        self.assertLess(mesure.presence(x), part)


class CreteVraie(unittest.TestCase):
    def test_peak_between_samples(self):
        # A quarter-rate sine sampled 45 degrees off its crests: samples at -3 dB, true peak 0 dB.
        x = sinus(TAUX / 4, 1.0, 1.0, np.pi / 4)
        self.assertAlmostEqual(mesure.db(np.abs(x).max()), -3.01, delta=0.02)
        self.assertAlmostEqual(mesure.db(mesure.crete_vraie(np.stack([x, x]))), 0.0, delta=0.1)

    def test_peak_across_chunk_edges(self):
        x = np.zeros(200000)
        x[1 << 15] = 0.5  # right on the edge of a chunk
        self.assertGreaterEqual(mesure.crete_vraie(np.stack([x, x])), 0.5 - 1e-6)


class Joint(unittest.TestCase):
    def test_seam_of_a_whole_number_of_periods_is_clean_and_a_cut_is_not(self):
        # 441 Hz fits 100 samples exactly: 1000 periods loop cleanly; cutting 37
        # samples off breaks the wave; a gap of silence shows as silent samples.
        x = sinus(441, 100000 / TAUX, 0.5, 1.0)
        cas = [
            ('whole periods', x, lambda r, d, f: r < 1.0 and d == 0 and f == 0),
            ('cut mid-wave', x[:-37], lambda r, d, f: r > 2.0),
            ('silence at the end', np.concatenate([x, np.zeros(600)]), lambda r, d, f: f >= 599),
            ('silence at the start', np.concatenate([np.zeros(600), x]), lambda r, d, f: d >= 599),
        ]
        for nom, signal, bon in cas:
            with self.subTest(nom):
                r, d, f = mesure.joint_de_boucle(np.stack([signal, signal]))
                self.assertTrue(bon(r, d, f), (r, d, f))


class Limiteur(unittest.TestCase):
    def test_sliding_max_matches_brute_force(self):
        rng = np.random.default_rng(3)
        x = rng.standard_normal(1000)
        for w in (1, 5, 37):
            for boucle in (False, True):
                with self.subTest(w=w, boucle=boucle):
                    p = np.concatenate([x[-w:], x, x[:w]]) if boucle else \
                        np.concatenate([np.full(w, -np.inf), x, np.full(w, -np.inf)])
                    attendu = np.array([p[i:i + 2 * w + 1].max() for i in range(len(x))])
                    np.testing.assert_allclose(partition.glissant_max(x, w, boucle), attendu)

    def test_never_above_ceiling_and_quiet_parts_untouched(self):
        rng = np.random.default_rng(4)
        x = 0.1 * rng.standard_normal((2, 20000))
        x[:, 5000] = 3.0
        x[1, 12000:12010] = -2.0
        for boucle in (False, True):
            with self.subTest(boucle=boucle):
                y = partition.limite(x, 0.8, boucle)
                self.assertLessEqual(np.abs(y).max(), 0.8 + 1e-9)
                np.testing.assert_allclose(y[:, 8000:9000], x[:, 8000:9000])

    def test_peaks_at_the_very_ends(self):
        # An effect starts on its loudest samples: a peak in the first or
        # last millisecond is held under the ceiling too.
        for ou in (0, 20, -21, -1):
            with self.subTest(sample=ou):
                x = np.full((2, 5000), 0.1)
                x[:, ou] = 3.0
                self.assertLessEqual(np.abs(partition.limite(x, 0.8, False)).max(), 0.8 + 1e-9)

    def test_loop_limiter_looks_across_the_seam(self):
        x = np.full((2, 10000), 0.1)
        x[:, -1] = 2.0
        y = partition.limite(x, 0.5, True)
        self.assertLess(y[0, 0], 0.1 * 0.5)  # the first samples duck for the peak at the end
        z = partition.limite(x, 0.5, False)
        self.assertAlmostEqual(z[0, 0], 0.1)


class Boucle(unittest.TestCase):
    def morceau(self, boucle):
        m = Morceau(120, 1, boucle=boucle)
        p = m.piste('p', 'triangle', reverb=0.0)
        # A note held over the bar line of a one-bar piece.
        p.notes.append((m.temps(0, 14), 69, m.duree(6), 0.8))
        return m, p

    def test_tail_past_the_end_is_folded_onto_the_start(self):
        m, p = self.morceau(False)
        long = partition.rend_piste(m, p)
        m2, p2 = self.morceau(True)
        court = partition.rend_piste(m2, p2)
        L = m.longueur
        self.assertEqual(len(court), L)
        self.assertGreater(len(long), L)
        attendu = long[:L].copy()
        attendu[:len(long) - L] += long[L:]
        np.testing.assert_allclose(court, attendu)
        # And so the loop's last sample flows into its first.
        self.assertLess(abs(court[0] - court[-1]), 0.05)

    def test_reverb_of_the_last_sample_rings_at_the_start(self):
        x = np.zeros(5000)
        x[-1] = 1.0
        ir = np.zeros(100)
        ir[10] = 0.5
        y = partition.convolue(x, ir, True)
        self.assertAlmostEqual(y[9], 0.5)
        self.assertAlmostEqual(np.abs(partition.convolue(x, ir, False)).max(), 0.0)

    def test_loop_filtering_equals_filtering_on_the_circle(self):
        # On a loop of any length (here a prime), filtering on a padded fast length
        # and folding must give what filtering on the circle of the loop itself gives.
        from synthe import filtre_frequentiel, passe_bas, passe_haut
        n = 1009
        x = np.random.default_rng(6).standard_normal(n)
        for nom, rep in (('zero-phase low-pass', passe_bas(3000, 2)),
                         ('zero-phase high-pass', passe_haut(400, 2)),
                         ('delay', lambda f: np.exp(-2j * np.pi * f * 300 / TAUX))):
            with self.subTest(nom):
                f = np.fft.rfftfreq(n, 1.0 / TAUX)
                attendu = np.fft.irfft(np.fft.rfft(x) * rep(f), n)
                np.testing.assert_allclose(filtre_frequentiel(x, rep, 400, True), attendu, atol=2e-3)

    def test_echo_of_a_loop_wraps(self):
        st = np.zeros((2, 4000))
        st[:, 3990] = 1.0
        e = partition.echo_pingpong(st, 100 / TAUX, 0.5, True)
        # The first echo falls 100 samples later, left, which is past the end: at 90.
        self.assertGreater(np.abs(e[0, 80:100]).max(), 0.2)
        self.assertLess(np.abs(e[1, 80:100]).max(), 0.05)


class Ecriture(unittest.TestCase):
    def test_note_and_chord_names(self):
        for texte, midi in (('c4', 60), ('a4', 69), ('bb5', 82), ('f#3', 54), ('c#6', 85)):
            with self.subTest(texte):
                self.assertEqual(note(texte), midi)
        for symbole, classes, basse in (('Bbmaj7', [10, 2, 5, 9], 10), ('F/A', [5, 9, 0], 9),
                                        ('Em7b5', [4, 7, 10, 2], 4), ('Gsus4', [7, 0, 2], 7),
                                        ('F7sus4', [5, 10, 0, 3], 5)):
            with self.subTest(symbole):
                a = Accord(symbole)
                self.assertEqual(a.classes(), classes)
                self.assertEqual(a.basse, basse)
        for mauvais in ('H7', 'Cxyz', 'c'):
            with self.subTest(mauvais):
                self.assertRaises(ValueError, Accord, mauvais)
        self.assertRaises(ValueError, note, 'h4')

    def test_voicing_stays_near_its_centre(self):
        for symbole in ('C', 'Dm7', 'Bbmaj7', 'A7'):
            v = Accord(symbole).voix(64)
            self.assertTrue(all(58 <= n < 70 for n in v), (symbole, v))
            self.assertEqual(sorted(n % 12 for n in v), sorted(Accord(symbole).classes()))

    def test_harmony_moves_along_the_scale(self):
        do = partition.DO_MAJEUR
        for depart, degres, attendu in (('e5', -2, 'c5'), ('c5', -2, 'a4'), ('f5', -2, 'd5'),
                                        ('bb5', -2, 'f5'), ('g5', 2, 'b5')):
            with self.subTest(depart):
                self.assertEqual(dans_la_gamme(note(depart), do, degres), note(attendu))

    def test_every_written_bar_fills_its_bar(self):
        # A line one sixteenth short or long would shift everything after it off the beat.
        def seiziemes(ligne):
            return sum(float(j.split(':')[1].rstrip('!.')) for j in ligne.split())

        for module in (intro, musique, fin, motifs):
            for nom, valeur in vars(module).items():
                if not nom.isupper():
                    continue
                if nom.startswith(('BATTERIE', 'COMP', 'STABS', 'CRASH')):
                    rangees = valeur.values() if isinstance(valeur, dict) else [valeur]
                    for rangee in rangees:
                        with self.subTest(module=module.__name__, motif=nom):
                            self.assertEqual(len(rangee), 16)
                    continue
                lignes = valeur if isinstance(valeur, list) else [valeur]
                for i, ligne in enumerate(lignes):
                    if isinstance(ligne, str) and ':' in ligne and '|' not in ligne:
                        with self.subTest(module=module.__name__, ligne='%s[%d]' % (nom, i)):
                            self.assertEqual(seiziemes(ligne), 16)
                            if not nom.startswith('BASSE'):
                                self.assertEqual(partition.melodie(Morceau(120, 1), Piste('triangle'),
                                                                   0, ligne), 16)

    def test_pieces_fill_their_bars_and_charts_have_their_length(self):
        for module in (intro, musique, fin):
            with self.subTest(module.__name__):
                m = module.compose()
                self.assertEqual(m.longueur, round(module.MESURES * 4 * 60 / module.TEMPO * TAUX))
                debuts = [n[0] for p in m.pistes.values() for n in p.notes]
                self.assertGreaterEqual(min(debuts), 0.0)
                self.assertLess(max(debuts), m.longueur / TAUX)
                # Something is written in every bar.
                mesures = {int(t / (m.seizieme * 16)) for t in debuts}
                self.assertEqual(mesures, set(range(module.MESURES)))


if __name__ == '__main__':
    unittest.main(verbosity=1)
