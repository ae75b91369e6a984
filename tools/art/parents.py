"""The grown-ups' panels: cards, gate keys with their digits, buttons, close, arrows, the lock."""
from svgkit import *

CARD_DARK = '#3B2F4A'
CARD_LIGHT = '#FFF8EC'

# The cards are drawn at the size the scenes show them, so nothing is stretched.
CARDS = {
    'gate': (1240, 820, CARD_DARK),
    'parents': (1560, 820, CARD_LIGHT),
    'text': (1560, 920, CARD_LIGHT),
    'message': (1000, 520, CARD_LIGHT),
    'diagnostics': (1560, 920, CARD_DARK),
}
BUTTON = (720, 130)


def card(w, h, fill):
    out = [path(rr_d(6, 6, w - 12, h - 12, 48), dk(fill, 0.9)),
           path(rr_d(6, 6, w - 20, h - 20, 46), fill),
           stroke(rr_d(6, 6, w - 12, h - 12, 48), w=SW)]
    return '\n'.join(out)


def key(digit):
    out = [rrect(8, 8, 134, 134, 34, YELLOW, d=12),
           numeral(str(digit), 71, 71, 70, OUTLINE, 12)]
    return '\n'.join(out)


def close():
    return '\n'.join([disc(60, 60, 50, RED),
                      stroke('M42 42 L78 78 M78 42 L42 78', WHITE, 12)])


def arrow(direction):
    pts = 'M68 38 L46 60 L68 82' if direction < 0 else 'M52 38 L74 60 L52 82'
    return '\n'.join([disc(60, 60, 50, BLUE), stroke(pts, WHITE, 12)])


def button(fill):
    w, h = BUTTON
    return rrect(6, 6, w - 12, h - 12, 50, fill, d=12)


def lock():
    # Small and quiet: a grown-up sees it, a child has nothing to look at.
    out = [stroke('M34 46 L34 34 Q34 16 50 16 Q66 16 66 34 L66 46', mix(OUTLINE, WALL, 0.35), 9),
           rrect(22, 42, 56, 46, 12, mix(VIOLET, WALL, 0.45), d=6, hl=False, sw=5),
           el('circle', cx=50, cy=62, r=6, fill=mix(OUTLINE, WALL, 0.35))]
    return g(out, opacity=0.7)


def build():
    for name, (w, h, fill) in CARDS.items():
        save('ui/card_%s.svg' % name, w, h, card(w, h, fill))
    for d in range(10):
        save('ui/key_%d.svg' % d, 150, 150, key(d))
    save('ui/close.svg', 120, 120, close())
    save('ui/arrow_left.svg', 120, 120, arrow(-1))
    save('ui/arrow_right.svg', 120, 120, arrow(1))
    save('ui/button_teal.svg', BUTTON[0], BUTTON[1], button(TEAL))
    save('ui/button_blue.svg', BUTTON[0], BUTTON[1], button(BLUE))
    save('ui/button_red.svg', BUTTON[0], BUTTON[1], button(RED))
    save('ui/button_violet.svg', BUTTON[0], BUTTON[1], button(VIOLET))
    save('ui/lock.svg', 100, 100, lock())
