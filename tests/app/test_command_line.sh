#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program in a terminal without a display: --help and --version answer on standard
# output with status 0 and open nothing (no display, settings, reminder file or lock); a wrong
# command line gets its message and the help's first line on standard error and status 2. The
# manual page gives each option of the help with the same words, and the version the program
# and the package's changelog give.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "PASS: $*"; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home="$scratch/home"
mkdir -p "$home" && mkdir -m 700 "$home/runtime"
# No DISPLAY and the X11 platform asked for: creating the application object would abort.
run() {
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    "$SHOWBELL_BIN" "$@" >"$scratch/out" 2>"$scratch/err"
}
opened() { find "$home" -mindepth 1 ! -path "$home/runtime"; }

for option in --help -h --version -v; do
  status=0
  run "$option" || status=$?
  [ "$status" -eq 0 ] || fail "$option exited $status: $(cat "$scratch/err")"
  [ -s "$scratch/out" ] || fail "$option printed nothing"
  [ ! -s "$scratch/err" ] || fail "$option wrote to standard error: $(cat "$scratch/err")"
  [ -z "$(opened)" ] || fail "$option left $(opened)"
  cp "$scratch/out" "$scratch/answer$option"
done
cmp -s "$scratch/answer--help" "$scratch/answer-h" || fail "-h and --help differ"
cmp -s "$scratch/answer--version" "$scratch/answer-v" || fail "-v and --version differ"
pass "--help and --version answer with status 0 without a display, opening nothing"

usage=$(head -1 "$scratch/answer--help")
for case in "--bogus|bogus" "-x|'x'" "guide.xml|guide.xml" "--import|import" "--help --bogus|bogus"; do
  arguments=${case%|*} named=${case#*|}
  status=0
  # shellcheck disable=SC2086 # the case's words are separate arguments
  run $arguments || status=$?
  [ "$status" -eq 2 ] || fail "'$arguments' exited $status, not 2"
  [ ! -s "$scratch/out" ] || fail "'$arguments' wrote to standard output: $(cat "$scratch/out")"
  [ "$(wc -l <"$scratch/err")" -eq 2 ] || fail "'$arguments' wrote: $(cat "$scratch/err")"
  grep -qF -- "$named" <(head -1 "$scratch/err") || fail "'$arguments' was answered '$(head -1 "$scratch/err")'"
  [ "$(tail -1 "$scratch/err")" = "$usage" ] || fail "'$arguments' was not followed by '$usage'"
  [ -z "$(opened)" ] || fail "'$arguments' left $(opened)"
done
pass "a wrong command line is named, followed by the usage line, with status 2"

# In German (LANGUAGE and LANG as a German desktop sets them) the help and the refusal, Qt's
# message about the option included, are German; the options' names stay.
german() {
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb LANGUAGE=de \
    LANG=de_DE.UTF-8 "$SHOWBELL_BIN" "$@" >"$scratch/out" 2>"$scratch/err"
}
german --help || fail "--help in German exited $?"
[ "$(head -1 "$scratch/out")" = "Aufruf: Showbell [OPTION]..." ] || fail "the German help begins '$(head -1 "$scratch/out")'"
grep -q '^  --import FILE *Eine Programmdatei einlesen' "$scratch/out" || fail "the German help lacks --import: $(cat "$scratch/out")"
status=0
german --bogus || status=$?
[ "$status" -eq 2 ] || fail "--bogus in German exited $status"
grep -q "Unbekannte Option.*bogus" <(head -1 "$scratch/err") || fail "--bogus in German was answered '$(head -1 "$scratch/err")'"
[ "$(tail -1 "$scratch/err")" = "Aufruf: Showbell [OPTION]..." ] || fail "--bogus in German was not followed by the German usage"
pass "--help and a wrong option answer in German under LANGUAGE=de"

# The manual page as a reader sees it, one paragraph a line.
page=$(MANWIDTH=1000 man -l "$SHOWBELL_BUILD_DIR/packaging/Showbell.1" 2>&1 | col -b | sed 's/^ *//')
while read -r line; do
  line=${line#  }
  names=${line%%  *}
  words=${line#"$names"}
  words=${words#"${words%%[! ]*}"}
  grep -qxF -- "$names" <<<"$page" || fail "the manual page has no entry '$names'"
  grep -xF -A1 -- "$names" <<<"$page" | tail -1 | grep -qF -- "$words" \
    || fail "the manual page does not say '$words' for $names"
done < <(grep '^  -' "$scratch/answer--help")
pass "the manual page gives every option of the help with its words"

version=$(sed 's/^Showbell //' "$scratch/answer--version")
grep -qF "Showbell $version" <<<"$page" || fail "the manual page is not for version $version"
changelog=$(dpkg-parsechangelog -l "$SHOWBELL_SOURCE_DIR/packaging/debian/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "the package's changelog ends at $changelog, the program is $version"
pass "program, manual page and changelog are version $version"
