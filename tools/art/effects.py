# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Balloons, pop burst, sparkle, star, confetti and the soft dot."""
from svgkit import *

BALLOONS = [RED, YELLOW, BLUE, GREEN, VIOLET]


def balloons():
    # The white one is tinted by the game with a colour of its palette.
    for name, c in [('balloon_%d' % i, c) for i, c in enumerate(BALLOONS)] + [('balloon_white', WHITE)]:
        body = 'M90 22 C140 22 162 66 160 110 C158 160 120 196 90 198 C60 196 22 160 20 110 C18 66 40 22 90 22Z'
        shade = 'M136 52 C156 76 162 116 150 148 C136 180 112 194 90 198 C130 176 150 130 136 52Z'
        knot = rpoly([(90, 194), (102, 212), (78, 212)], 4)
        out = [stroke('M90 212 C72 232 108 248 90 266 C74 282 100 290 92 292', OUTLINE, 3.5),
               shape(knot, dk(c)),
               shape(body, c, shade, None),
               el('ellipse', cx=58, cy=72, rx=14, ry=26, fill=WHITE, opacity=n(HL), transform='rotate(28 58 72)'),
               el('circle', cx=64, cy=108, r=6, fill=WHITE, opacity=n(HL))]
        # re-stroke so the highlight stays inside the outline
        out.append(stroke(body))
        save('fx/%s.svg' % name, 180, 300, '\n'.join(out))


def burst():
    outer = rpoly(star_pts(120, 120, 106, 76, 8, -90), 26)
    inner = rpoly(star_pts(120, 120, 64, 46, 8, -67.5), 14)
    out = [path(outer, WHITE), path(inner, YELLOW),
           el('circle', cx=120, cy=120, r=22, fill=WHITE, opacity='0.7'),
           stroke(inner, OUTLINE, IW), stroke(outer)]
    save('fx/balloon_burst.svg', 240, 240, '\n'.join(out))


def sparkle():
    d = 'M32 5 Q36 28 59 32 Q36 36 32 59 Q28 36 5 32 Q28 28 32 5Z'
    out = [path(d, WHITE), el('circle', cx=32, cy=32, r=8, fill=YELLOW), stroke(d, OUTLINE, 4)]
    save('fx/sparkle.svg', 64, 64, '\n'.join(out))
    st = rpoly(star_pts(32, 34, 27, 12.5, 5), 4)
    shd = rpoly([(32, 34)] + star_pts(32, 34, 27, 12.5, 5)[3:7], 3)
    out = [path(st, YELLOW), path(shd, dk(YELLOW)),
           el('ellipse', cx=24, cy=25, rx=4, ry=2.5, fill=WHITE, opacity=n(HL), transform='rotate(-35 24 25)'),
           stroke(st, OUTLINE, 5)]
    save('fx/star.svg', 64, 64, '\n'.join(out))


def confetti():
    sh = LGREY   # a pale shade still tints nicely
    save('fx/confetti_0.svg', 40, 24, path(rr_d(4, 4, 32, 16, 5), sh) + '\n' + path(rr_d(4, 4, 30, 13, 5), WHITE))
    rib = 'M4 14 Q12 2 20 12 Q28 22 36 10'
    save('fx/confetti_1.svg', 40, 24, stroke(rib, sh, 8) + '\n' + stroke(rib, WHITE, 5))
    save('fx/confetti_2.svg', 40, 24, path(circ_d(20, 12, 9), sh) + '\n' + path(circ_d(19, 11, 8), WHITE))
    save('fx/confetti_3.svg', 40, 24, path(rpoly([(20, 3), (33, 20), (7, 20)], 4), sh) + '\n' +
         path(rpoly([(20, 3), (31, 18), (7, 18)], 4), WHITE))
    out = [el('circle', cx=16, cy=16, r=15, fill=WHITE, opacity='0.25'),
           el('circle', cx=16, cy=16, r=12, fill=WHITE, opacity='0.45'),
           el('circle', cx=16, cy=16, r=9, fill=WHITE)]
    save('fx/dot.svg', 32, 32, '\n'.join(out))


def build():
    balloons()
    burst()
    sparkle()
    confetti()
