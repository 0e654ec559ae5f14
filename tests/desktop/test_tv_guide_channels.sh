#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The guide's channel choice on a real desktop (set-up in lib/tv_guide.sh): "Channels..." from
# the guide's menu hides a channel (Space), makes another a favourite (Alt+F) and moves a third
# (Alt+Up); the timeline shows the new order at once and again after Showbell is restarted, from
# the user's own file. A picture of the dialog.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
source "$here/lib/tv_guide.sh"
open_guide

# The timeline's channels from top to bottom, as its cells name them.
timeline_channels() { atspi items "Day timeline" | awk -F', ' '{print $2}' | uniq | paste -sd,; }
channels_are() { [ "$(timeline_channels)" = "$1" ]; }
xdotool key alt+d
wait_for "the timeline" 10 channels_are "Channel Nine,Das Erste,Four" \
  || fail "the timeline does not start in the guide's order: $(timeline_channels)"

xdotool key alt+g c
wait_for "the Channels dialog" 10 atspi showing "Channels" || fail "the Guide menu did not open Channels"
dialog_items() { atspi items "Channel list" | paste -sd,; }
[ "$(dialog_items)" = "Channel Nine,Das Erste,Four" ] || fail "the dialog lists: $(dialog_items)"
xdotool key alt+t
xdotool key space
unticked() { atspi showing "$1" && ! atspi checked "$1"; }
wait_for "Channel Nine hidden" 10 unticked "Channel Nine" \
  || fail "Space did not untick Channel Nine"
xdotool key Down Down alt+f
wait_for "Four a favourite" 10 atspi showing "Four, favourite" || fail "Alt+F did not make Four a favourite: $(dialog_items)"
xdotool key alt+t Down Down alt+Up
order_is() { [ "$(dialog_items)" = "$1" ]; }
wait_for "the new order" 10 order_is "Four, favourite,Das Erste,Channel Nine" || fail "Alt+Up moved nothing: $(dialog_items)"
atspi checked "Four, favourite" || fail "the favourite is not ticked"
for control in "Favourite" "Move up" "Move down" "Show channels new in later guides" "OK" "Cancel"; do
  atspi showing "$control" || fail "the dialog has no control named \"$control\""
done
shot guide-channels
atspi click "OK"
wait_for "the chosen order" 10 channels_are "Four,Das Erste" \
  || fail "the timeline did not follow the choice: $(timeline_channels)"
pass "Channels: Space hides, Alt+F makes a favourite (first), Alt+Up moves; the timeline follows"

grep -q '"id": "four.example.org"' "$XDG_CONFIG_HOME/Showbell/channels.json" \
  || fail "the choice is not in the user's configuration"
! find "${XDG_CACHE_HOME:-$HOME/.cache}" -name channels.json | grep -q . || fail "the choice went into the cache"

kill "$app"
wait "$app" || true
start_at "2026-12-14 21:00:00"
wait_for "the main window again" 20 main_window || fail "Showbell did not start again"
xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
xdotool key ctrl+g
wait_for "the guide again" 20 atspi showing "Day timeline" || fail "the guide did not open again on the timeline"
wait_for "the kept order" 10 channels_are "Four,Das Erste" \
  || fail "after a restart the timeline shows: $(timeline_channels)"
pass "the channel choice is kept over a restart"
