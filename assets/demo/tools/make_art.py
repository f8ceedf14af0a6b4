#!/usr/bin/env python3
"""Writes the demo library's pictures (assets/demo/art/*.svg): a cabin wall with a window, a door to
the deck, a cabinet with a drawer, a lamp, a wall clock, a chest with a padlock, a key and a pinned
note, the note's close-up, a back arrow and the top strip with the coin counter.

Deterministic. Usage:
    python3 assets/demo/tools/make_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
sys.path.insert(0, HERE)
from mvkit.palette import BRASS, PAPER, RED, SAND, SEA_D, SEA_L, SEA_M, WOOD_D, WOOD_L, WOOD_M  # noqa: E402
from mvkit.svg import Book, Defs, circle, darker, ellipse, f, g, lighter, line, mix, path, rect, text  # noqa: E402
from cabin import (BACK_ARROW, BACK_ARROW_SIZE, CLOCK_CENTRE, CLOCK_SIZE, CODE_BOX, DOOR_SIZE,  # noqa: E402
                   DRAWER_SLOT, KNOB_SIZE, NOTE_SIZE)

ART = os.path.join(HERE, "..", "art")

# The room behind the props: the woods greyed and darkened, so what a player can tap stands forward.
GREY = "#8c8c8c"
WALL = mix(WOOD_D, GREY, 0.3)
WALL_PLANK = darker(WALL, 0.91)
WALL_SEAM = darker(WALL, 0.68)
FLOOR = darker(mix(WOOD_D, GREY, 0.15), 0.8)
FLOOR_SEAM = darker(FLOOR, 0.82)
TRIM = darker(WOOD_D, 0.78)          # window frame, skirting
TRIM_D = darker(TRIM, 0.72)
SILL, SKIRTING = darker(WOOD_M, 0.95), darker(WOOD_D, 0.88)
SHADED_WOOD = darker(WOOD_M, 0.91)    # the shaded faces of the furniture
HOLLOW = darker(WOOD_D, 0.68)         # the dark inside of an opening
SHINE = lighter(BRASS, 0.4)           # the glint on brass
STEEL, STEEL_L = "#7a8a96", "#a9b8c2"  # the padlock's shackle
KEYHOLE = "#3a2a1c"
PAPER_EDGE = "#b49a70"
DUSK, SUNSET = "#f0c987", "#e08a4a"


def wall():
    b = rect(0, 0, 800, 480, WALL, stroke=None)
    # Vertical planks in two tones, seams between them, a few knots.
    b += g("".join(rect(x, 0, 80, 380, WALL_PLANK, stroke=WALL_SEAM, sw=1.5) for x in range(0, 800, 160)))
    b += path("".join("M%d 0V380" % x for x in range(80, 800, 160)), "none", stroke=WALL_SEAM, sw=1.5,
              stroke_linejoin=None)
    b += g("".join(ellipse(x, y, rx, 3, darker(WALL, 0.8), stroke=None)
                   for x, y, rx in ((118, 300, 6), (365, 40, 5), (610, 330, 6), (760, 150, 5))))
    # The window: sky and sea, the light from the upper left.
    b += rect(70, 70, 170, 150, TRIM, rx=4, stroke=TRIM_D)
    b += rect(82, 82, 146, 126, mix(SEA_L, GREY, 0.2), stroke=None)
    b += circle(196, 112, 14, SAND, stroke=None)
    b += rect(82, 150, 146, 58, mix(SEA_M, GREY, 0.1), stroke=None)
    b += line(82, 150, 228, 150, darker(SEA_M, 0.8), stroke_linecap=None)
    b += path("M96 170c10-4 20-4 30 0M150 186c10-4 20-4 30 0", "none", stroke=SEA_L, sw=2, stroke_linecap="round",
              stroke_linejoin=None)
    b += path("M155 82v126M82 145h146", "none", stroke=TRIM, sw=6, stroke_linejoin=None)
    b += rect(64, 218, 182, 12, SILL, rx=3, stroke=TRIM_D)
    # The floor: boards in staggered rows below the skirting.
    b += rect(0, 380, 800, 100, FLOOR, stroke=None)
    b += line(0, 380, 800, 380, TRIM_D, sw=3, stroke_linecap=None)
    b += path("M0 412H800M0 446H800M130 380v32M420 380v32M690 380v32M260 412v34M560 412v34M60 446v34M350 446v34"
              "M640 446v34", "none", stroke=FLOOR_SEAM, sw=1.5, stroke_linejoin=None)
    b += rect(0, 368, 800, 12, SKIRTING, stroke=TRIM_D, sw=1.5)
    return b


def door():
    w, h = DOOR_SIZE
    b = rect(1, 1, w - 2, h - 2, WOOD_M, rx=3)
    b += g(rect(18, 18, 114, 96, SHADED_WOOD, rx=3, sw=1.5) + rect(18, 134, 114, 108, SHADED_WOOD, rx=3, sw=1.5))
    b += path("M22 22h106v6H22zM22 138h106v6H22z", WOOD_L, stroke=None)
    b += g(rect(0, 36, 10, 22, WOOD_D, rx=2, stroke=None) + rect(0, 200, 10, 22, WOOD_D, rx=2, stroke=None))
    return b


def door_opening():
    # The deck and the sea at dusk, seen through the open door.
    w, h = DOOR_SIZE
    b = rect(1, 1, w - 2, h - 2, SEA_L, stroke=TRIM_D)
    b += rect(2, 2, w - 4, 90, DUSK, stroke=None)
    b += circle(100, 92, 20, SUNSET, stroke=None)
    b += rect(2, 92, w - 4, 60, SEA_M, stroke=None, opacity=0.85)
    b += path("M20 112c10-4 20-4 30 0M84 126c10-4 20-4 30 0", "none", stroke=SEA_L, stroke_linecap="round",
              stroke_linejoin=None)
    b += rect(2, 152, w - 4, h - 154, WOOD_D, stroke=None)
    b += path("M2 178h146M2 206h146M2 234h146", "none", stroke=darker(WOOD_D, 0.78), sw=1.5, stroke_linejoin=None)
    return b


def knob():
    c = KNOB_SIZE / 2
    return circle(c, c, c - 1.5, BRASS) + circle(c - 3, c - 3, 3.5, SHINE, stroke=None)


def cabinet():
    x, y, w, h = DRAWER_SLOT
    b = rect(4, 2, 182, 14, WOOD_L, rx=3)
    b += rect(10, 16, 170, 104, WOOD_M)
    b += rect(x, y, w, h, HOLLOW, rx=2, stroke=None)
    b += rect(20, 76, 150, 36, SHADED_WOOD, rx=2, sw=1.5)
    b += rect(82, 90, 26, 7, BRASS, rx=3, sw=1.5)
    b += rect(14, 120, 14, 9, WOOD_D, sw=1.5) + rect(162, 120, 14, 9, WOOD_D, sw=1.5)
    return b


def drawer():
    _, _, w, h = DRAWER_SLOT
    b = rect(1, 1, w - 2, h - 2, mix(WOOD_M, WOOD_L, 0.3), rx=2)
    b += path("M5 5h%dv5H5z" % (w - 10), WOOD_L, stroke=None)
    b += rect(60, 18, 30, 10, BRASS, rx=4, sw=1.5)
    b += rect(64, 19.5, 10, 3, SHINE, rx=1.5, stroke=None)
    return b


def lamp():
    # Shade, thin stem and base with clear gaps between: only the drawn parts take a tap.
    b = path("M20 6h40l16 40H4z", RED)
    b += path("M24 10h14l-6 32H12z", lighter(RED, 0.2), stroke=None)
    b += rect(37, 46, 6, 56, BRASS, sw=1.5)
    b += path("M18 116c0-10 10-14 22-14s22 4 22 14z", WOOD_D)
    # The pull chain hangs from the shade's rim.
    b += line(54, 46, 54, 70, darker(BRASS, 0.62), sw=1.5)
    b += circle(54, 73, 3, BRASS, sw=1)
    return b


def lamp_glow():
    d = Defs("glow")
    fill = d.radial([(0, "#fff2c2", 0.9), (0.6, "#f7d98a", 0.35), (1, "#f7d98a", 0)], cy=0.45)
    return ellipse(100, 80, 100, 80, fill, stroke=None), d


def clock_face():
    cx, cy = CLOCK_CENTRE
    b = circle(cx, cy, 43, WOOD_D)
    b += circle(cx, cy, 35, PAPER, stroke=WOOD_M)
    hours = ""
    for k in range(12):
        a = math.radians(30 * k)
        r0, r1 = (24, 31) if k % 3 == 0 else (27, 31)
        hours += "M%s %sL%s %s" % (f(cx + r0 * math.sin(a)), f(cy - r0 * math.cos(a)),
                                   f(cx + r1 * math.sin(a)), f(cy - r1 * math.cos(a)))
    b += path(hours, "none", stroke=SEA_D, sw=2, stroke_linecap="round", stroke_linejoin=None)
    # The hour hand stands still at twelve; the minute hand is a picture of its own that turns.
    b += line(cx, cy, cx, cy - 18, SEA_D, sw=4)
    return b


def clock_hand():
    # Drawn about its pivot, the registration point: the hand turns about it.
    return path("M0 -33L3 -2H-3z", RED, sw=1.2) + circle(0, 0, 4, BRASS, sw=1.2)


def chest():
    d = Defs("chest")
    shape = "M4 34c0-20 14-30 71-30s71 10 71 30V96H4z"
    b = path("M4 34c0-20 14-30 71-30s71 10 71 30z", WOOD_M)
    b += path("M14 26c4-12 20-16 40-17", "none", stroke=WOOD_L, sw=4, stroke_linecap="round", stroke_linejoin=None)
    b += rect(4, 34, 142, 62, SHADED_WOOD)
    # Iron bands follow the lid's curve: clipped to the chest's outline.
    bands = rect(20, 0, 12, 96, SEA_D, sw=1.5) + rect(118, 0, 12, 96, SEA_D, sw=1.5)
    b += g(bands, clip_path=d.clip(path(shape, "#000000", stroke=None)))
    b += path(shape, "none", stroke=darker(WOOD_M, 0.62), sw=2)
    b += rect(63, 28, 24, 20, BRASS, rx=2, sw=1.5)
    return b, d


def padlock(open_):
    # The shackle lifts out when open: a change of shape, so a picture of its own.
    top, left_end = (12, 20) if open_ else (22, 34)
    arc = "M14 %dV%da14 14 0 0 1 28 0V34" % (left_end, top)
    b = path(arc, "none", stroke=STEEL, sw=7, stroke_linejoin=None)
    b += path(arc, "none", stroke=STEEL_L, sw=3, stroke_linejoin=None)
    b += rect(3, 32, 50, 38, BRASS, rx=6)
    b += rect(7, 36, 16, 6, SHINE, rx=3, stroke=None)
    b += circle(28, 48, 5, KEYHOLE, stroke=None) + path("M26 50h4l1.5 11h-7z", KEYHOLE, stroke=None)
    return b


def key():
    # Drawn around its centre, so a drag holds it by the middle and a rotation turns it in place.
    b = circle(-20, 0, 13, BRASS)
    b += circle(-20, 0, 5.5, "none", stroke=darker(BRASS, 0.62))
    b += path("M-8 -4h40v8h-6v8h-6v-8h-6v6h-6v-6H-8z", BRASS)
    b += path("M-27 -7a9 9 0 0 1 8-3", "none", stroke=SHINE, sw=2.5, stroke_linecap="round", stroke_linejoin=None)
    return b


def note_paper():
    b = path("M4 6l56-2 0 44-56 2z", PAPER, stroke=PAPER_EDGE)
    b += path("M12 18h38M12 26h32M12 34h36", "none", stroke=SEA_M, stroke_linecap="round", stroke_linejoin=None)
    b += circle(32, 8, 4, RED, sw=1.5)
    return b


def note_closeup():
    x, y, w, h = CODE_BOX
    b = path("M10 16l400-6v280l-400 6z", PAPER, stroke=PAPER_EDGE, sw=2.5)
    b += path("M10 16l400-6v18l-400 6z", SAND, stroke=None)
    b += circle(210, 22, 9, RED) + circle(207, 19, 3, lighter(RED, 0.3), stroke=None)
    # The clue: four digits painted large.
    b += text(210, 130, "7 3 1 9", 56, SEA_D)
    b += rect(x, y, w, h, "#ffffff", rx=6, stroke=SEA_M)
    return b


def back_arrow():
    # The tail's end is rounded (radius 8); the corners are the hit polygon's.
    (x0, y0), (x1, y1), _, (x2, y2), (_, y3), _, (_, y4) = BACK_ARROW
    d = "M%d %dL%d %dV%dH%da8 8 0 0 1 8 8V%da8 8 0 0 1-8 8H%dV%dz" % (x0, y0, x1, y1, y2, x2 - 8, y3 - 8, x1, y4)
    b = path(d, SEA_M, sw=2.5)
    b += path("M12 24L27 11v6", "none", stroke=SEA_L, sw=3, stroke_linecap="round")
    return b


def hud_bar():
    b = rect(0, 0, 800, 44, SEA_D, stroke=None)
    b += rect(0, 0, 800, 6, SEA_M, stroke=None)
    b += rect(0, 44, 800, 4, darker(SEA_D), stroke=None)
    b += rect(640, 8, 150, 30, darker(SEA_D), rx=15, stroke=SEA_M, sw=1.5)
    return b


def coin():
    b = circle(14, 14, 12.5, BRASS)
    b += circle(14, 14, 8, "none", stroke=lighter(BRASS, 0.3))
    b += path("M10 9a6 6 0 0 1 5-2", "none", stroke=SHINE, stroke_linecap="round", stroke_linejoin=None)
    return b


def shade():
    # Dims the room behind a close-up, so the close-up stands forward.
    return rect(0, 0, 800, 480, "#1f2a33", stroke=None, fill_opacity=0.45)


def main():
    book = Book(ART)
    book.add("cabin-wall", 800, 480, wall())
    book.add("door", *DOOR_SIZE, door())
    book.add("door-opening", *DOOR_SIZE, door_opening())
    book.add("door-knob", KNOB_SIZE, KNOB_SIZE, knob())
    book.add("cabinet", 190, 130, cabinet())
    book.add("drawer", DRAWER_SLOT[2], DRAWER_SLOT[3], drawer())
    book.add("lamp", 80, 120, lamp())
    body, defs = lamp_glow()
    book.add("lamp-glow", 200, 160, body, defs=defs)
    book.add("clock-face", CLOCK_SIZE, CLOCK_SIZE, clock_face())
    book.add("clock-hand", 10, 40, clock_hand(), ox=-5, oy=-35)
    body, defs = chest()
    book.add("chest", 150, 100, body, defs=defs)
    book.add("padlock", 56, 72, padlock(False))
    book.add("padlock-open", 56, 72, padlock(True))
    book.add("key", 72, 36, key(), ox=-36, oy=-18)
    book.add("note-paper", 64, 52, note_paper())
    book.add("note-closeup", *NOTE_SIZE, note_closeup())
    book.add("arrow-back", *BACK_ARROW_SIZE, back_arrow())
    book.add("hud-bar", 800, 48, hud_bar())
    book.add("coin", 28, 28, coin())
    book.add("shade", 800, 480, shade())


if __name__ == "__main__":
    main()
