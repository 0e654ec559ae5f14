#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A reminder saved after its alert minute alerts at once, and the popup's words follow the clock.
# At 23:32 the late show (23:35, stored without a warning) is edited to warn 10 minutes ahead: its
# alert minute is past, so the popup comes at once saying "in 3 minutes". As the clock moves on,
# the same popup says "starting now", then "started 3 minutes ago", whole, on screen and to
# screen readers.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

start_accessibility

database="$XDG_DATA_HOME/Showbell/Showbell.dat"
"$here/lib/sample_db.sh" "$database"
sql() { printf "PRAGMA key='qerdamp';\n%s\n" "$1" | sqlcipher -batch "$database"; }
sql "UPDATE tblJustOnce SET Remind=0 WHERE ShowName='tHE late SHOW';"
mkdir -p "$XDG_CONFIG_HOME/Showbell"
printf '[Settings]\nMinimizeOnStart=0\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"

start_at "2026-12-14 23:32:10"

# The list and the alert show the name as it is stored.
name='tHE late SHOW'
popup() { xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1; }
has_popup() { [ -n "$(popup)" ]; }
no_popup() { [ -z "$(popup)" ]; }
words() { atspi description "$name"; }
says() { words | grep -q "Starts: 23:35, $1"; }
shown_whole() { ! words | grep -q $'\u2026'; }

wait_for "the main window" 30 main_window || fail "no main window (see alert_words_test.log)"
wait_for "the grid" 20 atspi showing "Reminders"
no_popup || fail "the late show alerted although it had no warning"

xdotool key ctrl+l
listed() { local cells; cells=$(atspi cells Reminders) && [[ "${cells,,}" == *"the late show"* ]]; }
wait_for "all reminders" 10 listed || fail "Ctrl+L lists: $(atspi cells Reminders)"
chosen() { local row; row=$(atspi selected Reminders) && [[ "${row,,}" == *"the late show"* ]]; }
for _ in 1 2 3 4 5 6; do chosen && break; xdotool key Down; done
chosen || fail "could not choose the late show: $(atspi selected Reminders)"
xdotool key e
wait_for "the edit panel" 10 atspi showing "Cancel"
atspi click "Remind me"
atspi set-text "minutes before begining." 10
atspi click "Save"
wait_for "the alert of the reminder saved late" 10 has_popup || fail "no alert after saving the late show with a 10-minute warning"
wait_for "its words" 5 says 'in 3 minutes' || fail "the alert saved late says: $(words)"
[ "$(sql "SELECT Remind FROM tblJustOnce WHERE ShowName='tHE late SHOW';")" = 10 ] || fail "the edit was not stored"
pass "saved at 23:32 with a 10-minute warning, the 23:35 show alerted at once: in 3 minutes"
shot alert_words_saved_late

set_clock "2026-12-14 23:35:02"
wait_for "the words at the start" 10 says 'starting now' || fail "at 23:35 the popup says: $(words)"
pass "at 23:35 the same popup says the show is starting"
set_clock "2026-12-14 23:38:02"
wait_for "the words on air" 10 says 'started 3 minutes ago' || fail "at 23:38 the popup says: $(words)"
shown_whole || fail "the on-air words were cut: $(words)"
shot alert_words_on_air
pass "at 23:38 it says the show started 3 minutes ago"

