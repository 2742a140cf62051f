#!/usr/bin/env bash
# Checks that every C++ file of the repository is laid out as .clang-format
# says, without changing any: exit 0 when all are, 1 with the list of those
# that are not (clang-format --dry-run -Werror). Fix a file with
# `clang-format -i FILE`.
#
# Usage: tools/verifie_format.sh [FILE...]   (default: every tracked C++ file)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: bash tools/install-deps.sh tools" >&2; exit 2; }
if [ $# -gt 0 ]; then
    fichiers=("$@")
else
    mapfile -t fichiers < <(git ls-files '*.cpp' '*.h' '*.c')
fi
mal=()
for f in "${fichiers[@]}"; do
    clang-format --style="file:$PWD/.clang-format" --dry-run -Werror "$f" >/dev/null 2>&1 || mal+=("$f")
done
if [ ${#mal[@]} -gt 0 ]; then
    echo "${#mal[@]} of ${#fichiers[@]} files are not laid out as .clang-format says:" >&2
    printf '  %s\n' "${mal[@]}" >&2
    exit 1
fi
echo "${#fichiers[@]} files laid out as .clang-format says"
