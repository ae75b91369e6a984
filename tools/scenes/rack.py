# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The clothes rack: garments on a rack, the cart, the tutorial hand, balloons and confetti."""
from common import *

# ---- the clothes rack ---------------------------------------------------------------------

GARMENT_COUNT = 8  # the articles, by id: the same in every minigame
RACK_X = [-7.5, -5.65, -3.8, -1.95]   # every place farther than 8 units from the cart
GARMENT_Y = -0.3
CART_ART = 0.85  # the cart's picture at this size fits the rack's scene
CART = [6.2, -0.8, 0]  # the basket's middle: garments land 1.5 below it, inside
# The garments put in pile up in the basket (picture units; its inside spans y -2.1 .. -0.1): three
# at the bottom, two on top of them peeking over the rim, each a little turned. Between the cart's back (6) and its
# wire front (10), the top row over the bottom one.
PILE = [((-0.6, -1.3), -8, 7), ((1.3, -1.3), 6, 7), ((0.35, -1.2), -3, 7),
        ((-0.15, -0.2), 10, 8), ((0.95, -0.1), -7, 8)]


PICTURE_SCALE = 0.82
# What the cap (3) and the shoes (4) hang by: a peg with a strap, laces over the hanger's bar
# (tools/art/scenery.py: the garment's 220 px frame with 80 px more on top, so its middle is 40 px
# above the garment's), drawn behind the cap's button and over the shoes.
HANGING = {3: ("rack/cap_clip", 4), 4: ("rack/shoe_laces", 6)}
HANG_OFFSET = 0.40 * PICTURE_SCALE


def garment_template(i):
    # The picture sits on a child so the rack's 1.0 scale shows it at a size four of them fit; it
    # stays the first child, the picture the rack, the hand and the cart take.
    # Every garment has the same parts, so a rack holds as many objects whichever hang on it.
    picture, order = HANGING.get(i, (None, 0))
    parts = [obj("Picture", [sprite("clothes/clothe_%d" % i, 5)], scale=PICTURE_SCALE),
             obj("Hanging", [sprite(picture, order)] if picture else [], position=[0, round(HANG_OFFSET, 3), 0],
                 scale=PICTURE_SCALE)]
    return obj("Clothe%d" % i, [
        {"type": "BoxCollider2D", "size": [1.7, 1.7]},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "constraints": "FreezeRotation"},
        {"type": "Clothes"},
    ], parts, tag="ItemClothe", active=False)


def balloon_template():
    return obj("BalloonTemplate", [
        {"type": "SkeletonAnimation", "skeleton": "skeletons/balloon_white", "animation": "normal", "loop": True,
         "sortingOrder": 25},
        source("sounds/balloon_pop", volume=0.9),
        {"type": "Balloon", "randomColors": [{"time": i / 5.0, "color": c} for i, c in enumerate(PALETTE)]},
        {"type": "BoxCollider2D", "size": [1.5, 1.8], "offset": [0, 0.45], "isTrigger": True},
        {"type": "PointerDownEvent", "onPointerDown": [action("Game/Rack/BalloonTemplate", "Balloon", "burst")]},
    ], active=False)


def rack():
    positions = [obj("Place%d" % i, position=[x, GARMENT_Y, 0]) for i, x in enumerate(RACK_X)]
    hangers = [obj("Hanger%d" % i, [sprite("rack/hanger", 2)], position=[x, GARMENT_Y + 1.12, 0], scale=0.9)
               for i, x in enumerate(RACK_X)]
    hand = obj("Hand", [], [
        obj("Carried", [sprite("clothes/clothe_0", 30, "#FFFFFFCC")], scale=0.75),
        obj("Picture", [sprite("ui/hand", 31)], position=[0.55, -0.75, 0]),
    ], active=False)
    controller = {
        "type": "GameControllerCashRegister",
        "minigamePanel": "UI/RackPanel",
        "clothes": ["Game/Rack/Templates/Clothe%d" % i for i in range(GARMENT_COUNT)],
        "originClothePositions": ["Game/Rack/Places/Place%d" % i for i in range(len(RACK_X))],
        "itemsParent": "Game/Rack/Items",
        "marketCar": "Game/Rack/Cart",
        "particleSystemCorrect": "Game/Rack/Cart/Sparkles",
        "particleSystemConfetti": "Game/Rack/Confetti",
        "handTuto": "Game/Rack/Hand",
        "prefabBalloon": "Game/Rack/BalloonTemplate",
        "cartPile": "Game/Rack/Cart/Pile",
        "camera": "Main Camera",
        "audioClipTake": "sounds/pick_up",
        "audioClipDeposit": "sounds/cart_deposit",
        "audioClipTransition": "sounds/whoosh",
        "audioClipShowClothe": "sounds/garment_pop",
        "audioClipDrop": "sounds/drop",
        "audioClipYei": "sounds/cheer",
        "audioSourceSecond": "Game/Rack/SecondSound",
        "audioSourceThird": "Game/Rack/ThirdSound",
        "audioSourceVoice": "Game/Rack/Voice",
    }
    return obj("Rack", [{"type": "TouchHandler"}, source(), controller], [
        obj("SecondSound", [source(volume=0.8)]),
        obj("ThirdSound", [source()]),
        obj("Voice", [source()]),
        obj("RackArt", [sprite("rack/rack", 0)], position=[-4.7, -0.75, 0], scale=0.75),
        obj("Hangers", [], hangers),
        obj("Places", [], positions),
        obj("Items", [focusable(drag=True, dropPlaces=["Game/Rack/Cart"])]),
        # The cart itself stays at scale 1, which its pulse starts from and comes back to; its
        # picture carries the size.
        obj("Cart", [], [
            obj("Back", [sprite("cart/cart", 6)], position=[0, -1.3 * CART_ART, 0], scale=[CART_ART, CART_ART, 1]),
            obj("Pile", [], [obj("Place%d" % i, [sprite("clothes/clothe_0", order)], position=[x, y, 0],
                                 rotation=[0, 0, angle], active=False)
                             for i, ((x, y), angle, order) in enumerate(PILE)], scale=[CART_ART, CART_ART, 1]),
            obj("Front", [sprite("cart/cart_front", 10)], position=[0, -1.3 * CART_ART, 0],
                scale=[CART_ART, CART_ART, 1]),
            obj("Sparkles", [{"type": "ParticleSystem", "playOnAwake": False, "sortingOrder": 22},
                             {"type": "ParticleLook", "preset": "sparkles"}], position=[0, 0.2 * CART_ART, 0],
                scale=[CART_ART, CART_ART, 1]),
        ], position=CART),
        obj("Confetti", [{"type": "ParticleSystem", "playOnAwake": False, "sortingOrder": 24},
                         {"type": "ParticleLook", "preset": "confetti"}], position=[0, 5.6, 0]),
        hand,
        balloon_template(),
        obj("Templates", [], [garment_template(i) for i in range(GARMENT_COUNT)], active=False),
    ], active=False)
