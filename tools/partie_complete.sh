#!/bin/bash
# Plays the whole game again with the player program and refreshes what the
# test suite holds of it: tests/data/partie_complete.keys (to the ending, every
# soldier dead), the shorter porte.keys (to the first door) and morts.keys (two
# deaths), then every golden's hashes. Run it after a change to the level, the
# rules or the player program has made them stale (build first), and say in
# the commit message why they changed.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
joueur="$racine/build/tools/joueur/fenvoral-joueur"
cd "$racine"
for scenario in partie porte morts; do
  nom=$scenario
  [ "$scenario" = partie ] && nom=partie_complete
  echo "== $scenario -> tests/data/$nom.keys"
  "$joueur" --scenario "$scenario" --sortie "tests/data/$nom.keys"
done
exec bash "$racine/tools/golden.sh" --update
