#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs natively on a real Wayland compositor, weston with its headless backend: each starts,
# shows its window under its desktop entry's name and ends cleanly; the popup by its own timer too;
# and the viewer leaves a window placement it cannot apply as it was in its settings.
# Usage: wayland-test.sh BUILD_FOLDER WAYLAND_DRIVE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
drive=$2
# shellcheck source=scratch.sh
. "$here/scratch.sh"

export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=vekquote-test-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --logger-scopes=log,proto --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.2; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start"
export WAYLAND_DISPLAY=$socket
unset DISPLAY QT_QPA_PLATFORM

# Waits until a client has made a top-level window with this title and drawn into it; the desktop
# entry's name must be set between the title and the first drawing. Only lines after the title are
# read: weston names clients by address, and a new client may take over an ended one's address.
wait_for_window() {
    local title=$1 app_id=$2 line client after
    for _ in $(seq 75); do
        line=$({ grep -nF ".set_title(\"$title\")" "$work/weston.log" || true; } | tail -n 1 | cut -d: -f1)
        if [ -n "$line" ]; then
            after=$(tail -n "+$line" "$work/weston.log")
            client=$(head -n 1 <<<"$after" | sed -n 's/.* client \([^ ]*\) rq .*/\1/p')
            head -n 1 <<<"$after" | grep -qF "rq xdg_toplevel@" || fail "'$title' is no top-level window"
            after=$(grep -F "client $client rq" <<<"$after" | sed '/rq wl_surface@[0-9]*\.attach(wl_buffer@/q')
            if grep -q 'rq wl_surface@[0-9]*\.attach(wl_buffer@' <<<"$after"; then
                grep -qF ".set_app_id(\"$app_id\")" <<<"$after" && return 0
                fail "'$title' does not name its desktop entry $app_id: $after"
            fi
        fi
        sleep 0.2
    done
    fail "no window '$title' appeared"
}

quotes=$work/wayland-quotes.txt
printf 'The first quote.\r\n\r\n\r\nThe second quote.\r\n' >"$quotes"
settings=$XDG_CONFIG_HOME/vekquote
mkdir -p "$settings"
# A placement as an X11 session writes it: natively on Wayland it cannot be applied.
printf '[quotefile]\r\nfilename=%s\r\nFontSize=10\r\n[Position]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\nMinMaxPos=-1,-1,-1,-1\r\nNormPos=300,200,777,460\r\nVisible=1\r\n' \
    "$quotes" >"$settings/vekquote.ini"
printf '[FormStorage]\r\nFormVersion=0\r\nNormPos=300,200,777,460\r\nVisible=1\r\n' >"$settings/VekQuote"
position_before=$(sed -n '/^\[Position\]/,$p' "$settings/vekquote.ini")
storage_before=$(cat "$settings/VekQuote")

# The popup ends by its own timer, 20 seconds after it starts: started first, looked at last.
started=$SECONDS
"$build/popup/VEKQuoteDS" &
popup=$!
pids+=($popup)

# The programs as installed: each starts natively and shows its window.
for program in viewer/vekquote converter/VEKQuoteCvt; do
    "$build/$program" &
    pid=$!
    pids+=($pid)
    case $program in
    viewer/*) wait_for_window "VEKQuote : wayland-quotes.txt" org.example.vekquote ;;
    *) wait_for_window "VEKQuote File Converter" org.example.vekquote.converter ;;
    esac
    kill -0 "$pid" 2>/dev/null || fail "$program ended by itself"
    kill "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 143 ] || fail "$program ended with status $status instead of on our signal"
done
wait_for_window "VEK Quote Display" org.example.vekquote.popup

# Each program's windows ended as their user ends them, through Qt's window system interface.
for program in viewer converter popup; do
    timeout 30 "$drive" "$program" || fail "$program did not end cleanly on Wayland"
done
grep -qF 'FontSize=10' "$settings/vekquote.ini" || fail "the viewer did not write its settings on close"
[ "$(sed -n '/^\[Position\]/,$p' "$settings/vekquote.ini")" = "$position_before" ] ||
    fail "the viewer overwrote a placement it could not apply"
[ "$(cat "$settings/VekQuote")" = "$storage_before" ] || fail "the viewer overwrote its second placement record"

status=0
timeout 30 tail --pid="$popup" -f /dev/null || fail "the popup did not end by its timer"
wait "$popup" || status=$?
[ "$status" -eq 0 ] || fail "the popup ended with status $status"
elapsed=$((SECONDS - started))
[ "$elapsed" -ge 19 ] || fail "the popup ended after $elapsed s, before its 20 seconds"
echo "All programs ran natively on Wayland and ended cleanly."
