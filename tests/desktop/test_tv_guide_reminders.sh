#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reminders from the TV guide on a real desktop (set-up in lib/tv_guide.sh): Remind me sets a
# reminder and the cell says so; on a marked programme it offers to remove it, and Ctrl+Z puts
# it back. Tonight and the day choice move the timeline; closing keeps Showbell running, and the
# guide opens again on the view it was left on, on the programme chosen there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
source "$here/lib/tv_guide.sh"
open_guide
xdotool key alt+d Right
expect "Day timeline" "Late Talk, Channel Nine, 21:30 to 22:15, reminder set" "the timeline"
xdotool key Down Right
expect "Day timeline" "Tagesthemen, Das Erste, 21:45 to 22:15" "Tagesthemen"

reminders() {
  printf "PRAGMA key='qerdamp';\nSELECT ShowName, Channel, StartDate, StartTime, Remind FROM tblJustOnce WHERE ShowName='Tagesthemen';\n" |
    sqlcipher -batch "$db"
}
stored() { [ "$(reminders)" = "Tagesthemen|Das Erste|2026-12-14|21:45|5" ]; }
gone() { [ -z "$(reminders)" ]; }
xdotool key alt+r
wait_for "the reminder" 10 stored || fail "Remind me stored: $(reminders)"
expect "Day timeline" "Tagesthemen, Das Erste, 21:45 to 22:15, reminder set" "the new reminder marks the cell"
pass "Remind me (Alt+R) stores a reminder and the cell says \"reminder set\""

xdotool key alt+r
question() { xdotool search --onlyvisible --name '^TV Guide$' | wc -l | grep -qx 2; }
wait_for "the question" 10 question || fail "Remind me on a marked programme asked nothing"
xdotool key Return
wait_for "the removal" 10 gone || fail "the reminder was not removed: $(reminders)"
expect "Day timeline" "Tagesthemen, Das Erste, 21:45 to 22:15" "the removed reminder's mark goes"
xdotool key ctrl+z
wait_for "the undo" 10 stored || fail "Ctrl+Z did not put the reminder back: $(reminders)"
expect "Day timeline" "Tagesthemen, Das Erste, 21:45 to 22:15, reminder set" "the mark comes back"
pass "Remind me on a marked programme offers to remove its reminder; Ctrl+Z puts it back"

xdotool key alt+t
expect "Day timeline" "Tatort, Das Erste, 20:15 to 21:45" "Tonight goes to 20:00"
xdotool key alt+y Down
expect "Day timeline" "Morning Show, Four, 08:00 to 09:00" "the next day"
pass "Tonight (Alt+T) goes to 20:00, and the day choice to the next day's programmes"

xdotool key Escape
closed() { [ -z "$(guide_window)" ]; }
wait_for "the guide to close" 10 closed || fail "Escape did not close the guide"
kill -0 $app || fail "closing the guide ended Showbell"
grep -q '^GuideView=day$' "$XDG_CONFIG_HOME/Showbell/Showbell.conf" || fail "the view was not kept"
xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
xdotool key ctrl+g
wait_for "the guide again" 20 atspi showing "Day timeline" || fail "the guide did not open again on the timeline"
expect "Day timeline" "Morning Show, Four, 08:00 to 09:00" "the guide opens again on the programme chosen"
pass "closing leaves Showbell running; the guide opens again on its view and the programme chosen there"
