#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Writes resources/Model/scenes/Main.json: the main screen with its three minigames.

World units: the design is 1780 x 1000 px at 100 px a unit, so a 16:9 screen shows
x -8.9 .. 8.9 and y -5 .. 5. Sorting orders: backdrop -100, the shop's toys -95, rack 0..2, garments on the rack 5,
cart back 6, a held garment 8, cart front 10, a falling garment 11, effects 20+, the hand 30.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checkout  # noqa: E402
import parents  # noqa: E402
import rack  # noqa: E402
import shop_life  # noqa: E402
import shop_toys  # noqa: E402
import table  # noqa: E402
from common import *  # noqa: E402,F401


def corner_button(name, sprite_path, slot, components):
    """A round button along the top-left corner; slot 0 is the corner itself."""
    return obj(name, [rect([0, 1], [0, 1], [0, 1], [150, 150], [36 + 180 * slot, -36]),
                      {"type": "UIImage", "sprite": "sprites/" + sprite_path}] + list(components))


def home_button():
    return corner_button("Home", "ui/home", 0, [{"type": "UIButton", "onClick": [action("Game", "Game", "goToMain")]}])


def title(title_id, title_x=0, width=900):
    return obj("Title", [rect([0.5, 1], [0.5, 1], [0.5, 1], [width, 120], [title_x, -40]),
                         {"type": "UIText", "text": title_id, "font": "fonts/Andika-Bold", "fontSize": 72, "color": "#3B2F4A",
                          "horizontalAlignment": "center", "verticalAlignment": "center"},
                         {"type": "MultilanguageText", "nameID": title_id},
                         # Each time its minigame starts, the title drops in from the top.
                         {"type": "AnimateUI", "typeAnimation": "Entrance", "entranceDirection": "Top",
                          "entranceOrientation": "In", "duration": 0.7, "delay": 0.15, "ease": "OutBack",
                          "playInit": True}])


def panel(name, title_id, extra=(), title_x=0, buttons=None, title_width=900):
    buttons = [home_button()] if buttons is None else list(buttons)
    return obj(name, [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])],
               buttons + [title(title_id, title_x, title_width)] + list(extra), active=False)


def minigame_panels(buttons=None):
    return [
        panel("RackPanel", "title_rack", buttons=buttons),
        # The register stands at the top right: its title keeps to the left of it on every screen,
        # in a box narrow enough to stay whole on a portrait one too.
        panel("CheckoutPanel", "title_checkout", checkout.panel_extra(), title_x=-220, buttons=buttons,
              title_width=700),
        panel("TablePanel", "title_table", table.panel_extra(), buttons=buttons),
    ]


def canvas(children):
    # Inside the camera's picture: on a screen wider than the camera allows, the corner buttons and the
    # lock stay on the shop, not on the black bars. The ring walks the minigame first (orders 0 and
    # 1), then the buttons, then the shop's own toys.
    return obj("UI", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                       "fitMainCamera": True}, focusable(order=2)], children)


def camera():
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFE9C7"},
                               {"type": "DesignAreaCamera", "targetWidth": 1780, "designHeight": 1000, "pixelsToUnits": 100,
                                "widestAspect": 2.4},
                               {"type": "CameraShake"}],
               position=[0, 0, -10], tag="MainCamera")


def music():
    return obj("Music", [source("music/default", loop=True, volume=0.55, play=True),
                         {"type": "MusicManager", "tracks": ["music/checkout"]}])


def backdrops():
    return [
        obj("Backdrop", [sprite("backdrop/shop", -100)]),
        # A portrait screen sees more above and below the shop: the wall goes on up, the floor down,
        # each reaching a little under the backdrop so no seam shows where they meet.
        obj("WallAbove", [sprite("backdrop/wall_above", -101)], position=[0, 13.95, 0]),
        obj("FloorBelow", [sprite("backdrop/floor_below", -101)], position=[0, -13.95, 0]),
        # Wider screens see more of the shop at the sides, and the checkout's payment view looks 1.2
        # further right: mirrored copies carry the shop on.
        obj("BackdropLeft", [dict(sprite("backdrop/shop", -100), flipX=True)], shop_toys.mirrored(),
            position=[-17.8, 0, 0]),
        obj("BackdropRight", [dict(sprite("backdrop/shop", -100), flipX=True)], shop_toys.mirrored(),
            position=[17.8, 0, 0]),
        # The shop moves on its own: sky, clouds and a bird behind the window's open pane, and the
        # swaying bunting.
    ] + shop_life.objects() + shop_toys.toys()


def minigames():
    return [rack.rack(), checkout.checkout(), table.table()]


def held_on_top():
    """Over the minigames' panels, under the grown-ups' ones: what the child holds, drawn over a
    corner button it passes (HeldOnTop). Keep it after the minigame panels in the canvas."""
    return obj("HeldOnTop", [rect([0, 0], [0, 0], [0.5, 0.5], [10, 10], [0, 0]),
                             {"type": "UIImage", "raycastTarget": False, "enabled": False},
                             {"type": "HeldOnTop"}])


def ui():
    return canvas(minigame_panels() + [held_on_top()] + parents.ui_children())


def scene():
    return {"objects": [
        camera(),
        parents.main_model(),
        music(),
    ] + backdrops() + [
        obj("Game", [{"type": "Game"}, focusable(order=0)], minigames()),
        ui(),
        parents.scene_curtain(),
    ]}


def main():
    write_scenes({"Main": scene()})


if __name__ == "__main__":
    main()
