#!/usr/bin/env python3
"""Writes the test modules' pictures and timeline (tests/modules/assets): a bare room with a door,
one button picture, and the root whose controller steps through start, instructions, game and end.

Deterministic. Usage:
    python3 tests/modules/tools/make_test_module_assets.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.clips import pic, sym, symbol, text, write_library  # noqa: E402
from mvkit.palette import BRASS, SEA_L, SEA_M, WOOD_D, WOOD_M  # noqa: E402
from mvkit.svg import Book, circle, darker, lighter, rect  # noqa: E402

BUTTON = (80, 40)
DOOR = (300, 120, 200, 300)  # x, y, w, h on the stage
FLOOR_Y = 400


def room():
    x, y, w, h = DOOR
    b = rect(0, 0, 800, 480, darker(WOOD_D, 0.45), stroke=None)
    b += rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, darker(WOOD_D, 0.6), stroke=None)
    b += rect(x - 10, y - 10, w + 20, h + 10, darker(WOOD_D, 0.7), stroke=None)
    b += rect(0, FLOOR_Y - 10, 800, 10, darker(WOOD_D, 0.75), stroke=None)
    b += rect(x, y, w, h, darker(WOOD_M, 0.7))
    b += rect(x + 20, y + 20, w - 40, h / 2 - 30, darker(WOOD_M, 0.62), rx=3, sw=1.5)
    b += rect(x + 20, y + h / 2 + 10, w - 40, h / 2 - 30, darker(WOOD_M, 0.62), rx=3, sw=1.5)
    b += circle(x + w - 22, y + h / 2, 7, darker(BRASS, 0.8))
    return b


def button():
    w, h = BUTTON
    b = rect(1, 1, w - 2, h - 2, SEA_M, rx=8)
    b += rect(7, 5, w - 14, 8, lighter(SEA_M, 0.3), rx=4, stroke=None)
    b += rect(7, h - 9, w - 14, 4, darker(SEA_M, 0.85), rx=2, stroke=None)
    return b


def art():
    book = Book(os.path.join(ASSETS, "art"))
    book.add("test-room", 800, 480, room())
    book.add("test-button", *BUTTON, button())


def field(name, x, y, w, h, size, value=""):
    p = text(name, x, y, w, h, size, "#000000", bold=False, align="left")
    p["text"]["text"] = value
    p["mouseEnabled"] = False
    return p


def clips():
    start, inst, game, cong = 1, 2, 3, 4

    def button_at(name, x, y, frames):
        return sym("TestButton", x, y, name=name, frames=frames)

    controller = symbol("TestController", "TestController", 4,
                        {start: "start", inst: "inst", game: "game", cong: "cong"}, [start, inst, game, cong], [
        ("room", [pic("test-room", frames=[start, cong])]),
        ("play", [button_at("playBtn", 200, 300, start), button_at("goBtn", 360, 300, inst),
                  button_at("winBtn", 40, 100, game), button_at("againBtn", 200, 300, cong)]),
        ("continue", [button_at("continueBtn", 500, 300, start), button_at("langBtn", 140, 100, game)]),
        ("hint", [button_at("hintBtn", 240, 100, game)]),
        ("menu", [button_at("menuBtn", 680, 20, [game, cong])]),
        ("coins", [dict(field("txtCoins", 560, 24, 80, 20, 16, "0"), frames=game)]),
    ])
    root = symbol("TestModuleRoot", "TestModuleRoot", 1, stops=[1], layers=[
        ("controller", [sym("TestController", name="gameMc")]),
        ("probe", [field("probe", 4, 460, 400, 16, 12)]),
    ])
    button_symbol = symbol("TestButton", frames=1, stops=[1], layers=[("art", [pic("test-button", quiet=False)])])
    write_library(os.path.join(ASSETS, "clips", "module.json"), [root, button_symbol, controller],
                  "A minimal game module for the module host's tests: a root with its controller. "
                  "Written by tests/modules/tools/make_test_module_assets.py; change the script and run it again.")


if __name__ == "__main__":
    art()
    clips()
