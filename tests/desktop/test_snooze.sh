#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The evening news (21:30, five minutes' lead) pops up at 21:25. "Snooze 1 minute" from the
# popup's right-click menu sends it away; it comes back a minute later on the program's clock
# (moved on to shorten the wait), with its Snooze control, saying how soon the show starts. The
# Snooze control (5 minutes) then runs past the start, so the alert comes back at 21:30 saying the
# show is starting, with nothing left to snooze.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

"$here/lib/sample_db.sh" "$XDG_DATA_HOME/Showbell/Showbell.dat"
# The window is shown, so its seconds clock runs the check and sees the clock moved within a
# second; hidden, it would wake only at the next minute of its own timer.
mkdir -p "$XDG_CONFIG_HOME/Showbell"
printf '[Settings]\nMinimizeOnStart=0\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"
start_accessibility

start_at "2026-12-14 21:24:50"
wait_for "the main window" 20 main_window || fail "the window did not show"
keeper=$(focus_keeper)

popup() { xdotool search --onlyvisible --name '^evening news$' 2>/dev/null | head -1; }
has_popup() { [ -n "$(popup)" ]; }
no_popup() { [ -z "$(popup)" ]; }
# The popup has risen to the work area's bottom edge.
in_place() {
  local x y w h wa_y wa_h
  read -r _ wa_y _ wa_h < <(work_area)
  read -r x y w h < <(geometry "$(popup)") && [ $((y + h)) -eq $((wa_y + wa_h)) ]
}
windows() { xdotool search --onlyvisible --classname Showbell 2>/dev/null | wc -l; }
# The program's time (seconds since 1970) at its first log line since the mark matching PATTERN.
logged_at() { date -d "$(awk -v from="$log_from" -v re="$1" 'NR > from && $0 ~ re {print $1; exit}' "$app_log")" +%s.%N; }
# later SECONDS TIME: the clock's setting SECONDS after TIME (seconds since 1970).
later() { date -d "@$(awk -v t="$2" -v s="$1" 'BEGIN {printf "%d", t + s}')" '+%Y-%m-%d %H:%M:%S'; }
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
wait_for "the popup to reach its place" 10 in_place || fail "the popup did not rise into the corner: $(geometry "$(popup)")"

read -r x y w h < <(geometry "$(popup)")
before=$(windows)
xdotool mousemove $((x + 20)) $((y + h - 20)) click 3
menu_open() { [ "$(windows)" -gt "$before" ]; }
wait_for "the popup's menu" 10 menu_open || fail "a right click on the popup opened no menu"
shot snooze_menu
log_mark
xdotool key Down Return
wait_for "the snoozed popup to leave" 10 no_popup || fail "the popup stayed after Snooze 1 minute"
pass "Snooze 1 minute sent the popup away"
[ "$(xdotool getwindowfocus)" = "$keeper" ] || fail "snoozing took the keyboard focus"

# Ten seconds short of the minute, on the program's clock.
wait_log 'Put off "evening news" by 1 minutes' 10 || fail "the program did not put the alert off (see snooze_test.log)"
put_off=$(logged_at 'Put off "evening news" by 1 minutes')
set_clock "$(later 50 "$put_off")"
wait_for "the snoozed alert to come back" 30 has_popup || fail "the snoozed alert never came back"
wait_log 'Back from snooze: "evening news"' 10 || fail "the popup came back, but not from the snooze (see snooze_test.log)"
back=$(logged_at 'Back from snooze: "evening news"')
awk -v a="$put_off" -v b="$back" 'BEGIN {exit !(b - a >= 60)}' \
  || fail "the snoozed alert came back $(awk -v a="$put_off" -v b="$back" 'BEGIN {print b - a}') s after the snooze on the program's clock"
wait_for "its text" 10 says 'in [0-9]* minutes' || fail "the alert that came back says: $(atspi description 'evening news')"
news_snoozable || fail "the alert that came back cannot be snoozed again"
pass "the alert came back a minute later on the program's clock, saying how soon the show starts"
shot snooze_back

atspi click Snooze
wait_for "the popup to leave again" 10 no_popup || fail "the Snooze button did not send the popup away"
set_clock "2026-12-14 21:29:55"
wait_for "the alert at the show's start" 40 has_popup || fail "the alert did not come back at the start"
wait_for "its text" 10 says 'starting now' || fail "the alert at the start says: $(atspi description 'evening news')"
if news_snoozable; then atspi dump >&2; fail "an alert at the show's start still offers Snooze"; fi
pass "snoozed past the start, the alert came back at 21:30 saying the show is starting"
shot snooze_at_start
