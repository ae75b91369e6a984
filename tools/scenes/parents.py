# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The grown-ups' corner of the main screen: the two hidden keys, the parental gate, the parents'
panel behind it, the privacy text and the diagnostics screen.

Reference pixels of the 1920 x 1080 canvas. Every panel is a centred card no larger than
1560 x 920, so it stays whole from 4:3 to 21:9; the panels' full-screen dimmer catches every
touch while they are up (UIModal).
"""
from common import *  # noqa: F401,F403

DIM = "#1B142699"
LIGHT_TEXT = "#FFF4E1"
DARK_TEXT = "#3B2F4A"
BOLD = "fonts/Andika-Bold"
REGULAR = "fonts/Andika-Regular"

# The hidden keys: key 0 is the small lock in the top-right corner, key 1 the bare bottom-left
# corner. Game.SECRET_CODE_PRESSES presses of key 0, then key 1, open the gate.
HIDDEN_KEY_SIZE = 170
GATE_KEY = 150
GATE_KEY_GAP = 24


def image(sprite=None, color=None, raycast=True):
    c = {"type": "UIImage"}
    if sprite:
        c["sprite"] = "sprites/" + sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color, bold=True, h="center", v="middle", name_id=None):
    comps = [{"type": "UIText", "text": value, "font": BOLD if bold else REGULAR, "fontSize": size, "color": color,
              "horizontalAlignment": h, "verticalAlignment": v, "raycastTarget": False}]
    if name_id:
        comps.append({"type": "MultilanguageText", "nameID": name_id})
    return comps


def button(name, sprite, size, pos, actions, children=(), anchor=(0.5, 0.5)):
    return obj(name, [rect(list(anchor), list(anchor), [0.5, 0.5], list(size), list(pos)), image(sprite),
                      {"type": "UIButton", "onClick": actions}], children)


def label(name, size, pos, comps, anchor=(0.5, 0.5)):
    return obj(name, [rect(list(anchor), list(anchor), [0.5, 0.5], list(size), list(pos))] + comps)


def modal(name, card_sprite, card_size, components, card_children):
    """A full-screen dimmer that swallows touches, with a centred card."""
    card = obj("Card", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], list(card_size), [0, 0]), image(card_sprite)],
               card_children)
    return obj(name, [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image(color=DIM), {"type": "UIModal"}]
               + list(components), [card], active=False)


# The gate drops in from the top and goes back up; the parents' panel rises from the bottom and
# sinks back. Only the card slides: the dimmer fades in and out where it is, and the buttons
# rest while the card leaves.
def slide(panel, enter, leave):
    return {"type": "ModalAnimation", "enterDirection": enter, "exitDirection": leave, "enterDuration": 0.45,
            "enterEase": "OutBack", "exitDuration": 0.35, "card": "UI/%s/Card" % panel, "dim": "UI/%s" % panel}


def close_button(actions, card_size):
    w, h = card_size
    # The focus ring walks a panel's close button after everything else on it.
    close = button("Close", "ui/close", (120, 120), (w / 2 - 80, h / 2 - 80), actions)
    close["components"].append(focusable(order=3))
    return close


def hidden_keys():
    s = HIDDEN_KEY_SIZE
    key0 = obj("HiddenKey0", [rect([1, 1], [1, 1], [1, 1], [s, s], [0, 0]), image(color="#00000000"),
                              {"type": "UIButton", "pressedScale": 1.0,
                               "onClick": [action("Game", "Game", "pressSecretCode", 0)]}],
               [obj("Lock", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [84, 84], [14, 14]),
                             image("ui/lock", raycast=False)])])
    key1 = obj("HiddenKey1", [rect([0, 0], [0, 0], [0, 0], [s, s], [0, 0]), image(color="#00000000"),
                              {"type": "UIButton", "pressedScale": 1.0,
                               "onClick": [action("Game", "Game", "pressSecretCode", 1)]}])
    # A child must not find them: the focus ring never stops there.
    return obj("ParentsKeys", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), focusable(skip=True)], [key0, key1])


def gate():
    size = (1240, 820)
    keys = []
    step = GATE_KEY + GATE_KEY_GAP
    for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 0]):
        row, col = divmod(i, 5)
        keys.append(button("Key%d" % d, "ui/key_%d" % d, (GATE_KEY, GATE_KEY), ((col - 2) * step, -70 - row * step),
                           [action("UI/GatePanel", "ParentalControl", "pressKeyUnlockPanel", d)]))
    # The words shake together at a wrong digit, with a soft sound of their own.
    words = obj("Words", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1160, 110], [0, 150]),
                          source("sounds/gate_wrong", volume=0.5)],
                [label("Word%d" % i, (380, 110), ((i - 1) * 390, 0), text("", 76, "#FFFFFF")) for i in range(3)])
    closing = label("Closing", (1160, 110), (0, 150), text("Three wrong answers: the gate closes.", 44, "#FFD83A",
                                                         name_id="gate_closing"))
    closing["active"] = False
    children = [label("Title", (900, 80), (0, 340), text("Grown-ups only", 56, LIGHT_TEXT, name_id="gate_title")),
                label("Prompt", (900, 60), (0, 262), text("Press these numbers:", 40, "#D9CFEA", bold=False,
                                                         name_id="gate_prompt")), words, closing] + keys
    children.append(close_button([action("UI/GatePanel", "ParentalControl", "closeUnlockPanel"),
                                  action("UI/GatePanel", "ModalAnimation", "hide")], size))
    comps = [{"type": "ParentalControl", "modalLockPassTexts": ["UI/GatePanel/Card/Words/Word%d" % i for i in range(3)],
              "words": "UI/GatePanel/Card/Words", "closingMessage": "UI/GatePanel/Card/Closing"},
             source("sounds/key_click", volume=0.8), slide("GatePanel", "Top", "Top")]
    return modal("GatePanel", "ui/card_gate", size, comps, children)


# The parents' panel: the title and the language buttons along the top, then two columns of
# buttons, top to bottom: the settings on the left, the practice screen opened on each minigame
# (by its object's name) on the right, where two places are left for more.
# (name, button sprite, component, operation, argument, text id, English text, picture)
# A switch (its operation toggles) says its state in its text, colour and icon; its text is set by
# the panel, not by the table.
PARENT_ROWS = [
    ("Music", "ui/button_teal", "ParentsPanel", "toggleMusic", None, "music_on", "Music on", "ui/icon_music"),
    ("Sounds", "ui/button_teal", "ParentsPanel", "toggleSounds", None, "sounds_on", "Sounds and voices on",
     "ui/icon_sounds"),
    ("Kiosk", "ui/button_teal", "ParentsPanel", "toggleKiosk", None, "kiosk_off", "Stay in full screen: off",
     "ui/icon_fullscreen"),
    ("Privacy", "ui/button_blue", "ParentsPanel", "openPrivacyPolicy", None, "privacy_policy", "Privacy policy", None),
    ("Quit", "ui/button_red", "ParentsPanel", "quit", None, "quit_game", "Quit the game", None),
    ("PracticeRack", "ui/button_violet", "ParentsPanel", "openPractice", "Rack", "practice_rack",
     "Practice: clothes rack", "clothes/clothe_2"),
    ("PracticeCheckout", "ui/button_violet", "ParentsPanel", "openPractice", "Checkout", "practice_checkout",
     "Practice: checkout", "checkout/scanner"),
    ("PracticeTable", "ui/button_violet", "ParentsPanel", "openPractice", "Table", "practice_table",
     "Practice: toy table", "table/toy_3"),
    # One-switch play: off, then every 1 to 5 seconds, a step at each press.
    ("SwitchPlay", "ui/button_teal", "ParentsPanel", "toggleSwitchPlay", None, "switch_play_off", "Switch play: off",
     "ui/icon_switch"),
]
# Each language by its own name, whatever language is spoken.
LANGUAGES = [("English", "English"), ("Spanish", "Español"), ("Portuguese", "Português")]
PARENTS_CARD = (1560, 920)
ROWS_PER_COLUMN = 5
ROW_BUTTON = (720, 120)
ROW_STEP = 140
FIRST_ROW_Y = 230
LANGUAGE_BUTTON = (220, 120)
PRACTICE_SCENE = "Practice"


def scene_curtain():
    """The curtain a scene change closes over the screen; each ChangeScene copies it."""
    return obj("SceneCurtain", [{"type": "FadeTransition", "fadeOutTexture": "sprites/ui/curtain"}])


def change_scene(scene_name):
    """Changes to the named scene behind a copy of the scene's curtain, with a whoosh."""
    return {"type": "ChangeScene", "sceneName": scene_name, "runOnClick": False, "hasFadeTransition": True,
            "fade": "SceneCurtain", "sound": "sounds/whoosh"}


def parents_panel():
    size = PARENTS_CARD
    w, h = size
    rows = []
    for i, (name, sprite, comp, op, arg, text_id, english, picture) in enumerate(PARENT_ROWS):
        column, row = divmod(i, ROWS_PER_COLUMN)
        switch = op.startswith("toggle")
        children = []
        if picture:
            children.append(label("Picture", (96, 96), (-292, 0), [image(picture, raycast=False)]))
            if switch:
                cross = label("Cross", (96, 96), (-292, 0), [image("ui/icon_cross", raycast=False)])
                cross["active"] = False
                children.append(cross)
            t = text(english, 40, "#FFFFFF", name_id=None if switch else text_id)
            children.append(label("Label", (540, 110), (50, 4), t))
        else:
            t = text(english, 46, "#FFFFFF", name_id=text_id)
            children.append(label("Label", (680, 110), (0, 4), t))
        rows.append(button(name, sprite, ROW_BUTTON, ((column - 0.5) * 780, FIRST_ROW_Y - row * ROW_STEP),
                           [action("UI/ParentsPanel", comp, op, arg)], children))
    top = h / 2 - 80
    languages = []
    for i, (name, own) in enumerate(LANGUAGES):
        x = 30 + i * (LANGUAGE_BUTTON[0] + 16)
        languages.append(button("Language" + name, "ui/button_small_off", LANGUAGE_BUTTON, (x, top),
                                [action("UI/ParentsPanel", "ParentsPanel", "chooseLanguage", i)],
                                [label("Label", (200, 110), (0, 4), text(own, 34, "#FFFFFF"))]))
    children = [label("Title", (640, 100), (-w / 2 + 60 + 320, top),
                      text("Grown-ups' corner", 52, DARK_TEXT, h="left", name_id="parents_corner"))]
    children += languages + rows
    children.append(close_button([action("UI/ParentsPanel", "ParentsPanel", "close")], size))
    card = "UI/ParentsPanel/Card/"
    comps = [{"type": "ParentsPanel", "musicLabel": card + "Music/Label", "musicButton": card + "Music",
              "soundsButton": card + "Sounds", "kioskButton": card + "Kiosk", "switchPlayButton": card + "SwitchPlay",
              "languageButtons": [card + "Language" + name for name, _ in LANGUAGES],
              "onSprite": "sprites/ui/button_teal", "offSprite": "sprites/ui/button_off",
              "chosenSprite": "sprites/ui/button_small_teal", "otherSprite": "sprites/ui/button_small_off",
              "practiceScene": "UI/ParentsPanel"},
             change_scene(PRACTICE_SCENE), slide("ParentsPanel", "Bottom", "Bottom")]
    return modal("ParentsPanel", "ui/card_parents", size, comps, children)


def privacy_panel():
    """The privacy text scrolls under the finger (or the mouse wheel) inside a masked window of
    the card, its lines as wide as the window; a quiet line under it says whether a newer version
    is being fetched, was fetched, or why the copy that came with the game stands."""
    size = (1560, 920)
    view = (1400, 660)
    body = obj("Text", [rect([0.5, 1], [0.5, 1], [0.5, 1], list(view), [0, 0])] +
               text("", 30, DARK_TEXT, bold=False, h="left", v="top") +
               [{"type": "TextPager", "linesPerPage": 0, "fitHeight": True, "fitWidth": True}])
    scroll = obj("Scroll", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], list(view), [0, -30]),
                            image(color="#00000000"), {"type": "UIRectMask"},
                            {"type": "UIScrollView", "content": "UI/PrivacyPanel/Card/Scroll/Text", "horizontal": False,
                             "indicator": "UI/PrivacyPanel/Card/Track/Bar"}],
                 [body])
    # A quiet bar at the window's right edge shows how much is left to read.
    bar = obj("Bar", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image(color="#3B2F4A80", raycast=False)])
    track = obj("Track", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [12, view[1]], [view[0] / 2 + 30, -30]),
                          image(color="#3B2F4A1F", raycast=False)], [bar])
    status = label("Status", (1400, 50), (0, -395), text("", 28, "#6B5F7A", bold=False))
    children = [label("Title", (1000, 90), (0, 380), text("Privacy policy", 56, DARK_TEXT, name_id="privacy_policy")),
                scroll, track, status,
                close_button([action("UI/PrivacyPanel", "UIModal", "hide")], size)]
    return modal("PrivacyPanel", "ui/card_text", size, [], children)


def diagnostics_panel():
    size = (1560, 920)
    children = [label("Title", (1000, 90), (0, 380), text("Diagnostics", 56, LIGHT_TEXT, name_id="diagnostics")),
                label("Report", (1400, 720), (0, -60), text("", 28, LIGHT_TEXT, bold=False, h="left", v="top")),
                close_button([action("UI/DiagnosticsPanel", "DiagnosticsScreen", "close")], size)]
    comps = [{"type": "DiagnosticsScreen", "report": "UI/DiagnosticsPanel/Card/Report"}]
    return modal("DiagnosticsPanel", "ui/card_diagnostics", size, comps, children)


def ui_children():
    """In drawing order: what opens later lies above."""
    return [hidden_keys(), parents_panel(), privacy_panel(), gate(), diagnostics_panel()]


def main_model():
    return obj("MainModel", [{"type": "MainModel", "parentalControl": "UI/GatePanel",
                              "privatePolicy": "UI/PrivacyPanel/Card/Scroll/Text",
                              "privatePolicyModal": "UI/PrivacyPanel", "privacyStatus": "UI/PrivacyPanel/Card/Status",
                              "privatePolicyButton": "UI/ParentsPanel/Card/Privacy",
                              "parentsPanel": "UI/ParentsPanel", "diagnostics": "UI/DiagnosticsPanel"}])
