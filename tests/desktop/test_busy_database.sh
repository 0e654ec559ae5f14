#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with no files yet under a umask of 022, Showbell makes its data folder and reminder
# file for the user alone. Then the sqlcipher tool holds the reminder file in a transaction over the evening
# news's due minute (21:25): no popup comes while the file is held, the program keeps running,
# and once the tool lets go the popup comes, late but once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

log="$SHOWBELL_BUILD_DIR/busy_database_test.log"
database="$XDG_DATA_HOME/Showbell/Showbell.dat"
mode() { stat -c %a "$1"; }

(umask 022; exec "$SHOWBELL_BIN") >"$log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
wait_for "the main window" 20 main_window || fail "no main window (see busy_database_test.log)"
[ "$(mode "$XDG_DATA_HOME/Showbell")" = 700 ] || fail "the data folder is $(mode "$XDG_DATA_HOME/Showbell"), not 700"
[ "$(mode "$database")" = 600 ] || fail "$database is $(mode "$database"), not 600"
pass "data folder 700 and reminder file 600 under a umask of 022"
kill $app
wait $app 2>/dev/null || true

rm -f "$database"
"$here/lib/sample_db.sh" "$database"
# The clock stands a few minutes early until the tool holds the file, however long the start
# takes on a busy machine.
start_at "2026-12-14 21:20:00"
wait_open "$database" || fail "the program did not open its reminders after the restart (see busy_database_test.log)"
wait_for "the main window" 20 main_window || fail "no main window after the restart"

# The tool, as a user at its prompt: a transaction that keeps everyone else out.
fifo=$(mktemp -u)
mkfifo "$fifo"
sqlcipher -batch "$database" <"$fifo" >/dev/null 2>&1 &
exec 7>"$fifo"
printf ".timeout 5000\nPRAGMA key='qerdamp';\nBEGIN EXCLUSIVE;\nSELECT count(*) FROM tblWeekly;\n" >&7
locked() {
  local out
  out=$(printf "PRAGMA key='qerdamp';\nSELECT count(*) FROM tblWeekly;\n" | sqlcipher -batch "$database" 2>&1 || true)
  [[ $out == *locked* ]]
}
wait_for "the tool's lock" 10 locked || fail "the sqlcipher tool did not take its lock"

popups() { xdotool search --onlyvisible --name '^evening news$' 2>/dev/null | wc -l; }
has_popup() { [ "$(popups)" -ge 1 ]; }
log_mark
set_clock "2026-12-14 21:24:50"
# The check of the due minute tried to read the file and could not.
wait_log 'Could not read (.* to )?2026-12-14T21:25:00$' || fail "the program did not try the due minute (see busy_database_test.log)"
[ "$(popups)" -eq 0 ] || fail "a popup came while the file was held"
kill -0 $app || fail "the program ended while the file was held (see busy_database_test.log)"
pass "no popup while the sqlcipher tool holds the file"

log_mark
printf "COMMIT;\n" >&7
exec 7>&-
wait_for "the late evening news popup" 30 has_popup || fail "no popup once the file was free"
shot busy-database-late-alert
# The check that read the due minute is over, and so are the tries before it that failed.
wait_log 'Checked (.* to )?2026-12-14T21:2[5-9]:00$' || fail "the due minute was not checked once the file was free"
[ "$(popups)" -eq 1 ] || fail "$(popups) popups for one show"
pass "the evening news popup came once the tool let go, and only once"
