#!/usr/bin/env bash
# Runs the index benchmark and prints, for each file size, how much longer reading + indexing +
# sorting the names takes than reading alone. Target: at most 3 times.
# Wall-clock figures suffer when other programs share the processors; the CPU figures do not.
# Usage: bench/quotedata/run.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
cmake --build "$build" --target vekquote_bench_index -j2 >/dev/null
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
"$build/bench/quotedata/vekquote_bench_index" --benchmark_filter='ReadAndSplit|ReadIndexAndSortNames' \
  --benchmark_format=json --benchmark_repetitions=5 --benchmark_report_aggregates_only=true >"$json"
python3 - "$json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r for r in runs if r.get("aggregate_name") == "median"}
worst = 0.0
for size in ("33000", "300000"):
    a = median[f"ReadAndSplit/{size}"]
    b = median[f"ReadIndexAndSortNames/{size}"]
    wall, cpu = b["real_time"] / a["real_time"], b["cpu_time"] / a["cpu_time"]
    worst = max(worst, wall)
    print(f"{size:>7} quotes: read+split {a['real_time']:8.1f} ms (cpu {a['cpu_time']:7.1f}), "
          f"+index+sorted names {b['real_time']:8.1f} ms (cpu {b['cpu_time']:7.1f}), "
          f"ratio {wall:.2f} (cpu {cpu:.2f})")
print("target b <= 3 x a (wall clock):", "met" if worst <= 3 else "MISSED")
PY
