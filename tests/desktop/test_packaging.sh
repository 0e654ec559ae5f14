#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and AppStream description validate, agree with each other and with the built
# program, and install into a prefix as a complete desktop integration: the icon drawn and in
# the usual pixel sizes, and the manual page.
set -euo pipefail
source "$SHOWBELL_SOURCE_DIR/tests/desktop/lib/desktop.sh"

pkg="$SHOWBELL_SOURCE_DIR/packaging"
desktop="$pkg/showbell.desktop"
metainfo="$pkg/io.github.showbell.Showbell.metainfo.xml"

# desktop-file-validate exits 0 on some problems it still calls errors, so read its output too.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
if grep -q "error:" <<<"$out"; then fail "desktop-file-validate: $out"; fi
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
pass "menu entry and metainfo validate"

key() { sed -n "s/^$1=//p" "$desktop"; }
tag() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo"; }
binary=$(basename "$SHOWBELL_BIN")
[ "$(key Exec)" = "$binary" ] || fail "Exec=$(key Exec) does not start the built $binary"
[ "$(tag binary)" = "$binary" ] || fail "metainfo provides $(tag binary), the build makes $binary"
[ "$(tag launchable)" = "$(basename "$desktop")" ] \
  || fail "metainfo launches $(tag launchable), the menu entry is $(basename "$desktop")"
icon=$(key Icon)
[ "$(tag icon)" = "$icon" ] || fail "metainfo icon $(tag icon) differs from Icon=$icon"
[ -f "$SHOWBELL_SOURCE_DIR/resources/$icon.svg" ] || fail "no resources/$icon.svg for Icon=$icon"
pass "menu entry, metainfo, icon and program agree"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$SHOWBELL_BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for f in "bin/$binary" share/applications/showbell.desktop \
         share/metainfo/io.github.showbell.Showbell.metainfo.xml \
         "share/icons/hicolor/scalable/apps/$icon.svg" "share/man/man1/$binary.1"; do
  [ -s "$prefix/$f" ] || fail "install did not put $f in place"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
  [ "$(identify -format '%wx%h' "$png" 2>&1)" = "${size}x$size" ] || fail "no ${size}x$size icon: $png"
done
[ -x "$prefix/bin/$binary" ] || fail "installed $binary is not executable"
out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $out"
pass "installs program, menu entry, metainfo, icons and manual page"
