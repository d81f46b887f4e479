#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time to the first shown quote, with the whole sorted list of names, for a file of 33,000 quotes
# (about 6 MB), for a folder of quote files opened as one book (Debian's fortune collections from
# the `fortunes` package, about 15,000 quotes in some forty files, where installed) and for a file
# of one quote, and the ratio of each to the one quote, offscreen and on a real display (Xvfb with a
# window manager). Target: ratio <= 1.3; for 33,000 quotes in Greek, Cyrillic and CJK, as for ASCII
# quotes, ratio <= 1.15.
#
#   bench/viewer/startup-ratio.sh [build folder]     (default: build)
#   FORTUNES=DIR times that folder instead of /usr/share/games/fortunes.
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
# The same number of quotes in Greek, Cyrillic and CJK in turn, a first line now and then opened by
# the script's own punctuation.
awk 'BEGIN {
  srand(11)
  n = split("χρόνος ζωή αγάπη αλήθεια νους κόσμος άνθρωπος καρδιά ημέρα φίλος ελπίδα φόβος δρόμος φως λόγος σιωπή", w0, " ")
  split("время жизнь любовь правда ум мир человек сердце день друг надежда страх дорога свет слово тишина", w1, " ")
  split("時間 人生 愛 真理 心 世界 人々 日 友 希望 恐れ 道 光 水 言葉 沈黙", w2, " ")
  split("« — 「", open, " ")
  for (q = 0; q < 33000; q++) {
    script = q % 3
    lines = 2 + q % 2
    for (l = 0; l < lines; l++) {
      s = (l == 0 && q % 10 == 0) ? open[script + 1] : ""
      for (k = 0; k < (script == 2 ? 16 : 7); k++) {
        r = 1 + int(rand() * n)
        s = s (script == 0 ? w0[r] " " : script == 1 ? w1[r] " " : w2[r])
      }
      printf "%s%s\r\n", s, (l == lines - 1 ? " -- " q : "")
    }
    printf "\r\n\r\n"
  }
}' > "$work/scripts.txt"
printf 'The only quote there is.\r\n' > "$work/one.txt"
folder=${FORTUNES:-/usr/share/games/fortunes}

settings() { # NAME QUOTE-SOURCE: a settings folder that opens the source at start
  mkdir -p "$work/$1/config/vekquote" "$work/$1/data"
  printf '[quotefile]\r\nfilename=%s\r\n' "$2" > "$work/$1/config/vekquote/vekquote.ini"
}
settings big "$work/big.txt"
settings scripts "$work/scripts.txt"
settings one "$work/one.txt"
[ -d "$folder" ] && settings folder "$(realpath "$folder")"

run() { echo "env QT_QPA_PLATFORM=$platform XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data $program"; }
ratio() { # PLATFORM NAME LABEL [TARGET]: it and the one quote timed in one hyperfine run; fails when the target is missed
  platform=$1
  target=${4:-1.3}
  hyperfine --style basic --warmup 3 --runs 20 --export-csv "$work/times-$platform-$2.csv" \
    -n "$3" "$(run "$2")" \
    -n "1 quote" "$(run one)" >&2

  # command,mean,stddev,median,user,system,min,max (seconds). Wall time is what the target is about;
  # the processor time beside it shows how much of a difference is waiting on a busy machine.
  awk -F, -v platform="$platform" -v what="$3" -v target="$target" 'NR == 2 { big = $4; bigCpu = $5 + $6 } NR == 3 { one = $4; oneCpu = $5 + $6 }
    END {
      printf "%s %s: %.1f ms to the first quote (median), %.1f ms processor time\n", platform, what, big * 1000, bigCpu * 1000
      printf "%s 1 quote: %.1f ms to the first quote (median), %.1f ms processor time\n", platform, one * 1000, oneCpu * 1000
      printf "%s %s ratio: %.2f (target <= %s); processor time %.2f\n", platform, what, big / one, target, bigCpu / oneCpu
      exit (big / one <= target) ? 0 : 1
    }' "$work/times-$platform-$2.csv"
}
each() { # PLATFORM: every book against the one quote
  ratio "$1" big "33000 quotes ($(du -h "$work/big.txt" | cut -f1))" || status=1
  ratio "$1" scripts "33000 Greek Cyrillic CJK quotes ($(du -h "$work/scripts.txt" | cut -f1))" 1.15 || status=1
  if [ -d "$folder" ]; then
    ratio "$1" folder "fortunes folder ($(du -shL "$folder" | cut -f1))" || status=1
  else
    echo "$folder is missing: install Debian's fortunes package to time a folder" >&2
  fi
}

status=0
each offscreen
# On a desktop the window goes through an X server and a window manager before it shows.
start_real_display
each xcb
exit $status
