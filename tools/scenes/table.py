"""The toy table: the bought items stand on it and rise when touched."""
from common import *


def table():
    return obj("Table", [source(), {"type": "GameControllerMainTest", "minigamePanel": "UI/TablePanel"}], [
        obj("TableArt", [sprite("table/table", 0)], position=[0, -2.9, 0]),
    ] + [obj("Toy%d" % i, [sprite("table/toy_%d" % i, 2)], position=[-5.6 + i * 2.8, -1.3, 0])
         for i in range(5)], active=False)


def panel_extra():
    return []
