#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Writes the game's skeleton files into resources/Model/skeletons/.

    python3 tools/skeletons/make_skeletons.py

Plain Python 3, no packages.  Positions are design pixels with y up, measured
from the centre of each sprite (the sprites are drawn around their centre):
a balloon's round body sits 40 px above its centre, a toy stands on the line
85 px below its centre.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'art'))
import garments  # noqa: E402  (the articles' drawings: where a toy's eyes go)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'Model', 'skeletons')

WHITE = '#FFFFFFFF'
CLEAR = '#FFFFFF00'


def key(time, value, curve=None):
    k = {'time': round(time, 4), 'value': value}
    if curve:
        k['curve'] = curve
    return k


def keys(points, curve='inOutSine'):
    """[(time, value), ...] with one curve between every pair."""
    return [key(t, v, curve if i + 1 < len(points) else None) for i, (t, v) in enumerate(points)]


def dumps(value, indent=0):
    """JSON with every small object or list on one line, so a key reads as one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)):
        return flat
    pad = ' ' * (indent + 2)
    if isinstance(value, dict):
        items = ['%s%s: %s' % (pad, json.dumps(k), dumps(v, indent + 2)) for k, v in value.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * indent + '}'
    items = [pad + dumps(v, indent + 2) for v in value]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * indent + ']'


def write(name, skeleton):
    path = os.path.join(OUT, name + '.json')
    with open(path, 'w') as f:
        f.write(dumps(skeleton) + '\n')


# ---- balloons ---------------------------------------------------------------------------

BALLOON_BODY_Y = 40
# Little sparkles thrown out of the pop: (x, y) where each one ends up, from the body centre.
SPARKLES = [(-95, 70), (100, 55), (-70, -80), (85, -75)]


def balloon(index, art=None):
    art = art or 'balloon_%d' % index
    bones = [
        {'name': 'root'},
        # Sways and breathes around the middle of the round body.
        {'name': 'balloon', 'parent': 'root', 'y': BALLOON_BODY_Y},
        {'name': 'burst', 'parent': 'root', 'y': BALLOON_BODY_Y},
    ]
    slots = [
        {'name': 'balloon-1', 'bone': 'balloon', 'attachment': 'sprites/fx/%s' % art,
         'color': WHITE, 'y': -BALLOON_BODY_Y},
        {'name': 'burst', 'bone': 'burst', 'attachment': None, 'color': WHITE,
         'attachments': {'star': 'sprites/fx/balloon_burst'}},
    ]
    for i, _ in enumerate(SPARKLES):
        bones.append({'name': 'sparkle-%d' % i, 'parent': 'burst'})
        slots.append({'name': 'sparkle-%d' % i, 'bone': 'sparkle-%d' % i, 'attachment': None, 'color': WHITE,
                      'attachments': {'sparkle': 'sprites/fx/sparkle'}})

    # A slow breath and a lazy tilt; the object itself sways and rises.
    normal = {'duration': 2.0, 'bones': {'balloon': {
        'rotate': keys([(0, 0), (0.5, 3), (1.0, 0), (1.5, -3), (2.0, 0)]),
        'scale': keys([(0, [1, 1]), (1.0, [1.03, 0.97]), (2.0, [1, 1])]),
        'translate': keys([(0, [0, 0]), (1.0, [0, 6]), (2.0, [0, 0])]),
    }}}

    # Squash, swell, gone: the pop star and the sparkles fly out and fade.
    pop = 0.14
    accion_bones = {
        'balloon': {'scale': [key(0, [1, 1], 'outQuad'), key(0.06, [1.14, 0.86], 'inQuad'), key(pop, [1.3, 1.3])]},
        'burst': {'scale': [key(pop, 0.3, 'outBack'), key(0.3, 1.05)],
                  'rotate': [key(pop, 0, 'outQuad'), key(0.35, 40)]},
    }
    accion_slots = {
        'balloon-1': {'attachment': [key(0, 'sprites/fx/%s' % art), key(pop, None)]},
        'burst': {'attachment': [key(0, None), key(pop, 'star')],
                  'color': [key(pop, WHITE), key(0.22, WHITE, 'inQuad'), key(0.35, CLEAR)]},
    }
    for i, (x, y) in enumerate(SPARKLES):
        name = 'sparkle-%d' % i
        accion_bones[name] = {
            'translate': [key(pop, [0, 0], 'outQuad'), key(0.35, [x, y])],
            'scale': [key(pop, 0.4, 'outBack'), key(0.25, 0.9, 'inQuad'), key(0.35, 0.5)],
            'rotate': [key(pop, 0), key(0.35, 90 if i % 2 else -90)],
        }
        accion_slots[name] = {'attachment': [key(0, None), key(pop, 'sparkle')],
                              'color': [key(pop, WHITE), key(0.25, WHITE, 'inQuad'), key(0.35, CLEAR)]}
    accion = {'duration': 0.35, 'bones': accion_bones, 'slots': accion_slots}
    return {'bones': bones, 'slots': slots, 'animations': {'normal': normal, 'accion': accion}}


# ---- eyes -------------------------------------------------------------------------------

def eye_parts(owner, at, gap):
    """Two eyes on the bone `owner`: a white on a fixed bone and a pupil on a bone of its own that
    the game moves (its eye constraint), `gap` px apart around `at` (skeleton px)."""
    bones, whites, pupils = [], [], []
    for side, dx in (('l', -gap / 2.0), ('r', gap / 2.0)):
        x, y = round(at[0] + dx, 1), round(at[1], 1)
        bones.append({'name': 'eye-%s' % side, 'parent': owner, 'x': x, 'y': y})
        bones.append({'name': 'pupil-%s' % side, 'parent': owner, 'x': x, 'y': y})
        whites.append({'name': 'eye-%s' % side, 'bone': 'eye-%s' % side, 'attachment': 'sprites/fx/eye_white',
                       'color': WHITE})
        pupils.append({'name': 'pupil-%s' % side, 'bone': 'pupil-%s' % side, 'attachment': 'sprites/fx/pupil',
                       'color': WHITE})
    return bones, whites + pupils


# ---- toys -------------------------------------------------------------------------------

TOY_FEET_Y = -85  # where a toy stands, below the sprite's centre
# Where each article's eyes sit on its drawing (its 220 px cell) and how far apart: on the chest,
# the skirt, below the waistband, on the crown, the front shoe, the front sock, the scarf's loop.
TOY_EYES = [((110, 78), 38), ((110, 140), 36), ((110, 72), 36), ((120, 88), 40),
            ((64, 140), 34), ((124, 84), 30), ((110, 76), 36), ((110, 100), 40)]


def toy_eyes(index):
    """The eyes' middle in skeleton px around the toy's middle, and their gap, from where the
    table picture puts the article: scaled to stand 160 px high, feet at y 185 of 200."""
    _, (x0, y0, x1, y1) = garments.ARTICLES[index]()
    s = min(160.0 / (y1 - y0), 176.0 / (x1 - x0))
    (ax, ay), gap = TOY_EYES[index]
    px, py = 100 + s * (ax - (x0 + x1) / 2.0), 185 + s * (ay - y1)
    return (px - 100, 100 - py), gap * s


def toy(index):
    bones = [
        {'name': 'root'},
        # Squashes and jumps from the feet, so the toy stays standing on the table.
        {'name': 'toy', 'parent': 'root', 'y': TOY_FEET_Y},
        # Spins around the middle of the toy.
        {'name': 'spin', 'parent': 'toy', 'y': -TOY_FEET_Y},
        {'name': 'star-left', 'parent': 'root', 'x': -70, 'y': 40},
        {'name': 'star-right', 'parent': 'root', 'x': 70, 'y': 40},
    ]
    slots = [
        {'name': 'star-left', 'bone': 'star-left', 'attachment': None, 'color': WHITE,
         'attachments': {'star': 'sprites/fx/star'}},
        {'name': 'star-right', 'bone': 'star-right', 'attachment': None, 'color': WHITE,
         'attachments': {'star': 'sprites/fx/star'}},
        {'name': 'toy', 'bone': 'spin', 'attachment': 'sprites/table/toy_%d' % index, 'color': WHITE},
    ]
    # The eyes ride on the spinning bone, so they squash, jump and spin with the toy.
    at, gap = toy_eyes(index)
    eye_bones, eye_slots = eye_parts('spin', at, gap)
    bones += eye_bones
    slots += eye_slots

    # Each toy breathes at its own pace, so a table full of them never moves in step.
    breath = round(2.0 + 0.15 * index, 2)
    normal = {'duration': breath, 'bones': {'toy': {
        'scale': keys([(0, [1, 1]), (breath / 2, [1.04, 0.96]), (breath, [1, 1])]),
    }}}

    spin = -360 if index % 2 == 0 else 360
    accion_bones = {
        'toy': {
            'scale': [key(0, [1, 1], 'outQuad'), key(0.15, [1.16, 0.82], 'outQuad'), key(0.3, [0.9, 1.12], 'inOutSine'),
                      key(0.55, [1, 1], 'inOutSine'), key(0.8, [0.94, 1.06], 'outQuad'),
                      key(0.86, [1.22, 0.78], 'outQuad'), key(1.0, [0.94, 1.07], 'outBack'), key(1.2, [1, 1])],
            'translate': [key(0, [0, 0]), key(0.15, [0, 0], 'outQuad'), key(0.55, [0, 130], 'inQuad'),
                          key(0.86, [0, 0])],
        },
        'spin': {'rotate': [key(0.2, 0, 'inOutSine'), key(0.8, spin)]},
    }
    accion_slots = {}
    for side, x in (('star-left', -30), ('star-right', 30)):
        accion_bones[side] = {
            'translate': [key(0.4, [0, 0], 'outQuad'), key(0.9, [x, 60])],
            'scale': [key(0.4, 0.2, 'outBack'), key(0.6, 1.0), key(0.9, 0.6)],
            'rotate': [key(0.4, 0), key(0.9, -120 if x < 0 else 120)],
        }
        accion_slots[side] = {'attachment': [key(0, None), key(0.4, 'star'), key(0.9, None)],
                              'color': [key(0.4, WHITE), key(0.7, WHITE, 'inQuad'), key(0.9, CLEAR)]}
    accion = {'duration': 1.2, 'bones': accion_bones, 'slots': accion_slots}
    return {'bones': bones, 'slots': slots, 'animations': {'normal': normal, 'accion': accion}}


# ---- world button -----------------------------------------------------------------------

def button():
    bones = [{'name': 'root'}, {'name': 'button', 'parent': 'root'}]
    # The face is chosen by the game at run time.
    slots = [{'name': 'button', 'bone': 'button', 'attachment': None, 'color': WHITE}]
    idle = {'duration': 2.4, 'bones': {'button': {
        'scale': keys([(0, [1, 1]), (1.2, [1.015, 1.015]), (2.4, [1, 1])]),
    }}}
    press = {'duration': 0.25, 'bones': {'button': {
        'scale': [key(0, [1, 1], 'outQuad'), key(0.08, [0.94, 0.88], 'outBack'), key(0.25, [1, 1])],
    }}}
    # Held down: pressed in, and it stays so while the finger stays (the last key holds).
    held = {'duration': 0.08, 'bones': {'button': {
        'scale': [key(0, [1, 1], 'outQuad'), key(0.08, [0.93, 0.86])],
    }}}
    # Let go: from pressed in it springs back past its size and settles.
    release = {'duration': 0.25, 'bones': {'button': {
        'scale': [key(0, [0.93, 0.86], 'outQuad'), key(0.1, [1.04, 1.06], 'inOutSine'), key(0.25, [1, 1])],
    }}}
    return {'bones': bones, 'slots': slots,
            'animations': {'idle': idle, 'button': press, 'held': held, 'release': release}}


# ---- the scanner's face -------------------------------------------------------------------

# The scanner picture is 260 x 320 px; its eyes sit at (120, 80) and (170, 80) from its top left.
SCANNER_FACE = (145 - 130, 160 - 80)


def scanner():
    bones = [{'name': 'root'}, {'name': 'face', 'parent': 'root', 'x': SCANNER_FACE[0], 'y': SCANNER_FACE[1]}]
    slots = [{'name': 'body', 'bone': 'root', 'attachment': 'sprites/checkout/scanner_body', 'color': WHITE}]
    eye_bones, eye_slots = eye_parts('face', (0, 0), 50)
    return {'bones': bones + eye_bones, 'slots': slots + eye_slots, 'animations': {}}


# ---- the bird at the window ----------------------------------------------------------------

def bird():
    # The body is drawn around its middle; the wing hangs from the shoulder, 6 px above it.
    bones = [{'name': 'root'}, {'name': 'body', 'parent': 'root'},
             {'name': 'wing', 'parent': 'body', 'x': -1, 'y': 6}]
    slots = [{'name': 'body', 'bone': 'body', 'attachment': 'sprites/fx/bird_body', 'color': WHITE},
             {'name': 'wing', 'bone': 'wing', 'attachment': 'sprites/fx/bird_wing', 'color': WHITE}]
    beat = 0.36
    fly = {'duration': beat, 'bones': {
        'wing': {'rotate': keys([(0, 18), (beat / 2, -34), (beat, 18)]),
                 'scale': keys([(0, [1, 1]), (beat / 2, [1, 0.8]), (beat, [1, 1])])},
        'body': {'translate': keys([(0, [0, 0]), (beat / 2, [0, 3]), (beat, [0, 0])])},
    }}
    return {'bones': bones, 'slots': slots, 'animations': {'fly': fly}}


def main():
    os.makedirs(OUT, exist_ok=True)
    for i in range(5):
        write('balloon_%d' % i, balloon(i))
    # The white balloon is tinted by the game.
    write('balloon_white', balloon(0, 'balloon_white'))
    for i in range(8):
        write('toy_%d' % i, toy(i))
    write('button', button())
    write('scanner', scanner())
    write('bird', bird())


if __name__ == '__main__':
    main()
