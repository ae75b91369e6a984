"""The checkout: counter, belt, cash register, scanner, bag, card and wallet."""
from common import *


def checkout():
    return obj("Checkout", [source(), {"type": "GameControllerMainTest", "minigamePanel": "UI/CheckoutPanel"}], [
        obj("Counter", [sprite("checkout/counter", 0)], position=[0, -3.1, 0]),
        obj("Register", [sprite("checkout/register_body", 2)], position=[4.3, 0.2, 0], scale=0.8),
        obj("Bag", [sprite("checkout/bag", 3)], position=[-1.5, -0.9, 0], scale=0.8),
    ], active=False)


def panel_extra():
    next_button = obj("Next", [rect([1, 0], [1, 0], [1, 0], [180, 180], [-40, 40]),
                               {"type": "UIImage", "sprite": "sprites/checkout/drawer_button"},
                               {"type": "UIButton", "onClick": [action("Game", "Game", "selectGame", 2)]}])
    return [next_button]
