#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Showbell started in German (LANGUAGE=de, LANG=de_DE.UTF-8) on a real desktop: the main window
# speaks German to a screen reader, with no English text that the German translation has an
# entry for, and its picture goes to the screenshots (docs/main-window-de.png).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"

start_accessibility
"$here/lib/sample_db.sh" "$XDG_DATA_HOME/Showbell/Showbell.dat"
LANGUAGE=de LANG=de_DE.UTF-8 LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
  FAKETIME="@2026-12-14 20:00:30" DONT_FAKE_MONOTONIC=1 "$SHOWBELL_BIN" \
  >"$SHOWBELL_BUILD_DIR/german_test.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT

wait_for "the main window" 20 main_window
wait_for "the list panel in German" 20 atspi showing "Auswahl bearbeiten"
pass "the main window comes up in German"

# The names a screen reader reads, against the English texts of the translation file.
english=$(atspi dump | /usr/bin/python3 -c '
import re, sys, xml.etree.ElementTree as tree
english = set()
for message in tree.parse(sys.argv[1]).getroot().iter("message"):
    source = message.findtext("source")
    german = [t.text for t in message.iter() if t.tag in ("translation", "numerusform") and t.text]
    if source not in german and "%" not in source:
        bare = re.sub(r"&(?!&)", "", source)
        english |= {source.strip(), bare.strip(), bare.replace("...", "").strip()}
for line in sys.stdin:
    found = re.match(r"\s*\S+ \x27(.*)\x27 showing$", line)
    if found and found.group(1).strip() in english:
        print(found.group(1))
' "$SHOWBELL_SOURCE_DIR/translations/showbell_de.ts")
[ -z "$english" ] || fail "still English on the screen: $english"
pass "no English text the translation covers is left on the screen"

mkdir -p "$SHOWBELL_BUILD_DIR/screenshots"
sleep 0.5
import -window "$(main_window)" "$SHOWBELL_BUILD_DIR/screenshots/main-window-de.png"
pass "the German main window is in screenshots/main-window-de.png"
