#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Three popups come up stacked in the bottom-right corner of the work area above the panel,
# leave the keyboard focus where it was, and a click on one makes it leave while the one above
# slides down into its place.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
demo="$SHOWBELL_BUILD_DIR/tests/popup_demo"

# A window that holds the focus throughout.
keeper=$(focus_keeper)
[ "$(xdotool getwindowfocus)" = "$keeper" ] || fail "could not focus the keeper window"

read -r wa_x wa_y wa_w wa_h < <(work_area)
right=$((wa_x + wa_w)); bottom=$((wa_y + wa_h))
[ "$bottom" -lt 800 ] || fail "the panel reserves no room at the bottom (work area $wa_x $wa_y $wa_w $wa_h)"

"$demo" 3 700 &
demo_pid=$!
trap 'kill $demo_pid 2>/dev/null || true' EXIT

# geometries: one line "x y width height" per visible popup, lowest first.
geometries() {
  for id in $(xdotool search --onlyvisible --classname popup_demo 2>/dev/null); do
    geometry "$id"
  done | sort -k2 -n -r
}
stacked() { # stacked COUNT: COUNT full-size popups, edge to edge up from the work area's bottom
  local want=$1 edge=$bottom n=0 x y w h
  while read -r x y w h; do
    n=$((n + 1))
    [ "$h" -eq 126 ] && [ "$w" -eq 233 ] && [ $((y + h)) -eq "$edge" ] && [ "$x" -eq $((right - 233)) ] || return 1
    edge=$y
  done < <(geometries)
  [ "$n" -eq "$want" ]
}

wait_for "three stacked popups" 20 stacked 3 || { geometries >&2; fail "popups not stacked at the corner"; }
pass "three popups stacked at the bottom-right corner of the work area"
[ "$(xdotool getwindowfocus)" = "$keeper" ] || fail "a popup took the keyboard focus"
pass "the focus stayed on the other window"
shot popup_stack

# Click the middle popup's background, near its bottom-left corner.
read -r x y w h < <(geometries | sed -n 2p)
xdotool mousemove $((x + 8)) $((y + h - 6)) click 1
wait_for "the clicked popup to leave and the top one to slide down" 20 stacked 2 \
  || { geometries >&2; fail "popups did not close up after a click"; }
pass "a clicked popup left and the one above slid down"
[ "$(xdotool getwindowfocus)" = "$keeper" ] || fail "clicking a popup took the keyboard focus"
pass "the click left the focus where it was"
shot popup_after_click
