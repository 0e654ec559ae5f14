#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alerts never cost the user their work. A new show's name is typed across the 21:25 alert and
# every letter lands in the name; refusals on saving bring the keyboard back to the field they
# are about, the box closed from the keyboard or with the mouse. In the list of all reminders
# with a show chosen, the 21:30 alert leaves view and choice alone, so R removes the chosen
# show; Ctrl+Z puts it back. An edit keeps its typing across the 21:50 alert.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

start_accessibility

database="$XDG_DATA_HOME/Showbell/Showbell.dat"
"$here/lib/sample_db.sh" "$database"
start_at "2026-12-14 21:24:45"

sql() { printf "PRAGMA key='qerdamp';\n%s\n" "$1" | sqlcipher -batch "$database"; }
popup() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
main_active() { [ "$(xdotool getactivewindow)" = "$(main_window)" ]; }
text_is() { [ "$(atspi text "$1")" = "$2" ]; }
# The whole table is read before it is searched: grep -q would leave the reader writing into a
# closed pipe, and pipefail would count that as not listed.
listed() { local cells; cells=$(atspi cells Reminders) && [[ "$cells" == *"$1"* ]]; }
not_listed() { ! listed "$1"; }
# close_box TITLE key|mouse: the message box with that title, closed by Return or by its button.
close_box() {
  wait_for "the \"$1\" box" 10 xdotool search --onlyvisible --name "^$1\$" || fail "no \"$1\" box"
  local box
  box=$(xdotool search --onlyvisible --name "^$1\$" | head -1)
  if [ "$2" = key ]; then
    xdotool key Return
  else
    local x y w h
    read -r x y w h <<<"$(atspi extents OK)"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  fi
  wait_for "the box to close" 10 bash -c "! xdotool search --onlyvisible --name '^$1\$'"
  [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] || fail "box $box stayed"
  wait_for "the main window to be active again" 10 main_active || fail "after the box the active window is $(xdotool getactivewindow)"
}

wait_for "the main window" 30 main_window || fail "no main window (see alerts_keep_work_test.log)"
wait_for "the grid" 20 atspi showing "Reminders"
wait_for "the window to be active" 10 main_active || xdotool windowactivate --sync "$(main_window)"

# 1. Typing across an alert.
xdotool key ctrl+n
wait_for "the new-reminder panel" 10 atspi showing "Name of the Show"
xdotool type --delay 150 "Mornin"
wait_for "the evening news alert" 30 popup "evening news" || fail "no alert at 21:25"
xdotool type --delay 150 "g r"
text_is "Name of the Show" "Morning r" || fail "the name reads \"$(atspi text "Name of the Show")\""
main_active || fail "the alert took the focus: active window $(xdotool getactivewindow)"
[ "$(sql "SELECT count(*) FROM tblJustOnce; SELECT count(*) FROM tblWeekly;" | tr '\n' ' ')" = "1 3 " ] \
  || fail "the reminders changed while typing"
pass "a name typed across an alert keeps every letter, and nothing else changes"

# 2. Each refusal hands the keyboard to its field, the box closed by key or by mouse.
xdotool key Return
close_box "New Reminder" key
xdotool type --delay 100 "BBC Two"
text_is "Channel Name/No." "BBC Two" || fail "after the channel message, typing reached \"$(atspi text "Channel Name/No.")\""
pass "after the channel message (closed by key) typing reaches the channel"
xdotool key Return
close_box "New Reminder" mouse
xdotool type --delay 150 "0130"
text_is "Duration Time" "01:30" || fail "after the duration message the duration reads \"$(atspi text "Duration Time")\""
pass "after the duration message (closed by mouse) typing reaches the duration"
xdotool key Return
close_box "New Reminder" key
xdotool type --delay 100 "bell.oga"
xdotool key Return
close_box "New Reminder" key
xdotool key space   # Monday, the first weekday box
xdotool key Return
wait_for "the list after saving" 10 atspi showing "Reminders"
[ "$(sql "SELECT ShowName, Channel, Duration, Sound, Monday FROM tblWeekly WHERE ShowName='Morning r';")" = "Morning r|BBC Two|01:30|bell.oga|1" ] \
  || fail "the saved row: $(sql "SELECT * FROM tblWeekly;")"
pass "the sound and weekday messages hand over their fields too; the reminder is saved"

# 3. The list keeps view and choice through an alert; R removes the chosen show.
xdotool key ctrl+l
all_listed() { [ "$(atspi cells Reminders | wc -l)" -eq 5 ]; }
wait_for "all reminders" 10 all_listed || fail "Ctrl+L lists: $(atspi cells Reminders)"
xdotool key Down Down
[[ "$(atspi selected Reminders)" == *"Grey's Anatomy"* ]] || fail "could not choose Grey's Anatomy: $(atspi selected Reminders)"
before=$(atspi cells Reminders)
set_clock "2026-12-14 21:29:57"
wait_for "the film club alert" 30 popup "film club" || fail "no alert at 21:30"
# The check that gave the alert is over.
wait_log 'Checked (.* to )?2026-12-14T21:30:00$' 30 || fail "the program did not check 21:30 (see alerts_keep_work_test.log)"
[ "$(atspi cells Reminders)" = "$before" ] || fail "the list changed: $(atspi cells Reminders)"
[[ "$(atspi selected Reminders)" == *"Grey's Anatomy"* ]] || fail "the choice moved to: $(atspi selected Reminders)"
main_active || fail "the alert took the focus"
pass "after the 21:30 alert the list still holds all reminders in their order, Grey's Anatomy still chosen"

stored=$(sql "SELECT * FROM tblWeekly WHERE ShowName='Grey''s Anatomy';")
xdotool key r
wait_for "the removal" 10 not_listed "Grey's Anatomy" || fail "Grey's Anatomy is still listed"
[ -z "$(sql "SELECT ID FROM tblWeekly WHERE ShowName='Grey''s Anatomy';")" ] || fail "Grey's Anatomy is still stored"
[ -n "$(sql "SELECT ID FROM tblWeekly WHERE ShowName='film club';")" ] || fail "the show that alerted was removed"
atspi showing "Removed Grey's Anatomy. Undo with Ctrl+Z" || fail "no undo offer in the status line"
mkdir -p "$SHOWBELL_BUILD_DIR/screenshots"
import -window "$(main_window)" "$SHOWBELL_BUILD_DIR/screenshots/undo-offer.png"
pass "R removed the chosen show, not the one that alerted, and offers its undo"
xdotool key ctrl+z
wait_for "the show to come back" 10 listed "Grey's Anatomy" || fail "Grey's Anatomy did not come back"
[ "$(sql "SELECT * FROM tblWeekly WHERE ShowName='Grey''s Anatomy';")" = "$stored" ] \
  || fail "put back as: $(sql "SELECT * FROM tblWeekly WHERE ShowName='Grey''s Anatomy';"), was $stored"
pass "Ctrl+Z put the show back with its key and every value"

# 4. An edit keeps its typing across an alert.
xdotool key e
wait_for "the edit panel" 10 atspi showing "Cancel"
xdotool key End
xdotool type --delay 150 " 2"
set_clock "2026-12-14 21:49:57"
wait_for "the Grey's Anatomy alert" 30 popup "Grey's Anatomy" || fail "no alert at 21:50"
xdotool type --delay 150 "3"
text_is "Name of the Show" "Grey's Anatomy 23" || fail "the edited name reads \"$(atspi text "Name of the Show")\""
atspi showing "Cancel" || fail "the alert left the edit panel"
main_active || fail "the alert took the focus"
xdotool key Escape
wait_for "the list" 10 atspi showing "Edit Selected"
[ "$(sql "SELECT count(*) FROM tblWeekly WHERE ShowName='Grey''s Anatomy';")" = 1 ] || fail "Esc saved the edit"
pass "an edit keeps its typing across the 21:50 alert; Esc leaves it unsaved"
