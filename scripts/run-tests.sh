#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the suite and runs every test: in the normal build (g++), under
# AddressSanitizer and UndefinedBehaviorSanitizer, and built with clang; then every fuzz target on
# its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
for preset in default asan clang; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
  ctest --preset "$preset" -j"$(nproc)"
done
echo "=== fuzz build: every target on its corpus ==="
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz -j"$(nproc)"
