#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from start to the first painted frame of the popup, on a one-quote file, on a file of
# 33,000 quotes (about 6 MB) and, where Debian's fortunes package is installed, on its folder of
# collections (/usr/share/games/fortunes, or FORTUNES), and the ratio of each to the one quote,
# offscreen and on a real display (Xvfb with a window manager); and the popup on the one quote
# against a bare borderless Qt label of one line (BareLabel.cpp), timed to the same mark. The popup
# runs at every log-in, so a large quote file or a folder of them must not make it noticeably
# slower to appear. Targets: ratio to the one quote <= 1.3; the one quote against the label <= 1.05;
# the one quote with every option of section popup set (a schedule, quiet hours at another time of
# day, the quote of the day, a length cap, the per-file draw, a file left out) against the one
# quote with none <= 1.05.
#
# A popup asks the session bus for a waiting popup whenever one may be waiting, so the script runs
# on a session bus: the session's own, or one of its own when there is none.
#
# Usage: bench/popup/startup-ratio.sh [build folder]   (default: build)
#   RUNS=N runs each case N times (default 40), in ROUNDS=R rounds of every case (default 5).
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
program="$build/bench/popup/vekquote_bench_popup_first_frame"
anchor="$build/bench/popup/vekquote_bench_popup_bare_label"
for built in "$program" "$anchor"; do
  [ -x "$built" ] || { echo "build $built first" >&2; exit 1; }
done
# Each run ends once the quote is painted on the window, as the window system has it.
export BENCH_UNTIL=painted

work="$(mktemp -d)"
# A desktop session's runtime folder, where a waiting popup holds its lock (one of its own when the
# machine's session has none).
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
source "$root/bench/support/real-display.sh"
trap 'stop_real_display; rm -rf "$work"' EXIT

# One quote; and 33,000 quotes of three lines each, separated by two empty lines, CR LF ends.
printf 'A small quote.\r\n    -- Nobody\r\n' > "$work/small.txt"
awk 'BEGIN {
  srand(7)
  split("time people way water word river friend heart mind truth nothing every never always little great good man world life love fear hope wise fool gold bread house door road morning evening night day year hand patience virtue labour rest sleep stone moss bird bush fire smoke cloud silence speech book", w, " ")
  n = length(w)
  for (q = 0; q < 33000; q++) {
    for (l = 0; l < 2; l++) {
      line = ""
      while (length(line) < 72) line = line w[int(rand() * n) + 1] " "
      printf "%s\r\n", line
    }
    printf "    -- Author number %d\r\n\r\n\r\n", q
  }
}' > "$work/large.txt"

remember() { # NAME PATH: a settings folder $work/NAME naming PATH as the quote file
  mkdir -p "$work/$1/vekquote"
  printf '[quotefile]\r\nfilename=%s\r\n' "$2" > "$work/$1/vekquote/vekquote.ini"
}
remember small "$work/small.txt"
remember large "$work/large.txt"
# Every option set, the quiet hours two hours ahead so that the first showing is at once.
remember options "$work/small.txt"
quiet_from=$(date -d '+2 hours' +%H:%M)
quiet_to=$(date -d '+3 hours' +%H:%M)
printf '[popup]\r\nShowAtLogin=1\r\nRepeatMinutes=30\r\nQuietFrom=%s\r\nQuietTo=%s\r\nShowAs=window\r\nQuoteOfTheDay=1\r\nMaxLength=160\r\nFolderDraw=file\r\nLeaveOut=none.txt\r\n' \
  "$quiet_from" "$quiet_to" >> "$work/options/vekquote/vekquote.ini"
echo "large file: $(wc -c < "$work/large.txt") bytes"

fortunes="${FORTUNES:-/usr/share/games/fortunes}"
cases=(-n one-quote "XDG_CONFIG_HOME=$work/small $program" -n every-option "XDG_CONFIG_HOME=$work/options $program"
  -n 33000-quotes "XDG_CONFIG_HOME=$work/large $program")
if [ -d "$fortunes" ]; then
  remember folder "$fortunes"
  cases+=(-n fortunes-folder "XDG_CONFIG_HOME=$work/folder $program")
  # Its quote files, near enough: the links Debian names *.u8 and strfile's indexes are passed over.
  quote_files=(find "$fortunes" -maxdepth 1 -type f ! -name '.*' ! -name '*.dat' ! -name '*.u8')
  echo "folder: $fortunes, $("${quote_files[@]}" | wc -l) quote files, $("${quote_files[@]}" -exec cat {} + | wc -c) bytes"
else
  echo "no $fortunes: install Debian's fortunes package to time the popup on a folder" >&2
fi
cases+=(-n bare-label "$anchor")

ratio() { # PLATFORM: every case timed on that platform, in rounds of every case
  # A machine whose load drifts weighs on all cases alike.
  local runs=${RUNS:-40} rounds=${ROUNDS:-5}
  rm -f "$work"/round-*.json
  for round in $(seq "$rounds"); do
    hyperfine --style basic --warmup 2 --runs "$((runs / rounds))" --export-json "$work/round-$round.json" \
      "${cases[@]}"
  done

  # Medians of every run of every round: the machine may be shared, and a median is not pulled
  # about by a few slow runs. Each case against the one quote, and the one quote against the label.
  jq -s -r --arg platform "$1" '
    def ms: . * 10000 | round / 10;
    def cpu: .user + .system;
    [map(.results[]) | group_by(.command)[] | {command: .[0].command,
      median: ([.[].times[]] | sort | .[length / 2 | floor]),
      user: ([.[].user] | add / length), system: ([.[].system] | add / length)}] as $r
    | ($r[] | select(.command == "one-quote")) as $one
    | ($r[] | select(.command == "bare-label")) as $bare
    | ($r[] | "\($platform) \(.command): median \(.median | ms) ms"),
      ($r[] | select(.command == "every-option")
        | "\($platform) every-option against the one quote with no options: \(.median / $one.median * 100 | round / 100) (target <= 1.05); cpu time ratio \(cpu / ($one | cpu) * 100 | round / 100)"),
      ($r[] | select(.command != "one-quote" and .command != "bare-label" and .command != "every-option")
        | "\($platform) \(.command) ratio: \(.median / $one.median * 100 | round / 100) (target <= 1.3); cpu time ratio (user + system, steadier on a busy machine): \(cpu / ($one | cpu) * 100 | round / 100)"),
      "\($platform) one-quote against the bare label: \($one.median / $bare.median * 100 | round / 100) (target <= 1.05); cpu time ratio \(($one | cpu) / ($bare | cpu) * 100 | round / 100)"' \
    "$work"/round-*.json
}

QT_QPA_PLATFORM=offscreen ratio offscreen
# On a desktop the first frame goes through an X server and a window manager.
start_real_display
ratio "real display"
