#!/usr/bin/env bash
# The game on a machine without any usable face: fontconfig is given a file
# that rejects every font (the wine folder, which the engine adds by itself,
# included). --help and --version still work; the game and the simulator end
# in the error box (on standard error without a display) in the player's
# language, with the error exit code.
# Usage: sans_police.sh FENVORAL FENVORAL_SIM   (from the project's folder)
set -u
jeu=$1
sim=$2
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cat >"$dossier/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>$dossier/cache</cachedir>
  <selectfont><rejectfont><glob>*</glob></rejectfont></selectfont>
</fontconfig>
CONF
export FONTCONFIG_FILE=$dossier/fonts.conf XDG_CONFIG_HOME=$dossier/config
unset DISPLAY WAYLAND_DISPLAY
echecs=0

# $1: what is checked; $2: the exit code expected; $3: a text the output
# (standard output and error together) must hold; then the command.
verifie() {
  local quoi=$1 code=$2 texte=$3
  shift 3
  local sortie recu
  sortie=$("$@" 2>&1)
  recu=$?
  if [ "$recu" -ne "$code" ] || ! grep -qF -- "$texte" <<<"$sortie"; then
    echo "FAIL: $quoi: exit $recu (expected $code), output:" >&2
    echo "$sortie" | sed 's/^/    /' >&2
    echecs=1
  else
    echo "ok: $quoi"
  fi
}

verifie "--help needs no face" 0 "Usage: fenvoral" "$jeu" --lang en --help
verifie "--version needs no face" 0 "fenvoral " "$jeu" --version
verifie "the game's box in English" 1 \
  "An error 'general error' occurred."$'\n'"Description: No font for the game's texts (\"Tahoma\")" \
  "$jeu" --lang en
verifie "the game's box in French" 1 \
  "Une erreur 'general error' est survenue."$'\n'"Description: Aucune police pour les textes du jeu (« Tahoma »)" \
  env LANG=fr_FR.UTF-8 "$jeu"
verifie "the simulator's box, French by default" 1 "Aucune police pour les textes du jeu" \
  env LANG=en_US.UTF-8 "$sim" --frames 1
exit $echecs
