#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop figures, inside the X server, window manager, tray and D-Bus session that
# tests/desktop/lib/session.sh starts: Showbell against the bare tray program, started the same
# way, in interleaved rounds. Run by bench/run with BENCH_BIN (build/bench), SHOWBELL_BIN,
# BENCH_RUNS, BENCH_STARTUP_RUNS (the start-up and memory rounds) and BENCH_IDLE_MINUTES;
# with BENCH_STARTUP_ONLY set it stops after the start-up and memory figures.
set -euo pipefail
source "$SHOWBELL_SOURCE_DIR/tests/desktop/lib/desktop.sh"
xwatch="$BENCH_BIN/bench_xwatch"
bare="$BENCH_BIN/bench_bare_tray"
work=$(mktemp -d)

# stats: min, median and max of the numbers on standard input, one per line.
stats() { sort -g | awk '{v[NR]=$1} END {printf "%10.2f %10.2f %10.2f", v[1], v[int((NR+1)/2)], v[NR]}'; }
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
row() { # row LABEL FILE [BASELINE_FILE]: one line of figures, with the ratio of the medians
  local ratio=""
  [ -n "${3:-}" ] && ratio=$(awk -v a="$(median <"$2")" -v b="$(median <"$3")" 'BEGIN {printf "%8.2f", b ? a / b : 0}')
  printf "  %-40s %s %s\n" "$1" "$(stats <"$2")" "$ratio"
}

# A home with the settings Showbell starts hidden with, and a file of COUNT reminders (none: no
# file), none of them due in the next three hours.
make_home() { # make_home DIR [COUNT]
  mkdir -p "$1/config/Showbell" "$1/data/Showbell"
  printf '[Settings]\nMinimizeOnStart=1\n' >"$1/config/Showbell/Showbell.conf"
  [ -z "${2:-}" ] || "$BENCH_BIN/bench_fill" "$1/data/Showbell/Showbell.dat" "$2" --quiet
}

# start NAME HOME PROGRAM...: starts the program under the watcher, which reports when its tray
# icon is docked; sets pid, ms and icon, and remembers the watcher to wait for. The watcher
# writes the program's CPU time over its life to $work/cpu.NAME when it ends, and its standard
# error, with Showbell's line on the CPU time of opening the reminders, goes to $work/log.NAME.
declare -A watchers
start() {
  local name=$1 home=$2; shift 2
  local fifo="$work/fifo.$name"
  rm -f "$fifo" "$work/cpu.$name"; mkfifo "$fifo"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_LOGGING_RULES="showbell.store.info=true" \
    "$xwatch" dock --timeout 60 --cpu "$work/cpu.$name" --stderr "$work/log.$name" -- "$@" >"$fifo" &
  watchers[$name]=$!
  read -r pid ms icon <"$fifo" || fail "$name: no tray icon docked"
}
stop() { # stop NAME PID
  kill "$2" 2>/dev/null || true
  wait "${watchers[$1]}" 2>/dev/null || true
}
# memory PID OUT_PREFIX: resident set, proportional set size and private dirty memory in MB.
memory() {
  awk '/^Rss:/ {print $2 / 1024 >"'"$2"'.rss"} /^Pss:/ {print $2 / 1024 >"'"$2"'.pss"}
       /^Private_Dirty:/ {print $2 / 1024 >"'"$2"'.dirty"}' "/proc/$1/smaps_rollup"
}
# settled NAME PID: the program, hidden and idle since the start settled (3 s), is stopped; its
# CPU time over its life goes to cpu.NAME.all, and that less the opening of the reminders (Showbell
# logs it: the key derivation, and the schema read or, at a first start, written) to
# cpu.NAME.nokey, the opening to key.NAME.
settled() {
  stop "$1" "$2"
  local cpu key
  cpu=$(cat "$work/cpu.$1")
  key=$(sed -n 's/.*Reminders opened (key derivation and tables) in \([0-9.]*\) ms of CPU time.*/\1/p' "$work/log.$1" | head -1)
  echo "$cpu" >>"$work/cpu.$1.all"
  echo "${key:-0}" >>"$work/key.$1"
  awk -v c="$cpu" -v k="${key:-0}" 'BEGIN {print c - k}' >>"$work/cpu.$1.nokey"
}
# keep_memory PID NAME: the memory figures of a program at 10 s.
keep_memory() {
  hold_until "$1" 10; memory "$1" "$work/m"
  local kind
  for kind in rss pss dirty; do append "$work/m.$kind" "$work/$kind.$2"; done
}
append() { cat "$1" >>"$2"; rm -f "$1"; }
# activity PID SECONDS OUT_PREFIX: context switches and CPU milliseconds of all the process's
# threads over SECONDS: OUT_PREFIX.wake the voluntary ones (a thread that slept was woken),
# OUT_PREFIX.pre the involuntary ones (a running thread made to wait for the CPU by other load),
# OUT_PREFIX.switch both, OUT_PREFIX.cpu the CPU time. The threads are read every second, so one
# that ends counts up to its last reading and one that starts counts from 0.
activity() {
  local i
  for i in $(seq 0 "$2"); do
    [ "$i" -eq 0 ] || sleep 1
    awk -v t="$i" 'FNR == 1 {split(FILENAME, p, "/"); tid = p[5]}
                   /^voluntary_ctxt_switches/ {vol[tid] = $2}
                   /^nonvoluntary_ctxt_switches/ {inv[tid] = $2}
                   FILENAME ~ /schedstat$/ {ns[tid] = $1}
                   END {for (k in vol) print t, k, vol[k], inv[k], ns[k]}' /proc/"$1"/task/*/status /proc/"$1"/task/*/schedstat 2>/dev/null
  done | awk -v out="$3" '!($2 in seen) {seen[$2] = 1; fv[$2] = $1 == 0 ? $3 : 0; fi[$2] = $1 == 0 ? $4 : 0; fn[$2] = $1 == 0 ? $5 : 0}
                          {lv[$2] = $3; li[$2] = $4; ln[$2] = $5}
                          END {for (k in lv) {w += lv[k] - fv[k]; p += li[k] - fi[k]; c += ln[k] - fn[k]}
                               print w >>(out ".wake"); print p >>(out ".pre"); print w + p >>(out ".switch")
                               print c / 1e6 >>(out ".cpu")}'
}
# Seconds since the program's exec, from the kernel's start time of the process.
age() { awk -v hz="$(getconf CLK_TCK)" -v up="$(cut -d' ' -f1 /proc/uptime)" '{print up - $22 / hz}' "/proc/$1/stat"; }
hold_until() { # hold_until PID SECONDS: sleeps until the process is that old
  local left
  left=$(awk -v a="$(age "$1")" -v s="$2" 'BEGIN {print (s > a ? s - a : 0)}')
  sleep "$left"
}

make_home "$work/home0" 0
make_home "$work/home100k" 100000
make_home "$work/home10k" 10000

rounds=${BENCH_STARTUP_RUNS:-$BENCH_RUNS}
echo "Start-up to the tray icon docked, CPU time to settled, and memory at 10 s while hidden"
echo "($rounds interleaved rounds; the machine's load average, 1 minute, at each round's start in loadavg)"
for round in $(seq "$rounds"); do
  cut -d' ' -f1 /proc/loadavg >>"$work/loadavg"
  start bare "$work/bare" "$bare"
  echo "$ms" >>"$work/start.bare"
  keep_memory "$pid" bare
  settled bare "$pid"

  rm -rf "$work/first"; make_home "$work/first"
  start first "$work/first" "$SHOWBELL_BIN"
  echo "$ms" >>"$work/start.first"
  keep_memory "$pid" first
  settled first "$pid"

  start second "$work/home0" "$SHOWBELL_BIN"
  echo "$ms" >>"$work/start.second"
  keep_memory "$pid" second
  settled second "$pid"

  start big "$work/home100k" "$SHOWBELL_BIN"
  echo "$ms" >>"$work/start.big"
  stop big "$pid"
done
# The start-up ratio of each round, and of all rounds pooled (the median of every start).
paste "$work/start.second" "$work/start.bare" | awk '{print $1 / $2}' >"$work/ratio.second"
cat "$work/start.first" "$work/start.second" "$work/start.big" >"$work/start.pooled"
printf "  %-40s %10s %10s %10s %8s\n" "" "min" "median" "max" "x bare"
row "load average (1 min) at round start" "$work/loadavg"
echo "  load average of each round: $(tr '\n' ' ' <"$work/loadavg")"
row "bare tray program, ms" "$work/start.bare" "$work/start.bare"
row "Showbell, first start (file created), ms" "$work/start.first" "$work/start.bare"
row "Showbell, second start, 0 reminders, ms" "$work/start.second" "$work/start.bare"
row "Showbell, 100,000 reminders, ms" "$work/start.big" "$work/start.bare"
row "Showbell, all three starts pooled, ms" "$work/start.pooled" "$work/start.bare"
row "second start / bare, each round" "$work/ratio.second"
row "bare tray program, CPU ms to settled" "$work/cpu.bare.all" "$work/cpu.bare.all"
row "Showbell, first start, CPU ms" "$work/cpu.first.all" "$work/cpu.bare.all"
row "Showbell, 0 reminders, CPU ms" "$work/cpu.second.all" "$work/cpu.bare.all"
row "  its key derivation, CPU ms" "$work/key.second"
row "  less the key derivation" "$work/cpu.second.nokey" "$work/cpu.bare.all"
row "  first start, key derivation and tables" "$work/key.first"
row "  first start, less those" "$work/cpu.first.nokey" "$work/cpu.bare.all"
row "bare tray program, RSS MB" "$work/rss.bare" "$work/rss.bare"
row "Showbell, first start, RSS MB" "$work/rss.first" "$work/rss.bare"
row "Showbell, 0 reminders, RSS MB" "$work/rss.second" "$work/rss.bare"
row "bare tray program, PSS MB" "$work/pss.bare" "$work/pss.bare"
row "Showbell, first start, PSS MB" "$work/pss.first" "$work/pss.bare"
row "Showbell, 0 reminders, PSS MB" "$work/pss.second" "$work/pss.bare"
row "bare tray program, private dirty MB" "$work/dirty.bare" "$work/dirty.bare"
row "Showbell, first start, private dirty MB" "$work/dirty.first" "$work/dirty.bare"
row "Showbell, 0 reminders, private dirty MB" "$work/dirty.second" "$work/dirty.bare"
[ -z "${BENCH_STARTUP_ONLY:-}" ] || { rm -rf "$work"; exit 0; }

echo
echo "Hidden and idle, side by side for $BENCH_IDLE_MINUTES minute(s), Showbell with 10,000 reminders: each minute's"
echo "context switches of all threads (wake-ups: voluntary; preempted: involuntary) and CPU time, from 40 s"
echo "after the start, once the start's own threads (Qt's pooled threads, ended after 30 s idle) are gone"
start bare "$work/bare" "$bare"; bare_pid=$pid
start idle "$work/home10k" "$SHOWBELL_BIN"; sb_pid=$pid
hold_until "$sb_pid" 40
for minute in $(seq "$BENCH_IDLE_MINUTES"); do
  activity "$bare_pid" 60 "$work/idle.bare" & bare_activity=$!
  activity "$sb_pid" 60 "$work/idle.sb"
  wait "$bare_activity"
done
stop idle "$sb_pid"; stop bare "$bare_pid"
printf "  %-40s %10s %10s %10s %8s\n" "" "min" "median" "max" "x bare"
row "bare tray program, switches a minute" "$work/idle.bare.switch" "$work/idle.bare.switch"
row "Showbell, switches a minute" "$work/idle.sb.switch" "$work/idle.bare.switch"
row "bare tray program, wake-ups a minute" "$work/idle.bare.wake" "$work/idle.bare.wake"
row "Showbell, wake-ups a minute" "$work/idle.sb.wake" "$work/idle.bare.wake"
row "bare tray program, preempted a minute" "$work/idle.bare.pre" "$work/idle.bare.pre"
row "Showbell, preempted a minute" "$work/idle.sb.pre" "$work/idle.bare.pre"
row "bare tray program, CPU ms a minute" "$work/idle.bare.cpu" "$work/idle.bare.cpu"
row "Showbell, CPU ms a minute" "$work/idle.sb.cpu" "$work/idle.bare.cpu"
echo "  switches a minute above the bare program (medians): $(( $(median <"$work/idle.sb.switch") - $(median <"$work/idle.bare.switch") ))," \
     "wake-ups: $(( $(median <"$work/idle.sb.wake") - $(median <"$work/idle.bare.wake") ))"

echo
echo "Five alerts on screen, still: X requests and wake-ups over 5 s once they are fully shown"
make_home "$work/popups"
sqlcipher -batch "$work/popups/data/Showbell/Showbell.dat" >/dev/null <<'SQL'
PRAGMA key='qerdamp';
CREATE TABLE tblJustOnce(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT, Channel TEXT, Duration TEXT, StartDate TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT);
CREATE TABLE tblWeekly(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT, Channel TEXT, Duration TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT, Monday INTEGER NOT NULL DEFAULT 0, Tuesday INTEGER NOT NULL DEFAULT 0, Wednesday INTEGER NOT NULL DEFAULT 0, Thursday INTEGER NOT NULL DEFAULT 0, Friday INTEGER NOT NULL DEFAULT 0, Saturday INTEGER NOT NULL DEFAULT 0, Sunday INTEGER NOT NULL DEFAULT 0);
INSERT INTO tblJustOnce(ShowName, Channel, Duration, StartDate, StartTime, Remind, Sound) VALUES
  ('bench show 1', 'One', '00:30', '2026-12-14', '21:30', 5, ''), ('bench show 2', 'Two', '00:30', '2026-12-14', '21:30', 5, ''),
  ('bench show 3', 'Three', '00:30', '2026-12-14', '21:30', 5, ''), ('bench show 4', 'Four', '00:30', '2026-12-14', '21:30', 5, ''),
  ('bench show 5', 'Five', '00:30', '2026-12-14', '21:30', 5, '');
SQL
popups() { xdotool search --onlyvisible --name '^bench show [1-5]$' 2>/dev/null; }
five() { [ "$(popups | wc -l)" -eq 5 ]; }
geometry() { for id in $(popups); do xwininfo -id "$id" | grep -E 'Absolute|Width|Height'; done; }
still() { local a; a=$(geometry); sleep 0.5; [ "$a" = "$(geometry)" ]; }
for round in $(seq "$BENCH_RUNS"); do
  start bare "$work/bare" "$bare"; bare_pid=$pid
  start popups "$work/popups" env LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
    FAKETIME="@2026-12-14 21:24:58" DONT_FAKE_MONOTONIC=1 "$SHOWBELL_BIN"
  sb_pid=$pid
  wait_for "five alerts" 30 five || fail "the five alerts did not come"
  wait_for "the alerts to stand still" 30 still || fail "the alerts kept moving"
  first=$(popups | head -1)
  activity "$bare_pid" 5 "$work/pop.bare" & bare_activity=$!
  activity "$sb_pid" 5 "$work/pop.sb" & sb_activity=$!
  "$xwatch" requests 5 "$first" >"$work/requests.out"
  wait "$bare_activity" "$sb_activity"
  head -1 "$work/requests.out" >>"$work/requests"
  tail -1 "$work/requests.out" >>"$work/codes"
  stop popups "$sb_pid"; stop bare "$bare_pid"
  rm -f "$work/popups/config/Showbell/Showbell.conf"; make_home "$work/popups"
done
printf "  %-40s %10s %10s %10s %8s\n" "" "min" "median" "max" "x bare"
row "bare tray program, switches in 5 s" "$work/pop.bare.switch" "$work/pop.bare.switch"
row "Showbell, five alerts, switches in 5 s" "$work/pop.sb.switch" "$work/pop.bare.switch"
row "Showbell, five alerts, CPU ms in 5 s" "$work/pop.sb.cpu"
row "Showbell, five alerts, X requests in 5 s" "$work/requests"
echo "  request codes seen (code:count), last round: $(tail -1 "$work/codes")"
rm -rf "$work"
