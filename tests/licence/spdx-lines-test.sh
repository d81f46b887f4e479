#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and CMake file of the project names its licence in an SPDX line at its top
# (after the "#!" line of a script). The files are the ones git tracks, or, in a tree without git
# (an unpacked source archive), the ones the tree holds outside its build folders.
# Usage: spdx-lines-test.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
pattern='(\.(cpp|h|sh|py|cmake)|(^|/)CMakeLists\.txt|^\.ci/run)$'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard | grep -E "$pattern" | grep -v '^fuzz/corpus/')
else
    mapfile -t files < <(find . -path './build*' -prune -o -path ./fuzz/corpus -prune -o -type f -print |
        sed 's|^\./||' | grep -E "$pattern")
fi
[ ${#files[@]} -gt 100 ] || { echo "FAIL: found only ${#files[@]} source files" >&2; exit 1; }

missing=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue # deleted but not yet staged
    head -n 2 "$f" | grep -qE '^(//|#) SPDX-License-Identifier: GPL-3\.0-or-later$' || missing+=("$f")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: no SPDX-License-Identifier: GPL-3.0-or-later line at the top of:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "All ${#files[@]} source files carry the licence's SPDX line."
