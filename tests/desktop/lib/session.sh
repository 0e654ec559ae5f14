#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one desktop test script inside its own X server (Xvfb), window manager (openbox), tray
# host (trayer, a panel along the bottom edge) and private D-Bus session.
# Usage: session.sh test_script.sh [args...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash "$here/inner.sh" "$@"
