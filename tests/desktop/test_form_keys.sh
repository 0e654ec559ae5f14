#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The New Reminder and Edit panels from the keyboard on a real desktop: Enter and Esc in an open
# drop-down list, calendar or menu act on it alone; saving says what was stored; Edit changes the
# time and date, and saving goes back to the list it came from with the row chosen.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

start_accessibility
db="$XDG_DATA_HOME/Showbell/Showbell.dat"
start_at "2026-12-14 19:00:00"

rows() { printf "PRAGMA key='qerdamp';\nSELECT %s FROM tblJustOnce;\n" "$1" | sqlcipher -batch "$db" | grep -v '^ok$' || true; }
# The program's windows on screen: the main window, and an open list, calendar or menu.
windows() {
  local id count=0
  for id in $(xwininfo -root -tree | awk '/\("Showbell" "Showbell"\)/ {print $1}'); do
    viewable "$id" && count=$((count + 1))
  done
  echo $count
}
more_windows_than() { [ "$(windows)" -gt "$1" ]; }
windows_back_to() { [ "$(windows)" -eq "$1" ]; }
# click_on NAME [dx]: a left click into the named control, dx pixels from its left edge, or
# from its right edge when dx is negative.
click_on() {
  local x y w h dx=${2:-8}
  read -r x y w h < <(atspi extents "$1")
  [ "$dx" -lt 0 ] && dx=$((w + dx))
  xdotool mousemove $((x + dx)) $((y + h / 2)) click 1
}
# in_popup KEYS...: opens a drop-down with the command in $opener (F4 on the focused control
# unless set), presses the keys inside it, and waits until it is closed again.
open_list() { xdotool key F4; }
open_calendar() { click_on "Select the date:" -8; }   # its arrow
opener=open_list
in_popup() {
  local before
  before=$(windows)
  $opener
  wait_for "the drop-down to open" 10 more_windows_than "$before"
  xdotool key "$@"
  wait_for "the drop-down to close" 10 windows_back_to "$before"
}

wait_for "the grid" 20 atspi showing "Reminders"
xdotool windowactivate --sync "$(main_window)"
xdotool key ctrl+n
wait_for "the new-reminder panel" 10 atspi showing "Name of the Show"
atspi set-text "Name of the Show" "Tatort"
atspi set-text "Channel Name/No." "ARD"
atspi set-text "Duration Time" "01:30"
atspi click "Just Once"
wait_for "the Just Once tab" 10 atspi showing "Select the date:"
atspi set-text "Starting Time:" "20:15"

# Into the minutes box, just right of "Remind me" (the words after the box share its name).
read -r x y w h < <(atspi extents "Remind me")
xdotool mousemove $((x + w + 12)) $((y + h / 2)) click 1
in_popup Escape
atspi showing "Name of the Show" || fail "Esc in the open minutes list left the panel"
in_popup Down Down Down Return
atspi showing "Name of the Show" || fail "Enter in the open minutes list left the panel"
[ -z "$(rows ID)" ] || fail "Enter in the open minutes list saved: $(rows ID)"
pass "Esc closes the open minutes list and Enter picks from it, both staying on the panel"

opener=open_calendar
in_popup Escape
atspi showing "Name of the Show" || fail "Esc in the open calendar left the panel"
in_popup Right Return
atspi showing "Name of the Show" || fail "Enter in the open calendar left the panel"
[ -z "$(rows ID)" ] || fail "Enter in the open calendar saved"

# A right press while a closing popup still holds the pointer opens nothing: each one waits until
# the field has the keyboard focus back.
click_on "Name of the Show"
wait_for "the name field to take the focus" 10 atspi focused "Name of the Show"
before=$(windows)
xdotool click 3
wait_for "the text menu" 10 more_windows_than "$before"
xdotool key Escape
wait_for "the text menu to close" 10 windows_back_to "$before"
atspi showing "Name of the Show" || fail "Esc in the open text menu left the panel"
wait_for "the name field to take the focus back" 10 atspi focused "Name of the Show"
xdotool click 3
wait_for "the text menu" 10 more_windows_than "$before"
xdotool key Up Return   # the last entry: Select All
wait_for "the text menu to close" 10 windows_back_to "$before"
atspi showing "Name of the Show" || fail "Enter in the open text menu left the panel"
[ -z "$(rows ID)" ] || fail "Enter in the open text menu saved"
pass "Esc and Enter in the open calendar and text menu act on them alone"

xdotool key Return
saved="Saved Tatort: Tue 15 Dec 20:15, alert at 20:11 (Ctrl+L lists all reminders)"
wait_for "the save message" 10 atspi showing "$saved" || fail "no save message; the log: $(cat "$SHOWBELL_BUILD_DIR/form_keys_test.log")"
[ "$(rows "StartDate, StartTime, Remind")" = "2026-12-15|20:15|4" ] || fail "stored: $(rows "StartDate, StartTime, Remind")"
pass "the picked minutes and date are saved, and the status line says what and when"

lists() { atspi cells Reminders | grep -q "$1"; }
chosen() { atspi selected Reminders | grep -q "$1"; }
frequency() { atspi text Frequency | grep -q "$1"; }
xdotool key ctrl+l
wait_for "all reminders" 10 lists Tatort
xdotool key e
wait_for "the edit panel" 10 atspi showing "Frequency"
atspi set-text "Starting Time" "21:05"
wait_for "the frequency line to follow the time" 10 frequency '@ 21:05$'
click_on "Date" 8   # the day of the date
xdotool key Up Return
wait_for "the list after the edit" 10 chosen '^21:05 | .* | Tatort | ARD$'
[ "$(rows "StartDate, StartTime")" = "2026-12-16|21:05" ] || fail "stored after the edit: $(rows "StartDate, StartTime")"
pass "Edit changes the time and date, Enter saves, and all reminders come back with the row chosen"
shot form_keys
