#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: scripts/package.sh builds it, lintian finds no error and each warning it
# gives is explained in the README; apt-get installs it from the file; the installed program
# starts on this desktop with its icon in the tray, points the log-on start at itself, and keeps
# no file of its own that the manual page does not name; the program built from the source tree
# points the log-on start back at itself; removing the package leaves nothing behind outside the
# user's own files.
set -euo pipefail
source "$SHOWBELL_SOURCE_DIR/tests/desktop/lib/desktop.sh"

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "SKIP: installing a package needs root or sudo without a password"
  exit 77
fi
# One run at a time on this machine: the package is installed system-wide.
exec 9>/tmp/showbell-package-test.lock
flock -w 1200 9 || fail "another run of this test holds /tmp/showbell-package-test.lock"
if dpkg-query -W -f='${Status}' showbell 2>/dev/null | grep -q "ok installed"; then
  echo "SKIP: showbell is installed on this machine; the test would remove it"
  exit 77
fi
export DEBIAN_FRONTEND=noninteractive
apt=("${as_root[@]}" apt-get -y -qq -o DPkg::Lock::Timeout=600)

log="$SHOWBELL_BUILD_DIR/debian_package_test.log"
scratch=$(mktemp -d)
installed=0
# The package goes again whatever happens.
cleanup() {
  if [ "$installed" -eq 1 ]; then "${apt[@]}" remove showbell >/dev/null 2>&1 || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
"$SHOWBELL_SOURCE_DIR/scripts/package.sh" >"$log" 2>&1 \
  || fail "scripts/package.sh failed: $(tail -20 "$log")"
deb=$(tail -1 "$log")
version=$("$SHOWBELL_BIN" --version | sed 's/^Showbell //')
[ "$(basename "$deb")" = "showbell_${version}_amd64.deb" ] || fail "the package is $deb"
# lintian's lines are "W: showbell: tag detail"; the README names each tag it still gives.
for tag in $(sed -n 's/^W: showbell[^:]*: \([^ ]*\).*/\1/p' "$log" | sort -u); do
  grep -qF "\`$tag\`" "$SHOWBELL_SOURCE_DIR/README.md" || fail "lintian warns '$tag', which the README does not explain"
done
field() { dpkg-deb --field "$deb" "$1"; }
for dependency in libqt6widgets6 libcanberra0 libqt6svg6 libcanberra-pulse sound-theme-freedesktop qt6-translations-l10n; do
  grep -qE "(^|, )$dependency( |,|$)" <<<"$(field Depends)" || fail "Depends lacks $dependency: $(field Depends)"
done
grep -qE "(^|, )xmltv-util( |,|$)" <<<"$(field Recommends)" || fail "Recommends lacks xmltv-util"
[ "$(field Description | wc -l)" -gt 5 ] || fail "the description has no long part"
pass "package.sh built $(basename "$deb"), lintian finds no error, its warnings are explained"

# What is on the system outside the user's files, and who owns what is new.
snapshot() {
  find /usr /etc /opt /var/lib /var/lib/dpkg/info -xdev \
    \( -path /var/lib/apt -o -path /var/lib/dpkg \) -prune -o -print 2>/dev/null | LC_ALL=C sort -u
}
snapshot >"$scratch/before.txt"
"${apt[@]}" install "$deb" >>"$log" 2>&1 || fail "apt-get could not install the package: $(tail -20 "$log")"
installed=1
dpkg -L showbell >"$scratch/files.txt"
for f in /usr/bin/Showbell /usr/share/applications/showbell.desktop \
         /usr/share/metainfo/io.github.showbell.Showbell.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/showbell.svg /usr/share/icons/hicolor/48x48/apps/showbell.png \
         /usr/share/man/man1/Showbell.1.gz /usr/share/doc/showbell/copyright /usr/share/doc/showbell/changelog.gz; do
  grep -qxF "$f" "$scratch/files.txt" || fail "the package does not install $f"
  [ -s "$f" ] || fail "$f is not there after the install"
done
file -b /usr/bin/Showbell | grep -q ", stripped" || fail "the installed program is not stripped: $(file -b /usr/bin/Showbell)"
[ "$(/usr/bin/Showbell --version)" = "Showbell $version" ] || fail "the installed program is not version $version"
pass "apt-get installed the program, menu entry, icons, metainfo, manual page, copyright and changelog"

# The user's files as Showbell finds them: a log-on start written by the program from the source
# tree, nothing else.
autostart="$XDG_CONFIG_HOME/autostart/Showbell.desktop"
mkdir -p "$(dirname "$autostart")"
printf '[Desktop Entry]\nType=Application\nName=Showbell\nExec=%s\n' "$SHOWBELL_BIN" >"$autostart"
user_files() { find "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" -type f 2>/dev/null | LC_ALL=C sort; }
user_files >"$scratch/user_before.txt"
# The Exec line's one argument, unquoted.
exec_line() { sed -n 's/^Exec="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$autostart"; }
exec_is() { [ "$(exec_line)" = "$1" ]; }
# Windows of ours no larger than a tray icon, mapped: the icon docked in the tray.
tray_icon() {
  local id
  for id in $(xdotool search --classname Showbell 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "$WIDTH" -le 32 ] && [ "$HEIGHT" -le 32 ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && return 0
  done
  return 1
}

/usr/bin/Showbell >"$SHOWBELL_BUILD_DIR/debian_package_program.log" 2>&1 &
app=$!
wait_for "the installed program's tray icon" 30 tray_icon || fail "no tray icon: $(cat "$SHOWBELL_BUILD_DIR/debian_package_program.log")"
wait_for "the log-on start to name the installed program" 10 exec_is /usr/bin/Showbell \
  || fail "the log-on start runs '$(exec_line)', not /usr/bin/Showbell"
shot debian-package-tray
page=$(man -l /usr/share/man/man1/Showbell.1.gz 2>/dev/null | col -b)
while read -r path; do
  grep -qF "$(basename "$path")" <<<"$page" || fail "Showbell keeps $path, which its manual page does not name"
done < <(comm -13 "$scratch/user_before.txt" <(user_files) | grep -i showbell)
kill "$app"
wait "$app" || true
pass "the installed program shows its tray icon, starts at log-on itself and keeps only the files its manual page names"

"$SHOWBELL_BIN" >"$SHOWBELL_BUILD_DIR/debian_package_built.log" 2>&1 &
app=$!
wait_for "the built program's tray icon" 30 tray_icon || fail "the built program shows no tray icon"
wait_for "the log-on start to name the built program" 10 exec_is "$SHOWBELL_BIN" \
  || fail "the log-on start runs '$(exec_line)', not $SHOWBELL_BIN"
kill "$app"
wait "$app" || true
pass "the program built from the source tree points the log-on start back at itself"

"${apt[@]}" remove showbell >>"$log" 2>&1 || fail "apt-get could not remove the package: $(tail -20 "$log")"
installed=0
status=$(dpkg-query -W -f='${db:Status-Abbrev}' showbell 2>/dev/null || true)
case $status in ""|"un "*|"pn "*) ;; *) fail "after the removal dpkg keeps showbell as '$status'" ;; esac
while read -r path; do
  [ ! -e "$path" ] || [ -d "$path" ] || fail "the removal left $path"
done <"$scratch/files.txt"
# New paths that no installed package owns are what the package left behind (other programs may
# install packages meanwhile on a shared machine; theirs are owned).
while read -r path; do
  dpkg -S "$path" >/dev/null 2>&1 || fail "the removal left $path behind"
done < <(comm -13 "$scratch/before.txt" <(snapshot))
pass "apt-get removed the package and nothing of it is left outside the user's files"
