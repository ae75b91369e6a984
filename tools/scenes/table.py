# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The toy table: the bought items come out of the bag, stand on the table and rise when touched.

Sorting orders: the plant on the window sill -90, table 0, bag 3 and its front 8, toys 6 (a shown toy 26),
confetti 24, the word 45 and its sparkles 46, the hand 47.
"""
from common import *
import shop_life

TABLE = [0, -2.7, 0]
# The five mats of the table picture (1500 x 420 px) lie at x 190, 470, 750, 1030, 1310 and
# y 70 from its top-left corner; 100 px make a world unit.
MAT_X = [(x - 750) / 100.0 for x in (190, 470, 750, 1030, 1310)]
MAT_Y = TABLE[1] + (210 - 70) / 100.0
TOY_PICTURE_SCALE = 0.9
# A toy's feet are 0.85 of its half height below its middle; at the table's scale of 1.2 this
# puts them on the middle of the mat.
TOY_Y = MAT_Y + 0.85 * TOY_PICTURE_SCALE * 1.2
BAG = [0, -3.45, 0]  # on the floor between the table legs
# The camera stops 0.3 above the shown toy (GameControllerTable.CAMERA_ABOVE_TOY), so the toy
# stands a little below the middle of the view with its word under it on a plate, in front of the
# table; the view is 10 units high on screens from 16:9 to 21:9 (more on narrower ones), so it
# reaches down to y -4.7 and the bag on the floor (its bottom at -4.65) stays in it. The bunting rises with the view.
SHOW = [0, 0.0, 0]
WORD = [0, SHOW[1] - 2.25, 0]
# On the window sill between the first two mats, drawn behind everything on the table.
PLANT = [(MAT_X[0] + MAT_X[1]) / 2, 0.46, 0]
TOY_COUNT = 8


def toy_template(i):
    eyes, face = shop_life.eye_rig("toy_%d" % i, "Game/Table/Templates/Toy%d/Skeleton" % i, "spin")
    return obj("Toy%d" % i, [
        {"type": "BoxCollider2D", "size": [1.5, 1.55]},
        source("sounds/toy_%d" % i, volume=0.9),
        {"type": "TableClothe"},
        {"type": "PointerDownEvent", "onPointerDown": [
            action("Game/Table/Templates/Toy%d/Sparkles" % i, "ParticleSystem", "play")]},
    ], [
        # The skeleton must stay the first child: the toy finds its animation there.
        # Its eyes look at the finger while one is down (shop_life.py).
        obj("Skeleton", [{"type": "SkeletonAnimation", "skeleton": "skeletons/toy_%d" % i, "animation": "normal",
                          "loop": True, "sortingOrder": 6}] + eyes, face, scale=TOY_PICTURE_SCALE),
        # Bursts as the toy pops out of the bag, and on every touch.
        obj("Sparkles", [{"type": "ParticleSystem", "playOnAwake": True, "sortingOrder": 7},
                         {"type": "ParticleLook", "preset": "sparkles"}]),
    ], active=False)


def table():
    controller = {
        "type": "GameControllerTable",
        "minigamePanel": "UI/TablePanel",
        "shoppingBag": "Game/Table/Bag",
        "parentToys": "Game/Table/Toys",
        "animationPosition": "Game/Table/ShowPlace",
        "positions": ["Game/Table/Places/Place%d" % i for i in range(len(MAT_X))],
        "clothes": ["Game/Table/Templates/Toy%d" % i for i in range(TOY_COUNT)],
        "textWord": "Game/Table/Word",
        "audioClipShowClothe": "sounds/garment_pop",
        "handTuto": "Game/Table/Hand",
        "particleSystemConfetti": "Game/Table/Confetti",
        "audioClipYei": "sounds/cheer",
        "playAgainButton": "UI/TablePanel/PlayAgain",
        "playAgainHand": "UI/TablePanel/PlayAgain/Hand",
    }
    places = [obj("Place%d" % i, position=[x, TOY_Y, 0]) for i, x in enumerate(MAT_X)]
    word = obj("Word", [{"type": "TextLabel", "text": "", "size": 0.75, "color": "#3B2F4A", "sortingOrder": 45,
                         "plateColor": "#FFFBF2", "plateOutline": "#D8C3AA", "plateMargin": 0.16,
                         "plateOutlineWidth": 0.06}], [
        # Plays each time the word appears.
        obj("Sparkles", [{"type": "ParticleSystem", "playOnAwake": True, "sortingOrder": 46},
                         {"type": "ParticleLook", "preset": "sparkles"}]),
    ], position=WORD, active=False)
    return obj("Table", [source(volume=1.0), controller], [
        # The plant on the window sill rustles and nods when touched.
        obj("Plant", [sprite("backdrop/plant", -90), {"type": "BoxCollider2D", "size": [1.25, 1.8]},
                      source("sounds/bill_take", volume=0.8), {"type": "TouchGameObject", "touchFromOut": False},
                      {"type": "TGOScaleAnimation", "scale": 1.12, "audioSource": "Game/Table/Plant"},
                      {"type": "TapGameObject"}],
            position=PLANT),
        obj("TableArt", [sprite("table/table", 0)], position=TABLE),
        # The toys start between the back and the front of the bag, so they climb out of it.
        obj("Bag", [sprite("checkout/bag", 3)], [obj("Front", [sprite("checkout/bag_front", 8)])],
            position=BAG, scale=0.6),
        obj("Places", [], places),
        obj("ShowPlace", position=SHOW),
        obj("Toys"),
        word,
        # A shower of confetti each time the table is reached.
        obj("Confetti", [{"type": "ParticleSystem", "playOnAwake": True, "sortingOrder": 24},
                         {"type": "ParticleLook", "preset": "confetti"}], position=[0, 5.6, 0]),
        # Taps on a toy not yet touched when the child waits; the fingertip is the hand's origin.
        obj("Hand", [], [obj("Picture", [sprite("ui/hand", 47)], position=[0.55, -0.75, 0])], active=False),
        obj("Templates", [], [toy_template(i) for i in range(TOY_COUNT)], active=False),
    ], active=False)


# The play-again button (reference pixels of the 1920 x 1080 canvas): big and round, on the wall
# to the right, clear of the title, the lock and a shown toy on every screen.
PLAY_AGAIN_SIZE = 280
PLAY_AGAIN_POS = [-250, 215]


def panel_extra():
    # Shown once every toy has had its show; the hand taps on it when the child waits. Its
    # fingertip (40, 22 of the 200 x 220 picture) is the hand's pivot.
    hand = obj("Hand", [rect([0.5, 0.5], [0.5, 0.5], [0.2, 0.9], [150, 165], [24, -34]),
                        {"type": "UIImage", "sprite": "sprites/ui/hand", "raycastTarget": False}], active=False)
    s = PLAY_AGAIN_SIZE
    button = obj("PlayAgain", [rect([1, 0.5], [1, 0.5], [0.5, 0.5], [s, s], PLAY_AGAIN_POS),
                               {"type": "UIImage", "sprite": "sprites/ui/play_again"},
                               {"type": "UIButton", "onClick": [action("Game/Table", "GameControllerTable", "playAgain")]}],
                 [hand], active=False)
    return [button]
