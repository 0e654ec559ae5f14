#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for desktop tests; source this file.

# wait_for "what" seconds command...: retries the command every 0.1 s until it succeeds.
wait_for() {
  local what=$1 seconds=$2; shift 2
  local tries=$((seconds * 10))
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    if [ $tries -le 0 ]; then echo "timed out waiting for $what" >&2; return 1; fi
    sleep 0.1
  done
}

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "PASS: $*"; }

# shot NAME: a screenshot of the whole screen into the build folder, for a human to look at.
shot() {
  local dir="${SHOWBELL_BUILD_DIR:-/tmp}/screenshots"
  mkdir -p "$dir"
  import -window root "$dir/$1.png"
}

# The program under test, as start_at leaves it:
#   app         its own process id (the preloaded clock adds no process), for kill and /proc
#   app_log     its output: the build folder's NAME_test.log for test_NAME.sh, unless set before
#   clock_file  the file its clock is read from (see set_clock)
# A test may set app_env (words for env(1), such as -u DISPLAY) before start_at.

# start_at "YYYY-MM-DD HH:MM:SS[ xRATE]" [ARGS...]: starts Showbell with ARGS, its wall clock at
# that time and running on from there (RATE times as fast when given), and stops it when the test
# ends. The debug lines of the schedule and the main window are on, each stamped with the
# program's own time (see wait_log).
start_at() {
  local at=$1 name
  shift
  clock_file=$(mktemp)
  set_clock "$at"
  name=$(basename "$0" .sh)
  app_log=${app_log:-$SHOWBELL_BUILD_DIR/${name#test_}_test.log}
  log_from=0
  env ${app_env[@]+"${app_env[@]}"} LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
    FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 DONT_FAKE_MONOTONIC=1 \
    QT_LOGGING_RULES="showbell.schedule.debug=true;showbell.app.debug=true" \
    QT_MESSAGE_PATTERN="%{time yyyy-MM-ddThh:mm:ss.zzz} %{category}: %{message}" \
    "$SHOWBELL_BIN" "$@" >"$app_log" 2>&1 &
  app=$!
  trap 'kill $app 2>/dev/null || true' EXIT
}

# set_clock "YYYY-MM-DD HH:MM:SS[ xRATE]": the clock of the program started by start_at jumps
# there and runs on. The file is replaced whole, so the program never reads half a line.
set_clock() {
  printf '@%s\n' "$1" >"$clock_file.new"
  mv "$clock_file.new" "$clock_file"
}

# log_mark: from now on wait_log and log_has look only at lines the program writes after this.
log_mark() { log_from=$(wc -l <"$app_log"); }
# log_has PATTERN: whether a line of the program's log since the mark matches the extended
# regular expression PATTERN.
log_has() { awk -v from="${log_from:-0}" -v re="$1" 'NR > from && $0 ~ re {found = 1; exit} END {exit !found}' "$app_log"; }
# wait_log PATTERN [SECONDS]: waits until log_has PATTERN, 60 seconds unless a test gives fewer.
wait_log() { wait_for "the log line /$1/" "${2:-60}" log_has "$1"; }

# wait_open FILE [SECONDS]: waits until the program holds FILE (a full path) open, 60 seconds
# unless a test gives fewer.
holds_open() {
  local fd
  for fd in /proc/"$app"/fd/*; do
    [ "$(readlink "$fd" 2>/dev/null)" = "$1" ] && return 0
  done
  return 1
}
wait_open() { wait_for "the program to open $1" "${2:-60}" holds_open "$1"; }

# geometry WINDOW: "x y width height" of the window on the screen, its frame left out; fails when
# the window is gone.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                                       /Width:/ {w = $2} /Height:/ {h = $2} END {if (w == "") exit 1; print x, y, w, h}'
}
# work_area: "x y width height" of the desktop's work area, the tray panel left out.
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'; }
# viewable WINDOW: whether the window is mapped and all its parents too.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# showbell_window TEST: the id of the first of Showbell's shown windows whose width and height
# pass TEST, a command run as TEST WIDTH HEIGHT; fails while there is none.
showbell_window() {
  local id x y w h
  for id in $(xdotool search --onlyvisible --classname Showbell 2>/dev/null); do
    read -r x y w h < <(geometry "$id") || continue
    "$1" "$w" "$h" && { echo "$id"; return 0; }
  done
  return 1
}
icon_sized() { [ "$1" -le 32 ] && [ "$2" -le 32 ]; }
main_window_sized() { [ "$1" -eq 435 ] && [ "$2" -eq 388 ]; }
# tray_icon_window: the id of Showbell's icon window in the tray; fails while there is none.
tray_icon_window() { showbell_window icon_sized; }
# tray_icon: "x y width height" of Showbell's icon in the tray; fails while there is none.
tray_icon() {
  local id
  id=$(tray_icon_window) || return 1
  geometry "$id"
}

# main_window: prints the id of Showbell's shown main window, not the tray icon (which comes up
# first); fails while there is none.
main_window() { showbell_window main_window_sized; }

# sample_home_hidden: the sample reminders, and settings that start Showbell hidden.
sample_home_hidden() {
  "$(dirname "${BASH_SOURCE[0]}")/sample_db.sh" "$XDG_DATA_HOME/Showbell/Showbell.dat"
  mkdir -p "$XDG_CONFIG_HOME/Showbell"
  printf '[Settings]\nMinimizeOnStart=1\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"
}

# start_accessibility: the accessibility bus, and Qt programs started afterwards speak to it.
start_accessibility() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# atspi COMMAND ARGS...: reads or drives Showbell through its accessibility tree (see atspi.py).
# A call that gets no answer from the accessibility bus fails after a minute, so a stalled bus
# fails the step that met it instead of the whole test's time limit.
atspi() { timeout 60 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }

# focus_keeper: opens a small window that holds the keyboard focus and prints its id. The
# window is tried again if it does not come up, as xmessage now and then never maps its window
# on a busy machine.
focus_keeper() {
  local try pid id
  for try in 1 2 3; do
    xmessage -name focuskeeper "keeps the focus" >/dev/null 2>&1 &
    pid=$!
    if wait_for "focus window" 10 xdotool search --onlyvisible --classname focuskeeper 2>/dev/null; then
      id=$(xdotool search --onlyvisible --classname focuskeeper | head -1)
      xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
      echo "$id"
      return 0
    fi
    kill "$pid" 2>/dev/null || true
  done
  echo "the focus window never came up" >&2
  return 1
}
