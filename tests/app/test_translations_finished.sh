#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation is complete: a copy of each .ts file given, brought up to date with the texts
# of the code by Qt's lupdate, is built by lrelease, and its summary counts no unfinished or
# untranslated text (either would show in English). A text added to the code and never taken
# into the .ts files fails here too.
# Usage: test_translations_finished.sh LUPDATE LRELEASE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
lrelease=$2
sources=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for given in "$@"; do
  ts="$scratch/$(basename "$given")"
  cp "$given" "$ts"
  (cd "$(dirname "$sources")" && "$lupdate" -silent -no-obsolete -locations none "$sources" -ts "$ts") \
    || { echo "FAIL: lupdate could not read the code's texts into $given" >&2; exit 1; }
  summary=$("$lrelease" "$ts" -qm "$scratch/out.qm" 2>&1) || { echo "FAIL: lrelease refused $given: $summary" >&2; exit 1; }
  echo "$summary"
  generated=$(grep -o 'Generated [0-9]* translation' <<<"$summary" | grep -o '[0-9]*' || true)
  unfinished=$(grep -o '[0-9]* unfinished' <<<"$summary" | grep -o '[0-9]*' || true)
  # Texts left empty are not counted as unfinished but as untranslated, and left out.
  untranslated=$(grep -o 'Ignored [0-9]* untranslated' <<<"$summary" | grep -o '[0-9]*' || true)
  unfinished=$(( ${unfinished:-0} + ${untranslated:-0} ))
  if [ -z "$generated" ] || [ "$generated" -eq 0 ]; then
    echo "FAIL: $given gave no translations" >&2
    status=1
  elif [ "$unfinished" -ne 0 ]; then
    echo "FAIL: $given has $unfinished unfinished texts (cmake --build build --target showbell_lupdate takes new ones in):" >&2
    grep -B2 'type="unfinished"' "$ts" | grep '<source>' >&2 || true
    status=1
  else
    echo "PASS: $(basename "$given"): $generated texts, none unfinished"
  fi
done
exit $status
