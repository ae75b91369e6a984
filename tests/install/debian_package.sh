#!/bin/sh

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages scripts/deb built (with what they depend on), plays the installed
# game as a user starts it, checks what the packages put in place, and removes them again.
#   debian_package.sh DIR   (the folder of the .deb files: build-deb)
set -eu
dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
remove() { DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq toyshop toyshop-data >/dev/null 2>&1 || true; }
trap remove EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  "$dir"/toyshop_*.deb "$dir"/toyshop-data_*.deb >/dev/null
sh "$here/installed_game.sh" --system
# The fonts are Debian's, the menu entry and the software centre's metadata where they belong.
test "$(readlink -f /usr/share/toyshop/resources/Model/fonts/Andika-Regular.ttf)" = \
  /usr/share/fonts/truetype/andika/Andika-Regular.ttf
test -f /usr/share/applications/toyshop.desktop
test -f /usr/share/metainfo/example.toyshop.toyshop.metainfo.xml
test -f /usr/share/icons/hicolor/512x512/apps/toyshop.png
man -w toyshop >/dev/null 2>&1 || test -f /usr/share/man/man6/toyshop.6.gz
test "$(/usr/games/toyshop --version)" = "toyshop $(dpkg-query -W -f='${Version}' toyshop)"
remove
trap - EXIT
# Removed, it leaves nothing behind.
if [ -e /usr/games/toyshop ] || [ -e /usr/share/toyshop ]; then
  echo "debian_package.sh: the removed package left files behind" >&2
  exit 1
fi
echo "debian package: installed, played and removed"
