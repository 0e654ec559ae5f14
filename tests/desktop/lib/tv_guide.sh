#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The TV guide tests' set-up; source this after desktop.sh. open_guide [TIME] starts Showbell at
# TIME (by default 21:00 on Monday 14 December 2026) with a small guide of three channels
# imported and a weekly reminder for "Late Talk" made before, and opens the guide with Ctrl+G from
# the main window. expect VIEW NAME WHAT waits until the view's selected programme is NAME.
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8

open_guide() {
  local here when=${1:-2026-12-14 21:00:00}
  here=$(dirname "${BASH_SOURCE[0]}")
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
  "$here/sample_db.sh" "$db"
  printf "PRAGMA key='qerdamp';\nINSERT INTO tblWeekly(ShowName, Channel, Duration, StartTime, Remind, Sound, Monday)
    VALUES ('late talk', 'Channel Nine', '00:45', '21:30', 10, '', 1);\n" | sqlcipher -batch "$db" >/dev/null

  start_accessibility
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME="@$when" DONT_FAKE_MONOTONIC=1 \
    "$SHOWBELL_BIN" --import "$guide" >"$SHOWBELL_BUILD_DIR/tv_guide_test.log" 2>&1 &
  app=$!
  trap 'kill $app 2>/dev/null || true' EXIT

  imported() { [ "$(atspi cells "Search results" | wc -l)" -eq 8 ]; }
  wait_for "the import" 30 imported || fail "the guide was not imported: $(atspi cells "Search results")"
  wait_for "the main window" 10 main_window || fail "no main window"
  xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
  xdotool key ctrl+g
  wait_for "the guide" 20 atspi showing "Now and next" || fail "Ctrl+G did not open the TV guide"
  wait_for "the guide's window" 10 guide_window || fail "the guide has no window of its own"
  pass "Ctrl+G opens the TV guide in a window of its own"
}

guide_window() { xdotool search --onlyvisible --name '^TV Guide$' | head -1; }
chosen() { [ "$(atspi chosen-item "$1")" = "$2" ]; }
expect() {
  wait_for "$3" 10 chosen "$1" "$2" || fail "$3: the selection is \"$(atspi chosen-item "$1")\""
}
