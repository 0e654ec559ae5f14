#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Showbell driven only through the accessibility tree, as a screen-reader user would: open the
# new-reminder panel from the toolbar, fill a "Just Once" reminder by the fields' names, save
# it, and find it in the grid by reading its cells.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

start_accessibility

start_at "2026-12-14 21:24:50"

wait_for "the grid" 20 atspi showing "Reminders"
atspi headers "Reminders" >"$SHOWBELL_BUILD_DIR/headers.txt"
[ "$(cat "$SHOWBELL_BUILD_DIR/headers.txt")" = "Starts | Day(s) | Show Name | Channel" ] \
  || fail "the grid's column names: $(cat "$SHOWBELL_BUILD_DIR/headers.txt")"
pass "the grid names its four visible columns and hides the other two"

for name in "View Reminders" "Create new reminder" "About this application" "Program Options..." \
            "Hide to the notification area" "Exit Showbell" "Edit Selected" "Remove  Selected" \
            "Starts" "Day(s)" "Show Name" "Channel"; do
  atspi is-button "$name" || fail "no button named \"$name\""
done
pass "picture buttons and sort headers are buttons named by their text"

atspi click "Create new reminder"
wait_for "the new-reminder panel" 10 atspi showing "Name of the Show"
atspi click "Just Once"
wait_for "the Just Once tab" 10 atspi showing "Select the date:"
atspi set-text "Name of the Show" "Night Film"
atspi set-text "Channel Name/No." "Arte"
atspi set-text "Duration Time" "01:45"
atspi set-text "Starting Time:" "23:10"
atspi click "Play Sound"   # untick: no sound for this one
atspi click "Save"
wait_for "the list after saving" 10 atspi showing "Reminders"
atspi cells "Reminders" >"$SHOWBELL_BUILD_DIR/cells.txt"
grep -qx "23:10 | .* | Night Film | Arte" "$SHOWBELL_BUILD_DIR/cells.txt" \
  || fail "the new reminder is not in the grid: $(cat "$SHOWBELL_BUILD_DIR/cells.txt")"
pass "a reminder filled in by field names is saved and read back from the grid"
