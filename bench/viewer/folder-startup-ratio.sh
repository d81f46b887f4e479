#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time to the first shown quote, with the whole sorted list of names, for a folder of quote files
# opened as one book (Debian's fortune collections, about 15,000 quotes in some forty files, from the
# `fortunes` package) and for a file of one quote, and the ratio of the two, offscreen and on a real
# display (Xvfb with a window manager). Target: ratio <= 1.3.
#
#   bench/viewer/folder-startup-ratio.sh [build folder] [folder]
#                                   (default: build /usr/share/games/fortunes)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
folder=$(realpath "${2:-/usr/share/games/fortunes}")
program=$(realpath "$build/bench/viewer/viewer_startup")
[ -x "$program" ] || { echo "build $build first: $program is missing" >&2; exit 1; }
[ -d "$folder" ] || { echo "$folder is missing: install Debian's fortunes package" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is needed" >&2; exit 1; }

source bench/support/real-display.sh
work=$(mktemp -d)
trap 'stop_real_display; rm -rf "$work"' EXIT

printf 'The only quote there is.\r\n' > "$work/one.txt"
for name in folder one; do
  mkdir -p "$work/$name/config/vekquote" "$work/$name/data"
done
printf '[quotefile]\r\nfilename=%s\r\n' "$folder" > "$work/folder/config/vekquote/vekquote.ini"
printf '[quotefile]\r\nfilename=%s\r\n' "$work/one.txt" > "$work/one/config/vekquote/vekquote.ini"
# Its regular files that are no links and no strfile indexes: the quote files the book reads.
files=$(find "$folder" -maxdepth 1 -type f ! -name '.*' ! -name '*.dat' | wc -l)

run() { echo "env QT_QPA_PLATFORM=$platform XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data $program"; }
ratio() { # PLATFORM: both timed in one hyperfine run on that platform; fails when the target is missed
  platform=$1
  hyperfine --style basic --warmup 3 --runs 20 --export-csv "$work/times-$platform.csv" \
    -n "folder $folder ($(du -shL "$folder" | cut -f1))" "$(run folder)" \
    -n "1 quote" "$(run one)" >&2

  # command,mean,stddev,median,user,system,min,max (seconds). Wall time is what the target is about;
  # the processor time beside it shows how much of a difference is waiting on a busy machine.
  awk -F, -v platform="$platform" 'NR == 2 { big = $4; bigCpu = $5 + $6 } NR == 3 { one = $4; oneCpu = $5 + $6 }
    END {
      printf "%s folder:  %.1f ms to the first quote (median), %.1f ms processor time\n", platform, big * 1000, bigCpu * 1000
      printf "%s 1 quote: %.1f ms to the first quote (median), %.1f ms processor time\n", platform, one * 1000, oneCpu * 1000
      printf "%s ratio:   %.2f (target <= 1.3); processor time %.2f\n", platform, big / one, bigCpu / oneCpu
      exit (big / one <= 1.3) ? 0 : 1
    }' "$work/times-$platform.csv"
}

echo "$folder: $files quote files"
status=0
ratio offscreen || status=1
# On a desktop the window goes through an X server and a window manager before it shows.
start_real_display
ratio xcb || status=1
exit $status
