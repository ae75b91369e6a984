#!/bin/sh

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# The software centre's screenshots (packaging/screenshots/, named in the metainfo file), made by
# the game itself: the screen-shape scenario played headless at 1920x1080 by build/toyshop.
# Run again after the art changes, look at them, and commit what it writes.
set -eu
cd "$(dirname "$0")/../.."
root=$PWD
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && SDL_AUDIODRIVER=dummy "$root/build/toyshop" --headless --scene Main --window 1920x1080 \
  --script "$root/tests/screens/every_shape.txt" --data-dir "$tmp/data" >/dev/null)
mkdir -p packaging/screenshots
for shot in rack pay word; do
  cp "$tmp/$shot-1920x1080.png" packaging/screenshots/$shot.png
done
