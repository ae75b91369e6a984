# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Building blocks of scene files: objects, sprites, sounds, event actions, UI rectangles."""
import json
import os
import sys


PALETTE = ["#FF6B6B", "#FFD43B", "#4DABF7", "#69DB7C", "#9775FA", "#F783AC"]


SCENES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Model", "scenes")


def write_scenes(docs):
    """Writes each {name: document} as resources/Model/scenes/<name>.json, or into the folder the
    first argument names (tools/scenes/check_generated.py passes one of its own); a generator
    that writes a single scene may be given the file itself instead."""
    target = sys.argv[1] if len(sys.argv) > 1 else SCENES_DIR
    for name, doc in docs.items():
        out = target if target.endswith(".json") and len(docs) == 1 else os.path.join(target, name + ".json")
        with open(out, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")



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


def rect(anchor_min, anchor_max, pivot, size, pos):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": pos}


def focusable(**fields):
    """What the focus ring cannot see for itself (engine/focus/Focusable.h): its group (order),
    whether it skips, whether a press drags, and where a dragged object goes."""
    return dict({"type": "Focusable"}, **fields)
