#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Eight shows fall due at the same minute, more than the corner stack holds. The newest popup on
# screen says how many wait behind it; a click sends the lowest away and the first waiting alert
# takes the free place at once, the count going down by one.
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

DONT_FAKE_MONOTONIC=1 faketime -f "@2026-12-14 21:24:55" "$SHOWBELL_BIN" \
  >"$SHOWBELL_BUILD_DIR/waiting_alerts_test.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

# The evening news and shows 1 to 7: eight alerts at 21:25.
visible() { xdotool search --onlyvisible --name '^(evening news|show [0-9])$' 2>/dev/null | wc -l; }
more_label() { atspi dump | grep -o "label '+[0-9]* more' showing" | head -1; }

has_note() { [ -n "$(more_label)" ]; }
wait_for "a stack with a note" 30 has_note || fail "no popup says how many wait ($(visible) on screen)"
sleep 2
room=$(visible)
[ "$room" -ge 2 ] && [ "$room" -lt 8 ] || fail "$room popups on screen"
[ "$(more_label)" = "label '+$((8 - room)) more' showing" ] || fail "the note says $(more_label) with $room of 8 on screen"
[ "$(atspi dump | grep -c "label '+[0-9]* more' showing")" -eq 1 ] || fail "more than one popup carries the note"
pass "$room popups on screen, the newest says +$((8 - room)) more"
shot waiting_alerts

lowest=$(for id in $(xdotool search --onlyvisible --name '^(evening news|show [0-9])$'); do
  xwininfo -id "$id" | awk -v id="$id" '/Absolute upper-left Y/ {print $4, id}'; done | sort -n -r | head -1 | cut -d' ' -f2)
read -r x y < <(xwininfo -id "$lowest" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
xdotool mousemove $((x + 8)) $((y + 120)) click 1
one_less() { [ "$(more_label)" = "label '+$((7 - room)) more' showing" ] || { [ $((7 - room)) -eq 0 ] && [ -z "$(more_label)" ]; }; }
wait_for "the first waiting alert to come up" 20 one_less || fail "after a click the note says '$(more_label)'"
full() { [ "$(visible)" -eq "$room" ]; }
wait_for "a full stack again" 20 full || fail "the stack did not fill again: $(visible) of $room"
pass "a waiting alert took the free place and the count went down"
shot waiting_alerts_after_click
