#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The web page's "turn me sideways" picture (packaging/web/turn-sideways.svg), shown instead of
the game while a phone or tablet is held upright: a friendly tablet with a face, lying on its
side, a faint upright one behind it, and a round orange arrow from the one to the other.

Run: python3 tools/art/turn_sideways.py
"""
import os

from svgkit import OUTLINE, SW, IW, HL, SHADOW, ORANGE, YELLOW, BLUE, SKY, WHITE, WALL, dk

W, H = 640, 480


def rounded(x, y, w, h, r, fill, stroke=OUTLINE, width=SW, extra=''):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" {extra}/>')


def tablet(cx, cy, w, h, face=True, opacity=1.0):
    x, y = cx - w / 2, cy - h / 2
    parts = [f'<g opacity="{opacity}">']
    parts.append(rounded(x, y, w, h, 34, BLUE))
    # The shade along the bottom right, the screen, and one highlight.
    parts.append(f'<path d="M{x + w - 20} {y + 30} V{y + h - 34} Q{x + w - 20} {y + h - 16} {x + w - 40} {y + h - 16} '
                 f'H{x + 30}" fill="none" stroke="{dk(BLUE)}" stroke-width="10" stroke-linecap="round"/>')
    m = 26
    parts.append(rounded(x + m, y + m, w - 2 * m, h - 2 * m, 18, SKY, width=IW))
    parts.append(f'<ellipse cx="{x + m + 34}" cy="{y + m + 24}" rx="22" ry="12" fill="{WHITE}" opacity="{HL}"/>')
    if face:
        ex = 34
        for dx in (-ex, ex):
            parts.append(f'<ellipse cx="{cx + dx}" cy="{cy - 12}" rx="15" ry="18" fill="{WHITE}" '
                         f'stroke="{OUTLINE}" stroke-width="{IW}"/>')
            parts.append(f'<circle cx="{cx + dx + 3}" cy="{cy - 9}" r="8" fill="{OUTLINE}"/>')
            parts.append(f'<circle cx="{cx + dx + 6}" cy="{cy - 13}" r="3" fill="{WHITE}"/>')
        parts.append(f'<path d="M{cx - 26} {cy + 22} Q{cx} {cy + 46} {cx + 26} {cy + 22}" fill="none" '
                     f'stroke="{OUTLINE}" stroke-width="{IW + 1}" stroke-linecap="round"/>')
        for dx in (-62, 62):
            parts.append(f'<ellipse cx="{cx + dx}" cy="{cy + 18}" rx="12" ry="7" fill="#F783AC" opacity="0.6"/>')
    parts.append('</g>')
    return '\n'.join(parts)


def arrow():
    # A round arrow over the top, from the upright tablet to the one lying down.
    d = 'M190 118 Q320 14 450 112'
    head = 'M428 86 L458 118 L416 128 Z'
    return '\n'.join([
        f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{24 + 2 * SW}" stroke-linecap="round"/>',
        f'<path d="{head}" fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{2 * SW + 4}" stroke-linejoin="round"/>',
        f'<path d="{d}" fill="none" stroke="{ORANGE}" stroke-width="24" stroke-linecap="round"/>',
        f'<path d="{head}" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M214 104 Q320 34 420 96" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="{HL}"/>',
    ])


def main():
    out = [f'<?xml version="1.0" encoding="UTF-8"?>',
           f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'<ellipse cx="{W / 2 + 20}" cy="{H - 46}" rx="250" ry="18" fill="#000000" opacity="{SHADOW}"/>',
           tablet(112, 262, 150, 220, face=False, opacity=0.35),
           tablet(W / 2 + 62, 300, 320, 224),
           arrow(),
           # Two small stars of delight beside the turned tablet.
           f'<path d="M596 150 l8 18 l20 2 l-15 13 l5 20 l-18 -11 l-18 11 l5 -20 l-15 -13 l20 -2 Z" fill="{YELLOW}" '
           f'stroke="{OUTLINE}" stroke-width="{IW}" stroke-linejoin="round"/>',
           '</svg>']
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, '..', '..', 'packaging', 'web', 'turn-sideways.svg')
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
