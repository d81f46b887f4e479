#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a temporary root: every file in its place, desktop entries, AppStream
# metadata and man pages valid, each entry's program and icon installed beside it; and the installed
# viewer, started from another folder by a user with no settings, shows a sample quote and its help.
# Usage: install-test.sh BUILD_FOLDER PROJECT_VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
version=$2
# shellcheck source=scratch.sh
. "$here/scratch.sh"
# shellcheck source=x11.sh
. "$here/x11.sh"

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
prefix=$work/root/usr
(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
diff -u "$here/installed-files.txt" "$work/files" || fail "the installed files differ from the list"

for entry in "$prefix"/share/applications/*.desktop; do
    report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [ -x "$prefix/bin/$program" ] || fail "$(basename "$entry") starts $program, which is not installed"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$entry") shows icon $icon, which is not installed"
    # The popup is offered for the user's start-up programs, never started at log-in by itself.
    if grep -qiE '^(X-GNOME-Autostart|Hidden|NoDisplay)' "$entry"; then fail "$(basename "$entry") changes log-in or menu behaviour"; fi
done
grep -q '^Exec=vekquote %f$' "$prefix/share/applications/org.example.vekquote.desktop" ||
    fail "the viewer's entry does not pass the file it is opened with"

metainfo=$prefix/share/metainfo/org.example.vekquote.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli found problems in the metainfo"
grep -qxF '  <project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo names no GPL-3.0-or-later project licence"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the project is $version"
for launchable in $(sed -n 's/.*<launchable type="desktop-id">\(.*\)<\/launchable>.*/\1/p' "$metainfo"); do
    [ -f "$prefix/share/applications/$launchable" ] || fail "the metainfo names $launchable, which is not installed"
done

for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/*/man1/*.1.gz; do
    name=$(basename "$page" .1.gz)
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $name: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -qE "^ *$name +- " || fail "man page $name does not name $name"
    [ -x "$prefix/bin/$name" ] || fail "man page $name is for no installed program"
done
# A first run from a desktop menu: the working folder is the home folder, which holds no quote file,
# the XDG folders are empty and name no system data folder with the suite's files.
start_x
home=$work/home
mkdir -p "$home"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_DATA_DIRS=$work/no-data
(cd "$home" && exec "$prefix/bin/vekquote") &
viewer=$!
pids+=($viewer)
x_keys "VEKQuote : Quote.txt" ctrl+c
quote=$(x_clipboard) || fail "the viewer put nothing on the clipboard"
[ -n "$quote" ] || fail "the viewer shows no quote"
while IFS= read -r line; do
    grep -qxF "$line" <(tr -d '\r' <"$prefix/share/vekquote/Quote.txt") || fail "'$line' is no line of the sample quotes"
done <<<"$quote"
x_keys "VEKQuote : Quote.txt" F1
x_keys "VEK Quote Help" ctrl+a ctrl+c
help=$(x_clipboard) || fail "the help window put nothing on the clipboard"
[[ $help == *"Commands and shortcuts"* ]] || fail "the help window does not show the help document: ${help:0:200}"
x_keys "VEKQuote : Quote.txt" ctrl+x
ended "$viewer" || fail "the viewer did not end cleanly on Ctrl+X (status $?)"
grep -qF "filename=$prefix/share/vekquote/Quote.txt" "$XDG_CONFIG_HOME/vekquote/vekquote.ini" ||
    fail "the viewer did not remember the sample quotes: $(cat "$XDG_CONFIG_HOME/vekquote/vekquote.ini")"
echo "The installed tree is complete and valid; the installed viewer shows its sample quotes and help."
