#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Writes resources/Model/scenes/Practice.json: the practice screen a grown-up opens from the
parents' corner.

Its host is a GameModel over the choice of minigame (child 0) and the main screen's three
minigames, made by the same generators as there, so they play exactly as they do on the main
screen. The choice shows a card for each minigame in a carousel, "GameCards", whose content holds
"Card_Rack", "Card_Checkout" and "Card_Table": the finger slides the row, the card nearest the
middle grows, and the row snaps to it when the finger lifts; a tap on a card plays it. Every minigame's panel has the home button in the corner, which
goes back to the main screen behind the curtain, and the back button beside it, which goes back
to the choice.

Reference pixels of the 1920 x 1080 canvas: the carousel's window is 1500 x 600 (three cards with
the middle one grown), so it stays whole from 4:3 (1662 wide) to 21:9 (935 high).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import main_scene  # noqa: E402
import parents  # noqa: E402
import rack  # noqa: E402
from common import *  # noqa: E402,F401

CARD = (440, 540)
CARD_GAP = 90
CARD_STEP = CARD[0] + CARD_GAP
CAROUSEL = (3 * CARD[0] + 2 * CARD_GAP, 600)
# The card in the middle grows by a tenth; the row slides to it in ScrollZoom's 0.15 s.
CARD_ZOOM = 1.1
CARD_ZOOM_TIME = 0.15


def rack_picture():
    # The rack (1100 x 700, its bar 90 px from the top) with two garments on their hangers.
    s = 340 / 1100.0
    bar = -20 + (350 - 90) * s
    parts = [("rack/rack", (340, 700 * s), (0, -20))]
    for x, garment in ((-62, "clothes/clothe_0"), (62, "clothes/clothe_2")):
        parts += [("rack/hanger", (80, 49), (x, bar - 34)), (garment, (104, 104), (x, bar - 98))]
    return parts


def checkout_picture():
    # The register (760 x 720) with its sixteen keys in the keypad recess (500 x 500 at (40, 180)).
    s = 330 / 760.0
    centre = (0, 45)
    parts = [("checkout/register_body", (330, 720 * s), centre)]
    names = ["key_7", "key_8", "key_9", "key_div", "key_4", "key_5", "key_6", "key_mul",
             "key_1", "key_2", "key_3", "key_minus", "key_0", "key_dot", "key_eq", "key_plus"]
    for i, name in enumerate(names):
        row, col = divmod(i, 4)
        cx, cy = 101 + 126 * col, 241 + 126 * row
        parts.append(("checkout/" + name, (52, 52), (centre[0] + (cx - 380) * s, centre[1] + (360 - cy) * s)))
    return parts


def table_picture():
    # The table (1500 x 420) with three toys standing on it.
    s = 340 / 1500.0
    top = 45 - 70 + (210 - 70) * s
    parts = [("table/table", (340, 420 * s), (0, 45 - 70))]
    for x, toy in ((-100, "table/toy_3"), (0, "table/toy_5"), (100, "table/toy_1")):
        parts.append((toy, (136, 136), (x, top + 48)))
    return parts


# (object name of the minigame, card sprite, the picture's parts, title text id, English title)
CARDS = [
    ("Rack", "ui/card_game_rack", rack_picture(), "title_rack", "Dress up!"),
    ("Checkout", "ui/card_game_checkout", checkout_picture(), "title_checkout", "Time to pay!"),
    ("Table", "ui/card_game_table", table_picture(), "title_table", "Let's play!"),
]
CHOICE = "Game/Choice"
ARTICLES = rack.GARMENT_COUNT


def home_button():
    home = parents.change_scene("Main")
    home["runOnClick"] = True
    return main_scene.corner_button("Home", "ui/home", 0, [{"type": "UIButton"}, home])


def back_button():
    return main_scene.corner_button("Back", "ui/back", 1, [
        {"type": "UIButton", "onClick": [action(CHOICE, "GameControllerPractice", "back")]}])


def card(i, name, card_sprite, picture, title_id, english):
    # Along the carousel's content, which runs half a window past the first and the last card so
    # that each of them can come to the middle.
    w, h = CARD
    x = CAROUSEL[0] / 2 + i * CARD_STEP
    parts = [parents.label("Part%d" % k, size, pos, [parents.image(sprite_path, raycast=False)])
             for k, (sprite_path, size, pos) in enumerate(picture)]
    return obj("Card_" + name, [rect([0, 0.5], [0, 0.5], [0.5, 0.5], [w, h], [x, 0]),
                                parents.image(card_sprite),
                                {"type": "UIButton", "onClick": [action(CHOICE, "GameControllerPractice", "playGame", name)]}],
               [obj("Picture", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [w, h], [0, 0])], parts),
                parents.label("Label", (400, 96), (0, -200), parents.text(english, 50, parents.DARK_TEXT, name_id=title_id))])


def carousel():
    """A masked window over the row of cards: dragged sideways, it snaps to the card in the middle."""
    w, h = CAROUSEL
    length = w + (len(CARDS) - 1) * CARD_STEP
    # The middle card starts in the middle.
    content = obj("Content", [rect([0, 0.5], [0, 0.5], [0, 0.5], [length, h], [-CARD_STEP, 0])],
                  [card(i, *c) for i, c in enumerate(CARDS)])
    return obj("GameCards", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [w, h], [0, -40]),
                             parents.image(color="#00000000"), {"type": "UIRectMask"},
                             {"type": "UIScrollView", "content": "UI/ChoicePanel/GameCards/Content", "vertical": False},
                             {"type": "TouchHandler"},
                             {"type": "ScrollZoom", "scrollType": "X", "zoomSize": CARD_ZOOM, "zoomTime": CARD_ZOOM_TIME}],
               [content])


def choice_panel():
    cards = carousel()
    return obj("ChoicePanel", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])],
               [home_button(), main_scene.title("title_practice"), cards], active=False)


def choice():
    return obj("Choice", [{"type": "GameControllerPractice", "minigamePanel": "UI/ChoicePanel", "articleCount": ARTICLES,
                           "audioClipChoose": "sounds/garment_pop", "audioSourceClick": "PracticeSounds"}],
               active=False)


def scene():
    return {"objects": [
        main_scene.camera(),
        # Started on its own (--scene Practice), the screen starts the languages and tables itself.
        obj("Services", [{"type": "AppStart"}]),
        main_scene.music(),
        obj("PracticeSounds", [source(volume=0.9)]),
    ] + main_scene.backdrops() + [
        obj("Game", [{"type": "GameModel"}, focusable(order=0)], [choice()] + main_scene.minigames()),
        main_scene.canvas([choice_panel()] + main_scene.minigame_panels([home_button(), back_button()])
                          + [main_scene.held_on_top()]),
        parents.scene_curtain(),
    ]}


def main():
    write_scenes({"Practice": scene()})


if __name__ == "__main__":
    main()
