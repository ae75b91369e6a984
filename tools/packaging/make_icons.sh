#!/bin/sh

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# The game's icon as PNG pictures, drawn from its SVG (resources/Model/sprites/icon/toyshop.svg):
# the desktop's hicolor sizes under packaging/icons/ and the web app's under packaging/web/.
# Needs (apt): librsvg2-bin. Run again after the icon changes, and commit what it writes.
set -eu
cd "$(dirname "$0")/../.."
svg=resources/Model/sprites/icon/toyshop.svg
for size in 48 64 128 256 512; do
  mkdir -p packaging/icons/${size}x${size}
  rsvg-convert -w $size -h $size "$svg" -o packaging/icons/${size}x${size}/toyshop.png
done
for size in 192 512; do
  rsvg-convert -w $size -h $size "$svg" -o packaging/web/icon-$size.png
done
