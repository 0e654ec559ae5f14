#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The TV guide's Search view on a real desktop (set-up in lib/tv_guide.sh), at 22:20 when most of
# the evening has ended: Alt+S opens it with the ended programmes hidden and counted out, typing
# finds by the start of words, Remind me from the menu key's actions marks the programme found,
# "Show ended programmes" brings the evening back (the weekly reminder's bell too), Enter shows
# the details, and the guide opens again on the Search view with the box still ticked. A picture.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
source "$here/lib/tv_guide.sh"
open_guide "2026-12-14 22:20:00"

xdotool key alt+s
wait_for "the Search view" 10 atspi showing "Programmes found" || fail "Alt+S did not show the Search view"
wait_for "the count" 10 atspi showing "2 programmes" || fail "with the ended hidden, the count is not \"2 programmes\": $(atspi cells "Programmes found")"
rows=$(atspi cells "Programmes found")
[ "$rows" = "Mon 14 Dec | 22:15 | 23:00 | Channel Nine | Night Film | 
Tue 15 Dec | 08:00 | 09:00 | Four | Morning Show | " ] || fail "not what is on now and to come: $rows"
pass "Alt+S shows the Search view with the programmes that have not ended, and their count"

xdotool type --delay 50 "morn sh"
found() { [ "$(atspi cells "Programmes found")" = "$1" ]; }
wait_for "the search" 10 found "Tue 15 Dec | 08:00 | 09:00 | Four | Morning Show | " \
  || fail "\"morn sh\" found: $(atspi cells "Programmes found")"
wait_for "the count" 10 atspi showing "1 programme" || fail "the count is not \"1 programme\""
windows() { xdotool search --onlyvisible --classname Showbell | wc -l; }
before=$(windows)
xdotool key Down Menu
menu_shown() { [ "$(windows)" -gt "$before" ]; }
wait_for "the actions menu" 10 menu_shown || fail "the menu key opened no actions menu"
xdotool key r
reminders() {
  printf "PRAGMA key='qerdamp';\nSELECT ShowName, Channel, StartDate, StartTime FROM tblJustOnce WHERE ShowName='Morning Show';\n" | sqlcipher -batch "$db"
}
stored() { [ "$(reminders)" = "Morning Show|Four|2026-12-15|08:00" ]; }
wait_for "the reminder" 10 stored || fail "Remind me stored: $(reminders)"
wait_for "the mark" 10 found "Tue 15 Dec | 08:00 | 09:00 | Four | Morning Show, reminder set | " \
  || fail "the programme found is not marked: $(atspi cells "Programmes found")"
pass "typing finds by the start of words; Remind me from the results' menu (menu key, R) marks the programme"

xdotool key alt+p
wait_for "ended shown" 10 atspi checked "Show ended programmes" || fail "Alt+P did not tick \"Show ended programmes\""
xdotool key alt+f ctrl+a
xdotool type --delay 50 "late"
wait_for "the ended programme" 10 found "Mon 14 Dec | 21:30 | 22:15 | Channel Nine | Late Talk, reminder set | " \
  || fail "\"late\" with the ended shown found: $(atspi cells "Programmes found")"
xdotool key Down Return
details() { atspi text "Programme details" | grep -q "Late Talk"; }
wait_for "the details" 10 details || fail "Enter did not show Late Talk's details: $(atspi text "Programme details")"
pass "\"Show ended programmes\" (Alt+P) brings ended programmes back, with their bells; Enter shows the details"

# The picture: the guide alone, narrowed clear of the alerts in the corner.
xdotool windowsize --sync "$(guide_window)" 1030 600
mkdir -p "$SHOWBELL_BUILD_DIR/screenshots"
import -window "$(guide_window)" "$SHOWBELL_BUILD_DIR/screenshots/guide-search.png"
xdotool key Escape Escape
closed() { [ -z "$(guide_window)" ]; }
wait_for "the guide to close" 10 closed || fail "Escape did not close the guide"
conf="$XDG_CONFIG_HOME/Showbell/Showbell.conf"
grep -q '^GuideView=search$' "$conf" && grep -q '^GuideSearchShowEnded=1$' "$conf" || fail "the view was not kept: $(cat "$conf")"
xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
xdotool key ctrl+g
wait_for "the guide again" 20 atspi showing "Programmes found" || fail "the guide did not open again on the Search view"
atspi checked "Show ended programmes" || fail "\"Show ended programmes\" was not kept"
pass "the guide opens again on the Search view, \"Show ended programmes\" kept"
