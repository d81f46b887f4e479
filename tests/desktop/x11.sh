# SPDX-License-Identifier: GPL-3.0-or-later
# Shell functions for tests that use the programs on a real X display (Xvfb) with real input:
# xdotool types into their windows, xclip reads what they put on the clipboard.
# Needs scratch.sh sourced first; start_x sets DISPLAY and adds Xvfb to $pids.

start_x() {
    # -noreset: a server that resets whenever its last client leaves can turn away the next one.
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "Xvfb on $DISPLAY serves no client: $(cat "$work/xvfb.log")"
}

# The id of the window titled exactly TITLE, once it is on screen.
x_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Gives the window titled TITLE the keyboard and types KEYS (xdotool key names) into it.
x_keys() {
    local id
    id=$(x_window "$1") || fail "no window '$1'"
    xdotool windowfocus --sync "$id"
    shift
    xdotool key --clearmodifiers "$@"
}

# The clipboard's text; the program that owns it must still be running.
x_clipboard() {
    timeout 10 xclip -o -selection clipboard
}

# Waits until the process, a child of this shell, ends; returns its exit status. Not for $(...),
# whose subshell cannot wait for it.
ended() {
    timeout 20 tail --pid="$1" -f /dev/null || fail "the program did not end"
    wait "$1"
}
