#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Writes every sprite of the toy shop into resources/Model/sprites/.

    python3 tools/art/make_sprites.py

Plain Python 3, no packages.  The drawings are plain SVG 1.1 (paths, rects,
circles, ellipses, groups, transforms, opacity; gradients only in the
backdrop) so they rasterise the same in librsvg and in SDL2_image's loader.
"""
import sys
import os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import *          # noqa: E402,F401
import garments               # noqa: E402
import scenery                # noqa: E402
import checkout               # noqa: E402
import effects                # noqa: E402
import parents                # noqa: E402
import intro                  # noqa: E402
import practice               # noqa: E402
import shop_life              # noqa: E402


def clothes_and_toys():
    for i, fn in enumerate(garments.ARTICLES):
        body, (x0, y0, x1, y1) = fn()
        save('clothes/clothe_%d.svg' % i, 220, 220, body)
        # standing on the table: about 160 high, resting at y = 185
        s = min(160.0 / (y1 - y0), 176.0 / (x1 - x0))
        cx = (x0 + x1) / 2
        tr = 'translate(%s %s) scale(%s) translate(%s %s)' % (n(100), n(185), '%.4f' % s, n(-cx), n(-y1))
        w = (x1 - x0) * s
        save('table/toy_%d.svg' % i, 200, 200, shadow(100, 186, w * 0.48 + 6, 9) + '\n' + g([body], tr))


def main():
    clothes_and_toys()
    scenery.build()
    checkout.build()
    effects.build()
    parents.build()
    intro.build()
    practice.build()
    shop_life.build()
    print('wrote %d sprites under %s' % (len(WRITTEN), ROOT))


if __name__ == '__main__':
    main()
