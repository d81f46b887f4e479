#!/usr/bin/env bash
# Times the converter on a generated file of 1,000,000 lines in each input layout, beside the same
# conversion written as an awk one-liner (read, write the .bak copy, convert, replace the file):
#   logic  - converter_bench logic: the real conversion code, no window
#   window - converter_bench window: VEKQuoteCvt's window offscreen, GO pressed, then Quit
# Usage: bench/converter/run.sh [BUILD_DIR] [LINES]   (default build, 1000000)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
lines=${2:-1000000}
bench=$(realpath "$build/bench/converter/converter_bench")
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

# Wall-clock means, and the same ratios on CPU time (user + system), which a busy machine disturbs less.
printf '%-7s %8s %8s %8s %10s %11s %14s %15s\n' layout awk_s logic_s window_s logic/awk window/awk \
  cpu:logic/awk cpu:window/awk
for layout in 0 1 2; do
  src="$work/source$layout.txt"
  "$bench" generate "$layout" "$lines" "$src"

  # Both ways must give the same files before their times mean anything.
  cp "$src" "$work/a.txt"; awk_convert "$layout" "$work/a.txt"
  cp "$src" "$work/b.txt"; "$bench" logic "$layout" "$work/b.txt" >/dev/null
  cp "$src" "$work/c.txt"; "$bench" window "$layout" "$work/c.txt" >/dev/null
  cmp "$work/a.txt" "$work/b.txt" && cmp "$work/a.txt.bak" "$work/b.txt.bak"
  cmp "$work/a.txt" "$work/c.txt" && cmp "$work/a.txt.bak" "$work/c.txt.bak"

  export -f awk_convert awk_program
  f="$work/quotes.txt"
  hyperfine --shell bash --style none --warmup 1 --runs 10 --prepare "cp '$src' '$f'" \
    --export-csv "$work/times$layout.csv" \
    -n awk "awk_convert $layout $f" \
    -n logic "$bench logic $layout $f" \
    -n window "$bench window $layout $f" >"$work/hyperfine$layout.log"
  awk -F, -v layout="$layout" '
    NR > 1 { mean[$1] = $2; cpu[$1] = $5 + $6 }
    END { printf "%-7s %8.3f %8.3f %8.3f %10.2f %11.2f %14.2f %15.2f\n", layout, mean["awk"], mean["logic"],
          mean["window"], mean["logic"] / mean["awk"], mean["window"] / mean["awk"],
          cpu["logic"] / cpu["awk"], cpu["window"] / cpu["awk"] }' "$work/times$layout.csv"
done
