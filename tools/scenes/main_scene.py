#!/usr/bin/env python3
"""Writes resources/Model/scenes/Main.json: the main screen with its three minigames.

World units: the design is 1780 x 1000 px at 100 px a unit, so a 16:9 screen shows
x -8.9 .. 8.9 and y -5 .. 5. Sorting orders: backdrop -100, rack 0..2, garments on the rack 5,
cart back 6, a held garment 8, cart front 10, a falling garment 11, effects 20+, the hand 30.
"""
import json
import os
import sys

ARTICLES = ["t-shirt", "dress", "trousers", "cap", "shoes", "socks", "scarf", "jacket"]
PALETTE = ["#FF6B6B", "#FFD43B", "#4DABF7", "#69DB7C", "#9775FA", "#F783AC"]


def obj(name, components=(), children=(), position=None, scale=None, rotation=None, active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if rotation is not None:
        o["rotation"] = rotation
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite(path, order=0, color=None):
    c = {"type": "SpriteRenderer", "sprite": "sprites/" + path, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def source(clip=None, loop=False, volume=1.0, play=False):
    c = {"type": "AudioSource", "loop": loop, "volume": volume, "playOnAwake": play}
    if clip:
        c["clip"] = clip
    return c


def action(target, component, operation, arg=None):
    a = {"object": target, "component": component, "operation": operation}
    if arg is not None:
        a["arg"] = arg
    return a


# ---- user interface ---------------------------------------------------------------------

def rect(anchor_min, anchor_max, pivot, size, pos):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": pos}


def panel(name, title_id, extra=()):
    home = obj("Home", [rect([0, 1], [0, 1], [0, 1], [150, 150], [36, -36]),
                        {"type": "UIImage", "sprite": "sprites/ui/home"},
                        {"type": "UIButton", "onClick": [action("Game", "Game", "goToMain")]}])
    title = obj("Title", [rect([0.5, 1], [0.5, 1], [0.5, 1], [900, 120], [0, -40]),
                          {"type": "UIText", "text": title_id, "fontSize": 72, "color": "#3B2F4A",
                           "horizontalAlignment": "center", "verticalAlignment": "center"},
                          {"type": "MultilanguageText", "nameID": title_id}])
    return obj(name, [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], [home, title] + list(extra), active=False)


def ui():
    next_button = obj("Next", [rect([1, 0], [1, 0], [1, 0], [180, 180], [-40, 40]),
                               {"type": "UIImage", "sprite": "sprites/checkout/drawer_button"},
                               {"type": "UIButton", "onClick": [action("Game", "Game", "selectGame", 2)]}])
    return obj("UI", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}], [
        panel("RackPanel", "title_rack"),
        panel("CheckoutPanel", "title_checkout", [next_button]),
        panel("TablePanel", "title_table"),
    ])


# ---- the clothes rack ---------------------------------------------------------------------

RACK_X = [-7.5, -5.65, -3.8, -1.95]   # every place farther than 8 units from the cart
GARMENT_Y = -0.3
CART = [6.2, -1.5, 0]  # the basket's middle: garments land 1.5 below it, inside


def garment_template(i):
    # The picture sits on a child so the rack's 1.0 scale shows it at a size four of them fit.
    return obj("Clothe%d" % i, [
        {"type": "BoxCollider2D", "size": [1.7, 1.7]},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "constraints": "FreezeRotation"},
        {"type": "Clothes"},
    ], [obj("Picture", [sprite("clothes/clothe_%d" % i, 5)], scale=0.82)], tag="ItemClothe", active=False)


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
        "clothes": ["Game/Rack/Templates/Clothe%d" % i for i in range(8)],
        "originClothePositions": ["Game/Rack/Places/Place%d" % i for i in range(len(RACK_X))],
        "itemsParent": "Game/Rack/Items",
        "marketCar": "Game/Rack/Cart",
        "particleSystemCorrect": "Game/Rack/Cart/Sparkles",
        "particleSystemConfetti": "Game/Rack/Confetti",
        "handTuto": "Game/Rack/Hand",
        "prefabBalloon": "Game/Rack/BalloonTemplate",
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
        obj("Items"),
        obj("Cart", [], [
            obj("Back", [sprite("cart/cart", 6)], position=[0, -1.3, 0]),
            obj("Front", [sprite("cart/cart_front", 10)], position=[0, -1.3, 0]),
            obj("Sparkles", [{"type": "ParticleSystem", "playOnAwake": False, "sortingOrder": 22},
                             {"type": "ParticleLook", "preset": "sparkles"}], position=[0, 0.2, 0]),
        ], position=CART, scale=[0.85, 0.85, 1]),
        obj("Confetti", [{"type": "ParticleSystem", "playOnAwake": False, "sortingOrder": 24},
                         {"type": "ParticleLook", "preset": "confetti"}], position=[0, 5.6, 0]),
        hand,
        balloon_template(),
        obj("Templates", [], [garment_template(i) for i in range(8)], active=False),
    ], active=False)


# ---- placeholders until the checkout and the toy table are built ----------------------------

def checkout():
    return obj("Checkout", [source(), {"type": "GameControllerMainTest", "minigamePanel": "UI/CheckoutPanel"}], [
        obj("Counter", [sprite("checkout/counter", 0)], position=[0, -3.1, 0]),
        obj("Register", [sprite("checkout/register_body", 2)], position=[4.3, 0.2, 0], scale=0.8),
        obj("Bag", [sprite("checkout/bag", 3)], position=[-1.5, -0.9, 0], scale=0.8),
    ], active=False)


def table():
    return obj("Table", [source(), {"type": "GameControllerMainTest", "minigamePanel": "UI/TablePanel"}], [
        obj("TableArt", [sprite("table/table", 0)], position=[0, -2.9, 0]),
    ] + [obj("Toy%d" % i, [sprite("table/toy_%d" % i, 2)], position=[-5.6 + i * 2.8, -1.3, 0])
         for i in range(5)], active=False)


def scene():
    return {"objects": [
        obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFE9C7"},
                            {"type": "ScaleWidthCamera", "targetWidth": 1780, "pixelsToUnits": 100}],
            position=[0, 0, -10], tag="MainCamera"),
        obj("AppStart", [{"type": "AppStart"}]),
        obj("Music", [source("music/default", loop=True, volume=0.55, play=True),
                      {"type": "MusicManager", "tracks": ["music/checkout"]}]),
        obj("Backdrop", [sprite("backdrop/shop", -100)]),
        obj("Game", [{"type": "Game"}], [rack(), checkout(), table()]),
        ui(),
    ]}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "Model", "scenes", "Main.json")
    with open(out, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
