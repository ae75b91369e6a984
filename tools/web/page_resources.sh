#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# The resources as the browser page packs them: the same files, with the pictures' SVG minified
# by scour and the two fonts cut to the Latin letters, signs and punctuation the game's languages
# write (fontTools' subsetter; every glyph the English and Spanish texts use stays, with its
# hinting and layout). The desktop reads the full files from resources/.
#
#   tools/web/page_resources.sh SRC DST      (apt: scour python3-fonttools)
set -euo pipefail
src=$1
dst=$2
rm -rf "$dst"
mkdir -p "$dst"
cp -a "$src/." "$dst/"
# Comments, metadata and indentation go; shapes, colours and numbers stay as written, so the
# pictures rasterise as before.
find "$dst" -name '*.svg' -print0 | while IFS= read -r -d '' f; do
  scour -q --strip-xml-prolog --remove-descriptive-elements --enable-comment-stripping --indent=none \
    --no-line-breaks --strip-xml-space --set-precision=8 --set-c-precision=8 --keep-unreferenced-defs \
    --protect-ids-noninkscape -i "$f" -o "$f.min"
  mv "$f.min" "$f"
done
latin="U+0020-007E,U+00A0-017F,U+0218-021B,U+02C6-02DD,U+2000-206F,U+20A0-20CF,U+2100-215F,U+2190-2199,U+2212,U+FFFD"
for font in "$dst"/Model/fonts/*.ttf; do
  /usr/bin/python3 -m fontTools.subset "$font" --unicodes="$latin" --layout-features='*' --output-file="$font.sub" 2>/dev/null
  mv "$font.sub" "$font"
done
