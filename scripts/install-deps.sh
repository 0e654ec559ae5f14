#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Showbell needs to build, run and test; quiet when all are there.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  # the translations: Qt 6's lupdate and lrelease, and CMake's LinguistTools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libsqlcipher-dev libcanberra-dev libgl-dev zlib1g-dev libxtst-dev
  # the program's icon as PNG sizes, rendered from its drawing at build time
  librsvg2-bin
  # run time (the database engine, libsqlcipher0, comes with libsqlcipher-dev)
  libcanberra-pulse sound-theme-freedesktop qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
  # a Wayland session without an X11 display: Qt's Wayland platform (alerts go to notifications)
  qt6-wayland
  # desktop tests
  xvfb xauth openbox trayer xdotool x11-utils imagemagick dbus-daemon dbus-x11
  pulseaudio pulseaudio-utils sox faketime sqlcipher desktop-file-utils appstream
  python3-pyatspi at-spi2-core
  # a plain SQLite library in the process before the database engine (tst_SqlCipherEngine)
  libsqlite3-0
  # a real notification server for the notification tests, and a Wayland session without X11
  dunst weston
  # TV listing tests: the guide format's validator; listing grabbers (tv_grab_*), their library
  # (the test grabber is built on it) and the terminal their own set-up runs in
  xmltv-util libxmltv-perl xterm
  # the Debian package (scripts/package.sh): its tools, the manual page check
  dpkg-dev lintian man-db
  # benchmarks (bench/run): the plot
  gnuplot-nox
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Please install the missing packages as root, then run this again:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
