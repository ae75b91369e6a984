# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Backdrop, rack, hanger, cart, table, tutorial hand, home button, app icon."""
from svgkit import *
import garments
import shop_life

MUTE_LINE = 0.22   # background outlines are faint so the foreground reads


def _muted(c, t=0.6):
    return mix(c, WALL, t)


def _bg_shape(d, fill, t=0.6):
    return '\n'.join([path(d, _muted(fill, t)),
                      el('path', d=d, fill='none', stroke=OUTLINE, stroke_width=4, stroke_linejoin='round',
                         opacity=n(MUTE_LINE))])


def plant_shapes(sill_y):
    """The little plant in its pot, its pot's foot at (340, sill_y) of the backdrop."""
    out = [_bg_shape('M300 %d L380 %d L372 %d Q370 %d 360 %d L320 %d Q310 %d 308 %dZ'
                     % (sill_y - 70, sill_y - 70, sill_y - 8, sill_y, sill_y, sill_y, sill_y, sill_y - 8), RED, 0.45)]
    for dx, dy, rx in ((-26, -110, 22), (0, -132, 24), (26, -108, 22), (0, -94, 26)):
        out.append(_bg_shape(ell_d(340 + dx, sill_y + dy, rx, rx * 1.25), GREEN, 0.45))
    return out


def plant():
    # Its own picture, so each minigame puts it on the window sill where nothing stands in front.
    # The pot's foot is 10 px above the bottom edge, so its middle stands 0.8 above the sill's top.
    save('backdrop/plant.svg', 120, 180, g(plant_shapes(170), 'translate(-280 0)'))


# The toys on the backdrop's shelves: (name, kind, x, board y, a, b, colour). Named ones are
# sprites of their own that a child can squeeze or drag (the scene places them); the others,
# which the cart hides at the rack, stay painted into the backdrop.
SHELF_BOARDS = (430, 620, 810)
SHELF_TOYS = [
    ('BlueBlock', 'box', 1170, 430, 110, 110, BLUE), ('RedBall', 'ball', 1350, 430, 56, 0, RED),
    ('Teddy', 'bear', 1500, 430, 0, 0, ORANGE), ('YellowBlock', 'box', 1600, 430, 90, 80, YELLOW),
    ('Rings', 'rings', 1210, 620, 0, 0, GREEN), ('VioletBlock', 'box', 1320, 620, 140, 90, VIOLET),
    ('Car', 'car', 1540, 620, 0, 0, TEAL), ('YellowBall', 'ball', 1680, 620, 36, 0, YELLOW),
    ('PinkBlock', 'box', 1170, 810, 90, 130, PINK), (None, 'box', 1270, 810, 90, 90, GREEN),
    (None, 'drum', 1440, 810, 0, 0, RED), (None, 'box', 1570, 810, 120, 100, BLUE),
]
TOY_MUTE = 0.45   # a little brighter than the painted ones: these answer a touch
SUN = (480, 380, 40)


def shelf_toy_shapes(kind, x, by, a, b, c, t=0.6):
    out = []
    if kind == 'box':
        out.append(_bg_shape(rr_d(x, by - b, a, b, 16), c, t))
        out.append(path(rr_d(x + a * 0.35, by - b + 10, a * 0.3, b - 20, 8), _muted(WHITE, 0.3), opacity='0.5'))
    elif kind == 'ball':
        out.append(_bg_shape(circ_d(x, by - a, a), c, t))
        out.append(stroke('M%s %s Q%s %s %s %s' % (n(x - a), n(by - a), n(x), n(by - a * 1.5), n(x + a), n(by - a)),
                          _muted(WHITE, 0.2), 8, opacity='0.7'))
    elif kind == 'bear':
        for ex in (-36, 36):
            out.append(_bg_shape(circ_d(x + ex, by - 148, 20), c, t))
        out.append(_bg_shape(ell_d(x, by - 48, 56, 50), c, t))
        out.append(_bg_shape(circ_d(x, by - 118, 46), c, t))
        out.append(_bg_shape(ell_d(x, by - 104, 20, 14), WHITE, 0.4))
        for ex in (-16, 16):
            out.append(el('circle', cx=x + ex, cy=by - 126, r=5, fill=OUTLINE, opacity='0.45'))
    elif kind == 'rings':
        out.append(_bg_shape(rr_d(x - 8, by - 170, 16, 170, 8), SHELF, 0.4))
        for i, (rw, cc) in enumerate(((70, RED), (58, YELLOW), (46, BLUE), (34, GREEN))):
            out.append(_bg_shape(rr_d(x - rw, by - 34 - i * 32, rw * 2, 34, 17), cc, t))
    elif kind == 'car':
        out.append(_bg_shape('M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z'
                             % (x - 90, by - 24, x - 90, by - 70, x - 50, by - 74, x - 30, by - 110,
                                x + 40, by - 112, x + 60, by - 74, x + 90, by - 70, x + 94, by - 24,
                                x - 90, by - 24), c, t))
        for ex in (-50, 52):
            out.append(_bg_shape(circ_d(x + ex, by - 24, 22), DARK, 0.55))
    elif kind == 'drum':
        out.append(_bg_shape(rr_d(x - 70, by - 110, 140, 110, 24), c, t))
        out.append(_bg_shape(ell_d(x, by - 106, 70, 18), WHITE, 0.3))
        out.append(stroke('M%d %d L%d %d L%d %d L%d %d' % (x - 62, by - 80, x - 20, by - 20, x + 20, by - 80,
                                                          x + 62, by - 20), _muted(YELLOW, 0.3), 7, opacity='0.8'))
    return out


def shelf_toy_box(kind, x, by, a, b):
    """The toy's box in backdrop pixels (x0, y0, x1, y1), outlines included."""
    if kind == 'box':
        box = (x, by - b, x + a, by)
    elif kind == 'ball':
        box = (x - a, by - 2 * a, x + a, by)
    elif kind == 'bear':
        box = (x - 58, by - 170, x + 58, by + 2)
    elif kind == 'rings':
        box = (x - 70, by - 170, x + 70, by)
    elif kind == 'car':
        box = (x - 94, by - 114, x + 96, by)
    else:
        box = (x - 70, by - 124, x + 70, by)
    return (box[0] - 6, box[1] - 6, box[2] + 6, box[3] + 6)


def shelf_toys():
    """Each named shelf toy as its own picture, exactly where the backdrop would have it."""
    for name, kind, x, by, a, b, c in SHELF_TOYS:
        if name is None:
            continue
        x0, y0, x1, y1 = shelf_toy_box(kind, x, by, a, b)
        save('backdrop/toys/%s.svg' % name, int(round(x1 - x0)), int(round(y1 - y0)),
             g(shelf_toy_shapes(kind, x, by, a, b, c, TOY_MUTE), 'translate(%s %s)' % (n(-x0), n(-y0))))


def sun():
    """The sun in the window, its own picture so a child can make it ring; it stands in front of
    the sky and behind the clouds (tools/art/shop_life.py)."""
    cx, cy, r = SUN
    body = [el('circle', cx=60, cy=60, r=r + 12, fill='#FFF3B0', opacity='0.5'),
            el('circle', cx=60, cy=60, r=r, fill='#FFE98A'),
            el('circle', cx=60 - r * 0.35, cy=60 - r * 0.35, r=r * 0.28, fill=WHITE, opacity=n(HL))]
    save('backdrop/sun.svg', 120, 120, '\n'.join(body))


# The pinwheel stuck in a little sand bucket on the window sill: (x of its stick, y of the sill's
# top, head centre's height above the sill) in backdrop pixels. Its blades are a picture of their
# own that turns about its middle while a child holds it.
PINWHEEL = (585, 734, 265)
PINWHEEL_R = 64
# The bucket is tall enough for its rim and handle to show over a toy standing on the table's
# second mat (their tops reach about 80 px above the sill), so the pinwheel always stands on
# something.
PINWHEEL_BUCKET = (104, 100)  # width at the rim, height


def pinwheel_stand_shapes(w, h):
    """The stand in a picture w x h whose top middle is the head's centre and whose bottom is the
    sill: a wooden stick from the head down into the bucket, the bucket with its handle."""
    bw, bh = PINWHEEL_BUCKET
    cx, top = w / 2.0, h - bh
    out = [stroke('M%s %s Q%s %s %s %s' % (n(cx - bw / 2 + 10), n(top + 8), n(cx), n(top - 56),
                                           n(cx + bw / 2 - 10), n(top + 8)),
                  _muted(OUTLINE, 0.35), 6)]
    stick = rr_d(cx - 8, 0, 16, h - bh + 24, 8)
    out.append(path(stick, _muted(WOOD, 0.1)))
    out.append(el('path', d=stick, fill='none', stroke=OUTLINE, stroke_width=4, opacity='0.45'))
    body = ('M%s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ'
            % (n(cx - bw / 2 + 4), n(top + 10), n(cx + bw / 2 - 4), n(top + 10), n(cx + bw / 2 - 14), n(h - 10),
               n(cx + bw / 2 - 15), n(h - 2), n(cx + bw / 2 - 24), n(h - 2), n(cx - bw / 2 + 24), n(h - 2),
               n(cx - bw / 2 + 15), n(h - 2), n(cx - bw / 2 + 14), n(h - 10)))
    out.append(_bg_shape(body, TEAL, 0.3))
    out.append(path('M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in star_pts(cx, top + 52, 17, 8, 5)) + 'Z',
                    _muted(WHITE, 0.1), opacity='0.85'))
    out.append(_bg_shape(rr_d(cx - bw / 2, top, bw, 18, 9), YELLOW, 0.3))
    return out


def pinwheel():
    r = PINWHEEL_R
    c = r + 8
    blades = []
    for k, col in enumerate((RED, YELLOW, BLUE, GREEN)):
        # One blade: from the middle up, curling over to the right, folded back to the middle.
        d = 'M%d %d L%d %d Q%d %d %d %d Z' % (c, c, c, c - r, c + r * 0.75, c - r * 0.9, c + r * 0.62, c - r * 0.12)
        blades.append(g([_bg_shape(d, col, TOY_MUTE)], 'rotate(%d %d %d)' % (90 * k, c, c)))
    blades.append(_bg_shape(circ_d(c, c, 11), WHITE, 0.3))
    save('backdrop/pinwheel_blades.svg', 2 * c, 2 * c, '\n'.join(blades))
    x, sill, h = PINWHEEL
    w = PINWHEEL_BUCKET[0] + 8
    save('backdrop/pinwheel_stand.svg', w, h, '\n'.join(pinwheel_stand_shapes(w, h)))


def backdrop_point(px, py):
    """A point of the backdrop picture (1800 x 1400 px, centred on the world's origin) in world units."""
    return [round((px - 900) / 100.0, 3), round((700 - py) / 100.0, 3)]


def backdrop():
    W, H, FY = 1800, 1400, 940
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#FFF4E1"/><stop offset="0.6" stop-color="%s"/></linearGradient>\n'
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="#EDB87C"/></linearGradient>'
            % (WALL, FLOOR))
    # The window pane is left open: the sky, its clouds and the bird are drawn behind the backdrop
    # (tools/art/shop_life.py).
    wx, wy, ww, wh = shop_life.PANE
    pane = rr_d(wx, wy, ww, wh, shop_life.PANE_R)
    out = [path('M0 0 H%d V%d H0Z %s' % (W, FY, pane), 'url(#wall)', fill_rule='evenodd')]
    # soft wallpaper stripes, broken where the window stands
    for x in range(60, W, 150):
        if x + 44 > wx - 22 and x < wx + ww + 22:
            out.append(el('rect', x=x, y=0, width=44, height=wy, fill='#FFDDAE', opacity='0.3'))
            out.append(el('rect', x=x, y=wy + wh, width=44, height=FY - wy - wh, fill='#FFDDAE', opacity='0.3'))
        else:
            out.append(el('rect', x=x, y=0, width=44, height=FY, fill='#FFDDAE', opacity='0.3'))
    # the window's frame around the open pane
    out.append(path(rr_d(wx - 22, wy - 22, ww + 44, wh + 44, 36) + ' ' + pane, _muted(WHITE, 0.15), fill_rule='evenodd'))
    out.append(stroke('M%d %d V%d M%d %d H%d' % (wx + ww / 2, wy, wy + wh, wx, wy + wh / 2, wx + ww),
                      _muted(WHITE, 0.15), 18))
    out.append(el('path', d=rr_d(wx, wy, ww, wh, 22), fill='none', stroke=OUTLINE, stroke_width=4, opacity=n(MUTE_LINE)))
    out.append(el('path', d=rr_d(wx - 22, wy - 22, ww + 44, wh + 44, 36), fill='none', stroke=OUTLINE, stroke_width=4,
                  opacity=n(MUTE_LINE)))
    out.append(_bg_shape(rr_d(wx - 40, wy + wh + 14, ww + 80, 30, 14), SHELF, 0.35))
    # shelves with toys (right)
    sx0, sx1 = 1130, 1730
    out.append(_bg_shape(rr_d(sx0, 250, sx1 - sx0, 690, 26), '#F5D2A0', 0.3))
    for by in SHELF_BOARDS:
        for t in SHELF_TOYS:
            if t[3] == by and t[0] is None:
                out.extend(shelf_toy_shapes(*t[1:]))
        out.append(_bg_shape(rr_d(sx0 - 16, by, sx1 - sx0 + 32, 30, 12), SHELF, 0.3))
    # the bunting along the top sways on its own (tools/art/shop_life.py)
    # floor
    out.append(el('rect', x=0, y=FY, width=W, height=H - FY, fill='url(#floor)'))
    for k, y in enumerate(range(FY + 70, H, 80)):
        out.append(el('rect', x=0, y=y, width=W, height=4, fill='#E4AE72', opacity='0.6'))
        for x in range(-200 + (k % 2) * 240, W, 480):
            out.append(el('rect', x=x, y=y - 76, width=4, height=76, fill='#E4AE72', opacity='0.5'))
    out.append(path(rr_d(-20, FY - 28, W + 40, 40, 10), '#F2BD86'))
    out.append(el('rect', x=0, y=FY - 28, width=W, height=4, fill=OUTLINE, opacity=n(MUTE_LINE)))
    out.append(el('rect', x=0, y=FY + 10, width=W, height=4, fill=OUTLINE, opacity='0.18'))
    save('backdrop/shop.svg', W, H, '\n'.join(out), defs)
    backdrop_beyond(W, H, FY)


def backdrop_beyond(W, H, FY):
    """What a tall (portrait) screen sees above and below the backdrop: the wall with its stripes
    going on up, and the floor with its planks going on down, each as tall as the backdrop."""
    wall = [el('rect', x=0, y=0, width=W, height=H, fill=WALL)]
    for x in range(60, W, 150):
        wall.append(el('rect', x=x, y=0, width=44, height=H, fill='#FFDDAE', opacity='0.3'))
    save('backdrop/wall_above.svg', W, H, '\n'.join(wall))
    floor = [el('rect', x=0, y=0, width=W, height=H, fill='#EDB87C')]
    rows = list(range(FY + 70, H, 80))
    for k in range(len(rows), len(rows) + H // 80 + 1):
        y = FY + 70 + 80 * k - H
        floor.append(el('rect', x=0, y=y, width=W, height=4, fill='#E4AE72', opacity='0.6'))
        for x in range(-200 + (k % 2) * 240, W, 480):
            floor.append(el('rect', x=x, y=y - 76, width=4, height=76, fill='#E4AE72', opacity='0.5'))
    save('backdrop/floor_below.svg', W, H, '\n'.join(floor))


def tube(x0, y0, x1, y1, w, col):
    """A round rail: outline, body, darker lower half, thin highlight."""
    d = 'M%s %s L%s %s' % (n(x0), n(y0), n(x1), n(y1))
    return '\n'.join([stroke(d, OUTLINE, w + SW * 2), stroke(d, col, w),
                      stroke('M%s %s L%s %s' % (n(x0 + w * 0.18), n(y0 + w * 0.18), n(x1 + w * 0.18), n(y1 + w * 0.18)),
                             dk(col), w * 0.4),
                      stroke('M%s %s L%s %s' % (n(x0 - w * 0.2), n(y0 - w * 0.2), n(x1 - w * 0.2), n(y1 - w * 0.2)),
                             WHITE, w * 0.18, opacity=n(HL + 0.2))])


def rack():
    out = [shadow(550, 670, 520, 16)]
    for x in (120, 980):
        out.append(tube(x, 100, x, 630, 22, SILVER))
    out.append(tube(76, 90, 1024, 90, 26, SILVER))
    for x in (120, 980):
        out.append(rrect(x - 94, 624, 188, 40, 20, RED))
        out.append(rrect(x - 20, 602, 40, 30, 10, dk(RED, 0.92), hl=False))
    for x in (56, 1044):
        out.append(disc(x, 90, 30, RED))
    save('rack/rack.svg', 1100, 700, '\n'.join(out))


def hanger():
    hook = 'M90 46 L90 34 Q90 14 106 12 Q122 12 122 28 Q122 38 112 40'
    outer = rpoly([(90, 40), (172, 92), (8, 92)], 14)
    inner = rpoly([(90, 60), (138, 82), (42, 82)], 8)
    out = [stroke(hook, OUTLINE, 14), stroke(hook, SILVER, 6),
           path(outer + ' ' + inner, WOOD, fill_rule='evenodd'),
           path('M128 66 L166 88 Q172 92 164 94 L30 94 L40 84 L140 84Z', dk(WOOD)),
           path('M40 72 L84 46 Q90 44 88 52 L48 76 Q38 80 40 72Z', WHITE, opacity=n(HL)),
           el('path', d=outer + ' ' + inner, fill='none', stroke=OUTLINE, stroke_width=SW, stroke_linejoin='round')]
    save('rack/hanger.svg', 180, 110, '\n'.join(out))


# The cap and the shoes hang from their hanger too (the rack's hanger bar lies 96 px of their
# 220 px picture above its middle, at the rack's scale): a clothes-peg on the bar with a strap to
# the cap's button, and the shoes' laces looped over the bar and tied in a bow. Drawn in the
# garment picture's frame, made 80 px taller at the top (the bar at y 94 of these pictures).
HANG_TOP = 80
HANG_BAR = 94


def cap_clip():
    # The strap from the peg's jaw down to the cap's button (110, 50 + 80).
    strap = 'M110 %d L110 %d' % (HANG_BAR + 8, 50 + HANG_TOP - 8)
    peg = rr_d(98, HANG_BAR - 22, 24, 40, 8)
    out = [stroke(strap, OUTLINE, 12), stroke(strap, RED, 6),
           path(peg, WOOD), path(rr_d(110, HANG_BAR - 22, 12, 40, 6), dk(WOOD)), stroke(peg, OUTLINE, IW),
           el('circle', cx=110, cy=HANG_BAR - 4, r=4, fill=SILVER, stroke=OUTLINE, stroke_width=2)]
    save('rack/cap_clip.svg', 220, 220 + HANG_TOP, '\n'.join(out))


def shoe_laces():
    # From the back shoe's eyelets (98, 76) and the front one's (58, 142), up and over the bar.
    y = HANG_TOP
    back = 'M100 %d C98 %d 104 %d 106 %d' % (76 + y, 60 + y, HANG_BAR + 24, HANG_BAR + 6)
    front = 'M60 %d C62 %d 92 %d 104 %d' % (142 + y, 100 + y, HANG_BAR + 40, HANG_BAR + 8)
    loop = 'M106 %d Q110 %d 116 %d' % (HANG_BAR + 6, HANG_BAR - 12, HANG_BAR + 6)
    bow = ['M112 %d Q96 %d 100 %d Q106 %d 112 %d' % (HANG_BAR + 8, HANG_BAR - 4, HANG_BAR + 14, HANG_BAR + 16,
                                                    HANG_BAR + 8),
           'M112 %d Q128 %d 124 %d Q118 %d 112 %d' % (HANG_BAR + 8, HANG_BAR - 4, HANG_BAR + 14, HANG_BAR + 16,
                                                     HANG_BAR + 8)]
    ends = 'M110 %d L104 %d M114 %d L122 %d' % (HANG_BAR + 10, HANG_BAR + 30, HANG_BAR + 10, HANG_BAR + 28)
    out = []
    for d in (back, front, loop, ends):
        out += [stroke(d, OUTLINE, 9), stroke(d, WHITE, 4)]
    for d in bow:
        out += [path(d, WHITE), stroke(d, OUTLINE, 3)]
    out.append(el('circle', cx=112, cy=HANG_BAR + 9, r=4, fill=WHITE, stroke=OUTLINE, stroke_width=3))
    save('rack/shoe_laces.svg', 220, 220 + HANG_TOP, '\n'.join(out))


# --- cart ----------------------------------------------------------------------
TL, TR, BR, BL = (100, 92), (494, 92), (450, 290), (142, 290)


def _lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def cart_front():
    bars_o, bars_c = [], []
    for i in range(1, 6):
        t = i / 6.0
        a, b = _lerp(TL, TR, t), _lerp(BL, BR, t)
        bars_o.append('M%s %s L%s %s' % (n(a[0]), n(a[1]), n(b[0]), n(b[1])))
    for t in (0.36, 0.68):
        a, b = _lerp(TL, BL, t), _lerp(TR, BR, t)
        bars_o.append('M%s %s L%s %s' % (n(a[0]), n(a[1]), n(b[0]), n(b[1])))
    grid = ' '.join(bars_o)
    frame = 'M%s %s L%s %s L%s %s L%s %s Z' % (TL + BL + BR + TR)
    out = [stroke(grid, OUTLINE, 16), stroke(frame, OUTLINE, 24),
           stroke(grid, LGREY, 8), stroke(grid, WHITE, 3, opacity='0.8'),
           stroke(frame, BLUE, 12),
           rrect(80, 76, 436, 30, 15, BLUE, d=8)]
    return '\n'.join(out)


def cart_back():
    inside = rpoly([TL, TR, BR, BL], 10)
    out = [shadow(296, 396, 214, 14),
           tube(150, 292, 168, 350, 12, BLUE), tube(442, 292, 424, 350, 12, BLUE),
           tube(130, 344, 462, 344, 14, BLUE),
           disc(172, 362, 30, DARK, details=[el('circle', cx=172, cy=362, r=10, fill=GREY)]),
           disc(420, 362, 30, DARK, details=[el('circle', cx=420, cy=362, r=10, fill=GREY)]),
           tube(96, 90, 54, 40, 12, BLUE),
           rrect(12, 22, 64, 30, 15, RED, d=7),
           path(inside, mix(BLUE, WHITE, 0.72)),
           path('M%s %s L%s %s L%s %s L%s %sZ' % (BL + BR + _lerp(TR, BR, 0.55) + _lerp(TL, BL, 0.55)), mix(BLUE, WHITE, 0.55))]
    for i in range(1, 10):
        a = _lerp(TL, TR, i / 10.0)
        b = _lerp(BL, BR, i / 10.0)
        out.append(stroke('M%s %s L%s %s' % (n(a[0]), n(a[1] + 16), n(b[0]), n(b[1])), mix(BLUE, WHITE, 0.45), 4))
    return '\n'.join(out)


def cart():
    save('cart/cart.svg', 520, 420, cart_back() + '\n' + cart_front())
    save('cart/cart_front.svg', 520, 420, cart_front())


def table():
    W = 1500
    out = []
    for x in (100, 1400):
        leg = rpoly([(x - 42, 140), (x + 42, 140), (x + 32, 392), (x - 32, 392)], 14)
        out.append(shape(leg, SHELF, rpoly([(x + 10, 140), (x + 42, 140), (x + 32, 392), (x + 6, 392)], 8)))
        out.append(rrect(x - 48, 380, 96, 26, 13, dk(SHELF, 0.9), hl=False))
    out.append(rrect(60, 130, W - 120, 66, 26, mix(RED, WHITE, 0.15), d=12, hl=False,
                     details=[el('circle', cx=n(x), cy=163, r=12, fill=WHITE, opacity='0.6') for x in range(150, W - 120, 100)]))
    out.append(rrect(12, 78, W - 24, 74, 28, WOOD, d=16, hl=False))
    out.append(path(rr_d(12, 22, W - 24, 100, 34), dk(mix(WOOD, WHITE, 0.45), 0.93)))
    out.append(path(rr_d(12, 22, W - 30, 92, 34), mix(WOOD, WHITE, 0.45)))
    out.append(path(rr_d(60, 32, 420, 14, 7), WHITE, opacity=n(HL)))
    out.append(stroke(rr_d(12, 22, W - 24, 100, 34)))
    for i, (x, c) in enumerate(zip((190, 470, 750, 1030, 1310), (RED, YELLOW, GREEN, BLUE, VIOLET))):
        mat = ell_d(x, 70, 112, 30)
        out.append(path(ell_d(x, 72, 112, 30), dk(mix(c, WHITE, 0.72))))
        out.append(path(ell_d(x, 69, 108, 27), mix(c, WHITE, 0.72)))
        out.append(el('ellipse', cx=x, cy=70, rx=84, ry=19, fill='none', stroke=WHITE, stroke_width=4,
                      stroke_dasharray='10 9', opacity='0.9'))
        out.append(stroke(mat, OUTLINE, IW))
    save('table/table.svg', W, 420, '\n'.join(out))


def hand():
    fingers = [rr_d(-22, 0, 44, 124, 22)]
    palm = rpoly([(-30, 92), (74, 84), (84, 170), (-24, 178)], 34)
    knuckles = [rr_d(16, 86, 50, 34, 17), rr_d(20, 114, 56, 34, 17), rr_d(18, 142, 52, 32, 16)]
    thumb = rpoly([(-40, 108), (-14, 98), (10, 146), (-12, 158)], 16)
    skin, sk = WHITE, '#E3E7EE'
    out = [shape(palm, skin, 'M60 100 L80 150 Q84 170 60 174 L20 176 Q60 150 60 100Z', shade_fill=sk)]
    for k in knuckles:
        out.append(shape(k, skin, None, None, sw=IW + 0.5))
    out.append(shape(fingers[0], skin, 'M8 20 Q22 24 22 44 L22 110 Q22 124 8 124Z',
                     'M-12 20 Q-12 10 -4 8 L-4 44 Q-12 46 -12 38Z', shade_fill=sk))
    out.append(shape(thumb, skin, None, None, sw=SW))
    out.append(stroke('M-6 10 Q0 6 6 10', mix(OUTLINE, WHITE, 0.6), 3))
    out.append(rrect(-34, 172, 124, 34, 14, BLUE, d=8))
    out.append(stroke('M-30 190 L86 190', WHITE, 4, opacity='0.6'))
    save('ui/hand.svg', 200, 220, g(out, 'translate(40 22) rotate(-28) scale(0.84)'))


def home():
    house = [rpoly([(80, 34), (126, 76), (34, 76)], 8), rr_d(48, 66, 64, 54, 8)]
    out = [disc(80, 80, 70, TEAL),
           path(house[1], WHITE), path(house[0], WHITE),
           path(rr_d(72, 90, 16, 30, 6), TEAL),
           stroke(house[0], OUTLINE, 4), stroke('M48 76 L48 112 Q48 120 56 120 L104 120 Q112 120 112 112 L112 76', OUTLINE, 4)]
    save('ui/home.svg', 160, 160, '\n'.join(out))


def play_again():
    """The table's "play again": a big green button, a white arrow going round a play triangle.
    No word, so a child who cannot read knows it: round again, and play."""
    c, r = 120, 66          # the arrow's circle
    a0, a1 = math.radians(-60), math.radians(230)
    x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
    x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
    arc = 'M%s %s A%d %d 0 1 1 %s %s' % (n(x0), n(y0), r, r, n(x1), n(y1))
    # The arrow's head at the arc's end, pointing along it (clockwise on screen).
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    head = [(x1 + tx * 30, y1 + ty * 30), (x1 + nx * 30 - tx * 8, y1 + ny * 30 - ty * 8),
            (x1 - nx * 30 - tx * 8, y1 - ny * 30 - ty * 8)]
    tri = rpoly([(104, 88), (154, 120), (104, 152)], 8)
    out = [disc(120, 120, 110, GREEN),
           stroke(arc, OUTLINE, 34), stroke(arc, WHITE, 22),
           path(rpoly(head, 6), WHITE), stroke(rpoly(head, 6), OUTLINE, 4),
           path(tri, WHITE), stroke(tri, OUTLINE, 4)]
    save('ui/play_again.svg', 240, 240, '\n'.join(out))


def icon():
    out = [path(rr_d(8, 8, 240, 240, 56), dk(YELLOW)), path(rr_d(8, 8, 232, 232, 54), YELLOW),
           el('circle', cx=64, cy=58, r=22, fill=WHITE, opacity=n(HL))]
    tee, _ = garments.tshirt()
    cart_in = g([cart_back(), g([tee], 'translate(236 64) scale(1.35) rotate(12) translate(-110 -100)'), cart_front()],
                'translate(20 44) scale(0.42)')
    out.append(cart_in)
    save('icon/toyshop.svg', 256, 256, '\n'.join(out))


def build():
    backdrop()
    shelf_toys()
    sun()
    pinwheel()
    plant()
    rack()
    hanger()
    cap_clip()
    shoe_laces()
    cart()
    table()
    hand()
    home()
    play_again()
    icon()
