#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder: the package holds every installed file, depends on the
# libraries and Qt plugins the programs use, lintian finds no error in it, and installed beside a
# text editor it makes none of its programs the default for text files or folders.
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
# Installed beside the system's programs, as apt would put it there, on a desktop with no list of
# default programs: a file manager keeps its folders and a text editor its text files. The desktop
# database is built as the package's trigger builds it, in a copy of the system's applications.
dpkg-deb -x "$deb" "$work/root"
apps=$work/share/applications
mkdir -p "$apps"
cp /usr/share/applications/*.desktop "$apps/" 2>/dev/null || true
cp "$work"/root/usr/share/applications/*.desktop "$apps/"
update-desktop-database "$apps"
editor=$(sed -n 's|^text/plain=||p' "$apps/mimeinfo.cache" | tr ';' '\n' | grep -v '^org\.example\.vekquote' | head -n 1)
[ -n "$editor" ] || fail "no text editor to install the package beside (scripts/install-deps.sh --tests)"
installed_mime() { # TYPE: what gio says of it, with the package installed
    env PATH="$work/root/usr/bin:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_DATA_DIRS="$work/share" gio mime "$1" 2>&1 || true
}
for type in text/plain inode/directory; do
    said=$(installed_mime "$type")
    echo "$type: ${said%%$'\n'*}"
    case ${said%%$'\n'*} in *org.example.vekquote*) fail "the package makes a program of the suite the default for $type";; esac
done
[[ $(installed_mime text/plain) == *"Default application for “text/plain”: $editor"* ]] ||
    fail "the text editor $editor is not the default for text/plain"
echo "The package is complete, its copyright file is machine-readable and lintian finds no error; it takes"
echo "neither folders nor text files from the programs that open them."
