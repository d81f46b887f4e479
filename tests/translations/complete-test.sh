#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the programs is translated into every language: lupdate, run on the sources as they
# are into a copy of each .ts file, must leave no message unfinished (a text new in the code or never
# translated), none vanished or obsolete (a text the code no longer has) and none empty.
#
#   complete-test.sh LUPDATE SOURCE-LIST [LUPDATE-OPTION...] -- TS-FILE...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
options=()
while [ "$1" != "--" ]; do
  options+=("$1")
  shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent "${options[@]}" "@$sources" -ts "$copy" >/dev/null
  python3 - "$copy" "$(basename "$ts")" <<'PY' || failed=1
import sys
import xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
problems = []
for context in ET.parse(path).getroot().iter("context"):
    where = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        forms = [f.text for f in translation.iter("numerusform")] if translation is not None else []
        text = translation.text if translation is not None else None
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            problems.append(f"{kind}: {where}: {source!r}")
        elif not (text and text.strip()) and not any(f and f.strip() for f in forms):
            problems.append(f"empty: {where}: {source!r}")
for problem in problems:
    print(f"{name}: {problem}")
sys.exit(1 if problems else 0)
PY
done
exit $failed
