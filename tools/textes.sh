#!/usr/bin/env bash
# Extracts the game's texts to translate (those written tr("...") or
# trLater("..."), engine/language.h) and merges them into each translation
# po/LANG.po, where new texts arrive untranslated and texts gone from the code
# are kept as obsolete entries (#~) that msgfmt leaves out.
# Usage: bash tools/textes.sh [--check]
#   --check  changes nothing: fails when a text of the code has no
#            translation in a po/LANG.po (what the test `textes_traduits` runs).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

sources() {
  find engine game screens sound po \( -name '*.cpp' -o -name '*.h' \)
}

# The texts are French, so xgettext warns about every one that is not ASCII:
# its messages are shown only when it fails.
export LC_ALL=C.UTF-8
extrais() {  # $1: the template to write
  local messages
  if ! messages=$(sources | sort | xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr \
      --keyword=trLater --add-comments=TRANSLATORS: --sort-by-file --add-location=file --no-wrap --package-name=Fenvoral \
      --msgid-bugs-address=none --files-from=- --output="$1" 2>&1); then
    echo "$messages" >&2
    exit 1
  fi
}

modele=$(mktemp --suffix=.pot)
trap 'rm -f "$modele"' EXIT
extrais "$modele"

if [ "${1:-}" = "--check" ]; then
  echec=0
  for po in po/*.po; do
    # msgcmp: every text of the template must have a translation in the file.
    if ! sortie=$(msgcmp --no-fuzzy-matching "$po" "$modele" 2>&1); then
      echo "$sortie" | sed 's/^/  /' >&2
      echo "$po: texts of the code without a translation (run bash tools/textes.sh, then translate them)" >&2
      echec=1
    fi
  done
  exit $echec
fi

for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file --no-wrap "$po" "$modele"
  echo "$po updated"
done
