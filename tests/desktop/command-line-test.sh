#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed programs' command line: --help and --version answer on standard output with no
# display at all, and an unknown option or argument is one line on standard error with status 2;
# `vekquote FILE` shows a quote of FILE and remembers FILE when it closes, takes Qt's X11 options,
# and refuses a named pipe at once; so does the popup.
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
    # An option that holds a terminal's command (here: set the title) is printed as escapes.
    [ "$(run "$program" $'--\e]0;TITLE\a')" -eq 2 ] || fail "$program with a terminal command: not status 2"
    ! LC_ALL=C grep -q "$(printf '[\001-\037\177]')" "$work/err" ||
        fail "$program printed a control character: $(od -c "$work/err")"
    grep -qF "'\x1B]0;TITLE\x07'" "$work/err" || fail "$program printed: $(cat "$work/err")"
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

# Qt's X11 options reach Qt: the window takes the title and the instance name given. The session
# looks like Wayland with XWayland, so the program chooses X11 and tells Qt by an argument. A name
# whose bytes are no UTF-8 opens that very file and is remembered by those bytes.
name=$(printf 'caf\xe9 quotes.txt')
printf 'Cats purr.\r\n' >"$work/files/$name"
(cd "$work/files" && WAYLAND_DISPLAY=no-compositor-here exec "$bin/vekquote" -title "Fish Title" -name fishy \
    -icon "$here/../../data/icons/org.example.vekquote.svg" -visual default "$name") &
viewer=$!
pids+=($viewer)
x_keys "Fish Title" ctrl+c
[ "$(x_clipboard)" = "Cats purr." ] || fail "the viewer did not open the file named by its bytes"
xprop -id "$(x_window "Fish Title")" WM_CLASS | grep -q '"fishy"' || fail "-name did not reach Qt"
x_keys "Fish Title" ctrl+x
ended "$viewer" || fail "the viewer with Qt's options did not end cleanly (status $?)"
grep -qaxF "filename=$work/files/$name"$'\r' "$XDG_CONFIG_HOME/vekquote/vekquote.ini" ||
    fail "the viewer did not remember the file's bytes: $(cat -v "$XDG_CONFIG_HOME/vekquote/vekquote.ini")"

# A named pipe nobody writes into, named on the command line: one box says why at once, and after
# it the viewer shows the file it remembered, which it still remembers when it closes.
mkfifo "$work/files/pipe.txt"
"$bin/vekquote" "$work/files/pipe.txt" &
viewer=$!
pids+=($viewer)
x_keys "VEK Quote" Return
x_keys "VEKQuote : caf.* quotes.txt" ctrl+x # the title shows the byte as a replacement character
ended "$viewer" || fail "the viewer given a named pipe did not end cleanly (status $?)"
grep -qaxF "filename=$work/files/$name"$'\r' "$XDG_CONFIG_HOME/vekquote/vekquote.ini" ||
    fail "a refused file was remembered: $(cat -v "$XDG_CONFIG_HOME/vekquote/vekquote.ini")"

# The popup on the same pipe, named in the settings: its failure box comes at once.
printf '[quotefile]\r\nfilename=%s\r\n' "$work/files/pipe.txt" >"$XDG_CONFIG_HOME/vekquote/vekquote.ini"
"$bin/VEKQuoteDS" &
popup=$!
pids+=($popup)
x_window "Vekquoteds" >/dev/null || fail "the popup showed no failure box for a named pipe"
kill "$popup"
echo "Every installed program answers its command line without a display; the viewer opens a named file."
