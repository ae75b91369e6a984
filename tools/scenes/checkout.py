# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""The checkout: counter and belt, the cash register with its keypad, drawer and card, the hand
scanner, the bag and the wallet.

World units at the camera's start (0, 0): x -8.9 .. 8.9, y -5 .. 5. While the child pays the camera
stands at (1.2, 0.11) and the wallet has taken the bag's place on the left.

Sorting orders: counter 0, belt 1, drawer 2, drawer money 3, the last bill and coin paid 4, card 5 (8
while it is swiped), register 6, keys, drawer button and scanner holder 7, display 8, the card
slot's lip 9, bag 9, items 10, bag front 11,
bag sparkles 12, scanner 13, wallet 14, wallet money 30 and below (a held bill 40), a held drawer
bill 20, the hand 30..31.
"""
from common import *
import shop_life

CHECKOUT = "Game/Checkout"
ITEM_PRICES = [10, 25, 20, 5, 30, 5, 15, 35]  # by item id; every total is a multiple of 5

COUNTER_TOP = -1.75  # the lower edge of the counter's wooden top
COUNTER = [0, COUNTER_TOP - (210 - 96) / 100.0, 0]  # that edge lies 96 px below the picture's top
BELT_SCALE = 0.8
# The belt's right end (its roller) stands at x -2.6 by the scanner; its picture (tools/art/checkout.py,
# 1360 px) reaches far off the left edge, so the items ride in on it on every screen.
BELT_PICTURE_W = 1360
BELT = [round(-2.6 - BELT_PICTURE_W * BELT_SCALE / 200.0, 3), COUNTER_TOP + 0.36, 0]
ITEM_Y = COUNTER_TOP + 1.5  # the garments stand on the belt
ITEM_PICTURE_SCALE = 0.6  # the code shows the items at 1.5: 220 px * 0.6 * 1.5 is about 2 units

# The register (760 x 720 px) stands on the counter at the right, its top under the screen's edge,
# clear of the title. Its keys are 1.1 units with 0.16 between them, centred on the keypad recess
# (500 x 500 px at (40, 180) from the picture's top-left corner).
REGISTER_SCALE = 0.9
# Its top stays 4 units up, so a 20:9 phone, which sees 8 units of height, shows the display; its
# right side stands 0.45 in from the design area's edge, so it does not touch the screen's.
REGISTER_RIGHT = 8.45
REGISTER = [REGISTER_RIGHT - 3.8 * REGISTER_SCALE, 4.0 - 3.6 * REGISTER_SCALE, 0]
KEY_SIZE = 1.1
KEY_GAP = 0.16
KEY_SCALE = KEY_SIZE / 1.2 / REGISTER_SCALE  # the key pictures are 120 px
# The grid is a little larger than the recess at this scale; it sits a hair low, clear of the screen.
KEYPAD_CENTRE = [(290 - 380) / 100.0, (360 - 436) / 100.0]
# Row by row as the child sees them, with the key number the controller takes.
KEYPAD = [
    [("key_7", 7), ("key_8", 8), ("key_9", 9), ("key_div", 15)],
    [("key_4", 4), ("key_5", 5), ("key_6", 6), ("key_mul", 14)],
    [("key_1", 1), ("key_2", 2), ("key_3", 3), ("key_minus", 13)],
    [("key_0", 0), ("key_dot", 10), ("key_eq", 11), ("key_plus", 12)],
]
DISPLAY = [0, (360 - 90) / 100.0, 0]  # the screen's middle, 90 px below the top
DRAWER_BUTTON = [(650 - 380) / 100.0, (360 - 430) / 100.0, 0]  # in the round socket
REGISTER_BOTTOM = REGISTER[1] - (700 - 360) / 100.0 * REGISTER_SCALE

# The drawer slides out below the register: closed at local y -1.06 it shows only its lip between
# the register's feet, open at -2.52 it hangs over the counter's front with its money in sight.
DRAWER_PICTURE_SCALE = 0.72
DRAWER_SLOT = [REGISTER[0] + (KEYPAD_CENTRE[0] + 0.2) * REGISTER_SCALE, REGISTER_BOTTOM - 0.16 + 0.72 + 1.06, 0]
DRAWER_MONEY_SCALE = 0.55
TRAY_Y = 0.34  # the tray's middle, 26 px above the drawer picture's
# Drawer money in the scale of the money (x in those units): a bill over the first two trays and a
# coin in the last; the middle trays take the last bill and coin paid.
DRAWER_MONEY = [("bill_50", -2.96), ("coin_10", 3.69)]
PAID_BILL = [0, TRAY_Y, 0]
PAID_COIN = [2.2, TRAY_Y, 0]
# Low on the counter's front at the right, clear of the last drawer's knob and of the open cash
# drawer; a swipe takes it up into the register's card slot.
CARD = [7.95, -4.15, 0]
CARD_TILT = -6

SCANNER = [0.55, COUNTER_TOP + 1.7, 0]
SCANNER_SCALE = 0.7
SCANNER_HOLDER = [0.45, COUNTER_TOP + 0.45, 0]

# Items jump 1.5 below the bag's origin, which sits in the bag's mouth; at the bag's 1.8 scale its
# pictures are 0.9 of their size.
BAG = [-1.6, -1.9, 0]
BAG_SCALE = 1.7992
BAG_PICTURE = [0, -1.0 / BAG_SCALE, 0]
BAG_PICTURE_SCALE = 0.5

# The wallet stops at world x -8.54; its picture (900 x 330 px) lies to the right of its origin so it
# fills the left of the payment view. Slots at x 100, 240, ... 800 px, y 165 px of the picture.
# At 0.75 it ends half a unit short of the scanner, which stays in sight while the child pays.
WALLET = [-8.0, -0.62, 0]
WALLET_SCALE = 0.75
WALLET_PICTURE_X = 5.72
SLOT_X = [WALLET_PICTURE_X + (x - 450) / 100.0 for x in (100, 240, 380, 520, 660, 800)]
# The code makes each bill at 1.5 in its slot's units: bills 0.55, coins 0.75 of that.
SLOT_SCALE = [0.55, 0.55, 0.55, 0.55, 0.75, 0.75]
MONEY = ["money/bill_200", "money/bill_100", "money/bill_50", "money/bill_20", "money/coin_10", "money/coin_5"]
BILLS_LAYER = 8  # the layer named "Bills"


def item_template(i):
    return obj("Clothe%d" % i, [
        {"type": "BoxCollider2D", "size": [1.5, 1.5]},
        {"type": "Clothes"},
    ], [obj("Picture", [sprite("clothes/clothe_%d" % i, 10)], scale=ITEM_PICTURE_SCALE)],
        position=[0, ITEM_Y, 0], tag="ItemClothe", active=False)


def key(name, number, column, row):
    x = KEYPAD_CENTRE[0] + (column - 1.5) * (KEY_SIZE + KEY_GAP) / REGISTER_SCALE
    y = KEYPAD_CENTRE[1] - (row - 1.5) * (KEY_SIZE + KEY_GAP) / REGISTER_SCALE
    return obj("Key_" + name[4:], [
        {"type": "SkeletonAnimation", "skeleton": "skeletons/button", "animation": "idle", "loop": True,
         "sortingOrder": 7},
        # 1.13 units across, a finger's width; the keys stand 0.13 apart even so.
        {"type": "BoxCollider2D", "size": [1.23, 1.23]},
        {"type": "ButtonWorld", "buttonType": "SkeletalAnimation", "time": 0.12,
         "faceSprite": "sprites/checkout/" + name,
         "onTouched": [action(CHECKOUT, "GameControllerMarket", "pressKey", number)]},
    ], position=[round(x, 3), round(y, 3), 0], scale=round(KEY_SCALE, 4))


# The counter's cabinet drawers (tools/art/checkout.py: fronts of 255 x 220 px at x 40 + 295 i,
# y 150 of the 1800 x 420 counter picture): a tap slides one out a little and back with a knock.
CABINET_X = [(40 + 127.5 + 295 * i - 900) / 100.0 for i in range(6)]
CABINET_Y = (210 - 260) / 100.0


def cabinet_front(counter_name, i, x, opens):
    me = "%s/%s/Cabinet%d" % (CHECKOUT, counter_name, i)
    answer = [
        {"type": "BoxCollider2D", "size": [2.55, 2.2]},
        source("sounds/cabinet_drawer", volume=0.8),
        {"type": "CabinetDrawer"},
        {"type": "ButtonWorld", "buttonType": "None", "time": 0,
         "onTouched": [action(me, "CabinetDrawer", "pull")]},
    ] if opens else []
    return obj("Cabinet%d" % i, [sprite("checkout/cabinet_front_%d" % i, 1)] + answer,
               position=[round(x, 3), CABINET_Y, 0])


def counter(name, x, opens=True):
    # The copies at the sides only carry the counter on: their drawers stay shut.
    fronts = [cabinet_front(name, i, cx, opens) for i, cx in enumerate(CABINET_X)]
    return obj(name, [sprite("checkout/counter", 0)], fronts, position=[x, COUNTER[1], 0])


def register():
    keys = [key(name, number, c, r) for r, row in enumerate(KEYPAD) for c, (name, number) in enumerate(row)]
    display = obj("Display", [{"type": "TextLabel", "text": "$0", "size": 0.72, "color": "#B2F2BB",
                               "sortingOrder": 8}], position=DISPLAY)
    button = obj("DrawerButton", [
        sprite("checkout/drawer_button", 7),
        {"type": "BoxCollider2D", "size": [1.3, 1.3]},
        source("sounds/key_click", volume=0.8),
        {"type": "ButtonWorld", "buttonType": "ScaleAnimation", "scale": 1.15, "time": 0.1,
         "onTouched": [action(CHECKOUT, "GameControllerMarket", "buttonOpenBox")]},
    ], position=DRAWER_BUTTON, scale=1.1)
    # The card reader's slot (x 575..725, y 190..230 px of the register picture, its middle at
    # y 210), and the face below that middle drawn again over a swiped card (200 x 100 px at
    # (560, 210)).
    slot = obj("CardSlot", position=[(650 - 380) / 100.0, (360 - 210) / 100.0, 0])
    lip = obj("CardSlotFront", [sprite("checkout/card_slot_front", 9)],
              position=[(560 + 100 - 380) / 100.0, (360 - 210 - 50) / 100.0, 0])
    # The ring walks the scanner, the articles and the card before the register's keys.
    return obj("Register", [sprite("checkout/register_body", 6), focusable(order=1)], [display, button, slot, lip] + keys,
               position=REGISTER, scale=REGISTER_SCALE)


def drawer():
    money = [obj(name.capitalize().replace("_", ""), [sprite("money/" + name, 3), {"type": "FixedBills"}],
                 position=[x, TRAY_Y, 0], tag="FixedBills") for name, x in DRAWER_MONEY]
    paid = [
        obj("PaidBill", [sprite("money/bill_20", 4)], position=PAID_BILL, active=False),
        obj("PaidCoin", [sprite("money/coin_5", 4)], position=PAID_COIN, active=False),
    ]
    box = obj("CashBox", [], [
        obj("Picture", [sprite("checkout/drawer", 2)], scale=DRAWER_PICTURE_SCALE),
        obj("Money", [focusable(drag=True)], money + paid, scale=DRAWER_MONEY_SCALE),
    ], position=[0, -1.06, 0])
    return obj("DrawerSlot", [], [box], position=DRAWER_SLOT)


def card():
    # The collider is the picture's, so the card ranks with what it is drawn over (the drawers).
    return obj("Card", [], [obj("Picture", [
        sprite("checkout/credit_card", 5),
        {"type": "BoxCollider2D", "size": [3.4, 2.4]},  # a little larger than the card, for small fingers
        {"type": "ButtonWorld", "buttonType": "None", "time": 0,
         "onTouched": [action(CHECKOUT, "GameControllerMarket", "passCreditCard")]},
    ], scale=0.5)], position=CARD, rotation=[0, 0, CARD_TILT])


def scanner():
    # Its face looks at the finger while one is down (shop_life.py).
    eyes, face = shop_life.eye_rig("scanner", CHECKOUT + "/ScannerHandle/Scanner", "face")
    scan = obj("Scanner", [
        {"type": "SkeletonAnimation", "skeleton": "skeletons/scanner", "sortingOrder": 13},
        {"type": "BoxCollider2D", "size": [2.3, 3.0], "offset": [0, 0]},
        source("sounds/scanner_beep"),
        {"type": "Scanner", "bag": CHECKOUT + "/Bag", "audioClipOnToyEnter": "sounds/cart_deposit",
         "audioSourceSecond": CHECKOUT + "/ScannerSound",
         "particleSystemBagEnter": CHECKOUT + "/Bag/Sparkles", "cameraShake": "Main Camera"},
    ] + eyes, face, scale=SCANNER_SCALE, tag="Scanner")
    return obj("ScannerHandle", [focusable(drag=True, dropPlacesUnder=[CHECKOUT + "/Items"])], [scan],
               position=SCANNER)


def bag():
    # A pat on the bag wobbles it with a rustle: the collider covers its body (306 x 270 px of the
    # 360 x 400 picture, 55 px below its middle), on the front, drawn above the counter's drawers.
    return obj("Bag", [], [
        obj("Back", [sprite("checkout/bag", 9)], position=BAG_PICTURE, scale=BAG_PICTURE_SCALE),
        obj("Front", [sprite("checkout/bag_front", 11), {"type": "BoxCollider2D", "size": [3.06, 2.7],
                                                          "offset": [0.03, -0.55]}],
            position=BAG_PICTURE, scale=BAG_PICTURE_SCALE, tag="ShoppingBag"),
        obj("Sparkles", [{"type": "ParticleSystem", "playOnAwake": False, "sortingOrder": 12},
                         {"type": "ParticleLook", "preset": "sparkles"}], position=[0, -0.2, 0]),
    ], position=BAG, scale=[BAG_SCALE, BAG_SCALE, 1])


def wallet():
    slots = [obj("Slot%d" % i, [], position=[round(x, 3), 0, 0], scale=SLOT_SCALE[i]) for i, x in enumerate(SLOT_X)]
    for s in slots:
        s["layer"] = BILLS_LAYER
    # The slots must stay the first six children.
    picture = obj("Picture", [sprite("checkout/wallet", 14)], position=[WALLET_PICTURE_X, 0, 0])
    return obj("Wallet", [focusable(drag=True, dropPlaces=[CHECKOUT + "/DrawerSlot/CashBox"])], slots + [picture],
               position=WALLET, scale=WALLET_SCALE, active=False)


def hand():
    return obj("Hand", [], [
        obj("Carried", [sprite("checkout/scanner", 30, "#FFFFFFCC")], scale=0.55),
        obj("Picture", [sprite("ui/hand", 31)], position=[0.55, -0.75, 0]),
    ], active=False)


def checkout():
    controller = {
        "type": "GameControllerMarket",
        "minigamePanel": "UI/CheckoutPanel",
        "audioSourceKey": CHECKOUT + "/KeyClick",
        "textDisplay": CHECKOUT + "/Register/Display",
        "gameObjectCashBox": CHECKOUT + "/DrawerSlot/CashBox",
        "gameObjectCreditCard": CHECKOUT + "/Card",
        "scanner": CHECKOUT + "/ScannerHandle/Scanner",
        "clothes": [CHECKOUT + "/Templates/Clothe%d" % i for i in range(len(ITEM_PRICES))],
        "pricesClothes": ITEM_PRICES,
        "itemsParent": CHECKOUT + "/Items",
        "handTuto": CHECKOUT + "/Hand",
        "wallet": CHECKOUT + "/Wallet",
        "shoppingBag": CHECKOUT + "/Bag",
        "spriteRendererBill": CHECKOUT + "/DrawerSlot/CashBox/Money/PaidBill",
        "spriteRendererCoin": CHECKOUT + "/DrawerSlot/CashBox/Money/PaidCoin",
        "camera": "Main Camera",
        "cameraShake": "Main Camera",
        "spritesBills": ["sprites/" + m for m in MONEY],
        "fadeTransition": CHECKOUT + "/CheckoutFade",
        "audioClipOpenCashRegister": "sounds/drawer_open",
        "audioClipCloseCashRegister": "sounds/drawer_close",
        "audioClipTransition": "sounds/whoosh",
        "audioClipPickScanner": "sounds/pick_up",
        "audioClipBackScanner": "sounds/drop",
        "audioClipSlide": "sounds/card_swipe",
        "audioClipTakeBill": "sounds/bill_take",
        "audioClipDepositBill": "sounds/bill_deposit",
        "audioClipDropBill": "sounds/bill_drop",
        "audioClipWiggle": "sounds/wiggle",
        "audioClipBagRustle": "sounds/bag_rustle",
        "clothesPriceSound": ["MultilangSounds/ENG/price_%d" % i for i in range(len(ITEM_PRICES))],
        "audioSourceMotorBand": CHECKOUT + "/BeltSound",
        "audioSourceSecond": CHECKOUT + "/SecondSound",
        "audioSourceThird": CHECKOUT + "/ThirdSound",
        "audioSourceVoice": CHECKOUT + "/Voice",
        "cardSlot": CHECKOUT + "/Register/CardSlot",
        "keys": [CHECKOUT + "/Register/Key_" + name[4:] for row in KEYPAD for name, _ in row],
    }
    return obj("Checkout", [{"type": "TouchHandler"}, source(), controller], [
        obj("SecondSound", [source(volume=0.8)]),
        obj("ThirdSound", [source()]),
        obj("Voice", [source()]),
        obj("KeyClick", [source("sounds/key_click", volume=0.8)]),
        obj("BeltSound", [source("sounds/conveyor_loop", volume=0.5)]),
        obj("ScannerSound", [source(volume=0.9)]),
        counter("Counter", COUNTER[0]),
        # While the child pays the camera looks 1.2 further right, and wide screens see more at the
        # sides: the counter carries on both ways (the main screen carries the backdrop on).
        counter("CounterLeft", -18, opens=False),
        counter("CounterRight", 18, opens=False),
        obj("Belt", [sprite("checkout/belt", 1)], position=BELT, scale=BELT_SCALE),
        drawer(),
        card(),
        register(),
        obj("ScannerHolder", [sprite("checkout/scanner_holder", 7)], position=SCANNER_HOLDER, scale=0.75),
        bag(),
        obj("Items"),
        scanner(),
        wallet(),
        hand(),
        # Moved out of the checkout when it starts, so the curtain outlives the switch to the table.
        obj("CheckoutFade", [{"type": "FadeLocalTransition", "fadeOutTexture": "sprites/ui/curtain",
                              "fadeSpeed": 0.8}]),
        obj("Templates", [], [item_template(i) for i in range(len(ITEM_PRICES))], active=False),
    ], active=False)


def panel_extra():
    # The checkout ends when the child has paid; the panel keeps only its title and home button.
    return []
