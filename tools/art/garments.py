# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The eight articles, drawn in a 220 x 220 cell.  Each function returns the
SVG body and the bounding box of the drawing (x0, y0, x1, y1) so the table can
reuse the same article standing up."""
from svgkit import *


def tshirt():
    d = ('M84 22 Q110 52 136 22 L176 35 Q184 38 188 45 L208 84 Q211 91 204 95 L180 106 Q173 109 170 102 '
         'L166 94 L166 192 Q166 202 156 202 L64 202 Q54 202 54 192 L54 94 L50 102 Q47 109 40 106 '
         'L16 95 Q9 91 12 84 L32 45 Q36 38 44 35Z')
    shade = ['M148 94 L166 94 L166 192 Q166 202 156 202 L64 202 Q54 202 54 192 L54 186 L148 186Z',
             'M194 70 L208 84 Q211 91 204 95 L180 106 Q173 109 170 102 L168 98Z']
    hl = 'M46 44 Q52 40 60 38 L64 48 Q56 52 50 58 Q44 52 46 44Z'
    star = rpoly(star_pts(110, 124, 30, 14, 5), 4)
    det = [stroke('M84 22 Q110 52 136 22', dk(RED, 0.7), IW),
           stroke('M90 27 Q110 46 130 27', dk(RED, 0.7), IW),
           stroke('M54 94 L54 88 M166 94 L166 88', OUTLINE, IW),
           stroke('M40 106 L50 102 M180 106 L170 102', OUTLINE, IW),
           path(star, YELLOW),
           stroke(star, OUTLINE, IW)]
    return shape(d, RED, shade, hl, det), (9, 22, 211, 202)


def dress():
    hem = []
    x = 190
    for i in range(5):
        x2 = x - 32
        hem.append('Q%s 212 %s 194' % (n(x - 16), n(x2)))
        x = x2
    d = ('M74 20 Q74 14 80 14 L90 14 Q95 14 97 20 Q110 40 123 20 Q125 14 130 14 L140 14 Q146 14 146 20 '
         'L146 62 Q146 86 138 98 L187 186 Q191 194 190 194 ' + ' '.join(hem) +
         ' Q29 194 33 186 L82 98 Q74 86 74 62Z')
    shade = ['M150 120 L187 186 Q191 194 190 194 Q174 212 158 194 Q142 212 126 194 L126 180 Q140 176 150 120Z',
             'M132 20 L140 14 Q146 14 146 20 L146 62 Q146 84 138 96 L130 96Z']
    hl = 'M80 24 Q82 19 87 21 L88 50 Q86 56 82 52Z'
    bow_l = 'M110 98 L86 84 Q78 82 78 92 L78 106 Q78 116 86 112Z'
    bow_r = 'M110 98 L134 84 Q142 82 142 92 L142 106 Q142 116 134 112Z'
    dots = [el('circle', cx=x_, cy=y_, r=5.5, fill=WHITE, opacity='0.6')
            for x_, y_ in ((78, 168), (108, 150), (140, 170), (94, 184), (126, 186), (60, 186), (160, 186))]
    det = [stroke('M82 98 Q110 106 138 98', OUTLINE, IW)] + dots + [
        path(bow_l, YELLOW), path(bow_r, YELLOW), path('M134 112 L142 106 L142 96 L128 104Z', dk(YELLOW)),
        stroke(bow_l, OUTLINE, IW), stroke(bow_r, OUTLINE, IW),
        path(rr_d(102, 90, 16, 18, 6), YELLOW), stroke(rr_d(102, 90, 16, 18, 6), OUTLINE, IW)]
    return shape(d, PINK, shade, hl, det), (29, 13, 191, 206)


def trousers():
    d = ('M56 16 L164 16 Q172 16 172 24 L182 192 Q183 202 173 202 L128 202 Q120 202 119 194 L112 98 '
         'Q110 90 108 98 L101 194 Q100 202 92 202 L47 202 Q37 202 38 192 L48 24 Q48 16 56 16Z')
    shade = ['M160 44 L172 44 L182 192 Q183 202 173 202 L166 202Z',
             'M48 24 Q48 16 56 16 L164 16 Q172 16 172 24 L173 42 L47 42Z']
    hl = 'M58 52 Q60 48 64 50 L60 110 Q56 112 56 106Z'
    det = [
        path('M47 42 L173 42', 'none'),
        stroke('M47 42 L173 42', OUTLINE, IW),
        path(rr_d(66, 12, 10, 34, 4), dk(BLUE, 0.75)), path(rr_d(144, 12, 10, 34, 4), dk(BLUE, 0.75)),
        stroke('M110 42 L110 84', OUTLINE, IW),
        stroke('M62 46 Q70 66 92 62', OUTLINE, IW), stroke('M158 46 Q150 66 128 62', OUTLINE, IW),
        path('M40 178 L100 178 L101 194 Q100 202 92 202 L47 202 Q37 202 38 192Z', dk(BLUE, 0.78)),
        path('M120 178 L181 178 L182 192 Q183 202 173 202 L128 202 Q120 202 119 194Z', dk(BLUE, 0.78)),
        stroke('M40 178 L100 178 M120 178 L181 178', OUTLINE, IW),
        disc(110, 30, 9, YELLOW, hl=False, sw=IW),
    ]
    return shape(d, BLUE, shade, hl, det), (37, 16, 183, 202)


def cap():
    dome = 'M30 148 Q30 56 110 54 Q178 56 184 130 L186 148 Q110 160 30 148Z'
    brim = 'M150 136 Q196 128 210 146 Q212 158 196 160 Q168 162 120 156 Q130 140 150 136Z'
    shade = 'M150 80 Q180 100 184 130 L186 148 Q160 152 150 152 Q160 120 150 80Z'
    hl = 'M52 104 Q62 74 90 64 Q96 70 90 76 Q70 86 62 108 Q54 114 52 104Z'
    out = [shape(dome, YELLOW, shade, hl, [
        stroke('M110 56 Q96 100 100 152', dk(YELLOW, 0.7), IW),
        stroke('M110 56 Q146 90 150 150', dk(YELLOW, 0.7), IW),
        path(rpoly(star_pts(70, 120, 18, 8, 5), 3), RED),
        stroke(rpoly(star_pts(70, 120, 18, 8, 5), 3), OUTLINE, IW),
        path('M30 148 Q110 160 186 148 L186 138 Q110 150 30 138Z', dk(YELLOW, 0.8)),
    ]),
        shape(brim, ORANGE, 'M196 150 Q206 150 208 154 Q206 160 196 160 Q168 162 140 158Z'),
        disc(110, 50, 10, ORANGE, hl=False)]
    return '\n'.join(out), (27, 40, 211, 162)


def _shoe(tx, ty, col):
    up = 'M6 22 Q6 6 22 6 L52 6 Q62 6 66 16 Q74 32 94 36 L124 42 Q150 48 150 70 L150 74 L4 74Z'
    toe = 'M118 42 L124 42 Q150 48 150 70 L150 74 L112 74 Q124 58 118 42Z'
    parts = [shape(up, col, 'M134 47 Q150 54 150 70 L150 74 L128 74 Q138 62 134 47Z',
                   'M14 20 Q14 12 22 12 L32 12 Q32 18 26 20 L20 34 Q14 34 14 28Z', [
                       path(toe, mix(col, WHITE, 0.5)), stroke('M118 42 Q124 58 112 74', OUTLINE, IW),
                       stroke('M70 40 L78 32 M84 46 L92 38 M98 50 L105 41', WHITE, 6),
                       el('circle', cx=44, cy=40, r=9, fill=WHITE), stroke(circ_d(44, 40, 9), OUTLINE, IW),
                   ]),
             rrect(0, 66, 156, 24, 12, WHITE, d=7, hl=False,
                   details=[stroke('M20 83 L136 83', GREY, 3)])]
    return g(parts, 'translate(%s %s)' % (n(tx), n(ty)))


def shoes():
    return '\n'.join([_shoe(54, 36, dk(ORANGE, 0.93)), _shoe(14, 102, ORANGE)]), (11, 39, 213, 195)


def _sock(tx, ty, col):
    d = 'M6 0 L50 0 Q56 0 56 6 L56 104 L86 116 Q104 124 100 142 Q96 160 76 158 L30 152 Q2 148 0 120 L0 6 Q0 0 6 0Z'
    cuff = rr_d(-2, -4, 60, 30, 8)
    shade = 'M40 30 L56 30 L56 104 L86 116 Q104 124 100 142 Q96 160 76 158 L50 155 Q80 140 40 118Z'
    toe = 'M78 118 Q102 124 100 142 Q96 160 76 158 Q70 138 78 118Z'
    heel = 'M0 112 Q4 146 30 152 Q34 130 22 116 Q10 110 0 112Z'
    parts = [shape(d, col, shade, 'M8 34 L16 34 L16 84 Q12 88 8 84Z', [
        path(toe, WHITE), stroke(toe, OUTLINE, IW), path(heel, WHITE), stroke(heel, OUTLINE, IW),
        stroke('M0 62 L56 62', WHITE, 7), stroke('M0 78 L56 78', WHITE, 7)]),
        rrect(-2, -4, 60, 30, 8, WHITE, d=6, hl=False,
              details=[stroke('M12 4 L12 18 M24 4 L24 18 M36 4 L36 18 M48 4 L48 18', GREY, 3)])]
    return g(parts, 'translate(%s %s)' % (n(tx), n(ty)))


def socks():
    return '\n'.join([_sock(30, 22, dk(TEAL, 0.93)), _sock(96, 40, TEAL)]), (25, 15, 200, 200)


def scarf():
    """A scarf wrapped into a loop, two striped tails with fringes."""
    out = []
    tails = (((84, 60), (118, 64), (104, 186), (66, 180), 'M104 64 L118 64 L104 186 L92 184Z'),
             ((112, 60), (148, 58), (162, 192), (124, 196), 'M136 60 L148 58 L162 192 L150 193Z'))
    lerp = lambda p, q, t: (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    for tl, tr, br, bl, shd in tails:
        d = rpoly([tl, tr, br, bl], 10)
        st, fr = [], []
        for t in (0.2, 0.36):
            a, b = lerp(bl, tl, t), lerp(br, tr, t)
            st.append(stroke('M%s %s L%s %s' % (n(a[0] + 6), n(a[1]), n(b[0] - 6), n(b[1])), WHITE, 9))
        for i in range(5):
            fx, fy = lerp(bl, br, (i + 0.5) / 5)
            fr.append(stroke('M%s %s L%s %s' % (n(fx), n(fy + 4), n(fx), n(fy + 18)), OUTLINE, 5))
        out.extend(fr)
        out.append(shape(d, VIOLET, shd, None, st))
    ring = ell_d(110, 56, 70, 36) + ' ' + ell_d(110, 48, 40, 15)
    ring_sh = 'M164 34 Q186 56 160 80 Q130 96 100 92 Q150 84 164 34Z'
    out.append(path(ring, VIOLET, fill_rule='evenodd'))
    out.append(path(ring_sh, dk(VIOLET)))
    out.append(path('M52 46 Q60 28 84 24 Q86 30 80 32 Q64 36 60 48 Q54 54 52 46Z', WHITE, opacity=n(HL)))
    out.append(stroke('M62 66 Q64 80 78 86 M96 92 L94 64 M126 92 L128 63 M158 66 Q156 80 142 86', dk(VIOLET, 0.72), IW))
    out.append(el('path', d=ring, fill='none', stroke=OUTLINE, stroke_width=SW, stroke_linejoin='round'))
    return '\n'.join(out), (40, 20, 180, 214)


def jacket():
    d = ('M84 20 L136 20 L170 32 Q182 36 186 48 L206 170 Q208 180 198 182 L180 184 Q172 185 170 176 '
         'L162 112 L162 194 Q162 202 154 202 L66 202 Q58 202 58 194 L58 112 L50 176 Q48 185 40 184 '
         'L22 182 Q12 180 14 170 L34 48 Q38 36 50 32Z')
    shade = ['M146 40 L162 44 L162 194 Q162 202 154 202 L66 202 Q58 202 58 194 L58 184 L146 184Z',
             'M186 48 L206 170 Q208 180 198 182 L188 183Z']
    hl = 'M40 52 Q44 42 54 38 L58 46 Q50 52 48 62 Q40 64 40 52Z'
    pocket_l = rr_d(70, 138, 30, 26, 6)
    pocket_r = rr_d(120, 138, 30, 26, 6)
    col_l = 'M84 20 L110 48 L92 70 L72 30Z'
    col_r = 'M136 20 L110 48 L128 70 L148 30Z'
    det = [
        path('M58 184 L162 184 L162 194 Q162 202 154 202 L66 202 Q58 202 58 194Z', dk(GREEN, 0.75)),
        path('M17 160 L50 164 L48 178 Q47 185 40 184 L22 182 Q12 180 14 170Z', dk(GREEN, 0.75)),
        path('M203 160 L170 164 L172 178 Q173 185 180 184 L198 182 Q208 180 206 170Z', dk(GREEN, 0.75)),
        stroke('M58 184 L162 184 M17 160 L50 164 M203 160 L170 164', OUTLINE, IW),
        stroke('M58 112 L58 70 M162 112 L162 70', OUTLINE, IW),
        stroke('M110 48 L110 200', GREY, 7), stroke('M110 48 L110 200', OUTLINE, 2.5),
        path(rr_d(104, 70, 12, 24, 5), SILVER), stroke(rr_d(104, 70, 12, 24, 5), OUTLINE, IW),
        path(pocket_l, dk(GREEN, 0.9)), stroke(pocket_l, OUTLINE, IW),
        path(pocket_r, dk(GREEN, 0.9)), stroke(pocket_r, OUTLINE, IW),
        stroke('M74 146 L96 146 M124 146 L146 146', OUTLINE, IW),
        disc(85, 146, 4, YELLOW, hl=False, outline=False), disc(135, 146, 4, YELLOW, hl=False, outline=False),
        path(col_l, mix(GREEN, WHITE, 0.35)), stroke(col_l, OUTLINE, IW),
        path(col_r, mix(GREEN, WHITE, 0.35)), stroke(col_r, OUTLINE, IW),
    ]
    return shape(d, GREEN, shade, hl, det), (12, 20, 208, 202)


ARTICLES = [tshirt, dress, trousers, cap, shoes, socks, scarf, jacket]
