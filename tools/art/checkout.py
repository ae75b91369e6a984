# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Counter, belt, cash register and its keys, drawer, card, scanner, bag,
wallet and the toy money."""
from svgkit import *

REG = RED
INK = OUTLINE
# The window of the register picture drawn over a swiped card: x, y, width, height (px).
CARD_SLOT_FRONT = (560, 210, 200, 100)


# The counter's six cabinet drawers: their openings are part of the counter, their fronts pictures
# of their own (x, y, w, h of a front in the counter picture), so a tapped one can slide out.
CABINET = [(40 + i * 295, 150, 255, 220) for i in range(6)]
CABINET_KNOBS = [RED, YELLOW, BLUE, GREEN, VIOLET, ORANGE]
CABINET_MARGIN = 6


def counter():
    W = 1800
    out = [rrect(-20, 96, W + 40, 330, 0, SHELF, d=0, hl=False, outline=False)]
    for x, y, w, h in CABINET:
        # The dark inside of the opening, seen when its front comes out.
        out.append(path(rr_d(x + 4, y + 4, w - 8, h - 8, 26), mix(SHELF, OUTLINE, 0.55)))
        out.append(stroke(rr_d(x + 4, y + 4, w - 8, h - 8, 26), INK, IW))
    out.append(rrect(-20, 92, W + 40, 36, 0, TEAL, d=10, hl=False, outline=False))
    out.append(stroke('M0 92 H%d M0 128 H%d' % (W, W), INK, IW))
    # counter top slab
    out.append(path(rr_d(-20, 40, W + 40, 60, 22), dk(WOOD)))
    out.append(path(rr_d(-20, 40, W + 40, 46, 22), WOOD))
    out.append(path(rr_d(40, 48, 600, 10, 5), WHITE, opacity=n(HL)))
    out.append(stroke('M0 40 H%d M0 100 H%d' % (W, W)))
    save('checkout/counter.svg', W, 420, '\n'.join(out))


def cabinet_fronts():
    m = CABINET_MARGIN
    for i, (x, y, w, h) in enumerate(CABINET):
        out = [rrect(m, m, w, h, 30, mix(SHELF, WHITE, 0.22), d=14, hl=False, sw=IW),
               disc(m + 127, m + 110, 30, CABINET_KNOBS[i], sw=IW)]
        save('checkout/cabinet_front_%d.svg' % i, w + 2 * m, h + 2 * m, '\n'.join(out))


# Long enough that, drawn at the scene's scale from the scanner leftwards, its far end stays off
# screen on the widest screens (21:9), in the paying view too: the items ride in on it.
BELT_W = 1360


def belt():
    w = BELT_W
    out = [rrect(8, 10, w - 16, 70, 35, DARK, d=10, hl=False)]
    for x in (45, w - 45):
        out.append(disc(x, 45, 26, GREY, details=[el('circle', cx=x, cy=45, r=8, fill=dk(GREY, 0.7))], sw=IW + 0.5))
    out.append(stroke('M80 18 H%d' % (w - 80), WHITE, 3, opacity='0.25'))
    save('checkout/belt.svg', w, 90, '\n'.join(out))
    save('checkout/belt_stripe.svg', 60, 70,
         rrect(18, 6, 24, 58, 10, GREY, d=6, hl=False, sw=IW) + '\n' + stroke('M25 14 V50', WHITE, 4, opacity=n(HL)))


def register_body():
    out = [rrect(30, 690, 120, 24, 10, DARK, hl=False), rrect(610, 690, 120, 24, 10, DARK, hl=False)]
    body = rr_d(10, 8, 740, 692, 64)
    out.append(path(body, dk(REG)))
    out.append(path(rr_d(10, 8, 724, 676, 60), REG))
    out.append(stroke(body))
    # display: light bezel, dark green screen with a glare
    out.append(rrect(60, 16, 640, 148, 30, LGREY, d=10, hl=False, sw=IW + 1))
    out.append(path(rr_d(80, 30, 600, 120, 22), '#1E5631'))
    out.append(path(rr_d(80, 30, 600, 120, 22) + ' ' + rr_d(86, 36, 588, 108, 18), '#163F24', fill_rule='evenodd'))
    out.append(path('M104 46 L220 46 L170 134 L104 134 Z', WHITE, opacity='0.10'))
    out.append(stroke(rr_d(80, 30, 600, 120, 22), INK, IW))
    # keypad panel
    out.append(path(rr_d(40, 180, 500, 500, 40), dk(REG, 0.78)))
    out.append(path('M80 180 H500 Q540 180 540 220 V232 Q540 196 500 196 H80 Q40 196 40 236 V220 Q40 180 80 180Z',
                    dk(REG, 0.65)))
    out.append(stroke(rr_d(40, 180, 500, 500, 40), INK, IW))
    # card slot and the place for the drawer button
    out.append(rrect(575, 190, 150, 40, 18, dk(REG, 0.78), d=4, hl=False, sw=IW))
    out.append(path(rr_d(590, 204, 120, 12, 6), INK))
    out.append(path(circ_d(650, 430, 82), dk(REG, 0.85)))
    out.append(stroke(circ_d(650, 430, 82), INK, IW))
    for i, c in enumerate((YELLOW, GREEN, BLUE)):
        out.append(disc(600 + i * 50, 600, 14, c, sw=IW, hl=False))
    save('checkout/register_body.svg', 760, 720, '\n'.join(out))
    # The register's face below the card slot's middle, drawn again over a swiped card: the card
    # goes down into the slot and out of sight behind its lower lip.
    x0, y0, w, h = CARD_SLOT_FRONT
    save('checkout/card_slot_front.svg', w, h, g(out, 'translate(%d %d)' % (-x0, -y0)))


KEYS = [('key_%d' % i, str(i), 'd') for i in range(10)] + [
    ('key_dot', '.', 'd'), ('key_eq', '=', 'eq'), ('key_plus', '+', 'op'), ('key_minus', '-', 'op'),
    ('key_mul', '*', 'op'), ('key_div', '/', 'op')]


def keys():
    cols = {'d': '#FFF9EE', 'op': ORANGE, 'eq': GREEN}
    for name, ch, kind in KEYS:
        c = cols[kind]
        out = [path(rr_d(8, 8, 104, 104, 26), dk(c, 0.82)),
               path(rr_d(8, 8, 104, 94, 26), c),
               path(rr_d(22, 16, 40, 10, 5), WHITE, opacity='0.6' if kind == 'd' else n(HL)),
               numeral(ch, 60, 56, 60 if ch not in '+-*/=' else 56, INK, 11) if ch != '.' else
               el('circle', cx=60, cy=62, r=13, fill=INK),
               stroke(rr_d(8, 8, 104, 104, 26))]
        save('checkout/%s.svg' % name, 120, 120, '\n'.join(out))


def _bill_shape(x, y, w, h, badge):
    return [rrect(x, y, w, h, 8, BILL, d=6, hl=False, sw=IW),
            el('circle', cx=n(x + w / 2), cy=n(y + h / 2), r=n(h * 0.3), fill=BILL_DK, opacity='0.5'),
            el('circle', cx=n(x + 12), cy=n(y + 12), r=6, fill=badge)]


def drawer():
    out = []
    box = rr_d(10, 14, 740, 170, 36)
    out.append(path(box, dk(REG)))
    out.append(path(rr_d(10, 14, 730, 160, 34), REG))
    # tray seen from above
    out.append(path(rr_d(40, 26, 680, 96, 18), dk(REG, 0.55)))
    xs = [40 + i * (680 / 6.0) for i in range(7)]
    comp = [(YELLOW, VIOLET), (YELLOW, BLUE), (YELLOW, ORANGE), (YELLOW, RED)]
    for i in range(6):
        x0, x1 = xs[i] + 8, xs[i + 1] - 8
        out.append(path(rr_d(x0, 34, x1 - x0, 82, 12), '#FFE3E3'))
        out.append(path(rr_d(x0, 34, x1 - x0, 14, 7), '#F1C8C8'))
        if i < 4:
            for k in range(2):
                out.extend(_bill_shape(x0 + 10 + k * 6, 54 - k * 10, x1 - x0 - 26, 54, comp[i][1]))
        else:
            for cx, cy in ((x0 + 30, 88), (x0 + 64, 84), (x0 + 46, 66)):
                r = 20 if i == 4 else 16
                out.append(disc(cx, cy, r, GOLD, sw=IW, hl=False,
                                details=[el('circle', cx=n(cx), cy=n(cy), r=n(r * 0.6), fill='none', stroke=GOLD_DK,
                                            stroke_width=3)]))
        out.append(stroke(rr_d(x0, 34, x1 - x0, 82, 12), INK, IW))
    out.append(stroke(rr_d(40, 26, 680, 96, 18), INK, IW))
    # front face with a finger dip
    out.append(path(rr_d(10, 128, 740, 56, 28), dk(REG, 0.9)))
    out.append(path(rr_d(300, 142, 160, 26, 13), dk(REG, 0.6)))
    out.append(path(rr_d(40, 28, 180, 8, 4), WHITE, opacity=n(HL)))
    out.append(stroke('M10 128 H750', INK, IW))
    out.append(stroke(box))
    save('checkout/drawer.svg', 760, 200, '\n'.join(out))
    arrow = rpoly([(65, 98), (100, 62), (78, 62), (78, 36), (52, 36), (52, 62), (30, 62)], 6)
    out = [disc(65, 65, 56, GREEN), path(arrow, WHITE), stroke(arrow, INK, 4)]
    save('checkout/drawer_button.svg', 130, 130, '\n'.join(out))


def credit_card():
    card = rr_d(8, 8, 284, 174, 22)
    out = [path(card, dk(VIOLET)), path(rr_d(8, 8, 276, 166, 21), VIOLET),
           path('M8 120 Q100 86 200 120 Q250 136 292 118 L292 160 Q292 182 270 182 L30 182 Q8 182 8 160Z',
                mix(VIOLET, BLUE, 0.7)),
           path(rr_d(22, 18, 90, 10, 5), WHITE, opacity=n(HL)),
           rrect(30, 50, 56, 44, 10, YELLOW, d=5, hl=False, sw=IW,
                 details=[stroke('M30 72 H86 M50 50 V94 M66 50 V94', dk(YELLOW, 0.75), 3)])]
    for i in range(4):
        out.append(stroke('M%d 140 H%d' % (32 + i * 56, 66 + i * 56), WHITE, 8, opacity='0.85'))
    # smiley star
    star = rpoly(star_pts(236, 72, 40, 19, 5), 6)
    out += [path(star, YELLOW),
            stroke(star, INK, IW),
            el('circle', cx=228, cy=70, r=3.5, fill=INK), el('circle', cx=244, cy=70, r=3.5, fill=INK),
            stroke('M228 80 Q236 87 244 80', INK, 3),
            stroke(card)]
    save('checkout/credit_card.svg', 300, 190, '\n'.join(out))


def scanner():
    handle = rpoly([(132, 118), (200, 118), (232, 292), (170, 304)], 26)
    trigger = 'M130 120 Q118 160 138 184 Q150 190 154 176 Q146 156 152 128Z'
    head = rr_d(24, 30, 220, 104, 48)
    out = [shape(trigger, ORANGE),
           shape(handle, DARK, rpoly([(186, 118), (200, 118), (232, 292), (210, 298)], 14),
                 None, [stroke('M176 180 L208 174 M182 212 L214 206 M188 244 L220 238', dk(DARK, 0.75), 5)]),
           path(head, dk(YELLOW)), path(rr_d(24, 30, 212, 94, 46), YELLOW),
           path(rr_d(70, 40, 90, 14, 7), WHITE, opacity=n(HL)),
           # window at the front
           path('M46 40 Q18 56 18 82 Q18 108 46 124 Z', RED),
           path('M46 96 Q40 116 46 124 Q26 114 20 96 Z', dk(RED)),
           path('M30 58 Q34 52 38 52 L38 66 Q32 70 30 66Z', WHITE, opacity='0.6'),
           stroke('M46 40 L46 124', INK, IW),
           # a friendly face
           stroke('M132 98 Q145 110 158 98', INK, 4),
           el('ellipse', cx=104, cy=100, rx=9, ry=6, fill=PINK, opacity='0.6'),
           el('ellipse', cx=186, cy=100, rx=9, ry=6, fill=PINK, opacity='0.6'),
           stroke(head)]
    # The scanner in the checkout wears eyes that look around (its skeleton, tools/skeletons);
    # the picture the tutorial hand carries has them drawn in.
    save('checkout/scanner_body.svg', 260, 320, '\n'.join(out))
    eyes = [el('circle', cx=120, cy=80, r=8, fill=INK), el('circle', cx=170, cy=80, r=8, fill=INK),
            el('circle', cx=123, cy=77, r=2.5, fill=WHITE), el('circle', cx=173, cy=77, r=2.5, fill=WHITE)]
    save('checkout/scanner.svg', 260, 320, '\n'.join(out[:-1] + eyes + out[-1:]))
    cup = rpoly([(60, 24), (180, 24), (160, 104), (80, 104)], 18)
    out = [rrect(14, 92, 212, 40, 20, BLUE, d=9),
           shape(cup, BLUE, rpoly([(150, 24), (180, 24), (160, 104), (136, 104)], 10)),
           path(rr_d(86, 22, 68, 44, 18), dk(BLUE, 0.55)),
           stroke(rr_d(86, 22, 68, 44, 18), INK, IW),
           el('circle', cx=120, cy=112, r=8, fill=GREEN), stroke(circ_d(120, 112, 8), INK, 3)]
    save('checkout/scanner_holder.svg', 240, 140, '\n'.join(out))


BAG = '#E8A15C'


def bag_front():
    front = rpoly([(40, 150), (300, 150), (310, 390), (30, 390)], 14)
    zig = ' '.join('L%d %d' % (300 - i * 13, 150 + (8 if i % 2 else 0)) for i in range(21))
    out = [stroke('M112 154 Q110 64 170 64 Q230 64 228 154', INK, 16), stroke('M112 154 Q110 64 170 64 Q230 64 228 154', RED, 8),
           shape(front, BAG, rpoly([(262, 150), (300, 150), (310, 390), (270, 390)], 8),
                 'M54 170 L70 170 L64 300 Q56 304 50 298Z',
                 [stroke('M40 168 L300 168', dk(BAG, 0.8), 3),
                  disc(170, 270, 52, WHITE, hl=False, sw=IW,
                       details=[path(rpoly(star_pts(170, 272, 34, 16, 5), 5), YELLOW),
                                stroke(rpoly(star_pts(170, 272, 34, 16, 5), 5), INK, 3)])]),
           el('circle', cx=112, cy=156, r=6, fill=INK), el('circle', cx=228, cy=156, r=6, fill=INK)]
    return '\n'.join(out)


def bag():
    side = rpoly([(300, 150), (330, 130), (336, 374), (310, 390)], 8)
    back = rpoly([(70, 120), (330, 120), (300, 150), (40, 150)], 8)
    out = [stroke('M122 126 Q120 40 180 40 Q240 40 238 126', INK, 16),
           stroke('M122 126 Q120 40 180 40 Q240 40 238 126', dk(RED), 8),
           shape(back, dk(BAG, 0.6)),
           shape(side, dk(BAG, 0.85), None, None, [stroke('M315 140 L322 380', dk(BAG, 0.7), 3)]),
           bag_front()]
    save('checkout/bag.svg', 360, 400, '\n'.join(out))
    save('checkout/bag_front.svg', 360, 400, bag_front())


WALLET_SLOTS = [(100, 165), (240, 165), (380, 165), (520, 165), (660, 165), (800, 165)]
LEATHER = '#D9844A'


def wallet():
    body = rr_d(10, 16, 880, 300, 44)
    out = [path(body, dk(LEATHER)), path(rr_d(10, 16, 870, 288, 42), LEATHER),
           path(rr_d(50, 26, 260, 14, 7), WHITE, opacity=n(HL)),
           el('path', d=rr_d(28, 34, 844, 264, 30), fill='none', stroke='#FFD8A8', stroke_width=4,
              stroke_dasharray='14 10', stroke_linecap='round'),
           stroke('M450 24 V308', dk(LEATHER, 0.7), 5)]
    badges = [VIOLET, BLUE, ORANGE, RED, None, None]
    for (cx, cy), b in zip(WALLET_SLOTS, badges):
        x0, y0, w, h = cx - 58, cy - 96, 116, 200
        pocket = rr_d(x0, y0, w, h, 20)
        out.append(path(pocket, dk(LEATHER, 0.72)))
        out.append(path(rr_d(x0 + 8, y0 + 8, w - 16, 26, 12), dk(LEATHER, 0.5)))
        front = 'M%s %s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s Z' % tuple(n(v) for v in (
            x0, y0 + 50, cx, y0 + 66, x0 + w, y0 + 50, y0 + h - 20, x0 + w, y0 + h, x0 + w - 20, y0 + h,
            x0 + 20, x0, y0 + h, x0, y0 + h - 20))
        out.append(path(front, mix(LEATHER, WHITE, 0.12)))
        out.append(path('M%s %s Q%s %s %s %s V%s H%s Z' % tuple(n(v) for v in (
            x0 + w - 16, y0 + 54, x0 + w, y0 + 50, x0 + w, y0 + 50, y0 + h - 20, x0 + w - 16)), dk(LEATHER, 0.9)))
        out.append(stroke('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x0 + 10, y0 + 62, cx, y0 + 78, x0 + w - 10, y0 + 62)),
                          '#FFD8A8', 3, stroke_dasharray='8 7'))
        if b:
            out.append(disc(cx, y0 + h - 44, 16, b, sw=IW, hl=False))
        else:
            out.append(disc(cx, y0 + h - 44, 16, GOLD, sw=IW, hl=False))
        out.append(stroke(pocket, INK, IW))
        out.append(stroke(front, INK, IW))
    out.append(stroke(body))
    save('checkout/wallet.svg', 900, 330, '\n'.join(out))


BILLS = [(200, VIOLET), (100, BLUE), (50, ORANGE), (20, RED)]


def money():
    for value, accent in BILLS:
        txt = str(value)
        out = [path(rr_d(8, 8, 224, 104, 16), dk(BILL)), path(rr_d(8, 8, 218, 98, 15), BILL),
               el('path', d=rr_d(20, 20, 200, 80, 10), fill='none', stroke=BILL_DK, stroke_width=3, opacity='0.7'),
               path(ell_d(120, 60, 64, 34), mix(BILL, WHITE, 0.55))]
        for cx, cy in ((36, 36), (204, 84)):
            out.append(disc(cx, cy, 15, accent, sw=IW, hl=False,
                            details=[path(rpoly(star_pts(cx, cy + 1, 9, 4.2, 5), 1.5), WHITE)]))
        out.append(numeral(txt, 120, 60, 46, BILL_DK, 10, spacing=10))
        out.append(path(rr_d(30, 14, 50, 6, 3), WHITE, opacity=n(HL)))
        out.append(stroke(rr_d(8, 8, 224, 104, 16)))
        save('money/bill_%d.svg' % value, 240, 120, '\n'.join(out))
    for value in (10, 5):
        out = [disc(60, 60, 52, GOLD,
                    details=[el('circle', cx=58, cy=58, r=38, fill='none', stroke=GOLD_DK, stroke_width=3.5, opacity='0.8'),
                             numeral(str(value), 58, 58, 44, GOLD_DK, 10, spacing=6)])]
        save('money/coin_%d.svg' % value, 120, 120, '\n'.join(out))


def build():
    counter()
    cabinet_fronts()
    belt()
    register_body()
    keys()
    drawer()
    credit_card()
    scanner()
    bag()
    wallet()
    money()
