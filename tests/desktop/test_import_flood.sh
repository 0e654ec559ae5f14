#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# While Showbell imports a large guide, 50 Import calls come over D-Bus at once and a second
# start runs with `--import`: every caller is answered at once, the second start exits 0, no
# message box opens, the progress bar names the file that waits, and only the newest request is
# imported after the running one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/desktop.sh"
export TZ=UTC

guides=$(mktemp -d)
python3 - "$guides" <<'PY'
import gzip, sys
folder = sys.argv[1]
head = '<?xml version="1.0" encoding="UTF-8"?>\n<tv><channel id="a.example.org"><display-name>A</display-name></channel>\n'
def programme(i, title):
    day, minute = divmod(i, 1440)
    return ('<programme start="202612%02d%02d%02d00 +0000" channel="a.example.org"><title>%s</title></programme>\n'
            % (14 + day % 10, minute // 60, minute % 60, title))
with gzip.open(folder + "/big.xml.gz", "wt", compresslevel=1) as big:
    big.write(head)
    for i in range(300000):
        big.write(programme(i % 14400, "Slow %d" % i))
    big.write("</tv>\n")
for n in range(1, 52):
    with open("%s/g%d.xml" % (folder, n), "w") as small:
        small.write(head + programme(1290, "Flood %d" % n) + "</tv>\n")
PY

start_accessibility
start_at "2026-12-14 21:00:00" --import "$guides/big.xml.gz"

wait_for "the import to run" 60 atspi showing "Import progress" || fail "the large import did not start"
windows_before=$(xdotool search --onlyvisible --classname Showbell 2>/dev/null | wc -l)

# Each caller gets its answer well within this; before, they waited for message boxes to close.
limit=${FLOOD_CALL_LIMIT:-20}
calls=()
for n in $(seq 1 50); do
  timeout "$limit" gdbus call --session --dest io.github.showbell.Showbell --object-path /io/github/showbell/Showbell \
    --method io.github.showbell.Showbell.Import "$guides/g$n.xml" >/dev/null &
  calls+=($!)
done
for call in "${calls[@]}"; do
  wait "$call" || fail "an Import call during the import was not answered"
done
timeout "$limit" "$SHOWBELL_BIN" --import "$guides/g51.xml" || fail "--import during an import did not exit 0"
pass "50 parallel Import calls and a second --import were answered at once while a guide was imported"

next() { atspi description "Import progress" | grep -q 'g51.xml" is imported next'; }
wait_for "the waiting file named" 10 next || fail "the progress bar says: $(atspi description "Import progress")"
shot import-flood
windows_after=$(xdotool search --onlyvisible --classname Showbell 2>/dev/null | wc -l)
[ "$windows_after" -eq "$windows_before" ] || fail "$((windows_after - windows_before)) windows opened during the flood"
pass "no message box opened; the progress bar names the one file that waits"

atspi set-text "Search programmes" "flood"
found() { [ "$(atspi cells "Search results" | cut -d'|' -f5 | xargs)" = "Flood 51" ]; }
wait_for "the newest request imported" 120 found || fail "after the flood the listing shows: $(atspi cells "Search results")"
pass "only the newest request was imported after the running one"
