#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package showbell_<version>_<arch>.deb: installs what is missing, makes a
# release build with Debian's hardening flags, stages the installed files, strips the program,
# finds its library dependencies (dpkg-shlibdeps), writes the package and checks it with lintian
# (any error fails), in build-package/. The package's path is the last line printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage="Usage: scripts/package.sh   (builds in build-package/, prints the package's path last)"
case ${1:-} in
  "") ;;
  --help) echo "$usage"; exit 0 ;;
  *) echo "package.sh: unknown argument '$1'" >&2; echo "$usage" >&2; exit 2 ;;
esac
build="$top/build-package"
# One build at a time in that folder.
mkdir -p "$build"
exec 8>"$build/package.lock"
flock 8

"$top/scripts/install-deps.sh"
umask 022
cd "$top"
debian="$top/packaging/debian"

# Debian's flags: fortified functions, stack protector, read-only relocations bound at start;
# no debugging information, as the program is stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" -- --no-print-directory

root="$build/root"
rm -rf "$root"
DESTDIR="$root" cmake --install "$build" >/dev/null
program="$root/usr/bin/Showbell"
strip --remove-section=.comment --remove-section=.note "$program"

version=$(dpkg-parsechangelog -l "$debian/changelog" -S Version)
built=$("$program" --version)
if [ "$built" != "Showbell $version" ]; then
  echo "package.sh: the program says '$built', packaging/debian/changelog's last entry is $version:" >&2
  echo "  add a changelog entry for the program's version" >&2
  exit 1
fi

doc="$root/usr/share/doc/showbell"
install -d "$doc"
install -m 644 "$debian/copyright" "$doc/copyright"
gzip -9n <"$debian/changelog" >"$doc/changelog.gz"
gzip -9n "$root/usr/share/man/man1/Showbell.1"

# dpkg-shlibdeps and dpkg-gencontrol read a debian/ folder from where they run.
work="$build/debian-work"
rm -rf "$work"
mkdir -p "$work/debian" "$root/DEBIAN"
cp "$debian/control" "$debian/changelog" "$work/debian/"
(
  cd "$work"
  dpkg-shlibdeps -Tdebian/substvars -e"$program"
  dpkg-gencontrol -pshowbell -Tdebian/substvars -P"$root"
)
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

deb="$build/showbell_${version}_$(dpkg --print-architecture).deb"
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$debian/changelog" -S Timestamp) \
  dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
lintian --fail-on error "$deb"
echo "$deb"
