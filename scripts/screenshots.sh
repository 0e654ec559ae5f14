#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures in docs/: builds, runs the tests that draw them into build/screenshots
# (light and dark colour schemes, a 14 pt font, a device pixel ratio of 2, and on a real desktop
# the main window, also in German, the undo offered after a removal, the TV Listing panel and
# the TV guide's views), then copies them to docs/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
rm -rf "$top/build/screenshots"
(cd "$top/build" && ctest --output-on-failure -R '^(app/tst_Appearance|app/tst_Appearance_2x|desktop/test_main_window|desktop/test_german|desktop/test_alerts_keep_work|desktop/test_tv_listing|desktop/test_tv_guide|desktop/test_tv_guide_search)$')
for name in main-window main-window-de main-window-light main-window-dark main-window-14pt main-window-2x \
            popup-light popup-dark popup-14pt popup-2x undo-offer tv-listing guide-now-next guide-timeline guide-timeline-dark \
            guide-search; do
  cp "$top/build/screenshots/$name.png" "$top/docs/$name.png"
  echo "docs/$name.png"
done
