#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window and its notification-area icon on a real desktop: the icon appears, toggles
# the window, opens its menu; a second start brings the window forward (also from hiding); the
# caption drags the window and a button does not; the exit question, also with an alert open.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

start_accessibility

# Windows of ours, as "id width height x y mapped".
windows() {
  local id x y w h mapped
  for id in $(xdotool search --classname Showbell 2>/dev/null); do
    read -r x y w h < <(geometry "$id") || continue
    mapped=0
    viewable "$id" && mapped=1
    echo "$id $w $h $x $y $mapped"
  done
}
main_shown() { main_window >/dev/null; }
main_hidden() { ! main_shown; }
icon_centre() { local x y w h; read -r x y w h < <(tray_icon) && echo "$((x + w / 2)) $((y + h / 2))"; }
tray_icons() { windows | awk '$2 <= 32 && $3 <= 32 && $6 == 1' | wc -l; }
# drag BUTTON X Y: press there, move the mouse by 60,60 in two steps, release.
drag() {
  xdotool mousemove "$2" "$3" mousedown "$1"
  sleep 0.3
  xdotool mousemove $(($2 + 30)) $(($3 + 30))
  sleep 0.3
  xdotool mousemove $(($2 + 60)) $(($3 + 60))
  sleep 0.3
  xdotool mouseup "$1"
  sleep 0.5
}
position() { local x y w h; read -r x y w h < <(geometry "$(main_window)") && echo "$x $y"; }

# A few shows on Monday evening, so the window has something to show; the clock is moved to the
# first alert (21:25) once the steps that count and look at windows are over.
"$here/lib/sample_db.sh" "$XDG_DATA_HOME/Showbell/Showbell.dat"
start_at "2026-12-14 21:20:00"

wait_for "the main window" 20 main_shown
wait_for "the tray icon" 20 tray_icon
[ "$(tray_icons)" -eq 1 ] || fail "expected one tray icon, found $(tray_icons)"
xprop -id "$(main_window)" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the window is listed in the taskbar"
pass "the icon is in the tray and the window is shown at start, without a taskbar entry"
mkdir -p "$SHOWBELL_BUILD_DIR/screenshots"
sleep 0.5
import -window "$(main_window)" "$SHOWBELL_BUILD_DIR/screenshots/main-window.png"

# A second start brings the running window forward and ends with status 0; it adds no window
# or icon and never opens a database (its own data folder stays empty).
second_start() {
  local data status=0
  data=$(mktemp -d)
  XDG_DATA_HOME=$data timeout 15 "$SHOWBELL_BIN" || status=$?
  [ $status -eq 0 ] || fail "second start exited with $status"
  [ -z "$(ls -A "$data")" ] || fail "the second start made files: $(ls -A "$data")"
  [ "$(windows | wc -l)" -eq "$before" ] || fail "second start added a window"
  [ "$(tray_icons)" -eq 1 ] || fail "second start added an icon"
}
before=$(windows | wc -l)
keeper=$(focus_keeper)
[ "$(xdotool getactivewindow)" = "$keeper" ] || fail "could not focus the other window"
second_start
wait_for "the running window to be active" 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $(main_window) ]" \
  || fail "a second start left the focus on window $(xdotool getactivewindow)"
pass "a second start brings the shown window to the front and ends"

read -r ix iy <<<"$(icon_centre)"
# A single click does nothing; a double-click hides, a second shows again.
log_mark
xdotool mousemove "$ix" "$iy" click 1
wait_log 'Tray icon handled: click$' 10 || fail "the program did not take the click on its icon"
main_shown || fail "a single click on the icon hid the window"
xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 80 1
wait_for "the window to hide" 5 main_hidden
xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 80 1
wait_for "the window to show" 5 main_shown
pass "a double-click on the icon hides and shows the window"

xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 80 1
wait_for "the window to hide" 5 main_hidden
# Counted with the pointer off the icon, so that the icon's tip, a window of its own, cannot come
# up in between.
xdotool mousemove 0 0
before=$(windows | wc -l)
second_start
wait_for "the window to show" 10 main_shown || fail "a second start left the window hidden"
wait_for "the running window to be active" 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $(main_window) ]" \
  || fail "the window came back without the focus"
pass "a second start shows the hidden window"

# Right press: the menu. "Todays Reminders" with the window hidden leaves it hidden.
xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 80 1
wait_for "the window to hide" 5 main_hidden
visible_windows() { xdotool search --onlyvisible --classname Showbell 2>/dev/null | wc -l; }
menu_choose() { # item index counted from the top among enabled items
  local i before try
  # A right press soon after the last menu or a double-click can open a menu that closes at
  # once; the press is tried again, counting the windows afresh.
  for try in 1 2 3; do
    before=$(visible_windows)
    menu_open() { [ "$(visible_windows)" -gt "$before" ]; }
    xdotool mousemove "$ix" "$iy" mousedown 3
    wait_for "the tray menu" 4 menu_open && break
    xdotool mouseup 3
  done
  menu_open || fail "a right press on the icon opened no menu"
  xdotool mouseup 3
  for ((i = 0; i <= $1; i++)); do xdotool key Down; done
  log_mark
  xdotool key Return
}
menu_choose 1   # Showbell, Todays Reminders
wait_log 'Tray menu handled: mnuShowTodays' 10 || fail "the program did not act on \"Todays Reminders\""
main_hidden || fail "\"Todays Reminders\" showed the hidden window"
pass "\"Todays Reminders\" leaves a hidden window hidden"

menu_choose 4   # Showbell, Todays, All, New Reminder, Configure Settings
wait_for "the window to show" 5 main_shown
wait_for "the settings panel" 10 atspi showing "Auto-Run on Start up?"
pass "\"Configure Settings\" shows the window on the settings panel"

# The caption drags the window; a press on a panel's button does not.
read -r x0 y0 <<<"$(position)"
drag 1 $((x0 + 120)) $((y0 + 8))
read -r x1 y1 <<<"$(position)"
[ "$x1" -ne "$x0" ] && [ "$y1" -ne "$y0" ] || fail "dragging the caption did not move the window ($x0,$y0 -> $x1,$y1)"
pass "dragging the caption moves the window"

# Any mouse button drags by the status line.
drag 3 $((x1 + 300)) $((y1 + 372))
read -r x1b y1b <<<"$(position)"
[ "$x1b" -ne "$x1" ] && [ "$y1b" -ne "$y1" ] || fail "a right-button drag on the status line did not move the window"
pass "a right-button drag on the status line moves the window"
x1=$x1b; y1=$y1b

menu_choose 2   # All Reminders: the list panel with its buttons
wait_for "the list panel" 10 atspi showing "Edit Selected"
read -r bx by bw bh <<<"$(atspi extents "Edit Selected")"
drag 1 $((bx + bw / 2)) $((by + bh / 2))
read -r x2 y2 <<<"$(position)"
[ "$x2" -eq "$x1" ] && [ "$y2" -eq "$y1" ] || fail "a press on a button moved the window"
pass "a press on a panel's button does not move the window"

# Exit: No changes nothing; Yes ends the program and takes the icon away.
menu_choose 8   # ... Configure Settings, Import TV Listing, TV Guide, Listing Source, Exit Application
wait_for "the exit question" 5 xdotool search --name "Exit Showbell\?"
xdotool key Escape
wait_log 'Tray menu handled: mnuExit' 10 || fail "the exit question did not take the answer No"
kill -0 $app 2>/dev/null || fail "answering No ended the program"
main_shown || fail "answering No hid the window"
[ "$(tray_icons)" -eq 1 ] || fail "answering No removed the icon"
pass "exit answered No changes nothing"

# At 21:25 on the program's clock the 21:30 show's alert comes up. Exit with the alert still
# open ends everything at once: the alert closes, the icon goes, the process ends.
set_clock "2026-12-14 21:24:58"
wait_for "the alert of 21:25" 40 xdotool search --onlyvisible --name '^evening news$' || fail "no alert at 21:25"
menu_choose 8
wait_for "the exit question" 5 xdotool search --name "Exit Showbell\?"
xdotool key Return
wait_for "the program to end" 10 bash -c "! kill -0 $app"
wait $app || fail "the program ended with status $?"
[ -z "$(xdotool search --onlyvisible --name '^evening news$' 2>/dev/null)" ] || fail "the alert stayed after exit"
[ "$(tray_icons)" -eq 0 ] || fail "the icon stayed after exit"
pass "exit with an alert open ends the program at once, the alert and the icon with it"
