#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Showbell starts at 21:00 on Monday 14 December with `--import` of a small guide, shows the
# TV Listing panel and imports it. Typing "quiz" finds the one programme; "Remind me" (through
# the accessibility tree) stores a one-off reminder with the default five-minute lead; with the
# clock moved on to 21:24:50, its popup comes at 21:25 with the episode title after the name. A second start with `--import` and a
# guide named relative to its own folder hands the guide to the running Showbell; a relative
# name sent straight to the running program's bus object is ignored.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
export TZ=UTC

guide=$(mktemp -d)/guide.xml
cat >"$guide" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd">
<tv generator-info-name="showbell-tests">
  <channel id="nine.example.org"><display-name>Channel Nine</display-name></channel>
  <channel id="four.example.org"><display-name>Four</display-name></channel>
  <programme start="20261214210000 +0000" stop="20261214213000 +0000" channel="four.example.org">
    <title>Evening News</title>
  </programme>
  <programme start="20261214213000 +0000" stop="20261214221500 +0000" channel="nine.example.org">
    <title>Evening Quiz</title>
    <sub-title>Rivers &amp; Lakes</sub-title>
    <episode-num system="onscreen">S2 E7</episode-num>
  </programme>
  <programme start="20261215080000 +0000" stop="20261215090000 +0000" channel="nine.example.org">
    <title>Morning Show</title>
  </programme>
</tv>
XML

start_accessibility
# Started in the folder of the later guides, so that a relative name would find one there.
late=$(mktemp -d)
cd "$late"
start_at "2026-12-14 21:00:00" --import "$guide"
cd - >/dev/null

imported() { [ "$(atspi cells "Search results" | wc -l)" -eq 3 ]; }
wait_for "the TV Listing panel" 30 atspi showing "Search programmes" || fail "the TV Listing panel did not come up"
wait_for "the import" 30 imported || fail "the guide was not imported: $(atspi cells "Search results")"
pass "--import showed the TV Listing panel and imported the guide"

atspi set-text "Search programmes" "quiz"
found() { [ "$(atspi cells "Search results")" = "$1" ]; }
row="Mon 14 Dec | 21:30 | 22:15 | Channel Nine | Evening Quiz | S2 E7"
wait_for "the search" 10 found "$row" || fail "search for quiz shows: $(atspi cells "Search results")"
pass "typing \"quiz\" finds the one programme"
shot tv-listing

atspi click "Remind me"
stored() {
  printf "PRAGMA key='qerdamp';\nSELECT ShowName, Channel, StartDate, StartTime, Duration, Remind, Sound FROM tblJustOnce;\n" |
    sqlcipher -batch "$XDG_DATA_HOME/Showbell/Showbell.dat"
}
wait_for "the reminder" 10 bash -c "$(declare -f stored); stored | grep -qx 'Evening Quiz|Channel Nine|2026-12-14|21:30|00:45|5|'" \
  || fail "no reminder stored: $(stored)"
pass "\"Remind me\" stored a one-off reminder with a five-minute lead"

set_clock "2026-12-14 21:24:50"
popup() { xdotool search --onlyvisible --name '^Evening Quiz – Rivers & Lakes$' 2>/dev/null | head -1; }
has_popup() { [ -n "$(popup)" ]; }
wait_for "the popup" 60 has_popup || fail "no popup for the Evening Quiz by 21:25"
pass "the reminder made from the listing pops up at 21:25, named with its episode title"

cat >"$late/late.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd">
<tv generator-info-name="showbell-tests">
  <channel id="nine.example.org"><display-name>Channel Nine</display-name></channel>
  <programme start="20261214230000 +0000" stop="20261215010000 +0000" channel="nine.example.org">
    <title>Late Film</title>
  </programme>
</tv>
XML
cp "$late/late.xml" "$late/ignored.xml"
sed -i 's/Late Film/Ignored Film/' "$late/ignored.xml"
(cd "$late" && timeout 20 "$SHOWBELL_BIN" --import late.xml) || fail "the second start with --import did not hand the guide over"
atspi set-text "Search programmes" "film"
late_row="Mon 14 Dec | 23:00 | 01:00 | Channel Nine | Late Film | "
wait_for "the handed-over import" 30 found "$late_row" || fail "after the second start, film shows: $(atspi cells "Search results")"
pass "a second start with --import and a relative name hands the guide to the running Showbell"

log_mark
(cd "$late" && gdbus call --session --dest io.github.showbell.Showbell --object-path /io/github/showbell/Showbell \
  --method io.github.showbell.Showbell.Import ignored.xml >/dev/null) || fail "the running Showbell did not take the call"
wait_log 'import over the bus named no absolute path and was ignored: "ignored.xml"' 10 \
  || fail "the running Showbell did not refuse the relative name (see tv_listing_test.log)"
atspi set-text "Search programmes" "ignored"
[ -z "$(atspi cells "Search results")" ] || fail "a relative name sent over the bus was imported: $(atspi cells "Search results")"
atspi set-text "Search programmes" "film"
wait_for "the listing kept" 10 found "$late_row" || fail "the listing changed: $(atspi cells "Search results")"
pass "a relative name sent over the bus is ignored; the listing stays"
