#!/usr/bin/env bash
# Pictures of every screen of the game, drawn by fenvoral-sim from key scripts:
# the title, the tutorial, play (with the clock and the coordinates shown),
# the credits overlay and the ending. For people to look at after a change.
#
# Usage: tools/captures.sh [BUILD_DIR] [OUT_DIR] [fr|en]
#   (defaults: build, build/captures, fr: the language of the texts and pictures)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/captures}
langue=${3:-fr}
sim="$build/sim/fenvoral-sim"
[ -x "$sim" ] || { echo "no $sim: build the project first (cmake --build $build)" >&2; exit 1; }
mkdir -p "$out"
script=$(mktemp)
trap 'rm -f "$script"' EXIT

# Title, tutorial in and out, play chosen, a roll towards a soldier, the
# clock and the coordinates shown, the credits overlay opened and scrolled.
cat > "$script" <<'KEYS'
110 down down
112 up down
115 down return
117 up return
170 down return
172 up return
200 down up
202 up up
210 down return
212 up return
280 down right
330 down down
380 up right
380 down c
380 down d
382 up c
382 up d
390 down t
400 up down
430 up t
440 down space
442 up space
520 down down
522 up down
KEYS
"$sim" --lang "$langue" --title --frames 560 --keys "$script" \
  --shot "100:$out/titre.png" --shot "160:$out/tutoriel.png" --shot "225:$out/titre_ferme.png" \
  --shot "330:$out/jeu_soldat.png" --shot "400:$out/jeu.png" --shot "500:$out/credits.png" --shot "559:$out/credits_defile.png"

# The ending: the shipped level's 63 enemies already dead, a play time of
# 1 h 23 min 45 s.
morts=()
for i in $(seq 0 62); do morts+=("--set=ennemis[$i].etat=0"); done
"$sim" --lang "$langue" --frames 30 --set heures=1 --set minutes=23 --set secondes=45 "${morts[@]}" --shot "29:$out/fin.png"
echo "pictures in $out:"
ls "$out"
