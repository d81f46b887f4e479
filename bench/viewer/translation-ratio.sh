#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer's start in German and in French against its start in English, on the sample quotes,
# offscreen and on a real display (Xvfb with a window manager): the time to the first quote, as
# startup-ratio.sh times it. A translation is a small file that Qt maps, with Qt's own beside it:
# target ratio <= 1.03.
#
#   bench/viewer/translation-ratio.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
program=$(realpath "$build/bench/viewer/viewer_startup")
[ -x "$program" ] || { echo "build $build first: $program is missing" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is needed" >&2; exit 1; }
# The translations lie beside the viewer; the benchmark program looks beside itself.
mkdir -p "$(dirname "$program")/translations"
cp "$build"/translations/*.qm "$(dirname "$program")/translations/"

source bench/support/real-display.sh
work=$(mktemp -d)
trap 'stop_real_display; rm -rf "$work"' EXIT
mkdir -p "$work/config/vekquote" "$work/data"
printf '[quotefile]\r\nfilename=%s\r\n' "$(realpath data/Quote.txt)" > "$work/config/vekquote/vekquote.ini"

run() { # LANGUAGE
  echo "env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=$1 QT_QPA_PLATFORM=$platform XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data $program"
}
status=0
ratios() { # PLATFORM
  platform=$1
  hyperfine --style basic --warmup 3 --runs 30 --export-csv "$work/times-$platform.csv" \
    -n English "$(run en)" -n German "$(run de)" -n French "$(run fr)" >&2
  # command,mean,stddev,median,... (seconds): English on line 2, then German and French.
  awk -F, -v platform="$platform" 'NR == 2 { en = $4 } NR > 2 {
      printf "%s %s: %.1f ms to the first quote (median), English %.1f ms, ratio %.2f (target <= 1.03)\n", platform, $1, $4 * 1000, en * 1000, $4 / en
      if ($4 / en > 1.03) failed = 1
    } END { exit failed }' "$work/times-$platform.csv" || status=1
}
ratios offscreen
start_real_display
ratios xcb
exit $status
