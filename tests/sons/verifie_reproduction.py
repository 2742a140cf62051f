#!/usr/bin/python3
"""Checks that the committed effects are what their sources make, byte for byte.

    verifie_reproduction.py DOSSIER_TOOLS_SONS DOSSIER_SFX

The seven effects are synthesised again and encoded as the generator does; each
MP3 must equal the committed one. This fails when the generator was changed and
the sounds not made again, and when anything in the making stops being
deterministic. (The three pieces take minutes to make, so they are left to the
generator itself.)
"""

import os
import sys
import tempfile

outils, sfx = sys.argv[1], sys.argv[2]
sys.path.insert(0, outils)

import effets  # noqa: E402
import genere  # noqa: E402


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
            pareil = refait == commis
            print('%s %-8s %d bytes%s' % ('ok  ' if pareil else 'FAIL', nom, len(refait),
                                         '' if pareil else ' (committed: %d bytes, differs)' % len(commis)))
            echecs += not pareil
    sys.exit(1 if echecs else 0)


if __name__ == '__main__':
    main()
