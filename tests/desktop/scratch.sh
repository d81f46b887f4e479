# SPDX-License-Identifier: GPL-3.0-or-later
# What every desktop test starts with: a scratch folder $work, removed at exit together with every
# background process whose id is in $pids, and fail, which ends the test with its message.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
