"""Building blocks of scene files: objects, sprites, sounds, event actions, UI rectangles."""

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


def rect(anchor_min, anchor_max, pivot, size, pos):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": pos}
