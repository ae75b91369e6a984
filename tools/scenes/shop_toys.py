# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The shop's own toys: the toys on the shelves and the sun in the window, each its own sprite
where the backdrop picture (tools/art/scenery.py) would have it.

A press squeezes or bounces a toy with its own sound (TouchGameObject + TGOScaleAnimation); the
light ones (the balls and the car) can be dragged about and hop back to their place (DragGameObject
+ ShelfToy). Each shelf toy stands on a parent at its foot, so it squeezes down onto its shelf.
They are drawn just in front of the backdrop (-95; the sun behind the window's clouds, -109),
behind everything of the minigames, whose own objects are hit first. At the checkout the
register stands in front of the shelves: there the shelf toys' colliders are off
(ShelfToy.coveredBy).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import scenery  # noqa: E402
from common import *  # noqa: E402,F401

# Which toys answer a quick tap (TapGameObject) and which ones want a press held on
# (TouchGameObjectComplete) is marked on each, for code that plays with them (the monkey).
ORDER = -95
SUN_ORDER = -109  # in front of the sky (-110), behind the clouds (-108)
COVERED_BY = "Game/Checkout"
MIN_TOUCH = 1.25  # world units: more than the 120 px a small finger needs at 1920 x 1080
DRAGGABLE = {"RedBall", "YellowBall", "Car"}
# name: (clip, pulse scale). Soft toys and blocks squeeze down, balls and the car bounce up.
ANSWER = {
    "Teddy": ("sounds/shelf_squeak", 0.85), "PinkBlock": ("sounds/shelf_squeak", 0.85),
    "VioletBlock": ("sounds/shelf_squeak", 0.85), "BlueBlock": ("sounds/shelf_peep", 0.85),
    "YellowBlock": ("sounds/shelf_peep", 0.85), "Rings": ("sounds/toy_4", 0.88),
    "RedBall": ("sounds/shelf_peep", 1.15), "YellowBall": ("sounds/shelf_peep", 1.15),
    "Car": ("sounds/shelf_horn", 1.12),
}


def _box(kind, x, by, a, b):
    x0, y0, x1, y1 = scenery.shelf_toy_box(kind, x, by, a, b)
    return (x1 - x0) / 100.0, (y1 - y0) / 100.0, (x0 + x1) / 2.0, y1


def shelf_toy(name, kind, x, by, a, b, c):
    w, h, mid, foot = _box(kind, x, by, a, b)
    clip, pulse = ANSWER[name]
    path = "ShelfToys/" + name
    comps = [
        {"type": "BoxCollider2D", "size": [round(max(w, MIN_TOUCH), 3), round(max(h, MIN_TOUCH), 3)],
         "offset": [0, round(h / 2, 3)]},
        source(clip, volume=0.8),
        {"type": "TouchGameObject", "touchFromOut": False},
        {"type": "TGOScaleAnimation", "scale": pulse, "audioSource": path},
        {"type": "TapGameObject"},
    ]
    shelf = {"type": "ShelfToy", "coveredBy": COVERED_BY}
    children = [obj("Picture", [sprite("backdrop/toys/" + name, ORDER)], position=[0, round(h / 2, 3), 0])]
    if name in DRAGGABLE:
        comps.append({"type": "DragGameObject", "dragType": "Delta"})
        shelf["audioSourceLand"] = path + "/Land"
        children.append(obj("Land", [source("sounds/drop", volume=0.7)]))
    comps.append(shelf)
    return obj(name, comps, children, position=scenery.backdrop_point(mid, foot) + [0])


def sun():
    cx, cy, r = scenery.SUN
    return obj("Sun", [
        sprite("backdrop/sun", SUN_ORDER),
        {"type": "BoxCollider2D", "size": [MIN_TOUCH, MIN_TOUCH]},
        source("sounds/sun_chime", volume=0.8),
        {"type": "TouchGameObject", "touchFromOut": False},
        {"type": "TGOScaleAnimation", "scale": 1.25, "audioSource": "Sun"},
        {"type": "TapGameObject"},
    ], position=scenery.backdrop_point(cx, cy) + [0])


PINWHEEL_ORDER = -96  # the stand; the blades just in front of it


def pinwheel_parts():
    """(blades' centre, stand's centre) of the window sill's pinwheel, in world units."""
    x, sill, h = scenery.PINWHEEL
    return scenery.backdrop_point(x, sill - h), scenery.backdrop_point(x, sill - h / 2.0)


def pinwheel():
    """The pinwheel on the window sill: held, it spins faster every moment and whirrs; let go, it
    slows down and the whirr stops (TouchButtonExtend + Pinwheel)."""
    head, stand = pinwheel_parts()
    hold = {"type": "TouchButtonExtend",
            "onPressed": [action("Pinwheel", "Pinwheel", "push")],
            "onPressBegan": [action("Pinwheel", "Pinwheel", "holdBegan")],
            "onPressEnded": [action("Pinwheel", "Pinwheel", "holdEnded")]}
    size = round(max(2 * (scenery.PINWHEEL_R + 8) / 100.0, MIN_TOUCH), 3)
    return obj("Pinwheel", [
        {"type": "BoxCollider2D", "size": [size, size]},
        source("sounds/pinwheel_whirr", loop=True, volume=0.45),
        hold,
        {"type": "Pinwheel", "blades": "Pinwheel/Blades", "whirr": "Pinwheel"},
        {"type": "TouchGameObjectComplete"},
    ], [
        obj("Stand", [sprite("backdrop/pinwheel_stand", PINWHEEL_ORDER)],
            position=[0, round(stand[1] - head[1], 3), 0]),
        obj("Blades", [sprite("backdrop/pinwheel_blades", PINWHEEL_ORDER + 1)]),
    ], position=head + [0])


def toys():
    """The touchable toys, at the scene's root."""
    shelf = [shelf_toy(*t) for t in scenery.SHELF_TOYS if t[0]]
    return [obj("ShelfToys", [], shelf), sun(), pinwheel()]


def mirrored():
    """The same toys as still pictures, for a mirrored copy of the backdrop (its children)."""
    out = []
    for name, kind, x, by, a, b, c in scenery.SHELF_TOYS:
        if not name:
            continue
        w, h, mid, foot = _box(kind, x, by, a, b)
        px, py = scenery.backdrop_point(mid, foot - h * 50)
        out.append(obj("Still" + name, [dict(sprite("backdrop/toys/" + name, ORDER), flipX=True)], position=[-px, py, 0]))
    cx, cy, r = scenery.SUN
    px, py = scenery.backdrop_point(cx, cy)
    out.append(obj("StillSun", [dict(sprite("backdrop/sun", SUN_ORDER), flipX=True)], position=[-px, py, 0]))
    head, stand = pinwheel_parts()
    out.append(obj("StillPinwheelStand", [dict(sprite("backdrop/pinwheel_stand", PINWHEEL_ORDER), flipX=True)],
                   position=[-stand[0], stand[1], 0]))
    out.append(obj("StillPinwheel", [dict(sprite("backdrop/pinwheel_blades", PINWHEEL_ORDER + 1), flipX=True)],
                   position=[-head[0], head[1], 0]))
    return out
