#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets for as long as asked, one after the other, at low priority.
#
#   fuzz/run.sh SECONDS [TARGET...]
#
# SECONDS is the time for each target; TARGET is any of line_split quote_index conversion
# popup_blocks popup_folder ini_file text_codec name_order name_display (all when none is named).
# Builds the fuzz preset first. Inputs that reach new code collect in
# build-fuzz/fuzz/runs/<target>/corpus and are used again by the next run; a finding stops its
# target and is written to build-fuzz/fuzz/runs/<target>/findings/.
# Once it is fixed, copy it into fuzz/corpus/<target>/ so the regression check keeps running it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(line_split quote_index conversion popup_blocks popup_folder ini_file text_codec name_order name_display)

cmake --preset fuzz >/dev/null
nice -n 10 cmake --build --preset fuzz -j"$(nproc)" >/dev/null

symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

summary=()
status=0
for t in "${targets[@]}"; do
  work=build-fuzz/fuzz/runs/$t
  mkdir -p "$work/corpus" "$work/findings"
  log=$work/last-run.log
  echo "=== $t: $seconds s ==="
  set +e
  nice -n 10 build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "fuzz/corpus/$t" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  findings=$(find "$work/findings" -type f | wc -l)
  if [ $rc -ne 0 ]; then
    status=1
    grep -E 'check failed|ERROR|SUMMARY|Test unit written' "$log" || tail -20 "$log"
  fi
  summary+=("$(printf '%-13s %6ss %12s runs  coverage %-6s findings so far %s  exit %s' \
    "$t" "$seconds" "${runs:-?}" "${cov:-?}" "$findings" "$rc")")
done
printf '%s\n' "${summary[@]}"
exit $status
