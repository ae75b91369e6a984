# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""What moves in the shop on its own, for the main screen: the sky, clouds and a bird behind the
window, the bunting's flags swaying, and eyes (for the scanner and the table's toys) that look at
the finger. Only the sky in the window takes a touch: a tap on it puffs the clouds (TouchEvent +
CloudPuff); everything drawn in front of it is hit first. LookAtFinger only reads.

Sorting orders: sky -110, far clouds -108, near clouds -107, bird -104, all behind the backdrop
(-100), which leaves its window pane open; the bunting's string -99 and flags -98 in front of it.
"""
import json
import math
import os

from common import *

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# The backdrop is 1800 x 1400 px around the origin; its window pane is 440 x 420 px at (130, 300)
# from its top left (tools/art/shop_life.py), so the pane's middle is at x -5.5, y 1.9.
PANE_CENTER = [-5.5, 1.9]
BACKDROP_LEFT_X = -17.8  # the mirrored copy of the backdrop on the left (main_scene.py)


def px_to_world(x, y):
    return [round((x - 900) / 100.0, 3), round((700 - y) / 100.0, 3)]


# ---- sky, clouds, bird --------------------------------------------------------------------

PANE_SIZE = [4.2, 4.0]  # a little inside the frame
CLOUD_ROWS = ("CloudsNear", "CloudsFar")
SKIES = ["Sky", "SkyLeft"]  # what passes behind the window shows only over these


def sky():
    # A tap on the sky puffs both rows of clouds with a soft whoosh (the near row's sound).
    puff = {"type": "TouchEvent", "onTouchBegan": [action(row, "CloudPuff", "puff") for row in CLOUD_ROWS]}
    # The mirrored backdrop on the left shows its window on the widest screens: a sky there too.
    left = [round(BACKDROP_LEFT_X - PANE_CENTER[0], 3), PANE_CENTER[1]]
    # The touch is on the glass, an undrawn child: a collider with a picture of its own would rank
    # above the minigames' undrawn colliders (a garment's picture is its child) and take their touches.
    glass = obj("Glass", [{"type": "BoxCollider2D", "size": PANE_SIZE}, puff])
    return [obj("Sky", [sprite("backdrop/sky", -110)], [glass], position=PANE_CENTER + [0]),
            obj("SkyLeft", [dict(sprite("backdrop/sky", -110), flipX=True)], position=left + [0])]


def clouds():
    # Two rows drifting left, the far one slower, lower and smaller: each row is a chain of copies
    # across the screen, each copy coming back in at the right when it has left at the left.
    def row(name, art, order, y, speed, sound=None):
        # Background motion: painted a few times a second when nothing else moves.
        # Only the window panes show them (the wall is drawn over the rest): cut to the skies, the
        # rows paint nothing behind the wall.
        comps = [dict(sprite(art, order), ambient=True, clipTo=SKIES),
                 {"type": "Parallax", "parallaxOrientation": "X", "parallaxType": "complete",
                  "velocity": speed, "autoplay": True, "autorestart": True},
                 {"type": "CloudPuff", "scale": 1.12}]
        if sound:
            comps += [source(sound, volume=0.6)]
            comps[2]["audioSource"] = name
        return obj(name, comps, position=[0, y, 0])
    return [row("CloudsFar", "backdrop/clouds_far", -108, 1.55, 0.12),
            row("CloudsNear", "backdrop/clouds_near", -107, 2.95, 0.26, "sounds/whoosh")]


# The bird's round: across the window from left to right with a little swoop, then a long way back
# behind the wall (nobody sees it there), so it shows up at the window now and then: about once
# every half minute, for three seconds.
BIRD_PATH = [(-9.4, 1.5), (-7.2, 2.3), (-5.6, 1.9), (-4.0, 2.7), (-2.2, 3.3),
             (8.0, 3.4), (8.0, -3.2), (-9.5, -3.2)]
BIRD_SPEED = 1.5


def bird():
    points = [obj("P%d" % i, position=[x, y, 0]) for i, (x, y) in enumerate(BIRD_PATH)]
    flyer = obj("Bird", [
        {"type": "SkeletonAnimation", "skeleton": "skeletons/bird", "animation": "fly", "loop": True,
         "sortingOrder": -104, "ambient": True, "clipTo": SKIES},
        {"type": "FollowPoints", "typeTravel": "Circle", "speed": BIRD_SPEED, "followWithAngle": True,
         "playOnAwake": True, "points": ["BirdPath/P%d" % i for i in range(len(BIRD_PATH))]},
    ], position=[BIRD_PATH[0][0], BIRD_PATH[0][1], 0], scale=0.8)
    return [obj("BirdPath", [], points), flyer]


# ---- bunting ------------------------------------------------------------------------------

STRING_Y, STRING_SAG, STRING_PERIOD = 200, 80, 900   # as tools/art/shop_life.py draws them
FLAG_FIRST, FLAG_STEP, FLAG_COLOURS = 45, 95, 8


def string_y(x):
    u = (x % STRING_PERIOD) / float(STRING_PERIOD)
    return STRING_Y + STRING_SAG * 2 * u * (1 - u)


def bunting():
    # The strings reach past the backdrop's sides for the widest screens: x -18 .. 18.
    strings = [obj("String%d" % k, [sprite("backdrop/bunting_string", -99)],
                   position=[-13.5 + 9 * k, round((700 - (STRING_Y - 10 + 35)) / 100.0, 3), 0])
               for k in range(4)]
    flags = []
    for i in range(-5, 24):
        x = FLAG_FIRST + FLAG_STEP * i
        at = px_to_world(x, string_y(x) - 4)
        k = i % FLAG_COLOURS
        # Each flag rocks at its own pace from its own moment, so the row never swings in step.
        flags.append(obj("Flag%d" % (i + 5), [
            dict(sprite("backdrop/flag_%d" % k, -98), ambient=True),
            {"type": "SenoidalAnimation", "sinInX": False, "sinInAngle": True,
             "rps": round(1.3 + 0.11 * ((i * 7) % 6), 2), "rangeOfAngle": round(7 + (i * 5) % 4, 1),
             "progress": round((i * 1.37) % 6.28, 2)},
        ], position=at + [0]))
    # On views taller than 16:9 it rises with the top edge, so the minigame's title never sits on it.
    return [obj("Bunting", [{"type": "HangFromViewTop", "designHalfHeight": 5}], strings + flags)]


def objects():
    return sky() + clouds() + bird() + bunting()


# ---- eyes ---------------------------------------------------------------------------------

PUPIL_TRAVEL = 0.055  # how far a pupil may leave its rest place: 5.5 px of the skeleton
PUPIL_SPEED = 0.7     # world units a second: a quick glance, not a jump


def skeleton_bones(name):
    with open(os.path.join(ROOT, "resources", "Model", "skeletons", name + ".json")) as f:
        return {b["name"]: b for b in json.load(f)["bones"]}


def eye_rig(skeleton, path, follow_bone):
    """Components and children for the object at `path` that carries the SkeletonAnimation of
    `skeleton`: the eyes look at the finger while one is down. A `Face` object follows the bone the
    eyes sit on; the pupils below it steer their bones."""
    bones = skeleton_bones(skeleton)
    pupils = []
    for side in ("l", "r"):
        b = bones["pupil-" + side]
        assert b.get("parent") == follow_bone
        pupils.append(obj("Pupil" + side.upper(), [
            {"type": "SkeletonUtilityBone", "boneName": "pupil-" + side, "mode": "Override"}],
            position=[round(b.get("x", 0) / 100.0, 4), round(b.get("y", 0) / 100.0, 4), 0]))
    face = obj("Face", [{"type": "SkeletonUtilityBone", "boneName": follow_bone, "mode": "Follow",
                         "followRotation": True, "followScale": True}], pupils)
    components = [
        {"type": "SkeletonUtility"},
        {"type": "FixedSkeletonUtilityEyeConstraint", "eyes": [path + "/Face/PupilL", path + "/Face/PupilR"],
         "radius": PUPIL_TRAVEL, "speed": PUPIL_SPEED},
        {"type": "LookAtFinger"},
    ]
    return components, [face]
