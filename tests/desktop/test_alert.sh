#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The weekly "evening news" starts at 21:30 with a five-minute lead; the program starts at
# 21:24:40 on that Monday, hidden in the tray. Nothing pops up at the check of 21:24; then the
# show's popup rises into the bottom-right corner of the work area, above the panel, the keyboard
# focus stays on the window that had it, and the popup is still there at the next minute's check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

sample_home_hidden

keeper=$(focus_keeper)

read -r wa_x wa_y wa_w wa_h < <(work_area)
right=$((wa_x + wa_w)); bottom=$((wa_y + wa_h))

start_at "2026-12-14 21:24:40"

popup() { xdotool search --onlyvisible --name '^evening news$' 2>/dev/null | head -1; }
has_popup() { [ -n "$(popup)" ]; }
popup_geometry() { geometry "$(popup)"; }
in_corner() {
  local x y w h
  read -r x y w h < <(popup_geometry) || return 1
  [ "$h" -eq 126 ] && [ "$w" -eq 233 ] && [ $((x + w)) -eq "$right" ] && [ $((y + h)) -eq "$bottom" ]
}

# The check of 21:24 is over, its alerts given.
wait_log 'Checked 2026-12-14T21:24:00$' || fail "the program did not check 21:24 (see alert_test.log)"
! has_popup || fail "a popup came before the show's due minute"
kill -0 $app || fail "the program ended early (see alert_test.log)"
pass "no popup before 21:25"

wait_log 'Checked 2026-12-14T21:25:00$' 40 || fail "the program did not check 21:25 (see alert_test.log)"
wait_for "the evening news popup" 15 has_popup || fail "no popup for the evening news by 21:25"
wait_for "the popup to reach its place" 10 in_corner || fail "popup not in the corner: $(popup_geometry), work area ends at $right,$bottom"
pass "the evening news popup is in the bottom-right corner of the work area"
[ "$(xdotool getwindowfocus)" = "$keeper" ] || fail "the popup took the keyboard focus"
pass "the focus stayed on the other window"
shot alert

# A whole minute later the program checks again; the popup is still there.
wait_log 'Checked 2026-12-14T21:26:00$' 90 || fail "the program did not check 21:26 (see alert_test.log)"
in_corner || fail "the popup did not stay out"
pass "the popup stays until it is clicked away, a minute later still in its place"
