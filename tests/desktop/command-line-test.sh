#!/usr/bin/env bash
# The installed programs' command line: --help and --version answer on standard output with no
# display at all, and an unknown option or argument is one line on standard error with status 2.
# Usage: command-line-test.sh BUILD_FOLDER PROJECT_VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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
    [ "$(cat "$work/out")" = "$program (VEK Quote) $version" ] || fail "$program --version printed: $(cat "$work/out")"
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
echo "Every installed program answers its command line without a display."
