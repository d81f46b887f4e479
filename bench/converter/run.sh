#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the converter on a generated file of 1,000,000 lines in each input layout, beside the same
# conversion written as an awk one-liner (read, write the .bak copy, convert, replace the file).
#
# Offscreen, whole programs timed by hyperfine:
#   logic  - converter_bench logic: the real conversion code, no window
#   window - converter_bench window: VEKQuoteCvt's window offscreen, GO pressed, then Quit
# On a real display (Xvfb with a window manager), what a user waits for:
#   click  - converter_bench click: the window on screen, from the GO click to the converted file in
#            place, beside awk in the same run, each run in turn; target at most 1.5x awk.
#
# Usage: bench/converter/run.sh [BUILD_DIR] [LINES]   (default build, 1000000)
#   RUNS=n     runs of each on the real display (default 5)
#   ONLY=xcb   skips the offscreen table; ONLY=offscreen skips the real display
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/support/real-display.sh
build=${1:-build}
lines=${2:-1000000}
runs=${RUNS:-5}
only=${ONLY:-}
bench=$(realpath "$build/bench/converter/converter_bench")
work=$(mktemp -d)
trap 'stop_real_display; rm -rf "$work"' EXIT

awk_program() {
  local body
  case $1 in
    0) body='{ printf "%s\r\n\r\n\r\n", $0 > out }' ;;
    1) body='$0 == "" { e = 1; next } { if (e) printf "\r\n\r\n" > out; e = 0; print > out }' ;;
    2) body='$0 == "%%" { printf "\r\n\r\n" > out; next } $0 != "" { print > out }' ;;
  esac
  echo "BEGIN { RS = \"\\r\\n|\\r|\\n\"; ORS = \"\\r\\n\" } { print > bak } $body"
}

awk_convert() { # LAYOUT FILE
  awk -v bak="$2.bak" -v out="$2.new" "$(awk_program "$1")" "$2" && mv "$2.new" "$2"
}
export -f awk_convert awk_program

for layout in 0 1 2; do
  "$bench" generate "$layout" "$lines" "$work/source$layout.txt"
done

same_as_awk() { # LAYOUT FILE: FILE and its .bak copy are what awk makes of the source
  cp "$work/source$1.txt" "$work/awk.txt"
  awk_convert "$1" "$work/awk.txt"
  cmp "$work/awk.txt" "$2" && cmp "$work/awk.txt.bak" "$2.bak"
}

if [ "$only" != xcb ]; then
  echo "offscreen (QT_QPA_PLATFORM=offscreen), whole programs, means of 10 runs"
  # Wall-clock means, and the same ratios on CPU time (user + system), which a busy machine disturbs less.
  printf '%-7s %8s %8s %8s %10s %11s %14s %15s\n' layout awk_s logic_s window_s logic/awk window/awk \
    cpu:logic/awk cpu:window/awk
  for layout in 0 1 2; do
    src="$work/source$layout.txt"
    # Both ways must give the same files before their times mean anything.
    cp "$src" "$work/b.txt"; "$bench" logic "$layout" "$work/b.txt" >/dev/null
    cp "$src" "$work/c.txt"; rm -f "$work/c.txt.bak"
    QT_QPA_PLATFORM=offscreen "$bench" window "$layout" "$work/c.txt" >/dev/null
    same_as_awk "$layout" "$work/b.txt"
    same_as_awk "$layout" "$work/c.txt"

    f="$work/quotes.txt"
    QT_QPA_PLATFORM=offscreen hyperfine --shell bash --style none --warmup 1 --runs 10 \
      --prepare "cp '$src' '$f'; rm -f '$f.bak'" --export-csv "$work/times$layout.csv" \
      -n awk "awk_convert $layout $f" \
      -n logic "$bench logic $layout $f" \
      -n window "$bench window $layout $f" >"$work/hyperfine$layout.log"
    awk -F, -v layout="$layout" '
      NR > 1 { mean[$1] = $2; cpu[$1] = $5 + $6 }
      END { printf "%-7s %8.3f %8.3f %8.3f %10.2f %11.2f %14.2f %15.2f\n", layout, mean["awk"], mean["logic"],
            mean["window"], mean["logic"] / mean["awk"], mean["window"] / mean["awk"],
            cpu["logic"] / cpu["awk"], cpu["window"] / cpu["awk"] }' "$work/times$layout.csv"
  done
fi

[ "$only" = offscreen ] && exit 0
start_real_display
echo
echo "real display (Xvfb $DISPLAY, openbox, QT_QPA_PLATFORM=xcb), medians of $runs runs taken in turn"
echo "  click_s: GO click to the converted file in place; painted_s: to the final text on screen"
printf '%-7s %8s %8s %10s %10s %7s\n' layout awk_s click_s click/awk painted_s paints
status=0
for layout in 0 1 2; do
  src="$work/source$layout.txt"
  f="$work/quotes.txt"
  : >"$work/awk$layout.txt"
  : >"$work/click$layout.txt"
  for ((run = 0; run < runs; ++run)); do
    cp "$src" "$f"
    start=$EPOCHREALTIME
    awk_convert "$layout" "$f"
    end=$EPOCHREALTIME
    echo "$start $end" | awk '{ print $2 - $1 }' >>"$work/awk$layout.txt"
    # The converter asks before it replaces the copy awk has just made.
    cp "$src" "$f"; rm -f "$f.bak"
    "$bench" click "$layout" "$f" >>"$work/click$layout.txt"
    ((run > 0)) || same_as_awk "$layout" "$f"
  done
  # Medians: a shared machine now and then stalls a run.
  paste "$work/awk$layout.txt" "$work/click$layout.txt" | awk -v layout="$layout" '
    { awk_s[NR] = $1; click[NR] = $2; painted[NR] = $3; paints[NR] = $4 }
    function median(a, n,   i, j, t, b) {
      for (i = 1; i <= n; ++i) b[i] = a[i]
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (b[j] < b[i]) { t = b[i]; b[i] = b[j]; b[j] = t }
      return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2
    }
    END {
      a = median(awk_s, NR); c = median(click, NR)
      printf "%-7s %8.3f %8.3f %10.2f %10.3f %7d\n", layout, a, c, c / a, median(painted, NR), median(paints, NR)
      exit c / a <= 1.5 ? 0 : 1
    }' || status=1
done
echo "target: click/awk <= 1.5 in every layout"
exit $status
