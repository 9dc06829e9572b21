#!/usr/bin/env bash
# wine-runner.sh <test.exe> [arguments]
# Runs a Qt Test executable under Wine, as the tests' emulator in the Windows run. Wine
# gives a program its own TEMP and none of the caller's QT_ settings, so the test's
# private folder (TEMP as CTest sets it) and those settings are set inside; and Qt Test's
# text reaches the standard output only through a file.
# The Windows side runs in Japanese, as the users' systems do, with file names in UTF-8 on
# this side; Qt Test's text, partly in that system's code page, reaches CTest as UTF-8.
set -euo pipefail
exe=$1
shift
[ -f "$exe" ] || { echo "wine-runner: no test executable $exe" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
locale -a | grep -qix 'ja_JP\.utf-\?8' ||
  { echo "wine-runner: no ja_JP.UTF-8 locale (scripts/test --windows makes it)" >&2; exit 1; }

# A Unix path as the same path on Wine's drive Z:.
windows_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

temp=${TEMP:?the test sets TEMP}
mkdir -p "$temp"
run=$(mktemp -d "${temp%/}.run.XXXXXX")
trap 'rm -rf "$run"' EXIT
log=$run/output.txt

{
  printf '@set TEMP=%s\r\n@set TMP=%s\r\n' "$(windows_path "$temp")" "$(windows_path "$temp")"
  while read -r name; do printf '@set %s=%s\r\n' "$name" "${!name}"; done < <(compgen -e | grep '^QT_')
  printf '@"%s" -o "%s,txt"' "$(windows_path "$exe")" "$(windows_path "$log")"
  for arg in "$@"; do printf ' "%s"' "$arg"; done
  printf '\r\n@exit /b %%ERRORLEVEL%%\r\n'
} >"$run/run.bat"

# A test that hangs is ended here, before CTest's own time runs out and it kills this
# script too: so that what the test wrote up to then is still shown.
limit=${VELMORA_WINE_TEST_SECONDS:-280}
status=0
# Wine's own output goes through a file: a background program of Wine's that this run
# happens to start inherits it, and would keep CTest waiting on an open pipe until it ends.
LC_ALL=ja_JP.UTF-8 timeout --kill-after=10 "$limit" wine cmd /c "$(windows_path "$run/run.bat")" \
  </dev/null >"$run/wine.txt" 2>&1 || status=$?
cat "$run/wine.txt" >&2
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "wine-runner: $(basename "$exe") did not end within $limit s" >&2
  # The test itself is a process of Wine's own, named by its Windows path.
  name=$(basename "$exe")
  pkill -KILL -f "^[A-Za-z]:\\\\.*${name//./\\.}" || true
fi
[ -f "$log" ] && python3 "$here/wine-output.py" <"$log"
exit "$status"
