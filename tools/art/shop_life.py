# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""What moves in the shop on its own: the sky and clouds behind the window, the bunting's flags,
the little bird, and the eyes of the scanner and the toys on the table."""
import math

from svgkit import *
import garments
import scenery

# The window pane of the backdrop (px of the 1800 x 1400 backdrop, y down); the backdrop leaves it
# open, and the sky, the clouds and the bird are drawn behind it.
PANE = (130, 300, 440, 420)
PANE_R = 22
SKY_MARGIN = 16
BACKDROP_W, BACKDROP_H = 1800, 1400

# The bunting: the string sags 40 px between its pins, every 900 px; a flag every 95 px.
STRING_Y = 200
STRING_SAG = 80          # the curve's control point below the pins
STRING_PERIOD = 900
FLAG_STEP = 95
FLAG_FIRST = 45
FLAG_COLOURS = [RED, YELLOW, BLUE, GREEN, VIOLET, ORANGE, TEAL, PINK]
FLAG_W, FLAG_H = 80, 150     # canvas; the flag hangs from the canvas's middle, so it swings from there

EYE_WHITE_R = 13
PUPIL_R = 6


def string_y(x):
    """Height of the string (px, y down) at backdrop x px, as the backdrop had it."""
    u = (x % STRING_PERIOD) / float(STRING_PERIOD)
    return STRING_Y + STRING_SAG * 2 * u * (1 - u)


def pane_center():
    x, y, w, h = PANE
    return x + w / 2.0, y + h / 2.0


def sky():
    x, y, w, h = PANE
    sw, sh = w + 2 * SKY_MARGIN, h + 2 * SKY_MARGIN
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#9FDBFF"/><stop offset="1" stop-color="%s"/></linearGradient>' % SKY)
    # The sun is a sprite of its own in front of the sky, which a child can make ring
    # (scenery.sun()).
    out = [el('rect', x=0, y=0, width=sw, height=sh, fill='url(#sky)')]
    save('backdrop/sky.svg', sw, sh, '\n'.join(out), defs)


def _cloud(cx, cy, s, fill):
    """A soft cloud: a flat base and three puffs, a faint blue underside, no outline. Solid, so the
    puffs never show seams where they overlap."""
    puffs = [(cx - 30 * s, cy - 16 * s, 30 * s), (cx + 4 * s, cy - 30 * s, 36 * s), (cx + 38 * s, cy - 12 * s, 26 * s)]
    body = [el('ellipse', cx=n(cx), cy=n(cy), rx=n(70 * s), ry=n(26 * s), fill=fill)]
    body += [el('circle', cx=n(px), cy=n(py), r=n(r), fill=fill) for px, py, r in puffs]
    under = el('ellipse', cx=n(cx + 6 * s), cy=n(cy + 12 * s), rx=n(58 * s), ry=n(11 * s), fill='#E4F3FF')
    hl = el('ellipse', cx=n(cx - 8 * s), cy=n(cy - 44 * s), rx=n(14 * s), ry=n(6 * s), fill=WHITE, opacity='0.9')
    return '\n'.join(body + [under, hl])


def clouds():
    # Each picture is one tile of an endless row, so its width is the gap between clouds.
    save('backdrop/clouds_near.svg', 520, 200, _cloud(200, 120, 1.15, WHITE))
    save('backdrop/clouds_far.svg', 380, 140, _cloud(150, 86, 0.7, '#EEF8FF'))


def bunting():
    # The string between two pins, 900 px apart.
    d = 'M0 %d Q%d %d %d %d' % (10, STRING_PERIOD / 2, 10 + STRING_SAG, STRING_PERIOD, 10)
    save('backdrop/bunting_string.svg', STRING_PERIOD, 70,
         stroke(d, scenery._muted(OUTLINE, 0.5), 4, opacity='0.5'))
    cx, top = FLAG_W / 2.0, FLAG_H / 2.0
    for i, c in enumerate(FLAG_COLOURS):
        flag = rpoly([(cx - 34, top - 4), (cx + 34, top - 4), (cx, top + 62)], 12)
        save('backdrop/flag_%d.svg' % i, FLAG_W, FLAG_H, scenery._bg_shape(flag, c, 0.45))


def bird():
    # A little round bird facing right, drawn around its middle; the wing is its own picture,
    # hung from its shoulder at the canvas's middle so that it flaps from there.
    body = 'M14 44 Q14 18 44 16 Q62 15 72 26 L88 30 L74 38 Q78 62 50 66 Q22 66 14 44Z'
    tail = 'M18 40 L2 30 Q0 44 16 52Z'
    out = [shape(tail, BLUE),
           shape(body, BLUE, 'M70 40 Q74 60 50 64 Q34 64 26 56 Q56 58 70 40Z', None,
                 [path(ell_d(46, 50, 16, 10), '#E7F5FF'),
                  el('circle', cx=60, cy=28, r=5, fill=OUTLINE), el('circle', cx=61.5, cy=26.5, r=1.6, fill=WHITE)]),
           shape('M72 26 L88 30 L74 38Z', ORANGE, sw=IW)]
    save('fx/bird_body.svg', 90, 80, g(out, 'translate(0 0)'))
    wing = 'M40 40 Q16 40 8 22 Q30 14 46 30 Q50 36 40 40Z'
    save('fx/bird_wing.svg', 80, 80, shape(wing, dk(BLUE, 0.8), None, 'M14 24 Q26 20 34 26 Q24 26 14 24Z'))


def eyes():
    r, p = EYE_WHITE_R, PUPIL_R
    s = r * 2 + 8
    save('fx/eye_white.svg', s, s, '\n'.join([el('circle', cx=s / 2.0, cy=s / 2.0, r=r, fill=WHITE),
                                               stroke(circ_d(s / 2.0, s / 2.0, r), OUTLINE, IW)]))
    s = p * 2 + 4
    save('fx/pupil.svg', s, s, '\n'.join([el('circle', cx=s / 2.0, cy=s / 2.0, r=p, fill=OUTLINE),
                                           el('circle', cx=s / 2.0 - p * 0.35, cy=s / 2.0 - p * 0.35, r=p * 0.34,
                                              fill=WHITE)]))


def build():
    sky()
    clouds()
    bunting()
    bird()
    eyes()
