#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A hidden start loads only what a hidden start uses: its tray icon is pixels, so no SVG code,
# no image plugin and no sound library is loaded; the window's first show draws the skin's
# pictures, and the SVG code comes in then. The database engine and its cryptography library are
# not the program's own dependencies: they are loaded when the reminders are opened.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

needed=$(readelf -d "$SHOWBELL_BIN" | grep NEEDED)
case "$needed" in *libcrypto* | *libsqlcipher*) fail "the program links the database engine: $needed" ;; esac

sample_home_hidden
"$SHOWBELL_BIN" >"$SHOWBELL_BUILD_DIR/hidden_start_test.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

# The start is complete once Showbell offers itself to later starts (after the first check).
offered() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:io.github.showbell.Showbell | grep -q "boolean true"
}
wait_for "the start to complete" 30 offered
if ! wait_for "the tray icon" 60 tray_icon_window; then
  # What there was instead, for the next look at a start whose icon never came.
  xwininfo -root -tree | grep -i showbell >&2 || true
  xprop -root _NET_WORKAREA >&2 || true
  tail -20 "$SHOWBELL_BUILD_DIR/hidden_start_test.log" >&2
  fail "no tray icon a minute after the start completed"
fi
# The icon is drawn from its pixels: the TV and the bell, not an empty square.
colours=$(import -window "$(tray_icon_window)" png:- | convert - -format %k info:)
[ "$colours" -gt 8 ] || fail "the tray icon shows $colours colours"

loaded() { grep -q -- "$1" "/proc/$app/maps"; }
for library in libQt6Svg /imageformats/ /iconengines/ libcanberra; do
  if loaded "$library"; then fail "a hidden start loaded $library: $(grep -- "$library" "/proc/$app/maps" | awk '{print $6}' | sort -u | tr '\n' ' ')"; fi
done
loaded libsqlcipher.so.0 || fail "the reminders were opened without the database engine's library"
pass "a hidden start shows its icon and loads no SVG code, no image plugin and no sound library"

# A second start brings the window forward; its skin is drawn from the SVG pictures.
"$SHOWBELL_BIN" >/dev/null 2>&1
wait_for "the main window" 20 main_window
wait_for "the SVG code for the skin" 20 loaded libQt6Svg
shot hidden_start_shown
pass "the first show loads the SVG code and draws the skin"
