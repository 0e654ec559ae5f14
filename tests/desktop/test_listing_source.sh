#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Listing source" from the settings panel: the test grabber (built on the XMLTV grabber library,
# serving a local listing) is found on Showbell's PATH and chosen; its questions come as dialogs
# (a region and a name, then a secret access key, then the channels, filtered and ticked);
# Finish writes its private configuration and fetches at once, and the programmes of the chosen
# channels are in the guide. The secret is in the grabber's configuration file only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

fixtures="$SHOWBELL_SOURCE_DIR/tests/grabbers/fixtures"
secret="open-sesame-4711"
mkdir -p "$XDG_CONFIG_HOME/Showbell"
printf '[Settings]\nMinimizeOnStart=0\n' >"$XDG_CONFIG_HOME/Showbell/Showbell.conf"
log="$SHOWBELL_BUILD_DIR/listing_source_test.log"
start_accessibility
# Only the test grabber is on Showbell's PATH: no real grabber is asked anything here.
PATH="$fixtures" "$SHOWBELL_BIN" >"$log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

wait_for "the main window" 30 main_window || fail "the main window did not come up"
xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
xdotool key ctrl+comma
wait_for "the settings panel" 20 atspi showing "Choose listing source" || fail "no Listing source button on the settings panel"
atspi click "Choose listing source"
wait_for "the Listing source dialog" 20 atspi showing "Listing Source" || fail "the Listing source dialog did not open"
# grep reads to the end: with pipefail, one that stops at the first match fails the pipe.
listed() { atspi dump | grep "Showbell test listing (local) (tv_grab_zz_showbell)" >/dev/null; }
wait_for "the grabber's description" 60 listed || fail "the test grabber is not offered: $(atspi dump | grep -i 'list item' | head)"
pass "the grabber on PATH is offered by its own description"

# The choice holds the focus when the dialog opens; typing picks the item that starts so.
dialog=$(xdotool search --onlyvisible --name '^Listing Source$' | head -1)
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || xdotool windowfocus --sync "$dialog"
xdotool type --delay 50 "Showbell"
wait_for "the first stage" 30 atspi showing "Your name" || fail "the grabber's first questions did not come"
atspi showing "North" || fail "the region question (a choice showing its first answer) is missing"
atspi set-text "Your name" "Tester"
atspi click "Next"
wait_for "the secret stage" 30 atspi showing "Access key" || fail "the access key question did not come"
atspi set-text "Access key" "$secret"
atspi click "Next"
wait_for "the channels" 30 atspi showing "Showbell Two" || fail "the channel list did not come"
atspi set-text "Filter Channels" "three"
filtered() { ! atspi showing "Showbell One"; }
wait_for "the filter" 10 filtered || fail "the filter left Showbell One in the list"
atspi click "Select all"
atspi set-text "Filter Channels" ""
wait_for "the whole list" 5 atspi showing "Showbell One"
# Ticked with the mouse on its box, at the item's left end.
read -r ox oy ow oh <<<"$(atspi extents "Showbell One")"
xdotool mousemove $((ox + 10)) $((oy + oh / 2)) click 1
atspi checked "Showbell Three" || fail "Select all with the filter did not tick Showbell Three"
wait_for "the tick" 10 atspi checked "Showbell One" || fail "Showbell One was not ticked"
! atspi checked "Showbell Two" || fail "Showbell Two, hidden by the filter, was ticked"
shot listing-source-setup
pass "the grabber's stages are asked in dialogs; channels filtered and ticked"

atspi click "Finish"
fetched() { atspi dump | grep "The listing was fetched at" >/dev/null; }
wait_for "the fetch" 60 fetched || fail "no fetch after the set-up: $(atspi dump | grep -i 'label' | tail -5)"
pass "Finish sets the grabber up and fetches the listing"

config="$XDG_CONFIG_HOME/Showbell/grabbers/tv_grab_zz_showbell.conf"
[ "$(stat -c %a "$config")" = 600 ] || fail "the grabber's configuration is not private: $(stat -c %a "$config")"
grep -qx "accesskey=$secret" "$config" || fail "the secret is not in the grabber's configuration"
grep -qx "channel=one.showbell.test" "$config" && grep -qx "channel!two.showbell.test" "$config" \
  || fail "the channels chosen are not in the configuration: $(grep channel "$config")"
! grep -rq "$secret" "$XDG_CONFIG_HOME/Showbell/Showbell.conf" "$log" || fail "the secret is in the settings or the log"
pass "the secret is kept in the grabber's 0600 configuration only"

atspi click "Close"
xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || xdotool windowfocus --sync "$(main_window)"
xdotool key ctrl+g
wait_for "the TV Listing panel" 20 atspi showing "Search programmes" || fail "the TV Listing panel did not come up"
atspi set-text "Search programmes" "lighthouse"
guide_has() { atspi cells "Search results" | grep "Showbell One | Lighthouse Keepers" >/dev/null; }
wait_for "the fetched programmes" 20 guide_has || fail "the guide does not show the fetched programmes: $(atspi cells "Search results" | head -3)"
atspi set-text "Search programmes" "garden"
none_found() { [ -z "$(atspi cells "Search results")" ]; }
wait_for "the second search" 20 none_found || fail "a programme of a channel not chosen is in the guide"
pass "the guide shows the fetched programmes of the chosen channels"
