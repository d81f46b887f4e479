#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder: the package holds every installed file, depends on the
# libraries and Qt plugins the programs use, and lintian finds no error in it.
# Usage: package-test.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
packages=("$work"/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single .deb"
deb=${packages[0]}

dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | LC_ALL=C sort >"$work/files"
diff -u "$here/installed-files.txt" "$work/files" || fail "the package's files differ from the list"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins qt6-wayland libqt6svg6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done

# The copyright file in the machine-readable format, the programs under the GPL.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vekquote/copyright >"$work/copyright"
head -n 1 "$work/copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qxF 'License: GPL-3+' "$work/copyright" || fail "the copyright file does not license the programs under GPL-3+"

# lintian ends with status 0 unless it found an error or could not check the package; of its
# warnings and notes, none may be about the copyright file.
status=0
lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || status=$?
cat "$work/lintian"
[ "$status" -eq 0 ] || fail "lintian found errors (status $status)"
if grep -i 'copyright' "$work/lintian"; then fail "lintian complains about the copyright file"; fi
echo "The package is complete, its copyright file is machine-readable and lintian finds no error."
