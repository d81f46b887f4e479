#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A popup waiting between showings, on a real display (Xvfb with a window manager) and a session
# bus: its resident memory and how often it wakes up over some seconds of waiting, against a bare
# Qt window idling as long (BareWindow.cpp). The popup shows one quote from a file of 33,000 quotes
# (about 6 MB) and then waits an hour for the next: nothing of the file may stay in its memory, and
# nothing but the one timer to the next showing may wake it. Targets: resident memory at most 1.2
# times the bare window's; no wake-up of its own while it waits (context switches of all its
# threads, voluntary and not, as the kernel counts them in /proc). The first half minute after the
# window has closed is told apart: Qt may tidy up once after a window is gone.
#
# Usage: bench/popup/waiting.sh [build folder]   (default: build)
#   SECONDS_WAITED=N watches each program N seconds (default 30).
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
popup="$build/popup/VEKQuoteDS"
bare="$build/bench/popup/vekquote_bench_popup_bare_window"
for built in "$popup" "$bare"; do
  [ -x "$built" ] || { echo "build $built first" >&2; exit 1; }
done
watched=${SECONDS_WAITED:-30}

work="$(mktemp -d)"
source "$root/bench/support/real-display.sh"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_real_display
  rm -rf "$work"
}
trap cleanup EXIT
start_real_display

awk 'BEGIN {
  srand(7)
  for (q = 0; q < 33000; q++) {
    for (l = 0; l < 2; l++) {
      line = ""
      while (length(line) < 72) line = line sprintf("word%d ", int(rand() * 500))
      printf "%s\r\n", line
    }
    printf "    -- Author number %d\r\n\r\n\r\n", q
  }
}' > "$work/large.txt"
mkdir -p "$work/config/vekquote"
printf '[quotefile]\r\nfilename=%s\r\n[popup]\r\nRepeatMinutes=60\r\n' "$work/large.txt" \
  > "$work/config/vekquote/vekquote.ini"

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
switches() { # every thread's context switches
  cat /proc/"$1"/task/*/status | awk '/ctxt_switches:/ { n += $2 } END { print n }'
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

watch() { # NAME PID SECONDS: memory and wake-ups over that many seconds
  local before_switches before_ticks after_switches after_ticks
  before_switches=$(switches "$2")
  before_ticks=$(cpu_ticks "$2")
  sleep "$3"
  after_switches=$(switches "$2")
  after_ticks=$(cpu_ticks "$2")
  echo "$1: resident $(rss_kb "$2") kB, threads $(ls /proc/"$2"/task | wc -l), $((after_switches - before_switches)) context switches and $((after_ticks - before_ticks)) clock ticks of processor time in $3 s"
  eval "$1_rss=$(rss_kb "$2")"
}

XDG_CONFIG_HOME="$work/config" "$popup" &
pids+=($!)
popup_pid=$!
# The first showing: the window closes by itself after 20 seconds.
sleep 22
if xdotool search --classname VEKQuoteDS >/dev/null 2>&1 && \
   [ -n "$(xdotool search --onlyvisible --classname VEKQuoteDS 2>/dev/null)" ]; then
  echo "the popup's window is still on screen" >&2
  exit 1
fi
kill -0 "$popup_pid" || { echo "the popup ended instead of waiting" >&2; exit 1; }
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.example.vekquote.popup | grep -q 'boolean true' &&
  echo "the waiting popup owns org.example.vekquote.popup on the session bus"
watch popup_settling "$popup_pid" 30
watch popup "$popup_pid" "$watched"

"$bare" &
pids+=($!)
sleep 2
watch bare "$!" "$watched"

awk -v p="$popup_rss" -v b="$bare_rss" \
  'BEGIN { printf "waiting popup against the bare window: resident memory %.2f (target <= 1.2)\n", p / b }'
