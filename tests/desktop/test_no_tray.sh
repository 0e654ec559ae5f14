#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop without a notification area: once Showbell has waited for one in vain, its window
# stays reachable: shown, listed in the taskbar, and the minimise button minimises it.
# desktop: no tray
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

"$SHOWBELL_BIN" >"$SHOWBELL_BUILD_DIR/no_tray_test.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

main_window() { xdotool search --onlyvisible --classname Showbell 2>/dev/null | head -1; }
shown() { [ -n "$(main_window)" ]; }
wait_for "the main window" 20 shown
win=$(main_window)
xprop -id "$win" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the window was in the taskbar before the wait ended"

# Start-up waits 30 s for a notification area to appear.
titled() { xdotool search --onlyvisible --name '^Showbell$' >/dev/null; }
wait_for "the window to get its taskbar title" 45 titled
win=$(xdotool search --onlyvisible --name '^Showbell$' | head -1)
if xprop -id "$win" _NET_WM_STATE | grep -q SKIP_TASKBAR; then fail "the window is still left out of the taskbar"; fi
xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$win")" || fail "the window manager does not list the window"
pass "without a tray the window is shown and listed in the taskbar"

read -r x y w h < <(geometry "$win")
# The minimise picture sits in the caption bar, left of the exit picture.
xdotool mousemove $((x + 417)) $((y + 8)) click 1
iconic() { xprop -id "$win" WM_STATE | grep -q "Iconic"; }
wait_for "the window to be minimised" 10 iconic
kill -0 $app || fail "the program ended"
pass "the minimise button minimises instead of hiding"
