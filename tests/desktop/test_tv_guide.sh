#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The TV guide's views and keys on a real desktop (set-up in lib/tv_guide.sh): Ctrl+G opens the
# guide at now on "Now and next", where a weekly reminder marks its programme; the keys move
# along and across channels in both views, and Enter shows the details. Pictures of both views.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
source "$here/lib/tv_guide.sh"
open_guide

expect "Now and next" "Evening Quiz, Channel Nine, 20:00 to 21:30, on now, 30 minutes left" "now and next opens at now"
items=$(atspi items "Now and next")
grep -qx "Late Talk, Channel Nine, 21:30 to 22:15, reminder set" <<<"$items" \
  || fail "the weekly reminder does not mark Late Talk: $items"
[ "$(grep -c 'reminder set' <<<"$items")" -eq 1 ] || fail "other programmes are marked: $items"
shot guide-now-next
xdotool key Down
expect "Now and next" "Tatort, Das Erste, 20:15 to 21:45, on now, 45 minutes left" "Down moves to the next channel"
xdotool key Right
expect "Now and next" "Tagesthemen, Das Erste, 21:45 to 22:15" "Right moves to what comes next"
pass "now and next: one row per channel, at now, the mark of a weekly reminder, Up/Down and Left/Right"

xdotool key alt+d
expect "Day timeline" "Evening Quiz, Channel Nine, 20:00 to 21:30" "the timeline opens at now"
xdotool key Right
expect "Day timeline" "Late Talk, Channel Nine, 21:30 to 22:15, reminder set" "Right moves along the channel"
xdotool key Down
expect "Day timeline" "Tatort, Das Erste, 20:15 to 21:45" "Down keeps to the time"
xdotool key Down
expect "Day timeline" "Weather Hour, Four, 21:30 to 22:00" "Down again keeps to the same time"
xdotool key Up
expect "Day timeline" "Tatort, Das Erste, 20:15 to 21:45" "Up goes back"
pass "timeline: Left/Right along a channel, Up/Down to the programme at the same time"

xdotool key Return
details() { atspi text "Programme details"; }
has_details() { details | grep -q "Schwanensee" && details | grep -q "Repeat" && details | grep -q "Krimi, Series" \
  && details | grep -q "20:15 to 21:45 (1 h 30 min)" && details | grep -q "Folge 1234" && details | grep -q "No reminder" \
  && details | grep -q "A case by the lake."; }
wait_for "the details" 10 has_details || fail "Enter showed: $(details)"
pass "Enter shows the details: episode title and number, time and length, Repeat, categories, description"
xdotool key Escape
xdotool key Right
expect "Day timeline" "Tagesthemen, Das Erste, 21:45 to 22:15" "Escape goes back to the timeline"
shot guide-timeline
