#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `Showbell --import GUIDE` as a user runs it, inside the desktop that tests/desktop/lib/session.sh
# starts, against a bare pass over the same guide (bench_listings --bare, a process of its own),
# in interleaved rounds. Showbell starts hidden in a fresh home each round; its import ends when
# it logs that the listing is taken in (the panel shows it). Figures: the time from exec to that
# line, and to the bare pass's exit; Showbell's peak resident memory (VmHWM) and what it holds
# then (VmRSS). Run by bench/run with BENCH_BIN, SHOWBELL_BIN and BENCH_RUNS; BENCH_PROGRAMMES
# sets the guide's size (1,000,000 unless given).
set -euo pipefail
source "$SHOWBELL_SOURCE_DIR/tests/desktop/lib/desktop.sh"
work=$(mktemp -d)
programmes=${BENCH_PROGRAMMES:-1000000}
guide="$work/guide.xml.gz"
"$BENCH_BIN/bench_listings" --generate "$guide" "$programmes"

stats() { sort -g | awk '{v[NR]=$1} END {printf "%10.2f %10.2f %10.2f", v[1], v[int((NR+1)/2)], v[NR]}'; }
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
field_mb() { awk -v f="$2:" '$1 == f {print $2 / 1024}' "/proc/$1/status"; }

for round in $(seq "$BENCH_RUNS"); do
  begin=$(now_ms)
  "$BENCH_BIN/bench_listings" --bare "$guide"
  echo "$(( $(now_ms) - begin ))" >>"$work/bare"

  home="$work/home$round"
  mkdir -p "$home/config/Showbell" "$home/data" "$home/cache"
  printf '[Settings]\nMinimizeOnStart=1\n' >"$home/config/Showbell/Showbell.conf"
  log="$work/log$round"
  : >"$log"
  begin=$(now_ms)
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    QT_LOGGING_RULES="showbell.listings.info=true" "$SHOWBELL_BIN" --import "$guide" 2>"$log" &
  app=$!
  # tail follows the log as it is written (no polling) until the line comes or Showbell ends.
  line=$(grep -m1 "Import of " < <(tail -n +1 --pid="$app" -f "$log")) || fail "Showbell ended without importing"
  echo "$(( $(now_ms) - begin ))" >>"$work/import"
  case "$line" in *" imported after "*) ;; *) fail "the import did not succeed: $line" ;; esac
  field_mb "$app" VmHWM >>"$work/peak"
  field_mb "$app" VmRSS >>"$work/after"
  kill "$app"
  wait "$app" 2>/dev/null || true
  rm -rf "$home" "$log"
done

echo "Showbell --import, $programmes programmes, $BENCH_RUNS interleaved rounds: min, median, max"
printf "  %-40s %s\n" "bare pass, exec to exit (ms)" "$(stats <"$work/bare")"
printf "  %-40s %s %8.2f\n" "--import, exec to listing shown (ms)" "$(stats <"$work/import")" \
  "$(awk -v a="$(median <"$work/import")" -v b="$(median <"$work/bare")" 'BEGIN {print a / b}')"
printf "  %-40s %s\n" "peak memory, whole program (MB)" "$(stats <"$work/peak")"
printf "  %-40s %s\n" "resident when shown (MB)" "$(stats <"$work/after")"
rm -rf "$work"
