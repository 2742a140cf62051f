#!/usr/bin/env bash
# Installs what is missing, builds Fenvoral and starts it from the repository,
# whose data/ folder holds the pictures and sounds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFENVORAL_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target fenvoral
exec ./build/game/fenvoral
