#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A reminder file that cannot be opened: Showbell says which file and why, ends with a non-zero
# status, and leaves the file exactly as it was.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

database="$XDG_DATA_HOME/Showbell/Showbell.dat"
"$here/lib/sample_db.sh" "$database"
before=$(sha256sum "$database")

run_expecting_error() { # what-it-is
  local status=0
  "$SHOWBELL_BIN" >"$SHOWBELL_BUILD_DIR/startup_errors_test.log" 2>&1 &
  local app=$!
  wait_for "the error message ($1)" 20 xdotool search --onlyvisible --name '^Showbell$'
  shot "startup-error-$1"
  xdotool key Return
  wait $app || status=$?
  [ $status -ne 0 ] || fail "$1: the program ended with status 0"
  [ "$(sha256sum "$database")" = "$before" ] || fail "$1: the file was changed"
  [ "$(xdotool search --onlyvisible --classname Showbell 2>/dev/null | wc -l)" -eq 0 ] || fail "$1: a window stayed"
  pass "$1: an error, status $status, the file untouched"
}

mkdir -p "$XDG_CONFIG_HOME/Showbell"
printf '[Settings]\nDatabasePassword=not the key\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"
run_expecting_error "wrong key"

rm "$XDG_CONFIG_HOME/Showbell/Showbell.conf"
printf 'these are not reminders\n' >"$database"
before=$(sha256sum "$database")
run_expecting_error "not a database"

rm "$database"
printf "PRAGMA key='qerdamp';\nCREATE TABLE tblJustOnce(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT, Channel TEXT, Duration TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT);\nCREATE TABLE tblWeekly(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT);\n" \
  | sqlcipher -batch "$database" >/dev/null
before=$(sha256sum "$database")
run_expecting_error "a table lacking a column"

# Every change needs a journal file beside the database; here its place leads nowhere.
rm "$database"
"$here/lib/sample_db.sh" "$database"
before=$(sha256sum "$database")
ln -s "$XDG_DATA_HOME/missing/journal" "$database-journal"
run_expecting_error "no journal can be made"
