#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed programs' command line: --help and --version answer on standard output with no
# display at all, and an unknown option or argument is one line on standard error with status 2;
# `vekquote FILE` shows a quote of FILE and remembers FILE when it closes.
# Usage: command-line-test.sh BUILD_FOLDER PROJECT_VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
version=$2
# shellcheck source=scratch.sh
. "$here/scratch.sh"
# shellcheck source=x11.sh
. "$here/x11.sh"

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
bin=$work/root/usr/bin

# Runs an installed program with no display, Wayland or X11, and no platform named.
run() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
        timeout 10 "$bin/$1" "${@:2}" >"$work/out" 2>"$work/err" </dev/null || status=$?
    echo "$status"
}

for program in vekquote VEKQuoteCvt VEKQuoteDS; do
    for option in --help -h; do
        [ "$(run "$program" "$option")" -eq 0 ] || fail "$program $option: status $(run "$program" "$option"): $(cat "$work/err")"
        head -n 1 "$work/out" | grep -q "^Usage: $program \[OPTION\]\.\.\." || fail "$program $option printed: $(cat "$work/out")"
        [ ! -s "$work/err" ] || fail "$program $option wrote to standard error: $(cat "$work/err")"
    done
    [ "$(run "$program" --version)" -eq 0 ] || fail "$program --version failed: $(cat "$work/err")"
    [ "$(head -n 1 "$work/out")" = "$program (VEK Quote) $version" ] || fail "$program --version printed: $(cat "$work/out")"
    grep -qxF "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>." "$work/out" ||
        fail "$program --version prints no licence line: $(cat "$work/out")"
    [ ! -s "$work/err" ] || fail "$program --version wrote to standard error: $(cat "$work/err")"

    for wrong in --no-such-option -q "a.txt b.txt"; do
        # shellcheck disable=SC2086 # the last case is two arguments
        status=$(run "$program" $wrong)
        [ "$status" -eq 2 ] || fail "$program $wrong: status $status instead of 2"
        [ ! -s "$work/out" ] || fail "$program $wrong wrote to standard output: $(cat "$work/out")"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$program $wrong: not one line on standard error: $(cat "$work/err")"
        grep -q "^$program: " "$work/err" || fail "$program $wrong: error does not name the program: $(cat "$work/err")"
    done
done
[ ! -e "$work/config" ] || fail "answering the command line wrote settings"

# A file named the way a file manager's "Open With" or a terminal names it: relative, with a blank.
start_x
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$work/files"
printf 'Fish swim.\r\n\r\n\r\nBirds fly,\r\nhigh up.\r\n' >"$work/files/my quotes.txt"
(cd "$work/files" && exec "$bin/vekquote" "my quotes.txt") &
viewer=$!
pids+=($viewer)
x_keys "VEKQuote : my quotes.txt" ctrl+c
quote=$(x_clipboard) || fail "the viewer put nothing on the clipboard"
[ "$quote" = "Fish swim." ] || [ "$quote" = $'Birds fly,\nhigh up.' ] || fail "the viewer shows '$quote', no quote of the file"
x_keys "VEKQuote : my quotes.txt" ctrl+x
ended "$viewer" || fail "the viewer did not end cleanly on Ctrl+X (status $?)"
grep -qxF "filename=$work/files/my quotes.txt"$'\r' "$XDG_CONFIG_HOME/vekquote/vekquote.ini" ||
    fail "the viewer did not remember the file: $(cat "$XDG_CONFIG_HOME/vekquote/vekquote.ini")"
echo "Every installed program answers its command line without a display; the viewer opens a named file."
