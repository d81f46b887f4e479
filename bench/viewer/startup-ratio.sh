#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time to the first shown quote, with the whole sorted list of names, for a file of 33,000 quotes
# (about 6 MB) and for a file of one quote, and the ratio of the two, offscreen and on a real display
# (Xvfb with a window manager). Target: ratio <= 1.3.
#
#   bench/viewer/startup-ratio.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
program=$(realpath "$build/bench/viewer/viewer_startup")
[ -x "$program" ] || { echo "build $build first: $program is missing" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is needed" >&2; exit 1; }

source bench/support/real-display.sh
work=$(mktemp -d)
trap 'stop_real_display; rm -rf "$work"' EXIT

# 33,000 quotes of two or three lines, about 180 bytes each with the two empty lines after them.
awk 'BEGIN {
  srand(7)
  split("time life love work truth mind world people heart day friend hope courage fear way light", w, " ")
  for (q = 0; q < 33000; q++) {
    lines = 2 + q % 2
    for (l = 0; l < lines; l++) {
      s = ""
      for (k = 0; k < 12; k++) s = s w[1 + int(rand() * 16)] " "
      printf "%s%s\r\n", (l == 0 ? toupper(substr(s, 1, 1)) substr(s, 2) : s), (l == lines - 1 ? "-- Author " q : "")
    }
    printf "\r\n\r\n"
  }
}' > "$work/big.txt"
printf 'The only quote there is.\r\n' > "$work/one.txt"

for name in big one; do
  mkdir -p "$work/$name/config/vekquote" "$work/$name/data"
  printf '[quotefile]\r\nfilename=%s\r\n' "$work/$name.txt" > "$work/$name/config/vekquote/vekquote.ini"
done

run() { echo "env QT_QPA_PLATFORM=$platform XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data $program"; }
ratio() { # PLATFORM: both files timed in one hyperfine run on that platform; fails when the target is missed
  platform=$1
  hyperfine --style basic --warmup 3 --runs 20 --export-csv "$work/times-$platform.csv" \
    -n "33000 quotes ($(du -h "$work/big.txt" | cut -f1))" "$(run big)" \
    -n "1 quote" "$(run one)" >&2

  # command,mean,stddev,median,user,system,min,max (seconds). Wall time is what the target is about;
  # the processor time beside it shows how much of a difference is waiting on a busy machine.
  awk -F, -v platform="$platform" 'NR == 2 { big = $4; bigCpu = $5 + $6 } NR == 3 { one = $4; oneCpu = $5 + $6 }
    END {
      printf "%s 33000 quotes: %.1f ms to the first quote (median), %.1f ms processor time\n", platform, big * 1000, bigCpu * 1000
      printf "%s 1 quote:      %.1f ms to the first quote (median), %.1f ms processor time\n", platform, one * 1000, oneCpu * 1000
      printf "%s ratio:        %.2f (target <= 1.3); processor time %.2f\n", platform, big / one, bigCpu / oneCpu
      exit (big / one <= 1.3) ? 0 : 1
    }' "$work/times-$platform.csv"
}

status=0
ratio offscreen || status=1
# On a desktop the window goes through an X server and a window manager before it shows.
start_real_display
ratio xcb || status=1
exit $status
