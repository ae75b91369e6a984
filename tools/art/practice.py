# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The practice screen: a big card for each minigame and the back button."""
from svgkit import *

CARD = (440, 540)
# Each minigame has its own colour, so a child who cannot read tells the cards apart.
CARD_COLOURS = {'rack': PINK, 'checkout': YELLOW, 'table': GREEN}


def card(fill):
    w, h = CARD
    # A coloured frame round a light window where the minigame's picture stands.
    out = [rrect(8, 8, w - 16, h - 16, 56, fill, d=16),
           path(rr_d(40, 40, w - 80, h - 170, 36), mix(fill, WHITE, 0.78)),
           stroke(rr_d(40, 40, w - 80, h - 170, 36), mix(OUTLINE, fill, 0.5), 4)]
    return '\n'.join(out)


def back():
    # The home button's size and build: a round button with a fat arrow pointing back.
    arrow = rpoly([(38, 80), (82, 40), (82, 64), (122, 64), (122, 96), (82, 96), (82, 120)], 8)
    out = [disc(80, 80, 70, BLUE),
           path(arrow, WHITE),
           stroke(arrow, OUTLINE, 4)]
    return '\n'.join(out)


def build():
    for name, fill in CARD_COLOURS.items():
        save('ui/card_game_%s.svg' % name, CARD[0], CARD[1], card(fill))
    save('ui/back.svg', 160, 160, back())
