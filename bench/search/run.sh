#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One search in 33,000 quotes through to the filled result list, against `grep -ciF` of the same
# word in a UTF-8 locale (its count written to a file, so that it reads the whole file), offscreen
# and on a real display (Xvfb with a window manager), where the list's paint goes through an X
# server. Targets: at most half grep's time on ASCII quotes, and at most grep's (`grep -ci`) on as
# many Greek and Cyrillic quotes of about the same size.
#
#   bench/search/run.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/support/real-display.sh
build=${1:-build}
program=$(realpath "$build/bench/search/vekquote_bench_search")
[ -x "$program" ] || { echo "build $build first: $program is missing" >&2; exit 1; }
trap stop_real_display EXIT

status=0
echo "offscreen:"
QT_QPA_PLATFORM=offscreen "$program" || status=1
start_real_display
echo
echo "real display ($DISPLAY, openbox):"
"$program" || status=1
exit $status
