#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation is complete: Qt's lrelease builds each .ts file given and its summary counts
# no unfinished or untranslated text (either would show in English).
set -euo pipefail
lrelease=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$@"; do
  summary=$("$lrelease" "$ts" -qm "$scratch/out.qm" 2>&1) || { echo "FAIL: lrelease refused $ts: $summary" >&2; exit 1; }
  echo "$summary"
  generated=$(grep -o 'Generated [0-9]* translation' <<<"$summary" | grep -o '[0-9]*' || true)
  unfinished=$(grep -o '[0-9]* unfinished' <<<"$summary" | grep -o '[0-9]*' || true)
  # Texts left empty are not counted as unfinished but as untranslated, and left out.
  untranslated=$(grep -o 'Ignored [0-9]* untranslated' <<<"$summary" | grep -o '[0-9]*' || true)
  unfinished=$(( ${unfinished:-0} + ${untranslated:-0} ))
  if [ -z "$generated" ] || [ "$generated" -eq 0 ]; then
    echo "FAIL: $ts gave no translations" >&2
    status=1
  elif [ "$unfinished" -ne 0 ]; then
    echo "FAIL: $ts has $unfinished unfinished texts:" >&2
    grep -B2 'type="unfinished"' "$ts" | grep '<source>' >&2 || true
    status=1
  else
    echo "PASS: $(basename "$ts"): $generated texts, none unfinished"
  fi
done
exit $status
