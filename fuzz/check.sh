#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One regression run of a fuzz target: every input of its corpus, then a fixed number of runs with a
# fixed seed. New inputs go to a work folder, never into the corpus in the tree.
#   check.sh <fuzzer> <corpus folder> <runs> <work folder>
set -euo pipefail
fuzzer=$1 corpus=$2 runs=$3 work=$4
rm -rf "$work"
mkdir -p "$work/new" "$work/findings"
exec "$fuzzer" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/new" "$corpus"
