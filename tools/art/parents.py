# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The grown-ups' panels: cards, gate keys with their digits, buttons, close, arrows, the lock, and
the icons of the panel's switches (music, sounds, full screen) with the cross they wear when off."""
from svgkit import *

CARD_DARK = '#3B2F4A'
CARD_LIGHT = '#FFF8EC'

# The cards are drawn at the size the scenes show them, so nothing is stretched.
CARDS = {
    'gate': (1240, 820, CARD_DARK),
    'parents': (1560, 920, CARD_LIGHT),
    'text': (1560, 920, CARD_LIGHT),
    'diagnostics': (1560, 920, CARD_DARK),
}
BUTTON = (720, 120)
SMALL_BUTTON = (220, 120)
# A switch that is off wears this muted colour, and its icon a cross.
OFF = mix(GREY, DARK, 0.4)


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


def button(fill, size=BUTTON):
    w, h = size
    return rrect(6, 6, w - 12, h - 12, 50, fill, d=12)


# Icons on a 100 x 100 square, white on the button's colour, with the outline round them.
def icon_music():
    return '\n'.join([stroke('M40 70 L40 24 L74 16 L74 62', OUTLINE, 14),
                      stroke('M40 70 L40 24 L74 16 L74 62', WHITE, 7),
                      disc(31, 72, 12, WHITE, hl=False, sw=5), disc(65, 64, 12, WHITE, hl=False, sw=5)])


def icon_sounds():
    body = 'M18 40 L34 40 L54 22 L54 78 L34 60 L18 60 Z'
    waves = 'M66 36 Q76 50 66 64 M76 26 Q92 50 76 74'
    return '\n'.join([shape(body, WHITE, sw=5),
                      stroke(waves, OUTLINE, 12), stroke(waves, WHITE, 6)])


def icon_fullscreen():
    corners = 'M16 38 L16 16 L38 16 M62 16 L84 16 L84 38 M84 62 L84 84 L62 84 M38 84 L16 84 L16 62'
    return '\n'.join([stroke(corners, OUTLINE, 15), stroke(corners, WHITE, 8),
                      rrect(34, 34, 32, 32, 8, WHITE, hl=False, sw=5)])


def icon_switch():
    # The big round button of one-switch play, pressed with a whole hand, on its base.
    return '\n'.join([rrect(12, 60, 76, 24, 12, WHITE, hl=False, sw=5),
                      disc(50, 48, 26, WHITE, hl=False, sw=5),
                      stroke('M38 40 Q50 30 62 40', OUTLINE, 5)])


def icon_cross():
    # Laid over an icon of a switch that is off.
    return g([rrect(2, 42, 96, 16, 8, RED, hl=False, sw=4)], transform='rotate(45 50 50)')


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
    save('ui/button_off.svg', BUTTON[0], BUTTON[1], button(OFF))
    save('ui/button_small_teal.svg', SMALL_BUTTON[0], SMALL_BUTTON[1], button(TEAL, SMALL_BUTTON))
    save('ui/button_small_off.svg', SMALL_BUTTON[0], SMALL_BUTTON[1], button(OFF, SMALL_BUTTON))
    save('ui/icon_music.svg', 100, 100, icon_music())
    save('ui/icon_sounds.svg', 100, 100, icon_sounds())
    save('ui/icon_fullscreen.svg', 100, 100, icon_fullscreen())
    save('ui/icon_switch.svg', 100, 100, icon_switch())
    save('ui/icon_cross.svg', 100, 100, icon_cross())
    save('ui/lock.svg', 100, 100, lock())
