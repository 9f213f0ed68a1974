#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages missing for what is asked, through sudo when
# not root:
#   deps.sh play       building and playing the game
#   deps.sh test       also the tests: clang with its sanitizers, GoogleTest,
#                      appstreamcli and man for the checks of what is
#                      installed, Xvfb, xdotool and ImageMagick for screenshots
#   deps.sh bench      also Google Benchmark
#   deps.sh package    also what cpack needs for a .deb
set -euo pipefail
play="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
      fonts-ipafont-gothic fonts-ipafont-mincho"
case ${1-} in
    play) wanted=$play ;;
    test) wanted="$play libgtest-dev libgmock-dev clang-14 libclang-rt-14-dev appstream man-db
                  xvfb xauth xdotool imagemagick" ;;
    bench) wanted="$play libbenchmark-dev" ;;
    package) wanted="$play dpkg-dev file" ;;
    *) echo "usage: $0 play|test|bench|package" >&2; exit 2 ;;
esac

missing=""
for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo > /dev/null; then
    as_root=(sudo)
else
    echo "Missing:$missing. Install them as root: apt-get install$missing" >&2
    exit 1
fi
echo "Installing:$missing"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
