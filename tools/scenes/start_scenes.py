#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Writes the scenes of the start and the scene list under resources/Model/scenes/:

  Intro.json    the shop front: the awning from the first frame, the sign "Toy Shop" lands with the jingle,
                the toys pop up one by one and bob; after 5.9 s the loading screen
  Loading.json  a pulsing shopping bag while the main screen loads in the background
  list.json     the scenes in order: Intro (0), Loading (1), Main (2), Practice (3)

The intro goes to scene number 1 and the loading screen to number 2. Both keep the main screen's
camera, so their art is whole on every screen shape from 4:3 to 21:9.
Sorting: the intro's art is on the Background layer behind the Default one, the sparkles on the
Effects layer.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import *  # noqa: E402,F401

SCENES = ["Intro", "Loading", "Main", "Practice"]
WALL = "#FFE9C7"
TITLE_AT = 1.2  # the sign lands and the jingle starts
TOY_X = [-7.7 + 2.2 * i for i in range(8)]
# The awning (1200 x 600 px at 0.85, its middle at y 1.3) holds the sign's board with its middle
# 150 px below the picture's; the title's cap height in world units.
AWNING_SCALE = 0.85
SIGN_SCALE = AWNING_SCALE
SIGN = [0, round(1.3 - 1.5 * AWNING_SCALE, 3), 0]
SIGN_TITLE_SIZE = 0.74


def camera():
    # The main screen's camera: the 1780 x 1000 design area stays whole on every shape and the
    # wall carries on around it, so the art keeps its aspect with no bars.
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": WALL},
                               {"type": "DesignAreaCamera", "targetWidth": 1780, "designHeight": 1000,
                                "pixelsToUnits": 100, "widestAspect": 2.4}],
               position=[0, 0, -10], tag="MainCamera")


def pop(delay, duration=0.7, ease="OutElastic", bob=0.0, show=None, on_pop=None):
    c = {"type": "IntroPop", "delay": delay, "duration": duration, "ease": ease, "bob": bob}
    if show:
        c["show"] = show
    if on_pop:
        c["onPop"] = on_pop
    return c


def sparkles(name, position, order=10):
    # A one-shot burst: shown by its pop, it plays once and then removes itself.
    return obj(name, [{"type": "ParticleSystem", "playOnAwake": True, "sortingLayer": "Effects", "sortingOrder": order},
                      {"type": "ParticleLook", "preset": "sparkles"},
                      {"type": "AutoDestroyParticleSystem"}], position=position, active=False)


def tap_sparkles(name, position, order=11):
    # Played again at every tap on its toy or the sign.
    return obj(name, [{"type": "ParticleSystem", "playOnAwake": False, "sortingLayer": "Effects", "sortingOrder": order},
                      {"type": "ParticleLook", "preset": "sparkles"}], position=position)


def tap(component, sparkles_path, sound_path):
    component["tapSparkles"] = sparkles_path
    component["tapSound"] = sound_path
    return component


def intro():
    toys = []
    for i, x in enumerate(TOY_X):
        at = TITLE_AT + 0.6 + 0.27 * i  # on the jingle's note for this toy
        toys.append(obj("Toy%d" % i, [sprite("table/toy_%d" % i, 5),
                                      # A tapped toy pops again with a sparkle (the 200 px toy).
                                      {"type": "BoxCollider2D", "size": [1.9, 1.9]},
                                      source("sounds/garment_pop", volume=0.7),
                                      tap(pop(at, 0.6, "OutElastic", bob=0.12 if i % 2 else 0.09,
                                              show="Shop/Sparkles%d" % i),
                                          "Shop/TapSparkles%d" % i, "Shop/Toy%d" % i)],
                        position=[x, -2.75, 0], scale=0.85))
        toys.append(sparkles("Sparkles%d" % i, [x, -2.4, 0]))
        toys.append(tap_sparkles("TapSparkles%d" % i, [x, -2.4, 0]))
    # The sign hangs from the awning's ropes (its board is 700 x 220 px, its inner rim 648 x 168, at
    # the awning's scale): the title fits inside the rim, and the two pop together.
    title = obj("Title", [{"type": "TextLabel", "text": "Toy Shop", "font": "fonts/Andika-Bold",
                           "size": round(SIGN_TITLE_SIZE / SIGN_SCALE, 3), "color": "#3B2F4A", "sortingOrder": 3}],
                position=[0, 0.02 / SIGN_SCALE, 0])
    sign = obj("Sign", [sprite("intro/sign", 2),
                        {"type": "BoxCollider2D", "size": [7.2, 2.4]},
                        source("sounds/sparkle", volume=0.6),
                        tap(pop(TITLE_AT, 0.8, "OutElastic", show="Shop/TitleSparkles",
                                on_pop=[action("Jingle", "SoundTransition", "playSound")]),
                            "Shop/TitleTapSparkles", "Shop/Sign")],
               [title], position=SIGN, scale=SIGN_SCALE)
    return {"objects": [
        camera(),
        # The jingle plays on into the loading screen, then its object goes.
        obj("Jingle", [{"type": "SoundTransition", "sound": "sounds/intro_jingle"}]),
        obj("Intro", [{"type": "Intro", "loadingSprite": "Shop/Loading"}]),
        obj("Shop", [], [
            obj("Spotlight", [sprite("intro/spotlight", -50), {"type": "SetSortingLayer", "MySortingLayer": "Background",
                                                                 "MySortingOrderInLayer": 0}],
                position=[0, 0.6, 0], scale=1.0),
            # The shop front is there from the first frame; the sign and the toys pop in.
            obj("Awning", [sprite("intro/awning", 1)], position=[0, 1.3, 0], scale=AWNING_SCALE),
            sign,
            sparkles("TitleSparkles", [0, 0.3, 0], 12),
            tap_sparkles("TitleTapSparkles", [0, 0.3, 0], 12),
        ] + toys + [
            # Shown by no code; the scene may show it from an animation.
            obj("Loading", [sprite("intro/loading_bag", 6)], position=[7.6, -3.3, 0], scale=0.4, active=False),
        ]),
    ]}


def loading():
    return {"objects": [
        camera(),
        obj("Loader", [{"type": "SceneLoader", "scene": 2, "loadingText": "Bag"}]),
        # The bag breathes while it waits, besides its fading (SceneLoader.loadingText).
        obj("Bag", [sprite("intro/loading_bag", 5),
                    {"type": "AnimateGameObject", "typeAnimation": "Scale", "scale": 1.32, "duration": 0.5,
                     "ease": "InOutSine", "repeat": True, "infinite": True, "loopType": "Yoyo"}],
            position=[0, 0, 0], scale=1.2),
    ]}


def main():
    write_scenes({"Intro": intro(), "Loading": loading(), "list": {"scenes": SCENES}})


if __name__ == "__main__":
    main()
