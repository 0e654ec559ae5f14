#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside the X server and D-Bus session: start the window manager and the tray, then the test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"

export XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_CONFIG_HOME=$(mktemp -d)
export XDG_DATA_HOME=$(mktemp -d)
export HOME=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >/dev/null 2>&1 &
wait_for "window manager" 40 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
# A test whose script holds the line "# desktop: no tray" runs on a desktop without a tray.
if ! grep -qx "# desktop: no tray" "$1"; then
  trayer --edge bottom --align right --widthtype request --height 24 \
    --SetDockType true --SetPartialStrut true >/dev/null 2>&1 &
  wait_for "tray panel strut" 40 bash -c 'xprop -root _NET_WORKAREA | grep -qv "= 0, 0, 1280, 800"'
fi

# The test runs in a process group of its own, so that whatever it leaves running (the program,
# the accessibility bus, helper windows) ends with it and cannot disturb the next test.
status=0
setsid bash "$@" &
test_pid=$!
wait $test_pid || status=$?
kill -- -$test_pid 2>/dev/null || true
kill $(jobs -p) 2>/dev/null || true
exit $status
