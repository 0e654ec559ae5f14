#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program runs hidden at 21:20; the clock then jumps to 21:40, as after a sleep. The evening news
# (21:30 to 22:00, alert due 21:25) is on air: its popup says how long ago it started and offers
# no Snooze. A short show (21:22 to 21:27) started and ended in the span: it is named in one
# "Missed while away" popup. The film club (21:45, due 21:30) is still ahead: its usual alert,
# with Snooze. The minute checked is kept in the settings file for the next run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

db="$XDG_DATA_HOME/Showbell/Showbell.dat"
"$here/lib/sample_db.sh" "$db"
sqlcipher -batch "$db" >/dev/null <<'SQL'
PRAGMA key='qerdamp';
INSERT INTO tblJustOnce(ShowName, Channel, Duration, StartDate, StartTime, Remind, Sound)
  VALUES ('short', 'Five', '00:05', '2026-12-14', '21:22', 1, 'bell.oga');
SQL
conf="$XDG_CONFIG_HOME/Showbell/Showbell.conf"
mkdir -p "$(dirname "$conf")"
printf '[Settings]\nMinimizeOnStart=1\n' >"$conf"
start_accessibility

start_at "2026-12-14 21:20:00"

popup() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_popup() { [ -n "$(popup "$1")" ]; }
# Whether the named popup shows a Snooze button of its own.
snoozable() {
  atspi dump | awk -v name="'$1' showing" '/^  [a-z]/ {inside = index($0, name) > 0}
                                          inside && /push button .Snooze. showing/ {found = 1} END {exit !found}'
}

# The first check runs as soon as the reminder file is open; a slow start must not let the jump
# come before it.
wait_open "$db" || fail "the program did not open its reminders (see on_air_test.log)"
wait_log 'Checked 2026-12-14T21:2[01]:00$' || fail "the program did not check its first minute (see on_air_test.log)"
kill -0 $app || fail "the program ended early (see on_air_test.log)"
! has_popup 'evening news' || fail "a popup came before the clock jumped"
set_clock "2026-12-14 21:40:00"

# Hidden, the window checks just past each minute of its own timer: the jump is seen within one.
wait_for "the on-air popup" 75 has_popup 'evening news' || fail "no popup for the show on air"
wait_for "its text" 5 bash -c "/usr/bin/python3 '$here/lib/atspi.py' description 'evening news' | grep -Eq 'started (9|1[0-9]) minutes ago'" \
  || fail "the on-air popup says: $(atspi description 'evening news')"
! snoozable 'evening news' || fail "the on-air popup offers Snooze"
pass "the show on air got a popup saying how long ago it started, without Snooze"

wait_for "the missed popup" 20 has_popup 'Missed while away' || fail "no popup for the show missed"
atspi description 'Missed while away' | grep -q '^short, Five, Mon 21:22$' \
  || fail "the missed popup says: $(atspi description 'Missed while away')"
[ "$(xdotool search --onlyvisible --name '^Missed while away$' | wc -l)" -eq 1 ] || fail "more than one missed popup"
pass "the show that started and ended in the span is named in one Missed while away popup"

wait_for "the film club's alert" 20 has_popup 'film club' || fail "no alert for the show still ahead"
snoozable 'film club' || fail "the alert for the show ahead offers no Snooze"
pass "the show still ahead got its usual alert"
shot on_air

grep -q '^LastCheckedUtc=2026-12-14T' "$conf" || fail "no last minute checked in the settings: $(cat "$conf")"
pass "the last minute checked is in the settings file as $(grep LastCheckedUtc "$conf")"
