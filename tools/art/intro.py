# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The intro's shop front: a striped awning with a hanging sign for the title, and a soft
spotlight; the loading screen's round shopping bag."""
from svgkit import *

STRIPES = [RED, WHITE]


def awning():
    # 1200 x 600: the awning over the top 260 px with a scalloped edge, the sign hanging below.
    W, top, edge = 1200, 40, 240
    out = [path(rr_d(20, 14, W - 40, 40, 18), dk(WOOD)), path(rr_d(20, 14, W - 40, 32, 16), WOOD),
           stroke(rr_d(20, 14, W - 40, 40, 18))]
    k = 10
    sw = (W - 80) / k
    for i in range(k):
        x0 = 40 + i * sw
        x1 = x0 + sw
        c = STRIPES[i % 2]
        d = 'M%s %s L%s %s L%s %s Q%s %s %s %s Z' % (n(x0), top, n(x1), top, n(x1), edge, n((x0 + x1) / 2),
                                                   edge + 60, n(x0), edge)
        shade = 'M%s %s L%s %s L%s %s Q%s %s %s %s Z' % (n(x0), edge - 30, n(x1), edge - 30, n(x1), edge,
                                                       n((x0 + x1) / 2), edge + 60, n(x0), edge)
        out.append(path(d, c))
        out.append(path(shade, dk(c)))
        out.append(stroke(d, OUTLINE, IW + 1))
    # ropes and the sign board
    for x in (420, 780):
        out.append(stroke('M%d %d L%d %d' % (x, edge + 20, x, 360), OUTLINE, 5))
        out.append(el('circle', cx=x, cy=edge + 22, r=9, fill=GOLD, stroke=OUTLINE, stroke_width=4))
    save('intro/awning.svg', W, 600, '\n'.join(out))


# The sign board that hangs from the awning's ropes (its place in the awning picture: x 250, y 340,
# 700 x 220), a picture of its own so that it pops with its title.
SIGN = (700, 220)
SIGN_MARGIN = 10


def sign():
    w, h = SIGN
    m = SIGN_MARGIN
    board = rr_d(m, m, w, h, 40)
    shade = ('M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %dZ'
             % (m + w - 80, m, m + w, m, m + w, m + 40, m + w, m + h - 40, m + w, m + h, m + w - 40, m + h,
                m + 50, m + h, m + w - 70, m + h - 20, m + w - 80, m))
    out = [shape(board, YELLOW, shade, 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %dZ'
                 % (m + 40, m + 32, m + 50, m + 16, m + 80, m + 14, m + 270, m + 14, m + 110, m + 22, m + 50, m + 60)),
           stroke(rr_d(m + 26, m + 26, w - 52, h - 52, 28), dk(YELLOW), 4)]
    save('intro/sign.svg', w + 2 * m, h + 2 * m, '\n'.join(out))


def spotlight():
    out = [el('ellipse', cx=700, cy=260, rx=690, ry=250, fill=WHITE, opacity='0.22'),
           el('ellipse', cx=700, cy=260, rx=520, ry=190, fill=WHITE, opacity='0.25'),
           el('ellipse', cx=700, cy=260, rx=340, ry=120, fill=WHITE, opacity='0.3')]
    save('intro/spotlight.svg', 1400, 520, '\n'.join(out))


def loading_bag():
    # A round shopping bag with a heart, friendly while the shop opens.
    body = rpoly([(40, 70), (180, 70), (196, 206), (24, 206)], 18)
    # The shade follows the body's own rounded corners on the right, so it stays inside the outline.
    shade = rpoly([(150, 70, 2), (180, 70, 18), (196, 206, 18), (120, 206, 2), (148, 150, 30)], 18)
    out = [stroke('M78 78 C78 20 142 20 142 78', OUTLINE, 14), stroke('M78 78 C78 20 142 20 142 78', PINK, 7),
           shape(body, PINK, shade, 'M50 86 Q56 78 70 78 L96 78 Q60 90 58 130Z'),
           path('M110 176 C70 150 70 116 94 114 C104 113 110 122 110 128 C110 122 116 113 126 114 C150 116 150 150 '
                '110 176Z', WHITE),
           stroke('M110 176 C70 150 70 116 94 114 C104 113 110 122 110 128 C110 122 116 113 126 114 C150 116 150 '
                  '150 110 176Z', OUTLINE, IW)]
    save('intro/loading_bag.svg', 220, 220, '\n'.join(out))


def build():
    awning()
    sign()
    spotlight()
    loading_bag()
