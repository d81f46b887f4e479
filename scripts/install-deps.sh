#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and running the suite need, if missing; with --tests,
# also what its tests and its Debian package need.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-wayland
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
  fonts-dejavu-core
  xvfb xauth openbox x11-utils
  hyperfine jq
  fortune-mod fortunes
)
# Packaging (dpkg-dev, file), checking the installed files, a Wayland compositor, driving the
# programs on X11 (and a screenshot of what they show) and through the accessibility bus, a
# notification server (dunst) to look at the popup's notification on a real display, a memory
# checker for the About box's tests, clang with libFuzzer for the fuzz targets, setfacl (acl) for
# the tests of shared files, the dark styles and a text editor that the screenshots and the package
# test look at, and fonts for every script of the quotes the tests and screenshots show (Arabic,
# Hebrew, Greek, Cyrillic, CJK, emoji), as the Debian package recommends them.
test_packages=(
  clang-14 libclang-rt-14-dev
  dpkg-dev file lintian desktop-file-utils appstream man-db groff-base
  weston
  xdotool xclip imagemagick
  valgrind
  dbus at-spi2-core python3-pyatspi
  dunst
  acl
  adwaita-qt6 qt6ct mousepad
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
)
if [ "${1:-}" = "--tests" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
