#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the index benchmark and prints, for each file size, how much longer reading + indexing +
# sorting the names takes than reading the file and splitting its lines, which every reader of a
# quote file does. Target: the index and the names cost at most 3 times that. Then the whole load of
# 33,000 quotes in Greek, Cyrillic and CJK against 33,000 ASCII quotes of about the same size.
# Target: at most 1.3 times. Last, the index of 32 MB of the shortest quotes (CR LF, LF, fortune) in
# one walk over the lines against the index in pieces on several processors (no target: the
# viewer's is bench/bigfiles/run.sh).
# Wall-clock figures suffer when other programs share the processors; the CPU figures do not.
# Usage: bench/quotedata/run.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
cmake --build "$build" --target vekquote_bench_index -j2 >/dev/null
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
"$build/bench/quotedata/vekquote_bench_index" --benchmark_filter='ReadAndSplit|ReadIndexAndSortNames|ReadIndexAndSortScriptNames|IndexShortestQuotes' \
  --benchmark_format=json --benchmark_repetitions=5 --benchmark_report_aggregates_only=true >"$json"
python3 - "$json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r for r in runs if r.get("aggregate_name") == "median"}
worst = 0.0
for size in ("33000", "300000"):
    a = median[f"ReadAndSplit/{size}"]
    b = median[f"ReadIndexAndSortNames/{size}"]
    # What building the index and the sorted names adds, against reading and splitting alone.
    added = (b["real_time"] - a["real_time"]) / a["real_time"]
    worst = max(worst, added)
    print(f"{size:>7} quotes: read+split {a['real_time']:8.1f} ms, with index and sorted names "
          f"{b['real_time']:8.1f} ms: index+names cost {added:.2f} x read+split "
          f"(whole load {b['real_time'] / a['real_time']:.2f} x)")
print("target: index+names cost <= 3 x read+split:", "met" if worst <= 3 else "MISSED")
ascii, scripts = median["ReadIndexAndSortNames/33000"], median["ReadIndexAndSortScriptNames"]
ratio = scripts["real_time"] / ascii["real_time"]
print(f"  33000 quotes in Greek, Cyrillic and CJK ({scripts['bytes'] / 1e6:.2f} MB): read, index and sorted "
      f"names {scripts['real_time']:8.1f} ms, ASCII ({ascii['bytes'] / 1e6:.2f} MB) {ascii['real_time']:8.1f} ms: "
      f"ratio {ratio:.2f}")
print("target: other scripts <= 1.3 x ASCII:", "met" if ratio <= 1.3 else "MISSED")
for kind, name in (("0", "CR LF"), ("1", "LF"), ("2", "fortune")):
    one = median[f"IndexShortestQuotes/{kind}/0/real_time"]["real_time"]
    pieces = median[f"IndexShortestQuotes/{kind}/1/real_time"]["real_time"]
    print(f"  32 MB of one-letter quotes, {name:>7}: index in one walk {one:6.1f} ms, in pieces {pieces:6.1f} ms")
sys.exit(0 if worst <= 3 and ratio <= 1.3 else 1)
PY
