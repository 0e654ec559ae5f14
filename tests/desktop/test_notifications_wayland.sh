#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session without an X11 display (a headless Wayland compositor, no DISPLAY): corner
# popups cannot be placed there, so the alert goes to the desktop's notification server although
# "Use desktop notifications" is not ticked. The server (dunst, started by the bus) draws on the
# test's X server, where the test can see it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

sample_home_hidden

weston --backend=headless-backend.so --socket=wl-showbell --idle-time=0 >"$SHOWBELL_BUILD_DIR/weston_test.log" 2>&1 &
wait_for "the Wayland compositor" 20 test -S "$XDG_RUNTIME_DIR/wl-showbell" || fail "weston did not start"

displayed() {
  local count
  count=$(dunstctl count displayed 2>/dev/null) && [ "$count" = "$1" ]
}

app_env=(-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wl-showbell XDG_SESSION_TYPE=wayland)
start_at "2026-12-14 21:24:55"

wait_for "the notice" 30 displayed 1 || fail "no notice for the evening news (see notifications_wayland_test.log)"
kill -0 $app || fail "the program ended (see notifications_wayland_test.log)"
maps=$(cat /proc/$app/maps)
[[ $maps == *libqwayland* ]] || fail "the program does not run on Qt's Wayland platform"
shot notification_wayland
dunstctl close-all
wait_for "the notice to close" 10 displayed 0
history=$(dunstctl history)
[[ $history == *"evening news"* ]] || fail "the notice was not the evening news: $history"
pass "on Wayland without X11 the alert went to the notification server"
