#!/bin/bash
# Golden replays (tools/golden.py): checks every golden against the build in
# build/, or with --update writes their hashes anew. Run from anywhere.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exec /usr/bin/python3 "$racine/tools/golden.py" --source "$racine" --sim "$racine/build/sim/fenvoral-sim" "$@"
