#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer's start in German and in French against its start in English, on the sample quotes,
# offscreen and on a real display (Xvfb with a window manager): the time to the first quote, as
# startup-ratio.sh times it. A translation is a small file that Qt maps, with Qt's own beside it:
# target ratio <= 1.03.
#
#   bench/viewer/translation-ratio.sh [build folder]     (default: build)
# Each language runs in ROUNDS rounds (default 5) of every language, the medians over all runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
program=$(realpath "$build/bench/viewer/viewer_startup")
[ -x "$program" ] || { echo "build $build first: $program is missing" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is needed" >&2; exit 1; }
# The translations lie beside the viewer; the benchmark program looks beside itself.
mkdir -p "$(dirname "$program")/translations"
cp "$build"/translations/*.qm "$(dirname "$program")/translations/"

source bench/support/real-display.sh
work=$(mktemp -d)
trap 'stop_real_display; rm -rf "$work"' EXIT
mkdir -p "$work/config/vekquote" "$work/data"
printf '[quotefile]\r\nfilename=%s\r\n' "$(realpath data/Quote.txt)" > "$work/config/vekquote/vekquote.ini"

run() { # LANGUAGE
  echo "env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=$1 QT_QPA_PLATFORM=$platform XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data $program"
}
status=0
ratios() { # PLATFORM
  platform=$1
  # In rounds, every language in each: a machine whose load drifts weighs on all of them alike.
  rm -f "$work"/times-*.json
  for round in $(seq "${ROUNDS:-5}"); do
    hyperfine --style basic --warmup 2 --runs 8 --export-json "$work/times-$round.json" \
      -n English "$(run en)" -n German "$(run de)" -n French "$(run fr)" >&2
  done
  # The median of every run of every round, for each language.
  jq -r -s --arg platform "$platform" '
    [map(.results[]) | group_by(.command)[] | {command: .[0].command,
      median: ([.[].times[]] | sort | .[length / 2 | floor])}]
    | (.[] | select(.command == "English")) as $en
    | .[] | select(.command != "English")
    | "\($platform) \(.command): \(.median * 10000 | round / 10) ms to the first quote (median), English \($en.median * 10000 | round / 10) ms, ratio \(.median / $en.median * 100 | round / 100) (target <= 1.03)",
      (if .median / $en.median > 1.03 then "MISSED" else empty end)' "$work"/times-*.json > "$work/ratios.txt"
  grep -v '^MISSED$' "$work/ratios.txt"
  ! grep -q '^MISSED$' "$work/ratios.txt" || status=1
}
ratios offscreen
start_real_display
ratios xcb
exit $status
