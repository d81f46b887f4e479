#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer on big and strange quote files: time to the first quote and to the whole list of names,
# the first against a plain read of the file into memory (read(2) into one buffer, the page cache
# warm, timed from the start of main as the viewer is), and the most memory it held, and that memory
# per byte of file. Each figure is the median of REPEATS runs (3 unless set). Files: about 1 GB of
# ordinary quotes and its first 100 MB, one line of 200 MB, 100 MB of one-letter quotes (the most
# quotes, and so names, per byte: seven bytes a quote with CR LF line ends, four with LF alone, and
# four in the fortune layout), 100 MB of NUL bytes, a FIFO and a folder. Needs about 1.8 GB of free
# disk in the temporary folder.
#
#   bench/bigfiles/run.sh [build folder] [memory limit, e.g. 4G]
#
# With a memory limit (and a writable cgroup memory controller, as root) each run also goes in a
# control group of that size: a file that does not fit must give the placeholder, never a crash.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
limit=${2:-}
program=$(realpath "$build/bench/bigfiles/viewer_first_quote")
plain=$(realpath "$build/bench/bigfiles/plain_read")
[ -x "$program" ] && [ -x "$plain" ] || { echo "build $build first: $program or $plain is missing" >&2; exit 1; }
repeats=${REPEATS:-3}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

work=$(mktemp -d)
cgroup=""
cleanup() {
  [ -n "$cgroup" ] && rmdir "$cgroup" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$limit" ]; then
  for root in /sys/fs/cgroup/memory /sys/fs/cgroup; do
    if [ -w "$root" ] && mkdir "$root/vekquote-bigfiles-$$" 2>/dev/null; then
      cgroup="$root/vekquote-bigfiles-$$"
      if [ -e "$cgroup/memory.limit_in_bytes" ]; then
        echo "$limit" > "$cgroup/memory.limit_in_bytes"
      else
        echo "$limit" > "$cgroup/memory.max"
      fi
      break
    fi
  done
  [ -n "$cgroup" ] || { echo "no memory control group can be made here: run without a limit" >&2; exit 1; }
fi

echo "making the files in $work"
# Ordinary quotes of two or three lines, about 180 bytes each with the two empty lines after them.
awk -v bytes=$((1 << 30)) 'BEGIN {
  srand(7)
  split("time life love work truth mind world people heart day friend hope courage fear way light", w, " ")
  for (q = 0; total < bytes; q++) {
    lines = 2 + q % 2
    for (l = 0; l < lines; l++) {
      s = ""
      for (k = 0; k < 12; k++) s = s w[1 + int(rand() * 16)] " "
      line = (l == 0 ? toupper(substr(s, 1, 1)) substr(s, 2) : s) (l == lines - 1 ? "-- Author " q : "")
      printf "%s\r\n", line
      total += length(line) + 2
    }
    printf "\r\n\r\n"
    total += 4
  }
}' > "$work/ordinary-1g.txt"
head -c $((100 << 20)) "$work/ordinary-1g.txt" > "$work/ordinary-100m.txt"
{ head -c $((200 << 20)) /dev/zero | tr '\0' 'x'; printf '\r\n'; } > "$work/one-line-200m.txt"
{ yes $'a\r\n\r\n\r' || true; } | head -c $((100 << 20)) > "$work/smallest-quotes-100m.txt"
{ yes $'a\n\n' || true; } | head -c $((100 << 20)) > "$work/smallest-lf-quotes-100m.txt"
{ yes $'a\n%' || true; } | head -c $((100 << 20)) > "$work/smallest-fortunes-100m"
head -c $((100 << 20)) /dev/zero > "$work/nul-100m.txt"
mkfifo "$work/fifo"
mkdir "$work/folder"

printf '%-28s %8s %7s %7s %7s %7s %8s %9s  %s\n' file "size MB" read "first" "ratio" names "peak MB" peak/size \
  "what the viewer shows"
for name in ordinary-1g.txt ordinary-100m.txt one-line-200m.txt smallest-quotes-100m.txt smallest-lf-quotes-100m.txt \
  smallest-fortunes-100m nul-100m.txt fifo folder; do
  home="$work/home-$name"
  mkdir -p "$home/config/vekquote" "$home/data"
  printf '[quotefile]\r\nfilename=%s\r\n' "$work/$name" > "$home/config/vekquote/vekquote.ini"
  size=0 read="-"
  if [ -f "$work/$name" ]; then
    size=$(stat -c %s "$work/$name")
    cat "$work/$name" > /dev/null # the page cache warm, for the plain read and the viewer alike
    read=$(for _ in $(seq "$repeats"); do "$plain" "$work/$name"; done | median)
  fi
  : > "$work/firsts"; : > "$work/names"; : > "$work/peaks"
  shows=""
  for _ in $(seq "$repeats"); do
    set +e
    timeout 900 bash -c '
      [ -n "$1" ] && echo $$ > "$1/cgroup.procs"
      exec env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$2/config" XDG_DATA_HOME="$2/data" "$3"' \
      _ "$cgroup" "$home" "$program" >"$work/out" 2>"$work/stderr"
    rc=$?
    set -e
    if [ $rc -eq 0 ] && read -r _ quotes _ placeholder _ first _ names _ peak _ boxes < "$work/out"; then
      echo "$first" >> "$work/firsts"; echo "$names" >> "$work/names"; echo "$peak" >> "$work/peaks"
      shows="$quotes quotes"
      [ "$placeholder" = 1 ] && shows="the placeholder"
      [ "${boxes:-0}" -gt 0 ] && shows="$shows after $boxes failure box(es)"
    else
      shows="ended with $rc: $(tail -1 "$work/stderr")"
      break
    fi
    # Started afresh each time, as the program is: the settings the run wrote go.
    printf '[quotefile]\r\nfilename=%s\r\n' "$work/$name" > "$home/config/vekquote/vekquote.ini"
  done
  first="-" names="-" peak="-" ratio="-" perbyte="-"
  if [ -s "$work/firsts" ]; then
    first=$(median < "$work/firsts"); names=$(median < "$work/names"); peak=$(median < "$work/peaks")
    [ "$size" -gt 0 ] && perbyte=$(awk -v m="$peak" -v s="$size" 'BEGIN { printf "%.2f", m * 1048576 / s }')
    [ "$read" != "-" ] && ratio=$(awk -v f="$first" -v r="$read" 'BEGIN { printf "%.2f", f / r }')
  fi
  printf '%-28s %8.1f %7s %7s %7s %7s %8s %9s  %s\n' "$name" "$(awk -v s="$size" 'BEGIN { print s / 1048576 }')" \
    "$read" "$first" "$ratio" "$names" "$peak" "$perbyte" "$shows"
  rm -rf "$home"
done
echo "read: plain read into memory; first: seconds to the first quote; ratio: first / read; names: seconds to the whole list"
