#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the suite and starts the viewer on the bundled sample quotes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
# Only the programs (with the help document and sample quotes beside them), not the tests.
cmake --build --preset default -j"$(nproc)" --target vekquote VEKQuoteCvt VEKQuoteDS
# The viewer's default quote file is "Quote.txt" in the working folder: the sample lives in data/.
cd data
exec ../build/viewer/vekquote
