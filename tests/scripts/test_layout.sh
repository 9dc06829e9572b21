#!/usr/bin/env bash
# The program folder keeps what the user or the program changed, and takes what a
# new build brings for every file that is still as it was laid out.
set -euo pipefail
layout=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/data/code"
printf 'one\n' >"$work/data/a.ini"
printf 'list\n' >"$work/data/code/b.txt"
"$layout" "$work/data" "$work/prog"
[ "$(cat "$work/prog/a.ini")" = one ] || fail "first layout"
[ "$(cat "$work/prog/code/b.txt")" = list ] || fail "first layout of a subfolder"

# The user changes one file; the next build brings new versions of both.
printf 'mine\n' >"$work/prog/a.ini"
printf 'two\n' >"$work/data/a.ini"
printf 'list 2\n' >"$work/data/code/b.txt"
"$layout" "$work/data" "$work/prog"
[ "$(cat "$work/prog/a.ini")" = mine ] || fail "a changed file was overwritten"
[ "$(cat "$work/prog/code/b.txt")" = 'list 2' ] || fail "an unchanged file was not updated"

# Still kept at the build after that, and a file deleted by the user comes back.
"$layout" "$work/data" "$work/prog"
[ "$(cat "$work/prog/a.ini")" = mine ] || fail "a changed file was overwritten later"
rm "$work/prog/code/b.txt"
"$layout" "$work/data" "$work/prog"
[ "$(cat "$work/prog/code/b.txt")" = 'list 2' ] || fail "a missing file was not laid out"

# A file found there before any layout is kept.
mkdir -p "$work/other"
printf 'theirs\n' >"$work/other/a.ini"
"$layout" "$work/data" "$work/other"
[ "$(cat "$work/other/a.ini")" = theirs ] || fail "a foreign file was overwritten"
# Several data folders lay out into one program folder, and one record keeps them all.
mkdir -p "$work/built/PDFFile"
printf 'guide\n' >"$work/built/PDFFile/g.pdf"
"$layout" "$work/data" "$work/built" "$work/prog"
[ "$(cat "$work/prog/PDFFile/g.pdf")" = guide ] || fail "the second data folder was not laid out"
printf 'agency\n' >"$work/prog/PDFFile/g.pdf"
printf 'guide 2\n' >"$work/built/PDFFile/g.pdf"
printf 'list 3\n' >"$work/data/code/b.txt"
"$layout" "$work/data" "$work/built" "$work/prog"
[ "$(cat "$work/prog/PDFFile/g.pdf")" = agency ] || fail "a replaced guide was overwritten"
[ "$(cat "$work/prog/code/b.txt")" = 'list 3' ] || fail "the first data folder lost its record"
echo ok
