#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Eight shows fall due at the same minute, more than the corner stack holds. The newest popup on
# screen says how many wait behind it; a click sends the lowest away and the first waiting alert
# takes the free place at once, the count going down by one. The tray icon's tip names the waiting
# alerts, oldest first, and the next show.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

db="$XDG_DATA_HOME/Showbell/Showbell.dat"
"$here/lib/sample_db.sh" "$db"
sqlcipher -batch "$db" >/dev/null <<'SQL'
PRAGMA key='qerdamp';
INSERT INTO tblWeekly(ShowName, Channel, Duration, StartTime, Remind, Sound, Monday)
  VALUES ('show 1', 'One', '00:30', '21:30', 5, 'bell.oga', 1), ('show 2', 'Two', '00:30', '21:30', 5, 'bell.oga', 1),
         ('show 3', 'Three', '00:30', '21:30', 5, 'bell.oga', 1), ('show 4', 'Four', '00:30', '21:30', 5, 'bell.oga', 1),
         ('show 5', 'Five', '00:30', '21:30', 5, 'bell.oga', 1), ('show 6', 'Six', '00:30', '21:30', 5, 'bell.oga', 1),
         ('show 7', 'Seven', '00:30', '21:30', 5, 'bell.oga', 1);
SQL
mkdir -p "$XDG_CONFIG_HOME/Showbell"
printf '[Settings]\nMinimizeOnStart=1\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"
start_accessibility

start_at "2026-12-14 21:24:55"

# The evening news and shows 1 to 7: eight alerts at 21:25.
visible() { xdotool search --onlyvisible --name '^(evening news|show [0-9])$' 2>/dev/null | wc -l; }
more_label() { atspi dump | grep -o "label '+[0-9]* more' showing" | head -1; }

has_note() { [ -n "$(more_label)" ]; }
# The alerts not on screen, oldest first, as the tip should name them; not_shown CLOSED leaves
# out the one closed.
not_shown() {
  local name shown names=() closed=${1:-}
  shown=$(xdotool search --onlyvisible --name '^(evening news|show [0-9])$' getwindowname %@ 2>/dev/null)
  for name in 'evening news' 'show 1' 'show 2' 'show 3' 'show 4' 'show 5' 'show 6' 'show 7'; do
    [ "$name" = "$closed" ] || grep -qx "$name" <<<"$shown" || names+=("$name")
  done
  local IFS=,
  echo "${names[*]}" | sed 's/,/, /g'
}
# The tray icon's tip, as the pointer brings it up over the icon; tray_tip NAME also takes a
# screenshot with the tip on screen.
tray_tip() {
  local x y w h
  read -r x y w h < <(tray_icon) || return 1
  # Onto the icon, then a step within it: the tip comes after a pause over the icon.
  xdotool mousemove 0 0
  xdotool mousemove $((x + w / 2 - 2)) $((y + h / 2))
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  wait_for "the tray icon's tip" 10 atspi tooltip || return 1
  atspi tooltip
  [ -z "${1:-}" ] || shot "$1"
  # The tip goes, so that it covers no popup.
  xdotool mousemove 0 0
  wait_for "the tip to go" 10 bash -c "! /usr/bin/python3 '$here/lib/atspi.py' tooltip"
}
wait_for "a stack with a note" 30 has_note || fail "no popup says how many wait ($(visible) on screen)"
# Until every popup of the stack is on screen, the note counts more than are missing.
settled() { local room; room=$(visible); [ "$room" -ge 2 ] && [ "$room" -lt 8 ] && [ "$(more_label)" = "label '+$((8 - room)) more' showing" ]; }
wait_for "the stack to settle" 20 settled || fail "the note says $(more_label) with $(visible) of 8 on screen"
room=$(visible)
[ "$(atspi dump | grep -c "label '+[0-9]* more' showing")" -eq 1 ] || fail "more than one popup carries the note"
pass "$room popups on screen, the newest says +$((8 - room)) more"
shot waiting_alerts

# The tip is brought up again until it holds the line: it follows the alerts at the next tick.
tip_has() { tip=$(tray_tip) && grep -qxF "$1" <<<"$tip"; }
expected="Waiting: $(not_shown)"
wait_for "the waiting alerts in the tip" 10 tip_has "$expected" || fail "the tip says '$(tray_tip)', not '$expected'"
tip=$(tray_tip waiting_alerts_tip)
grep -qx 'Next: evening news, Channel 4, 21:30, in [45] minutes' <<<"$tip" || fail "the tip names no next show: '$tip'"
[ "$(head -1 <<<"$tip")" = Showbell ] || fail "the tip does not begin with the program's title: '$tip'"
pass "the tray icon's tip names the waiting alerts and the next show"

lowest=$(for id in $(xdotool search --onlyvisible --name '^(evening news|show [0-9])$'); do
  read -r x y w h < <(geometry "$id") && echo "$y $id"; done | sort -n -r | head -1 | cut -d' ' -f2)
closed=$(xdotool getwindowname "$lowest")
read -r x y w h < <(geometry "$lowest")
xdotool mousemove $((x + 8)) $((y + 120)) click 1
one_less() { [ "$(more_label)" = "label '+$((7 - room)) more' showing" ] || { [ $((7 - room)) -eq 0 ] && [ -z "$(more_label)" ]; }; }
wait_for "the first waiting alert to come up" 20 one_less || fail "after a click the note says '$(more_label)'"
full() { [ "$(visible)" -eq "$room" ]; }
wait_for "a full stack again" 20 full || fail "the stack did not fill again: $(visible) of $room"
pass "a waiting alert took the free place and the count went down"
shot waiting_alerts_after_click

if [ $((7 - room)) -eq 0 ]; then
  no_waiting() { tip=$(tray_tip) && ! grep -q '^Waiting:' <<<"$tip"; }
  wait_for "no waiting alerts in the tip" 10 no_waiting || fail "the tip still names waiting alerts: '$(tray_tip)'"
else
  expected="Waiting: $(not_shown "$closed")"
  wait_for "the waiting alerts in the tip" 10 tip_has "$expected" \
    || fail "after the click the tip says '$(tray_tip)', not '$expected'"
fi
pass "the tip follows the alerts that came up"

