#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A listing fetch that fails at start (the chosen grabber is gone) is shown in the TV guide opened
# afterwards: a bar above the views with the short reason, whose "Listing source..." opens the
# listing source dialog. A picture of the guide with the bar.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8

"$here/lib/sample_db.sh" "$XDG_DATA_HOME/Showbell/Showbell.dat"
mkdir -p "$XDG_CONFIG_HOME/Showbell/grabbers"
gone=/nonexistent/tv_grab_zz_gone
printf '[Settings]\nMinimizeOnStart=0\nListingSource=grabber\nListingGrabber=%s\n' "$gone" \
  >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"
: >"$XDG_CONFIG_HOME/Showbell/grabbers/tv_grab_zz_gone.conf"

start_accessibility
start_at "2026-12-14 21:00:00"

reason="TV listing not fetched: tv_grab_zz_gone is no longer installed ($gone is gone)."
wait_for "the main window" 30 main_window || fail "no main window"
wait_for "the failed fetch" 30 atspi showing "$reason" || fail "the main window does not tell of the failed fetch"
xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
xdotool key ctrl+g
wait_for "the guide" 20 atspi showing "Now and next" || fail "Ctrl+G did not open the TV guide"
wait_for "the guide's bar" 10 atspi showing "Listing source..." || fail "the guide shows no Listing source... button"
# The main window's status line and the guide's bar.
[ "$(atspi dump | grep -cF "label '$reason' showing")" -eq 2 ] \
  || fail "the guide does not show the reason: $(atspi dump | grep -F 'not fetched')"
shot guide-fetch-failure
pass "a guide opened after a failed fetch shows the reason and Listing source..."

atspi click "Listing source..."
wait_for "the Listing source dialog" 20 atspi showing "Listing Source" || fail "Listing source... did not open the dialog"
pass "Listing source... in the guide opens the listing source dialog"
