#!/usr/bin/python3
"""Checks data/noms.txt against the rules the game, the level checker and the
portrait generator rely on."""
import sys

ATTENDUS = {"type1": 42, "type2": 17, "type3": 4}
INTERDITS = set('!/\\:*?"<>|')


def lit(chemin):
    listes, courante = {}, None
    for ligne in open(chemin, encoding="ascii"):
        ligne = ligne.rstrip("\n")
        if not ligne or ligne.startswith("#"):
            continue
        if ligne.startswith("[") and ligne.endswith("]"):
            courante = listes.setdefault(ligne[1:-1], [])
        elif courante is None:
            raise ValueError("name before any [typeN] section: %r" % ligne)
        else:
            courante.append(ligne)
    return listes


def erreurs(listes):
    fautes = []
    if sorted(listes) != sorted(ATTENDUS):
        fautes.append("sections %s, expected %s" % (sorted(listes), sorted(ATTENDUS)))
    vus = set()
    for section, noms in listes.items():
        if section in ATTENDUS and len(noms) != ATTENDUS[section]:
            fautes.append("%s has %d names, expected %d" % (section, len(noms), ATTENDUS[section]))
        for nom in noms:
            if not 3 <= len(nom) <= 14:
                fautes.append("%r: length %d outside 3..14" % (nom, len(nom)))
            if any(c in INTERDITS or not (32 <= ord(c) < 127) for c in nom):
                fautes.append("%r: forbidden character" % nom)
            if nom != nom.strip():
                fautes.append("%r: leading or trailing space" % nom)
            if nom.lower() in vus:
                fautes.append("%r: appears twice" % nom)
            vus.add(nom.lower())
    return fautes


if __name__ == "__main__":
    fautes = erreurs(lit(sys.argv[1]))
    for f in fautes:
        print("noms:", f)
    sys.exit(1 if fautes else 0)
