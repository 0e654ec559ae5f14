#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The evening news (21:30, five minutes' lead) pops up at 21:25 on a clock running ten times fast.
# "Snooze 1 minute" from the popup's right-click menu sends it away; it comes back a minute
# later on the wall clock, with its Snooze control, saying how soon the show starts. The Snooze
# control (5 minutes) then runs past the start, so the alert comes back at 21:30 saying the show
# is starting, with nothing left to snooze.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

"$here/lib/sample_db.sh" "$XDG_DATA_HOME/Showbell/Showbell.dat"
# The window is shown, so its seconds clock runs the check: on a clock ten times fast, the timer
# a hidden window aims at the next minute (on the monotonic clock) would wake ten minutes late.
mkdir -p "$XDG_CONFIG_HOME/Showbell"
printf '[Settings]\nMinimizeOnStart=0\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"
start_accessibility

DONT_FAKE_MONOTONIC=1 faketime -f "@2026-12-14 21:24:50 x10" "$SHOWBELL_BIN" \
  >"$SHOWBELL_BUILD_DIR/snooze_test.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
wait_for "the main window" 20 main_window || fail "the window did not show"
keeper=$(focus_keeper)

popup() { xdotool search --onlyvisible --name '^evening news$' 2>/dev/null | head -1; }
has_popup() { [ -n "$(popup)" ]; }
no_popup() { [ -z "$(popup)" ]; }
says() { atspi description 'evening news' | grep -q "$1"; }
# Whether the evening news popup itself shows a Snooze button (the film club's alert, due at
# 21:30 too, has its own).
news_snoozable() {
  atspi dump | awk '/^  [a-z]/ {inside = /'"'"'evening news'"'"' showing/} inside && /push button .Snooze. showing/ {found = 1}
                    END {exit !found}'
}

wait_for "the evening news popup" 20 has_popup || fail "no popup for the evening news"
wait_for "the popup's Snooze control" 10 atspi is-button Snooze || fail "the popup offers no Snooze button to screen readers"
pass "the alert came with a Snooze button"
sleep 1

read -r x y w h < <(xwininfo -id "$(popup)" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                                  /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
xdotool mousemove $((x + 20)) $((y + h - 20)) click 3
sleep 1
shot snooze_menu
xdotool key Down Return
wait_for "the snoozed popup to leave" 10 no_popup || fail "the popup stayed after Snooze 1 minute"
pass "Snooze 1 minute sent the popup away"
[ "$(xdotool getwindowfocus)" = "$keeper" ] || fail "snoozing took the keyboard focus"

# A fake minute is six seconds here; the check runs once a second.
sleep 3
no_popup || fail "the snoozed alert came back early"
wait_for "the snoozed alert to come back" 15 has_popup || fail "the snoozed alert never came back"
wait_for "its text" 5 says 'in [0-9]* minutes' || fail "the alert that came back says: $(atspi description 'evening news')"
news_snoozable || fail "the alert that came back cannot be snoozed again"
pass "the alert came back a minute later, saying how soon the show starts"
shot snooze_back

atspi click Snooze
wait_for "the popup to leave again" 10 no_popup || fail "the Snooze button did not send the popup away"
wait_for "the alert at the show's start" 40 has_popup || fail "the alert did not come back at the start"
wait_for "its text" 5 says 'starting now' || fail "the alert at the start says: $(atspi description 'evening news')"
if news_snoozable; then atspi dump >&2; fail "an alert at the show's start still offers Snooze"; fi
pass "snoozed past the start, the alert came back at 21:30 saying the show is starting"
shot snooze_at_start
