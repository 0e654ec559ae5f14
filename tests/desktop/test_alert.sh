#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The weekly "evening news" starts at 21:30 with a five-minute lead; the program starts at
# 21:24:50 on that Monday, hidden in the tray. Nothing pops up before 21:25:00; then the show's
# popup rises into the bottom-right corner of the work area, above the panel, and the keyboard
# focus stays on the window that had it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

sample_home_hidden

keeper=$(focus_keeper)

read -r wa_x wa_y wa_w wa_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')
right=$((wa_x + wa_w)); bottom=$((wa_y + wa_h))

DONT_FAKE_MONOTONIC=1 faketime -f "@2026-12-14 21:24:50" "$SHOWBELL_BIN" \
  >"$SHOWBELL_BUILD_DIR/alert_test.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

popup() { xdotool search --onlyvisible --name '^evening news$' 2>/dev/null | head -1; }
has_popup() { [ -n "$(popup)" ]; }
# "x y width height" of the popup.
popup_geometry() {
  xwininfo -id "$(popup)" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                 /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
in_corner() {
  local x y w h
  read -r x y w h < <(popup_geometry)
  [ "$h" -eq 126 ] && [ "$w" -eq 233 ] && [ $((x + w)) -eq "$right" ] && [ $((y + h)) -eq "$bottom" ]
}

sleep 5
! has_popup || fail "a popup came before the show's due minute"
kill -0 $app || fail "the program ended early (see alert_test.log)"
pass "no popup before 21:25"

wait_for "the evening news popup" 15 has_popup || fail "no popup for the evening news by 21:25"
wait_for "the popup to reach its place" 10 in_corner || fail "popup not in the corner: $(popup_geometry), work area ends at $right,$bottom"
pass "the evening news popup is in the bottom-right corner of the work area"
[ "$(xdotool getwindowfocus)" = "$keeper" ] || fail "the popup took the keyboard focus"
pass "the focus stayed on the other window"
shot alert

sleep 4
in_corner || fail "the popup did not stay out"
pass "the popup stays until it is clicked away"
