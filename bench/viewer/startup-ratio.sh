#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time to the first shown quote, with the whole sorted list of names, for a file of 33,000 quotes
# (about 6 MB), for a folder of quote files opened as one book (Debian's fortune collections from
# the `fortunes` package, about 15,000 quotes in some forty files, where installed), for a file of
# one quote, and for a bare Qt main window of the viewer's kinds of widget with one line of text
# (bare_window.cpp), offscreen and on a real display (Xvfb with a window manager); each to the
# window's exposure and to the first paint of the quote. Targets: 33,000 quotes against one quote
# <= 1.10, 33,000 Greek, Cyrillic and CJK quotes <= 1.15, the folder <= 1.3; 33,000 quotes against
# the bare window <= 1.10, one quote against it <= 1.05.
#
#   bench/viewer/startup-ratio.sh [build folder]     (default: build)
#   FORTUNES=DIR times that folder instead of /usr/share/games/fortunes; RUNS=N runs each case N
#   times (default 30), in ROUNDS=R rounds of every case (default 5).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
program=$(realpath "$build/bench/viewer/viewer_startup")
anchor=$(realpath "$build/bench/viewer/vekquote_bench_bare_window")
for built in "$program" "$anchor"; do
  [ -x "$built" ] || { echo "build $build first: $built is missing" >&2; exit 1; }
done
command -v hyperfine >/dev/null && command -v jq >/dev/null || { echo "hyperfine and jq are needed" >&2; exit 1; }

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

run() { echo "env QT_QPA_PLATFORM=$platform BENCH_UNTIL=$until XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data $program"; }
# PLATFORM MARK: every book, the one quote and the bare window timed in one hyperfine run, to the
# window's exposure or to the first paint of the quote; the ratios against their targets. Fails
# when a target is missed.
ratios() {
  platform=$1
  until=$2
  local cases=(-n "33000 quotes ($(du -h "$work/big.txt" | cut -f1))" "$(run big)"
    -n "33000 Greek Cyrillic CJK quotes ($(du -h "$work/scripts.txt" | cut -f1))" "$(run scripts)")
  if [ -d "$folder" ]; then
    cases+=(-n "fortunes folder ($(du -shL "$folder" | cut -f1))" "$(run folder)")
  fi
  cases+=(-n "1 quote" "$(run one)"
    -n "bare Qt window" "env QT_QPA_PLATFORM=$platform BENCH_UNTIL=$until $anchor")
  # In rounds, every case in each: a machine whose load drifts weighs on all cases alike.
  rm -f "$work"/times-*.json
  for round in $(seq "$rounds"); do
    hyperfine --style basic --warmup 2 --runs "$((runs / rounds))" --export-json "$work/times-$round.json" \
      "${cases[@]}" >&2 || return 1
  done

  # Medians of every run of every round: the machine may be shared, and a median is not pulled
  # about by a few slow runs. Wall time is what the targets are about; the processor time beside it
  # shows how much of a difference is waiting on a busy machine.
  jq -s '{results: [map(.results[]) | group_by(.command)[] | {command: .[0].command,
      median: ([.[].times[]] | sort | .[length / 2 | floor]),
      user: ([.[].user] | add / length), system: ([.[].system] | add / length)}]}' \
    "$work"/times-*.json >"$work/times.json" || return 1
  jq -r --arg at "$platform, to the $( [ "$until" = painted ] && echo first paint || echo window)" '
    def ms: . * 10000 | round / 10;
    def cpu: .user + .system;
    def named($n): .results[] | select(.command | startswith($n));
    (named("1 quote")) as $one | (named("bare Qt window")) as $bare
    | def against($other; $name; $target):
        "\($at): \(.command) against \($name): \(.median / $other.median * 100 | round / 100) (target <= \($target)); processor time \(cpu / ($other | cpu) * 100 | round / 100)",
        (if .median / $other.median > $target then "MISSED" else empty end);
    (.results[] | "\($at): \(.command): median \(.median | ms) ms, processor time \(cpu | ms) ms"),
    (named("33000 quotes") | against($one; "1 quote"; 1.10)),
    (named("33000 Greek") | against($one; "1 quote"; 1.15)),
    (named("fortunes folder") | against($one; "1 quote"; 1.3)),
    (named("33000 quotes") | against($bare; "the bare Qt window"; 1.10)),
    ($one | against($bare; "the bare Qt window"; 1.05))' "$work/times.json" >"$work/ratios.txt" || return 1
  grep -v '^MISSED$' "$work/ratios.txt"
  ! grep -q '^MISSED$' "$work/ratios.txt"
}
each() { # PLATFORM: to the window and to the first paint
  [ -d "$folder" ] || echo "$folder is missing: install Debian's fortunes package to time a folder" >&2
  ratios "$1" exposed || status=1
  ratios "$1" painted || status=1
}

runs=${RUNS:-30}
rounds=${ROUNDS:-5}
status=0
each offscreen
# On a desktop the window goes through an X server and a window manager before it shows.
start_real_display
each xcb
exit $status
