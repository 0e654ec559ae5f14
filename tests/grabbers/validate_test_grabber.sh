#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test grabber passes the XMLTV grabber validator, given a prepared configuration (without
# one it would configure itself interactively) and the system's supplement files (no network).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
umask 077
printf 'region=north\nviewer=Tester\naccesskey=open-sesame-4711\nchannel=one.showbell.test\nchannel!two.showbell.test\nchannel=three.showbell.test\n' > grabber.conf
status=0
XMLTV_SUPPLEMENT=/usr/share/xmltv timeout 120 tv_validate_grabber --config-file grabber.conf \
    "$here/fixtures/tv_grab_zz_showbell" > validate.log 2>&1 || status=$?
cat validate.log
[ "$status" -eq 0 ] && grep -q '^Grabber validated ok\.' validate.log
