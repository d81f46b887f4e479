#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the viewer on the bundled sample quotes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
# The viewer's default quote file is "Quote.txt" in the working folder: the sample lives in data/.
cd data
exec ../build/viewer/vekquote
