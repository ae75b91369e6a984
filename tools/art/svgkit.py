# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Small drawing kit shared by the sprite scripts.

Every sprite follows the same house style: one outline colour (6 px, round
joins), a flat fill, one darker shade towards the bottom right and at most one
white highlight at 35 %.  Shading is drawn as explicit shapes inside the
silhouette (no clip paths), so the files render the same in every SVG loader.
"""
import math
import os

OUTLINE = '#3B2F4A'
SW = 6          # silhouette outline
IW = 3.5        # inner details
HL = 0.35       # highlight opacity
SHADOW = 0.15   # ground shadow opacity

RED, ORANGE, YELLOW = '#FF6B6B', '#FFA94D', '#FFD43B'
GREEN, TEAL, BLUE, VIOLET, PINK = '#69DB7C', '#38D9A9', '#4DABF7', '#9775FA', '#F783AC'
WHITE, LGREY, GREY, DARK = '#FFFFFF', '#E9ECEF', '#ADB5BD', '#495057'
WALL, FLOOR, SKY, SHELF = '#FFE9C7', '#F2C48D', '#BFE8FF', '#C98B5A'
BILL, BILL_DK = '#8CE99A', '#2B8A3E'
GOLD, GOLD_DK, SILVER = '#FFD43B', '#E67700', '#DEE2E6'
WOOD = '#E0A873'


def _rgb(c):
    c = c.lstrip('#')
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def dk(c, f=0.85):
    """The shade colour: about 15 % darker."""
    return _hex([v * f for v in _rgb(c)])


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def n(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def el(tag, **a):
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = n(v)
        parts.append('%s="%s"' % (k, v))
    return '<%s %s/>' % (tag, ' '.join(parts))


def path(d, fill='none', **a):
    return el('path', d=d, fill=fill, **a)


def stroke(d, color=OUTLINE, w=SW, **a):
    return el('path', d=d, fill='none', stroke=color, stroke_width=n(w),
              stroke_linecap='round', stroke_linejoin='round', **a)


def g(children, transform=None, opacity=None):
    head = '<g'
    if transform:
        head += ' transform="%s"' % transform
    if opacity is not None:
        head += ' opacity="%s"' % n(opacity)
    return head + '>\n' + '\n'.join(children) + '\n</g>'


def rr_d(x, y, w, h, r):
    """Rounded rectangle as path data."""
    r = min(r, w / 2, h / 2)
    return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %sZ'
            % tuple(n(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                   x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def ell_d(cx, cy, rx, ry):
    return ('M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %sZ'
            % tuple(n(v) for v in (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)))


def circ_d(cx, cy, r):
    return ell_d(cx, cy, r, r)


def rpoly(pts, r, closed=True):
    """Polygon with every corner rounded (radius r, or per-point (x, y, r))."""
    P = [(p[0], p[1], p[2] if len(p) > 2 else r) for p in pts]
    m = len(P)
    out = []
    for i in range(m):
        x0, y0, _ = P[i - 1]
        x1, y1, rr = P[i]
        x2, y2, _ = P[(i + 1) % m]
        l1 = math.hypot(x1 - x0, y1 - y0) or 1
        l2 = math.hypot(x2 - x1, y2 - y1) or 1
        k1 = min(rr, l1 / 2) / l1
        k2 = min(rr, l2 / 2) / l2
        a = (x1 + (x0 - x1) * k1, y1 + (y0 - y1) * k1)
        b = (x1 + (x2 - x1) * k2, y1 + (y2 - y1) * k2)
        out.append(('L' if out else 'M') + '%s %s' % (n(a[0]), n(a[1])))
        out.append('Q%s %s %s %s' % (n(x1), n(y1), n(b[0]), n(b[1])))
    return ' '.join(out) + ('Z' if closed else '')


def star_pts(cx, cy, ro, ri, k, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shape(d, fill, shade=None, hl=None, details=(), sw=SW, outline=True, shade_fill=None):
    """Flat fill, darker shade, highlight, inner details, outline on top."""
    out = [path(d, fill)]
    for s in ([shade] if isinstance(shade, str) else (shade or [])):
        out.append(path(s, shade_fill or dk(fill)))
    for h in ([hl] if isinstance(hl, str) else (hl or [])):
        out.append(path(h, WHITE, opacity=n(HL)))
    out.extend(details)
    if outline:
        out.append(stroke(d, w=sw))
    return '\n'.join(out)


def rrect(x, y, w, h, r, fill, d=None, hl=True, details=(), sw=SW, outline=True):
    """Rounded box shaded along its bottom and right edges."""
    if d is None:
        d = max(6, min(w, h) * 0.14)
    out = [path(rr_d(x, y, w, h, r), dk(fill)), path(rr_d(x, y, w - d, h - d, r), fill)]
    if hl:
        hw, hh = min(w * 0.3, 60), min(h * 0.16, 14)
        rad = min(r * 0.6, hh / 2)
        out.append(path(rr_d(x + max(r * 0.55, 8), y + max(6, h * 0.08), hw, hh, rad), WHITE, opacity=n(HL)))
    out.extend(details)
    if outline:
        out.append(stroke(rr_d(x, y, w, h, r), w=sw))
    return '\n'.join(out)


def disc(cx, cy, r, fill, d=None, hl=True, details=(), sw=SW, outline=True):
    """Round shape shaded as a crescent at the bottom right."""
    if d is None:
        d = r * 0.16
    k = d / 2 / math.sqrt(2)
    out = [path(circ_d(cx, cy, r), dk(fill)), path(circ_d(cx - k, cy - k, r - d / 2), fill)]
    if hl:
        out.append(el('ellipse', cx=n(cx - r * 0.42), cy=n(cy - r * 0.45), rx=n(r * 0.22), ry=n(r * 0.13),
                      fill=WHITE, opacity=n(HL), transform='rotate(-40 %s %s)' % (n(cx - r * 0.42), n(cy - r * 0.45))))
    out.extend(details)
    if outline:
        out.append(stroke(circ_d(cx, cy, r), w=sw))
    return '\n'.join(out)


def shadow(cx, cy, rx, ry):
    return el('ellipse', cx=n(cx), cy=n(cy), rx=n(rx), ry=n(ry), fill='#000000', opacity=n(SHADOW))


# --- numerals drawn as bold round strokes on a 60 x 100 cell -------------------
GLYPHS = {
    '0': 'M30 8 C5 8 5 92 30 92 C55 92 55 8 30 8Z',
    '1': 'M13 27 L32 10 L32 92',
    '2': 'M10 30 C9 2 52 2 50 30 C49 50 26 64 10 90 L52 90',
    '3': 'M10 19 C22 3 50 6 48 28 C47 42 37 48 26 49 C39 49 52 56 51 72 C50 97 17 98 8 82',
    '4': 'M41 92 L41 10 L7 64 L54 64',
    '5': 'M49 10 L16 10 L13 46 C24 37 52 38 52 64 C52 97 16 97 8 82',
    '6': 'M46 13 C28 2 8 20 9 58 C10 95 52 96 51 64 C50 37 13 38 10 62',
    '7': 'M8 10 L52 10 L24 92',
    '8': 'M30 49 C9 49 10 10 30 10 C50 10 51 49 30 49 C6 49 6 92 30 92 C54 92 54 49 30 49Z',
    '9': 'M14 87 C32 98 51 80 51 42 C50 5 8 4 9 36 C10 62 46 62 50 38',
    '+': 'M30 22 L30 78 M2 50 L58 50',
    '-': 'M6 50 L54 50',
    '*': 'M10 30 L50 70 M50 30 L10 70',
    '/': 'M4 50 L56 50',
    '=': 'M6 36 L54 36 M6 64 L54 64',
    '.': '',
}
DOTS = {'.': [(30, 80, 11)], '/': [(30, 22, 9), (30, 78, 9)]}
ADV = {'1': 46}


def numeral(text, cx, cy, h, color, w, spacing=12):
    """A row of numerals centred on (cx, cy), h px tall, stroke w px."""
    s = h / 100.0
    widths = [ADV.get(c, 60) for c in text]
    total = sum(widths) + spacing * (len(text) - 1)
    x = -total / 2
    out = []
    for c, wd in zip(text, widths):
        ox = x - (60 - wd) / 2 if c == '1' else x
        tr = 'translate(%s %s) scale(%s)' % (n(cx + ox * s), n(cy - 50 * s), '%.4f' % s)
        parts = []
        if GLYPHS[c]:
            parts.append(stroke(GLYPHS[c], color, w / s))
        for dx, dy, r in DOTS.get(c, []):
            parts.append(el('circle', cx=dx, cy=dy, r=n(r * (w / s) / 14.0), fill=color))
        out.append(g(parts, tr))
        x += wd + spacing
    return '\n'.join(out)


# --- files ---------------------------------------------------------------------
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'resources', 'Model', 'sprites'))
WRITTEN = []


def save(rel, w, h, body, defs=''):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (w, h, w, h))
    if defs:
        text += '<defs>\n' + defs + '\n</defs>\n'
    text += body + '\n</svg>\n'
    with open(full, 'w') as f:
        f.write(text)
    WRITTEN.append(rel)
    return full

