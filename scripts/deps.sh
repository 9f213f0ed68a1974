#!/bin/bash
# Installs, on Debian 12 as root, only the packages that are missing.
set -e
PKGS="cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools \
libgtest-dev libgmock-dev \
libbenchmark-dev fonts-ipafont-gothic fonts-ipafont-mincho xvfb xauth imagemagick \
clang-14 libclang-rt-14-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq $missing
fi
