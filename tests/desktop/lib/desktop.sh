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

# start_accessibility: the accessibility bus, and Qt programs started afterwards speak to it.
start_accessibility() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# atspi COMMAND ARGS...: reads or drives Showbell through its accessibility tree (see atspi.py).
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }
