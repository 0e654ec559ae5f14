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

# main_window: prints the id of Showbell's shown main window, not the tray icon (which comes up
# first); fails while there is none.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --classname Showbell 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -eq 435 ] && [ "$HEIGHT" -eq 388 ] && { echo "$id"; return 0; }
  done
  return 1
}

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
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }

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
