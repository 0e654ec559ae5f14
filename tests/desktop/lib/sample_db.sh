#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a reminder database with a few shows (for Monday 14 December 2026) using the sqlcipher
# command-line tool, the way a user could: sample_db.sh FILE
set -euo pipefail
mkdir -p "$(dirname "$1")"
days="Monday INTEGER NOT NULL DEFAULT 0, Tuesday INTEGER NOT NULL DEFAULT 0, Wednesday INTEGER NOT NULL DEFAULT 0, Thursday INTEGER NOT NULL DEFAULT 0, Friday INTEGER NOT NULL DEFAULT 0, Saturday INTEGER NOT NULL DEFAULT 0, Sunday INTEGER NOT NULL DEFAULT 0"
sqlcipher -batch "$1" <<SQL >/dev/null
PRAGMA key='qerdamp';
CREATE TABLE tblJustOnce(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT, Channel TEXT, Duration TEXT, StartDate TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT);
CREATE TABLE tblWeekly(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT, Channel TEXT, Duration TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT, $days);
INSERT INTO tblJustOnce(ShowName, Channel, Duration, StartDate, StartTime, Remind, Sound)
  VALUES ('tHE late SHOW', 'BBC One', '01:00', '2026-12-14', '23:35', 5, 'complete.oga');
INSERT INTO tblWeekly(ShowName, Channel, Duration, StartTime, Remind, Sound, Monday, Wednesday)
  VALUES ('evening news', 'Channel 4', '00:30', '21:30', 5, 'bell.oga', 1, 1);
INSERT INTO tblWeekly(ShowName, Channel, Duration, StartTime, Remind, Sound, Monday, Tuesday, Wednesday, Thursday, Friday)
  VALUES ('Grey''s Anatomy', 'ABC', '01:00', '22:00', 10, '', 1, 1, 1, 1, 1);
INSERT INTO tblWeekly(ShowName, Channel, Duration, StartTime, Remind, Sound, Monday, Saturday)
  VALUES ('film club', 'Arte', '02:00', '21:45', 15, 'message.oga', 1, 1);
SQL
