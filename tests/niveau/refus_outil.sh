#!/usr/bin/env bash
# Runs a level tool that must refuse its input: passes when the tool exits
# with the expected status and its message holds the expected text.
#   refus_outil.sh STATUS TEXT COMMAND...
set -u
attendu=$1 texte=$2
shift 2
sortie=$("$@" 2>&1)
etat=$?
if [ "$etat" -ne "$attendu" ]; then
  echo "exit status $etat, expected $attendu; output:"; echo "$sortie"; exit 1
fi
if ! grep -qF -- "$texte" <<<"$sortie"; then
  echo "output lacks \"$texte\":"; echo "$sortie"; exit 1
fi
