#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The TV guide window on a real desktop, at 21:00 on Monday 14 December with a small guide of
# three channels imported and a weekly reminder for "Late Talk" made before. Ctrl+G in the main
# window opens the guide at now on "Now and next"; the keys move along and across channels in
# both views, Enter shows the details, Remind me sets a reminder (the cell says so), on a marked
# programme it offers to remove it, and Ctrl+Z puts it back. Tonight and the day choice move the
# timeline; closing keeps Showbell running, and the guide opens again on the view it was left on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8

guide=$(mktemp -d)/guide.xml
cat >"$guide" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd">
<tv generator-info-name="showbell-tests">
  <channel id="nine.example.org"><display-name>Channel Nine</display-name></channel>
  <channel id="erste.example.org"><display-name>Das Erste</display-name></channel>
  <channel id="four.example.org"><display-name>Four</display-name></channel>
  <programme start="20261214200000 +0000" stop="20261214213000 +0000" channel="nine.example.org">
    <title>Evening Quiz</title><sub-title>Rivers &amp; Lakes</sub-title>
    <episode-num system="onscreen">S2 E7</episode-num>
  </programme>
  <programme start="20261214213000 +0000" stop="20261214221500 +0000" channel="nine.example.org">
    <title>Late Talk</title>
  </programme>
  <programme start="20261214221500 +0000" stop="20261214230000 +0000" channel="nine.example.org">
    <title>Night Film</title>
  </programme>
  <programme start="20261214201500 +0000" stop="20261214214500 +0000" channel="erste.example.org">
    <title>Tatort</title><sub-title>Schwanensee</sub-title>
    <desc>A case by the lake.</desc><category>Krimi</category><category>Series</category>
    <episode-num system="onscreen">Folge 1234</episode-num>
    <previously-shown/>
  </programme>
  <programme start="20261214214500 +0000" stop="20261214221500 +0000" channel="erste.example.org">
    <title>Tagesthemen</title><new/>
  </programme>
  <programme start="20261214210000 +0000" stop="20261214213000 +0000" channel="four.example.org">
    <title>Evening News</title>
  </programme>
  <programme start="20261214213000 +0000" stop="20261214220000 +0000" channel="four.example.org">
    <title>Weather Hour</title>
  </programme>
  <programme start="20261215080000 +0000" stop="20261215090000 +0000" channel="four.example.org">
    <title>Morning Show</title>
  </programme>
</tv>
XML

db="$XDG_DATA_HOME/Showbell/Showbell.dat"
"$here/lib/sample_db.sh" "$db"
printf "PRAGMA key='qerdamp';\nINSERT INTO tblWeekly(ShowName, Channel, Duration, StartTime, Remind, Sound, Monday)
  VALUES ('late talk', 'Channel Nine', '00:45', '21:30', 10, '', 1);\n" | sqlcipher -batch "$db" >/dev/null

start_accessibility
LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME="@2026-12-14 21:00:00" DONT_FAKE_MONOTONIC=1 \
  "$SHOWBELL_BIN" --import "$guide" >"$SHOWBELL_BUILD_DIR/tv_guide_test.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

imported() { [ "$(atspi cells "Search results" | wc -l)" -eq 8 ]; }
wait_for "the import" 30 imported || fail "the guide was not imported: $(atspi cells "Search results")"
wait_for "the main window" 10 main_window || fail "no main window"
xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
xdotool key ctrl+g
wait_for "the guide" 20 atspi showing "Now and next" || fail "Ctrl+G did not open the TV guide"
guide_window() { xdotool search --onlyvisible --name '^TV Guide$' | head -1; }
wait_for "the guide's window" 10 guide_window || fail "the guide has no window of its own"
pass "Ctrl+G opens the TV guide in a window of its own"

chosen() { [ "$(atspi chosen-item "$1")" = "$2" ]; }
expect() { # expect VIEW NAME WHAT: the view's selected programme becomes NAME
  wait_for "$3" 10 chosen "$1" "$2" || fail "$3: the selection is \"$(atspi chosen-item "$1")\""
}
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
expect "Day timeline" "Evening Quiz, Channel Nine, 20:00 to 21:30" "the guide opens again at now"
pass "closing leaves Showbell running; the guide opens again on its view, at now"
