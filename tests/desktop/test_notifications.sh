#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With "Use desktop notifications" ticked, alerts go to a real notification server: dunst, which
# the bus starts when the first alert needs it. The show has &, < and > in its name and channel.
# dunst offers the alert's actions through its context menu, driven here by a script standing in
# for dmenu: Snooze sends the notice away, and at the show's start it comes back saying so, with
# Dismiss only; Dismiss closes it. While the notice is open its words follow the clock: sent
# again in place of it (replaces_id), as dbus-monitor and dunst's history show.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

db="$XDG_DATA_HOME/Showbell/Showbell.dat"
"$here/lib/sample_db.sh" "$db"
sqlcipher -batch "$db" >/dev/null <<'SQL'
PRAGMA key='qerdamp';
DELETE FROM tblJustOnce;
DELETE FROM tblWeekly;
INSERT INTO tblWeekly(ShowName, Channel, Duration, StartTime, Remind, Sound, Monday)
  VALUES ('News & Weather <live>', 'A&B > C', '00:30', '21:30', 5, 'bell.oga', 1);
SQL
mkdir -p "$XDG_CONFIG_HOME/Showbell"
printf '[Settings]\nMinimizeOnStart=1\nUseDesktopNotifications=1\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"

# dunst's menu: the script writes down the lines it is offered and picks the first holding the
# text in $choice.
work=$(mktemp -d)
choice="$work/choice"
menu="$work/menu"
cat >"$work/pick" <<SCRIPT
#!/bin/sh
cat >"$menu"
grep -F -m1 "\$(cat "$choice")" "$menu"
SCRIPT
chmod +x "$work/pick"
mkdir -p "$XDG_CONFIG_HOME/dunst"
printf '[global]\n    dmenu = %s\n' "$work/pick" >"$XDG_CONFIG_HOME/dunst/dunstrc"
# dunst started by the bus reads its configuration from here.
dbus-update-activation-environment XDG_CONFIG_HOME="$XDG_CONFIG_HOME"

server_running() {
  local reply
  reply=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.Notifications)
  [[ $reply == *"boolean true"* ]]
}
displayed() {
  local count
  count=$(dunstctl count displayed 2>/dev/null) && [ "$count" = "$1" ]
}
# choose TEXT: opens dunst's context menu and picks the line holding TEXT.
choose() {
  rm -f "$menu"
  printf '%s\n' "$1" >"$choice"
  dunstctl context
  wait_for "dunst's menu" 10 test -s "$menu"
}

# Every Notify the program sends, and what it says: "REPLACES_ID STARTS-LINE" a line each.
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$work/notify.log" 2>&1 &
monitor=$!
notices_sent() {
  /usr/bin/python3 - "$work/notify.log" <<'PY'
import re, sys
text = open(sys.argv[1], errors="replace").read()
for block in text.split("method call")[1:]:
    if "member=Notify" not in block:
        continue
    replaces = re.search(r"^\s+uint32 (\d+)$", block, re.M)
    starts = re.search(r"Starts: [^\n\"]*", block)
    print(replaces.group(1) if replaces else "?", starts.group(0) if starts else "")
PY
}
sent_again() { notices_sent | grep -qE "^[1-9][0-9]* Starts: 21:30, in [0-4] minutes?$"; }

start_at "2026-12-14 21:24:40"
trap 'kill $app $monitor 2>/dev/null || true' EXIT

# Before the alert is due nothing has asked for a server: the check of 21:24 is over.
wait_log 'Checked 2026-12-14T21:24:00$' || fail "the program did not check 21:24 (see notifications_test.log)"
kill -0 $app || fail "the program ended early (see notifications_test.log)"
! server_running || fail "a notification server was started before an alert needed it"

wait_for "the notification server" 20 server_running || fail "no notification server was started for the alert"
wait_for "the notice" 10 displayed 1 || fail "dunst shows no notice"
[ -z "$(xdotool search --onlyvisible --name '^News & Weather <live>$' 2>/dev/null)" ] \
  || fail "a corner popup came as well as the notice"
pass "the alert went to dunst, started on demand, and no popup came"
shot notification

# Two minutes on: the hidden window's minute timer wakes within a minute and sends the new words
# in place of the open notice.
notices_sent | grep -qx "0 Starts: 21:30, in 5 minutes" || fail "the first notice said: $(notices_sent)"
set_clock "2026-12-14 21:27:20"
wait_for "the notice's new words" 75 sent_again || fail "the notice's words were not sent again: $(notices_sent)"
displayed 1 || fail "dunst shows $(dunstctl count displayed) notices after the words changed, not the one"
pass "the open notice's words followed the clock in place: $(notices_sent | tail -n 1)"
shot notification_words

choose "#Snooze ("
grep -qF '#Snooze (News & Weather <live>)' "$menu" || fail "dunst's menu offers: $(cat "$menu")"
grep -qF '#Dismiss (News & Weather <live>)' "$menu" || fail "dunst's menu offers: $(cat "$menu")"
wait_for "the snoozed notice to leave" 10 displayed 0 || fail "the notice stayed after Snooze"
[[ $(dunstctl history) =~ in\ [0-4]\ minutes? ]] || fail "dunst's history lacks the replaced words: $(dunstctl history)"
pass "Snooze from dunst's menu took the notice away"

# Five minutes later is the show's start. The window is hidden, so the jump is seen when its
# minute timer next wakes, within a minute.
set_clock "2026-12-14 21:29:58"
wait_for "the notice at the start" 75 displayed 1 || fail "the snoozed alert did not come back at the start"
choose "#Dismiss ("
if grep -qF '#Snooze' "$menu"; then fail "the notice at the show's start still offers Snooze: $(cat "$menu")"; fi
wait_for "the dismissed notice to leave" 10 displayed 0 || fail "the notice stayed after Dismiss"
history=$(dunstctl history)
[[ $history == *"starting now"* ]] || fail "the notice at the start does not say the show is starting: $history"
pass "the alert came back at 21:30 saying the show is starting, without Snooze; Dismiss closed it"
kill -0 $app || fail "the program ended (see notifications_test.log)"
