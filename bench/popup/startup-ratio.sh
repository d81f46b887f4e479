#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from start to the first painted frame of the popup, on a one-quote file and on a file of
# 33,000 quotes (about 6 MB), and their ratio, offscreen and on a real display (Xvfb with a window
# manager). The popup runs at every log-in, so a large quote file must not make it noticeably
# slower to appear. Target: ratio <= 1.3 on both.
#
# Usage: bench/popup/startup-ratio.sh [build folder]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
program="$build/bench/popup/vekquote_bench_popup_first_frame"
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }

work="$(mktemp -d)"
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

for name in small large; do
  mkdir -p "$work/$name/vekquote"
  printf '[quotefile]\r\nfilename=%s\r\n' "$work/$name.txt" > "$work/$name/vekquote/vekquote.ini"
done

echo "large file: $(wc -c < "$work/large.txt") bytes"

ratio() { # PLATFORM: both files timed in one hyperfine run on that platform
  hyperfine --style basic --warmup 5 --runs "${RUNS:-40}" --export-json "$work/times-$1.json" \
    -n one-quote "XDG_CONFIG_HOME=$work/small $program" \
    -n 33000-quotes "XDG_CONFIG_HOME=$work/large $program"

  # Medians: the machine may be shared, and a median is not pulled about by a few slow runs.
  jq -r --arg platform "$1" '
    def ms: . * 10000 | round / 10;
    .results as $r
    | "\($platform) one quote:     median \($r[0].median | ms) ms, mean \($r[0].mean | ms) ms",
      "\($platform) 33,000 quotes: median \($r[1].median | ms) ms, mean \($r[1].mean | ms) ms",
      "\($platform) ratio:         \($r[1].median / $r[0].median * 100 | round / 100) (target <= 1.3)",
      "\($platform) cpu time ratio (user + system, steadier on a busy machine): \(($r[1].user + $r[1].system) / ($r[0].user + $r[0].system) * 100 | round / 100)"' "$work/times-$1.json"
}

QT_QPA_PLATFORM=offscreen ratio offscreen
# On a desktop the first frame goes through an X server and a window manager.
start_real_display
ratio "real display"
