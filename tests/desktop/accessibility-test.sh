#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program under X11 (Xvfb) with the desktop's accessibility bus in a private D-Bus session:
# a real AT-SPI client finds every designed control with its role and a name.
# Usage: accessibility-test.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${VEKQUOTE_TEST_PRIVATE_BUS:-}" ]; then
    exec env VEKQUOTE_TEST_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
build=$1
# shellcheck source=scratch.sh
. "$here/scratch.sh"

# shellcheck source=x11.sh
. "$here/x11.sh"
start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

# Runs a program in the background until its check is done.
check() {
    local program=$1
    shift
    "$@" &
    local pid=$!
    pids+=($pid)
    /usr/bin/python3 "$here/accessibility.py" "$program" "${extra[@]}" ||
        { kill -0 "$pid" 2>/dev/null || echo "$program had ended" >&2; cat "$work/xvfb.log" >&2; fail "$program: see above"; }
    kill "$pid"
}

printf 'The first quote,\r\nin two lines.\r\n\r\n\r\nThe second quote.\r\n' >"$work/a11y-quotes.txt"
extra=()
check vekquote "$build/viewer/vekquote" "$work/a11y-quotes.txt"

# The converter, started on a file whose name holds a blank, as a file manager would.
mkdir -p "$work/my quotes"
printf 'one\r\ntwo\r\n' >"$work/my quotes/to convert.txt"
extra=("\"$work/my quotes/to convert.txt\"")
(cd "$work/my quotes" && check VEKQuoteCvt "$build/converter/VEKQuoteCvt" "to convert.txt")

# The popup on a one-quote file, so the quote it shows is known.
printf 'The first quote,\r\nin two lines.\r\n' >"$work/one-quote.txt"
mkdir -p "$XDG_CONFIG_HOME/vekquote"
printf '[quotefile]\r\nfilename=%s\r\n' "$work/one-quote.txt" >"$XDG_CONFIG_HOME/vekquote/vekquote.ini"
extra=()
check VEKQuoteDS "$build/popup/VEKQuoteDS"
