#!/usr/bin/env python3
"""Writes game 1's inventory item pictures (item-<n>-<what>.svg) and ITEMS.md into ../assets/art/items.

Each picture is drawn around its centre in a 64 x 64 box (viewBox -32 -32 64 64), filling about 80 % of it,
with the house outline (a soft darker tone of each fill, 2 units) and light from the upper left.
Deterministic. Usage: python3 games/game1/tools/make_items.py [--out DIR]
"""
import argparse
import math
import os
import sys
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.svg import darker, lighter, f, rect, circle, ellipse, path, line, poly, g, rrect, star_pts  # noqa: E402
from mvkit.svg import document, write_svg  # noqa: E402
from mvkit.palette import WOOD_D, WOOD_M, WOOD_L, SEA_D, SEA_M, SEA_L, SAND, PAPER, BRASS, RED, INK  # noqa: E402

SW = 2          # the house outline
HI = "#ffffff"  # highlight


def hl(d, sw=2, op=0.55, col=HI):
    """A highlight stroke (upper-left light)."""
    return path(d, "none", stroke=col, sw=sw, stroke_linecap="round", opacity=op)


def sh(d, sw=2.5, op=0.25, col="#000000"):
    return path(d, "none", stroke=col, sw=sw, stroke_linecap="round", opacity=op)


def rot(content, a, x=0, y=0):
    return g(content, transform="rotate(%s %s %s)" % (f(a), f(x), f(y)))


# ---------------------------------------------------------------- the items

def ladder():
    wood, wd = WOOD_L, darker(WOOD_L, 0.62)
    o = ""
    for y in (-17, -7, 3, 13):
        o += rect(-11, y - 2.2, 22, 4.4, WOOD_M, sw=1.5)
        o += line(-10, y - 1.2, 10, y - 1.2, lighter(WOOD_M, 0.35), sw=1, opacity=0.8)
    for x in (-14.5, 10.5):
        o += rrect(x, -27, 4.5, 54, 1.8, wood, stroke=wd, sw=SW)
        o += line(x + 1.3, -25, x + 1.3, 25, lighter(wood, 0.45), sw=1.2, opacity=0.9)
        o += line(x + 3.4, -24, x + 3.4, 25, darker(wood, 0.85), sw=1, opacity=0.8)
    # pegs
    for y in (-17, -7, 3, 13):
        for x in (-12.2, 12.8):
            o += circle(x, y, 0.9, darker(wood, 0.5), stroke=None)
    return rot(o, 28)


def cup():
    """Item 2: a sea-blue enamel mug with a red rim, a blue handle and a saucer (the clue is inside it)."""
    body, bd = SEA_M, darker(SEA_M, 0.6)
    o = ellipse(0, 20, 24, 6.5, "#d8d3c4", stroke="#8e8a7e", sw=SW)          # saucer
    o += ellipse(0, 19, 15, 3.6, "#c8c2b1", stroke=None)
    o += path("M13 -7 C26 -8 27 8 12 10", "none", stroke=darker(SEA_D, 0.7), sw=7.5, stroke_linecap="round")
    o += path("M13 -7 C26 -8 27 8 12 10", "none", stroke=SEA_D, sw=4, stroke_linecap="round")
    o += path("M-18 -13 L18 -13 C18 4 12 17 0 17 C-12 17 -18 4 -18 -13 Z", body, stroke=bd, sw=SW)
    o += path("M-17.6 -4 L17.6 -4 C17.2 -1 16.7 1 16 3 L-16 3 C-16.7 1 -17.2 -1 -17.6 -4 Z", PAPER,
              stroke=None, opacity=0.85)                                          # a pale band
    o += ellipse(0, -13, 18, 4.6, RED, stroke=darker(RED, 0.62), sw=SW)           # red rim
    o += ellipse(0, -12.6, 15, 3.1, "#1d394d", stroke=None)                       # dark inside
    o += hl("M-13.5 -6 C-13 3 -10 9 -6 12.5", sw=2.5, op=0.7)
    o += sh("M14 4 C12 10 8 14 2 15.5", sw=2.5, op=0.2)
    return g(o, transform="translate(-3 0)")


def box_crate():
    """Item 3: a small wooden box in three-quarter view with a brass dial lock on its front."""
    top, front, side = WOOD_L, WOOD_M, WOOD_D
    o = poly([(-22, -10), (6, -10), (22, -20), (-6, -20)], top, sw=SW)
    o += poly([(-22, -10), (6, -10), (6, 21), (-22, 21)], front, sw=SW)
    o += poly([(6, -10), (22, -20), (22, 11), (6, 21)], side, sw=SW)
    # lid seam and planks
    o += line(-22, -4, 6, -4, darker(front, 0.7), sw=1.5) + line(6, -4, 22, -14, darker(side, 0.7), sw=1.5)
    o += line(-20, 9, 4, 9, darker(front, 0.82), sw=1) + line(8, 12, 20, 4, darker(side, 0.8), sw=1)
    o += line(-10, -18, 16, -18, lighter(top, 0.3), sw=1, opacity=0.8)
    # brass corners
    for (x, y) in ((-20, -8), (4, -8), (-20, 19), (4, 19)):
        o += circle(x, y, 1.3, BRASS, stroke=None)
    # dial lock plate with four small dials
    o += rrect(-17.5, 0.5, 19, 12, 2.5, BRASS, stroke="#7d6410", sw=1.5)
    for k in range(4):
        o += rect(-15.3 + k * 4.3, 3, 3.2, 7, "#3a2a20", stroke=None)
        o += line(-14.5 + k * 4.3, 6.5, -13 + k * 4.3, 6.5, "#f3e6b0", sw=1)
    o += hl("M-21 -9 L-21 19", sw=1.5, op=0.45)
    return g(o, transform="translate(0 1)")


def rocket():
    red, rd = RED, darker(RED, 0.62)
    o = line(0, 6, 0, 30, WOOD_D, sw=2.2)                      # stick, behind
    o += line(0, 6, 0, 30, WOOD_L, sw=1)
    # fins
    o += poly([(-6, 8), (-12, 17), (-6, 15)], SEA_D, sw=1.5)
    o += poly([(6, 8), (12, 17), (6, 15)], SEA_D, sw=1.5)
    # body with white stripes
    o += rect(-6, -14, 12, 28, red, stroke=rd, sw=SW)
    o += rect(-6, -6, 12, 4, PAPER, stroke=None) + rect(-6, 4, 12, 4, PAPER, stroke=None)
    o += rect(-6, -14, 12, 28, "none", stroke=rd, sw=SW)
    # nose cone
    o += path("M-7 -14 L7 -14 L0 -29 Z", BRASS, stroke="#7d6410", sw=SW)
    # fuse
    o += path("M0 14 C2 18 -2 20 1 23", "none", stroke="#5b4a3a", sw=1.4)
    o += hl("M-3.6 -12 L-3.6 12", sw=1.8, op=0.6)
    o += hl("M-2 -17 L-3.8 -15", sw=1.2, op=0.8)
    return rot(g(o, transform="translate(0 -1) scale(1.2)"), 35)


def bottle():
    glass, gd = "#4f9a6a", darker("#4f9a6a", 0.6)
    o = path("M-4.5 -22 L4.5 -22 L4.5 -13 C4.5 -8 12 -5 12 3 L12 24 C12 26 10 27 8 27 L-8 27 C-10 27 -12 26 -12 24 "
             "L-12 3 C-12 -5 -4.5 -8 -4.5 -13 Z", glass, stroke=gd, sw=SW)
    o += rrect(-5.5, -29, 11, 8, 2, "#c9995c", stroke="#7a5632", sw=1.8)        # cork
    o += line(-3, -27, -3, -23, "#e2bd86", sw=1)
    o += rrect(-5.8, -23.5, 11.6, 3, 1.2, darker(glass, 0.85), stroke=gd, sw=1.2)  # lip
    o += rect(-12, 6, 24, 12, PAPER, stroke="#9d8a66", sw=1.3)                 # blank label
    o += line(-7, 10.5, 7, 10.5, "#b8a27a", sw=1.2) + line(-5, 14, 5, 14, "#b8a27a", sw=1.2)
    o += hl("M-8.5 0 L-8.5 4 M-8.5 20 L-8.5 23", sw=2.4, op=0.7)
    o += hl("M-2.5 -19 L-2.5 -13", sw=1.6, op=0.6)
    o += sh("M9 21 L9 24", sw=2, op=0.2)
    return rot(o, -14)


def matchbox():
    """Item 6: a match box as in the contraption: cream sleeve, red top, brass lines, the drawer out, red-headed matches."""
    o = ""
    # drawer pulled out to the right, with matches
    o += poly([(6, -8), (24, -8), (27, -12), (9, -12)], "#d9c69c", stroke="#8d7b5c", sw=1.4)
    o += poly([(6, -8), (24, -8), (24, 5), (6, 5)], "#cdb98c", stroke="#8d7b5c", sw=1.4)
    for k in range(4):
        x = 9 + k * 4.2
        o += line(x, -8.5, x + 2.6, -13, "#e9d7b0", sw=2.2)
        o += circle(x + 3, -13.6, 2.2, RED, stroke="#8a291f", sw=1)
    # the sleeve: top, front, side
    o += poly([(-24, -6), (6, -6), (11, -12), (-19, -12)], "#d24a3a", stroke="#7d241b", sw=1.8)
    o += rect(-24, -6, 30, 20, PAPER, stroke="#8d7b5c", sw=SW)
    o += rect(-24, -6, 30, 5, RED, stroke="#7d241b", sw=1.4)
    o += rect(-24, 10, 30, 4, "#7a5c3e", stroke="#4e3a26", sw=1.2)                  # striker strip
    o += poly([(6, -6), (11, -12), (11, 8), (6, 14)], "#e2d3b0", stroke="#8d7b5c", sw=1.6)
    o += line(-19, 2.5, -9, 2.5, BRASS, sw=2.4) + line(-19, 6.5, -3, 6.5, BRASS, sw=2.4)
    o += hl("M-22 -3.8 L3 -3.8", sw=1, op=0.5)
    return o


def box_chest():
    """Item 7: a long sea-blue box with brass end bands and a six-dial brass lock strip (unlike the wooden box 3)."""
    body, bd = "#3f7f9f", darker("#3f7f9f", 0.6)
    top = "#5b9cbc"
    o = poly([(-27, -6), (21, -6), (27, -13), (-21, -13)], top, stroke=bd, sw=SW)
    o += poly([(-27, -6), (21, -6), (21, 16), (-27, 16)], body, stroke=bd, sw=SW)
    o += poly([(21, -6), (27, -13), (27, 9), (21, 16)], darker(body, 0.75), stroke=bd, sw=SW)
    o += line(-27, -1.5, 21, -1.5, darker(body, 0.7), sw=1.5) + line(21, -1.5, 27, -8.5, darker(body, 0.6), sw=1.5)
    for x in (-25, 15.5):
        o += rect(x, -6, 4.5, 22, BRASS, stroke="#7d6410", sw=1.2)
    o += hl("M-18 -11 L22 -11", sw=1.3, op=0.5)
    o += rrect(-19.5, 2.5, 33, 10, 2.2, BRASS, stroke="#7d6410", sw=1.4)
    for k in range(6):
        o += rect(-17.6 + k * 5.2, 4.3, 4, 6.4, "#2a1d15", stroke=None)
        o += line(-16.8 + k * 5.2, 7.5, -14.4 + k * 5.2, 7.5, "#f3e6b0", sw=0.9)
    return g(o, transform="translate(0 0)")


def dried_fish():
    skin, sd = "#c79a5b", darker("#c79a5b", 0.6)
    body = ("M-25 0 C-18 -10 -4 -13 10 -7 L18 -14 C19 -8 19 8 18 14 L10 7 C-4 13 -18 10 -25 0 Z")
    o = path(body, skin, stroke=sd, sw=SW)
    o += path("M-25 0 C-18 -4 -6 -5 10 -1 L10 1 C-6 5 -18 4 -25 0 Z", darker(skin, 0.85), stroke=None, opacity=0.7)
    # dried, ribbed flank
    for k in range(6):
        x = -12 + k * 4
        o += path("M%s -7 Q%s 0 %s 7" % (f(x), f(x + 2.5), f(x)), "none", stroke=sd, sw=1, opacity=0.75)
    # head: eye, gill
    o += circle(-18.5, -2.5, 1.9, "#f3e6c8", stroke=sd, sw=1) + circle(-18.5, -2.5, 0.8, INK, stroke=None)
    o += path("M-14 -6.5 Q-11.5 0 -14 6.5", "none", stroke=sd, sw=1.4)
    o += line(-25, 0, -21, 1.2, sd, sw=1)
    # tail fin rays and a string through the tail
    for y in (-9, -4, 4, 9):
        o += line(12, y * 0.35, 17.5, y * 1.2, sd, sw=0.9)
    o += path("M9 -3 C14 -22 24 -22 25 -13", "none", stroke="#a88f63", sw=1.5)
    o += path("M9 -3 C14 -22 24 -22 25 -13", "none", stroke="#e6d3a8", sw=0.6)
    o += hl("M-20 -5 C-12 -10 -2 -10 6 -7", sw=1.6, op=0.5)
    return rot(g(o, transform="translate(-1 2) scale(1.12)"), -25)


def brush():
    """Item 9: a wooden scrubbing brush with a short handle at the side and a thick bed of pale bristles."""
    wood, wd = WOOD_M, "#6b4329"
    o = ""
    # bristle bed: tufts with uneven tips
    tips = "M-23 2 L-23 13 " + " ".join("L%s %s L%s %s" % (f(-23 + k * 3.8 + 1.9), f(15.5 if k % 2 else 14),
                                                          f(-23 + (k + 1) * 3.8), f(13)) for k in range(10)) + " L15 2 Z"
    o += path(tips, "#ecdcb4", stroke="#8d7b5c", sw=1.6)
    for k in range(1, 10):
        o += line(-23 + k * 3.8, 4, -23 + k * 3.8, 12.5, "#b8a27a", sw=0.9)
    o += rrect(-25, -10, 42, 13, 5, wood, stroke=wd, sw=SW)
    o += rrect(16, -7.5, 11, 7, 2.5, WOOD_D, stroke="#5a3a25", sw=1.6)
    o += line(-21, -7, 12, -7, lighter(wood, 0.35), sw=1.4, opacity=0.9)
    o += sh("M-21 0.5 L13 0.5", sw=1.5, op=0.25)
    return rot(o, -22)

def oxygen():
    """Item 10: a pale-blue diving cylinder with a red band, a brass valve and a black hose."""
    o = ""
    d = "M-10 -14 C-10 -20 -6 -22 0 -22 C6 -22 10 -20 10 -14 L10 24 C10 26 8 27 6 27 L-6 27 C-8 27 -10 26 -10 24 Z"
    o += path(d, "#a9cfe0", stroke="#2d4b5c", sw=SW)
    o += path("M3 -21 C8 -20 10 -17 10 -14 L10 24 C10 26 8 27 6 27 L3 27 Z", "#6f9cb3", stroke=None, opacity=0.8)
    o += rect(-10, 2, 20, 6, RED, stroke="#7d241b", sw=1.3)
    o += path(d, "none", stroke="#2d4b5c", sw=SW)
    o += hl("M-6 -15 L-6 23", sw=2.6, op=0.8)
    o += rect(-3.5, -27, 7, 6, "#888077", stroke="#625c56", sw=1.5)
    o += rrect(-7, -30.5, 14, 4.5, 1.5, BRASS, stroke="#91751c", sw=1.4)
    o += path("M6 -28.5 Q17 -28 16 -16 Q15 -4 10 0", "none", stroke="#2b2b2b", sw=2.8, stroke_linecap="round")
    return rot(o, 12)


def anchor():
    iron, idk = "#5f6d78", darker("#5f6d78", 0.6)
    o = ""
    # rope round the shank
    # ring
    o += circle(0, -22.5, 5.5, "none", stroke=idk, sw=5) + circle(0, -22.5, 5.5, "none", stroke=iron, sw=2.6)
    # stock (cross bar)
    o += rrect(-13, -16, 26, 5, 2.5, iron, stroke=idk, sw=SW)
    # shank
    o += rrect(-3, -17, 6, 38, 2, iron, stroke=idk, sw=SW)
    # arms and flukes
    o += path("M-24 4 C-22 18 -12 25 0 25 C12 25 22 18 24 4", "none", stroke=idk, sw=8, stroke_linecap="round")
    o += path("M-24 4 C-22 18 -12 25 0 25 C12 25 22 18 24 4", "none", stroke=iron, sw=4.2, stroke_linecap="round")
    o += poly([(-24, -3), (-29, 8), (-19, 6)], iron, stroke=idk, sw=1.8)
    o += poly([(24, -3), (29, 8), (19, 6)], iron, stroke=idk, sw=1.8)
    o += hl("M-1.5 -14 L-1.5 18", sw=1.5, op=0.45)
    # rope wound round the shank, its end hanging loose
    for k in range(4):
        y = -8 + k * 3.2
        o += path("M-4.5 %s L4.5 %s" % (f(y + 2.2), f(y - 0.6)), "none", stroke="#7a5a30", sw=3.4, stroke_linecap="round")
        o += path("M-4.5 %s L4.5 %s" % (f(y + 2.2), f(y - 0.6)), "none", stroke="#d8b878", sw=1.8, stroke_linecap="round")
    o += path("M4 3 C10 5 11 10 8 14", "none", stroke="#7a5a30", sw=3.4, stroke_linecap="round")
    o += path("M4 3 C10 5 11 10 8 14", "none", stroke="#d8b878", sw=1.8, stroke_linecap="round")
    o += hl("M-21 9 C-18 16 -12 20 -5 21.5", sw=1.3, op=0.4)
    # dirt: green weed and rust blotches (the brush cleans it)
    for (x, y, r, c) in ((-1, 2, 2.6, "#6f8a3c"), (1.5, 10, 2.0, "#8a5a2b"), (-15, 16, 2.3, "#6f8a3c"),
                         (14, 18, 2.0, "#8a5a2b"), (-8, -14, 1.8, "#8a5a2b"), (9, -13, 1.6, "#6f8a3c")):
        o += circle(x, y, r, c, stroke=None, opacity=0.85)
    return g(o, transform="translate(0 1)")


def scallop():
    shell, s_d = "#f2b296", darker("#f2b296", 0.6)
    o = ""
    # ears at the hinge
    o += poly([(-9, 16), (-4, 22), (4, 22), (9, 16), (4, 13), (-4, 13)], "#e48d62", stroke=s_d, sw=1.8)
    # fan
    d = "M0 18 L-24 -2 C-22 -16 -12 -24 0 -24 C12 -24 22 -16 24 -2 Z"
    o += path(d, shell, stroke=s_d, sw=SW)
    # scalloped edge and ribs
    n = 8
    for k in range(n + 1):
        a = math.radians(-180 + 10 + k * (160.0 / n))
        x, y = 24 * math.cos(a), -2 + 22 * math.sin(a) if a < 0 else -2
        o += line(0, 18, 0.96 * x, -2 + 0.92 * 22 * math.sin(a), s_d, sw=1.1, opacity=0.8)
    for k in range(n):
        a = math.radians(-180 + 10 + (k + 0.5) * (160.0 / n))
        o += line(0, 17, 0.8 * 24 * math.cos(a), -2 + 0.8 * 22 * math.sin(a), lighter(shell, 0.45), sw=1.6, opacity=0.8)
    # growth bands
    for r in (0.45, 0.7):
        o += path("M%s %s Q0 %s %s %s" % (f(-24 * r), f(18 - 20 * r), f(18 - 46 * r), f(24 * r), f(18 - 20 * r)),
                  "none", stroke=darker(shell, 0.8), sw=1, opacity=0.6)
    o += hl("M-20 -5 C-18 -14 -11 -20 -3 -21", sw=2, op=0.6)
    return g(o, transform="translate(0 1) scale(1.05)")


def key_plain():
    """Item 13: a plain brass key with a round bow (the strongbox key)."""
    br, bd = "#c9a84a", "#6b5212"
    o = circle(-15, 0, 9, br, stroke=bd, sw=SW)
    o += circle(-15, 0, 4.2, "none", stroke=bd, sw=SW)
    o += rect(-7, -2.6, 32, 5.2, br, stroke=bd, sw=1.8)
    o += path("M17 2 L17 10 L21 10 L21 7 L24 7 L24 2 Z", br, stroke=bd, sw=1.6)
    o += rect(10, 2, 3.5, 5, br, stroke=bd, sw=1.4)
    o += hl("M-21 -3 A6.5 6.5 0 0 1 -15 -7", sw=1.5, op=0.8)
    o += hl("M-5 -1 L22 -1", sw=1, op=0.6)
    return rot(o, -35)


def horn():
    """Item 14: a straight brass horn: a long cone with a wide bell and a dark mouthpiece."""
    brass, bd = "#d6b03f", "#6b5212"
    o = path("M-24 -3 L4 -8 Q16 -11 26 -19 L27 19 Q16 11 4 8 L-24 3 Z", brass, stroke=bd, sw=SW)
    o += path("M-22 1.8 L4 5.5 Q16 8 26 14", "none", stroke="#a3831f", sw=2.4, opacity=0.8)
    o += ellipse(26.5, 0, 4, 19, "#8a6d17", stroke=bd, sw=1.8)
    o += ellipse(27.3, 0, 2.2, 14.5, "#5c460e", stroke=None)
    o += rrect(-30, -4, 7, 8, 2, "#6b4329", stroke="#3b2416", sw=1.5)
    o += rect(-4, -7.3, 3, 14.6, "#b8922f", stroke=bd, sw=1.1)                   # a ring round the tube
    o += hl("M-20 -2 L4 -6 Q14 -8.5 22 -14", sw=1.6, op=0.7)
    return rot(o, -28)


def star_chunky():
    """Item 15: an orange starfish with plump arms and a dotted back."""
    col, cd = "#ee8a3a", darker("#ee8a3a", 0.6)
    pts = star_pts(0, 1, 26, 10.5, 5, -90)
    d = "M"
    for i, (x, y) in enumerate(pts):
        nx, ny = pts[(i + 1) % len(pts)]
        mx, my = (x + nx) / 2.0, (y + ny) / 2.0
        if i == 0:
            d += "%s %s " % (f(mx), f(my))
        else:
            d += "Q%s %s %s %s " % (f(x), f(y), f(mx), f(my))
    x, y = pts[0]
    nx, ny = pts[1]
    d += "Q%s %s %s %s Z" % (f(x), f(y), f((x + nx) / 2.0), f((y + ny) / 2.0))
    o = path(d, col, stroke=cd, sw=SW)
    for k in range(5):
        a = math.radians(-90 + k * 72)
        for t, r in ((0.3, 1.5), (0.5, 1.4), (0.7, 1.2)):
            o += circle(26 * t * math.cos(a), 1 + 26 * t * math.sin(a), r, "#ffd0a0", stroke=None)
    o += circle(0, 1, 2.2, "#ffd0a0", stroke=None)
    o += hl("M-4 -14 L-1.5 -21", sw=1.8, op=0.5)
    return rot(o, 8)


def conch():
    """Item 16: a spiral whelk shell, cream with brown bands (unlike the scallop)."""
    sc, sd = "#e9c79b", darker("#e9c79b", 0.55)
    o = ""
    # body whorl with aperture at the lower right, spire to the upper left
    o += path("M-22 -22 L-12 -15 C-2 -14 12 -10 18 2 C24 14 18 24 8 26 C2 27 -4 22 -3 14 C-10 10 -16 0 -15 -10 Z",
              sc, stroke=sd, sw=SW)
    # spire whorls
    o += path("M-22 -22 L-11 -18 L-13 -12 Z", "#d3a978", stroke=sd, sw=1.5)
    o += path("M-16 -15 C-8 -17 -2 -14 1 -8", "none", stroke=sd, sw=1.4)
    o += path("M-15 -8 C-4 -10 6 -6 10 3", "none", stroke=sd, sw=1.4)
    # bands
    o += path("M-12 -2 C-2 -4 9 1 14 10", "none", stroke="#b9784a", sw=2.4, opacity=0.8)
    o += path("M-8 6 C0 6 7 10 10 17", "none", stroke="#b9784a", sw=2.0, opacity=0.7)
    # pink aperture lip
    o += path("M-3 14 C0 8 10 8 14 12 C16 18 12 24 6 24 C2 24 -3 20 -3 14 Z", "#f0a6a0", stroke="#a05a55", sw=1.6)
    o += path("M0 15 C2 11 9 11 11 14 C12 18 9 21 6 21 C3 21 0 19 0 15 Z", "#c8706a", stroke=None)
    o += hl("M-14 -12 C-12 -4 -8 2 -4 5", sw=1.8, op=0.7)
    return g(o, transform="translate(1 -1) scale(1.06)")


def mirror():
    """Item 17: the arched mirror of the grotto: a brass arch frame, pale-blue glass with a shine, a grey mounting tab."""
    o = rect(-6, 22, 12, 6, "#888077", stroke="#625c56", sw=1.5)
    o += path("M-21 23 Q-23 -25 0 -27 Q23 -25 21 23 Z", BRASS, stroke="#6b5212", sw=SW)
    o += path("M-16 19 Q-17.5 -19 0 -21 Q17.5 -19 16 19 Z", "#cfe6ef", stroke="#6b8fa0", sw=1.4)
    o += path("M3 18 Q16 10 15 -6 L15.6 19 Z", "#a9d3e6", stroke=None, opacity=0.8)
    o += line(-10, -6, -2, -15, "#ffffff", sw=2.8, opacity=0.95)
    o += line(-9, 4, 4, -10, "#ffffff", sw=1.6, opacity=0.75)
    o += hl("M-19 15 Q-20.5 -18 -4 -24.5", sw=1.4, op=0.55, col="#f6e39a")
    return rot(o, -12)


def star_slender():
    """Item 18: a slender red-violet starfish with long tapering, curling arms and a pale centre."""
    col, cd = "#a8406a", darker("#a8406a", 0.6)
    o = ""
    d = ""
    n = 5
    for k in range(n):
        a = -90 + k * 72
        ar = math.radians(a)
        # arm as a tapered curved petal
        tipx, tipy = 27 * math.cos(ar + 0.16), 27 * math.sin(ar + 0.16)
        l1 = math.radians(a - 24)
        l2 = math.radians(a + 24)
        bx1, by1 = 6 * math.cos(l1), 6 * math.sin(l1)
        bx2, by2 = 6 * math.cos(l2), 6 * math.sin(l2)
        c1 = (15 * math.cos(ar - 0.08), 15 * math.sin(ar - 0.08))
        c2 = (16 * math.cos(ar + 0.3), 16 * math.sin(ar + 0.3))
        d += "M%s %s Q%s %s %s %s Q%s %s %s %s Z " % (f(bx1), f(by1), f(c1[0]), f(c1[1]), f(tipx), f(tipy),
                                                    f(c2[0]), f(c2[1]), f(bx2), f(by2))
    o += path(d, col, stroke=cd, sw=SW)
    o += circle(0, 0, 8.5, col, stroke=None)
    o += circle(0, 0, 9, "none", stroke=None)
    for k in range(n):
        ar = math.radians(-90 + k * 72)
        o += path("M%s %s Q%s %s %s %s" % (f(5 * math.cos(ar)), f(5 * math.sin(ar)),
                                           f(14 * math.cos(ar + 0.05)), f(14 * math.sin(ar + 0.05)),
                                           f(22 * math.cos(ar + 0.14)), f(22 * math.sin(ar + 0.14))),
                  "none", stroke="#f0b5cc", sw=1.4, stroke_dasharray="1.4 1.6", stroke_linecap="round")
    o += poly(star_pts(0, 0, 5.5, 2.6, 5, -90), "#f6d2de", stroke=None)
    o += circle(0, 0, 1.3, "#7a2a4a", stroke=None)
    return rot(o, -6)


def torn_edge(x, y0, y1, n, amp, seed):
    pts = []
    for k in range(n + 1):
        y = y0 + (y1 - y0) * k / float(n)
        dx = amp * (((k * 7 + seed) * 37) % 11 / 10.0 - 0.5) * 2
        pts.append((x + dx, y))
    return pts


def clue_half(side):
    """Items 19 and 20: the two halves of the torn clue paper, each with a star above a fan shell (the board's
    key); the left half is torn at its right edge and leans left, the right half is torn at its left edge and
    leans right, on a slightly older paper."""
    paper, pd = ("#f7efdc", "#8d7b5c") if side == "left" else ("#efe0c0", "#8d7b5c")
    if side == "left":
        pts = [(-15, -25)] + torn_edge(12, -25, 25, 8, 3.2, 3) + [(-15, 25)]
        cx = -1.5
    else:
        pts = [(15, 25)] + torn_edge(-12, 25, -25, 8, 3.2, 5) + [(15, -25)]
        cx = 1.5
    o = poly(pts, paper, stroke=pd, sw=1.8)
    o += poly(star_pts(cx, -11, 9, 3.8, 5, -90), "#e9c25a", stroke="#6b5212", sw=1.4)
    o += path("M%s 18 L%s 2 Q%s -3 %s 2 Z" % (f(cx), f(cx - 9), f(cx), f(cx + 9)), "#f2c2a8", stroke="#8a5a3b", sw=1.3)
    o += path("M%s 18 L%s 0 M%s 18 L%s -0.5 M%s 18 L%s 0" % (f(cx), f(cx - 4.5), f(cx), f(cx), f(cx), f(cx + 4.5)),
              "none", stroke="#8a5a3b", sw=0.9)
    o += line(-11 if side == "left" else -6, 22, 6 if side == "left" else 11, 22, "#b8a27a", sw=1.2)
    if side == "left":
        o += hl("M-13.5 -23 L-13.5 23", sw=1.2, op=0.6)
    else:
        o += sh("M13.5 -23 L13.5 23", sw=1.5, op=0.15)
    return rot(o, -10 if side == "left" else 10)


def key_final():
    """Item 21: the grand exit key: a bright gold ring bow holding a red star, a long shaft, a big toothed bit."""
    gold, gd = "#e2bd45", "#6b5212"
    o = ""
    o += circle(-17, 0, 11.5, "none", stroke=gd, sw=8.5)
    o += circle(-17, 0, 11.5, "none", stroke=gold, sw=5.5)
    o += poly(star_pts(-17, 0.6, 7.2, 3, 5, -90), RED, stroke="#7d241b", sw=1.2)
    o += rrect(-6.5, -4.5, 5, 9, 1.5, gold, stroke=gd, sw=1.6)
    o += rect(-2, -2.8, 25, 5.6, gold, stroke=gd, sw=1.8)
    o += rrect(6, -4.2, 3.5, 8.4, 1, gold, stroke=gd, sw=1.3)
    o += path("M13 2 L13 14 L16.5 14 L16.5 9 L19 9 L19 15 L23 15 L23 2 Z", gold, stroke=gd, sw=1.6)
    o += circle(18, 5.4, 1.3, "#9a7a14", stroke=None)
    o += path("M-30 -16 L-28.5 -13.5 L-26 -12 L-28.5 -10.5 L-30 -8 L-31.5 -10.5 L-34 -12 L-31.5 -13.5 Z", "#fff6c8",
              stroke="#d9b43a", sw=0.6)
    o += path("M24 -12 L25 -10 L27 -9 L25 -8 L24 -6 L23 -8 L21 -9 L23 -10 Z", "#fff6c8", stroke="#d9b43a", sw=0.6)
    o += hl("M0 -1.2 L21 -1.2", sw=1.2, op=0.75)
    o += hl("M-25.5 -4 A9 9 0 0 1 -20 -10", sw=1.4, op=0.8)
    return rot(o, -35)


ITEMS = [
    (1, "Ladder", "ladder", ladder, "a wooden ladder with four rungs, leaning"),
    (2, "Cup", "cup", cup, "a sea-blue mug with a red rim and a pale band, on a saucer"),
    (3, "Box", "box-crate", box_crate, "a small wooden box with a brass four-dial lock on its front"),
    (4, "Rocket", "rocket", rocket, "a red and white firework rocket on its stick, a brass tip and a fuse"),
    (5, "Bottle", "bottle", bottle, "a green glass bottle with a cork and a blank label"),
    (6, "Match Box", "matchbox", matchbox, "a cream match box with a red top, drawer out, red-headed matches"),
    (7, "Box", "box-long", box_chest, "a long sea-blue box with brass end bands and a six-dial lock strip"),
    (8, "Fish", "dried-fish", dried_fish, "a dried fish, ribbed and tan, hung on a string"),
    (9, "Brush", "brush", brush, "a wooden scrubbing brush with a short side handle and pale bristles"),
    (10, "Oxygen Cylinder", "oxygen-cylinder", oxygen, "a pale-blue diving cylinder with a red band, a brass valve and a black hose"),
    (11, "Anchor", "anchor", anchor, "an iron anchor with rope wound on it, weed and rust spots"),
    (12, "Shell", "shell-scallop", scallop, "a pink scallop shell"),
    (13, "Key", "key-brass", key_plain, "a plain brass key with a round bow"),
    (14, "Horn", "horn", horn, "a straight brass horn: a long cone with a wide bell"),
    (15, "Star", "star-orange", star_chunky, "a plump orange starfish with a dotted back"),
    (16, "Shell", "shell-conch", conch, "a cream spiral whelk shell with brown bands and a pink mouth"),
    (17, "Mirror", "mirror", mirror, "an arched mirror in a brass frame with a grey mounting tab"),
    (18, "Star", "star-violet", star_slender, "a slender red-violet starfish with long curling arms"),
    (19, "Clue Paper", "clue-paper-left", lambda: clue_half("left"), "the left half of the torn note: a star over a fan shell, torn at the right, leaning left"),
    (20, "Clue Paper", "clue-paper-right", lambda: clue_half("right"), "the right half: the same drawing, torn at the left, leaning right, older paper"),
    (21, "Key", "key-gold", key_final, "the grand golden key: a ring bow holding a red star, a long shaft, sparkles"),
]

# Fit per item: (scale, dx, dy) that puts the drawing's bounds centred in the box with its longer side 52 units
# (81 % of 64). Measured from the drawings with --refit (needs rsvg-convert and ImageMagick); stored so that a
# plain run needs neither. Run --refit after changing a drawing and paste its output here.
FIT = {1: (0.835, -0.21, -0.1), 2: (1.005, 2.14, -4.4), 3: (1.13, -0.0, -1.7), 4: (0.856, 0.96, 0.32), 5: (0.874, -2.51, 0.22), 6: (0.986, -1.36, 0.74), 7: (0.929, -0.0, -1.39), 8: (0.986, 0.37, 4.44), 9: (1.01, 0.76, -2.27), 10: (0.856, -2.25, 1.18), 11: (0.867, -0.0, -0.22), 12: (0.99, -0.0, -0.0), 13: (1.106, -1.11, -0.55), 14: (0.832, -2.29, 5.2), 15: (1.202, -0.9, 0.45), 16: (0.977, -0.12, -1.1), 17: (0.904, -2.49, -0.9), 18: (0.972, -0.49, 2.07), 19: (0.937, 0.47, -0.47), 20: (0.924, -1.62, -0.12), 21: (0.819, 2.87, -0.61)}

# Longer side in units where 52 would leave a slender or diagonal thing looking small (the final key is grand).
LONG = {1: 56, 4: 56, 5: 54, 6: 56, 13: 54, 14: 56, 17: 55, 21: 59}


def measure(body):
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        sv, pn = os.path.join(tmp, "m.svg"), os.path.join(tmp, "m.png")
        write_svg(sv, document(384, 384, body, -48, -48))
        subprocess.run(["rsvg-convert", sv, "-o", pn], check=True)
        out = subprocess.run(["convert", pn, "-trim", "-format", "%w %h %X %Y", "info:"], capture_output=True,
                             text=True, check=True).stdout
    w, h, x, y = [int(v.replace("+", "")) for v in out.split()]
    bw, bh, bx, by = w / 4.0, h / 4.0, x / 4.0 - 48, y / 4.0 - 48
    sc = 52.0 / max(bw, bh)
    return (round(sc, 3), round(-(bx + bw / 2) * sc, 2), round(-(by + bh / 2) * sc, 2))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "assets", "art", "items"))
    ap.add_argument("--refit", action="store_true", help="measure every drawing and print a new FIT table")
    a = ap.parse_args()
    if a.refit:
        print("FIT = {%s}" % ", ".join("%d: %r" % (n, measure(fn())) for n, _, _, fn, _ in ITEMS))
        return
    rows = ["# Game 1: inventory items", "",
            "Written by `games/game1/tools/make_items.py` (change it and run it again rather than editing the SVGs).",
            "Each picture is drawn around its centre in a 64 x 64 box (viewBox -32 -32 64 64, registration point at",
            "the centre), filling about 80 % of it, on a transparent ground. Shown at scale 1 on a 70 x 70 slot",
            "frame (`assets/framework/art/slot-frame.svg`, also centred) and in the fly-in (`tweenMc_20`) frame of",
            "the same number. Items 22 to 24 are never picked up and have no picture.", "",
            "| item | name shown | file | what it shows |", "|---|---|---|---|"]
    for n, name, slug, fn, what in ITEMS:
        sc, dx, dy = FIT.get(n, (1, 0, 0))
        k = LONG.get(n, 52) / 52.0
        sc, dx, dy = round(sc * k, 3), round(dx * k, 2), round(dy * k, 2)
        body = g(fn(), transform="translate(%s %s) scale(%s)" % (f(dx), f(dy), f(sc)))
        fname = "item-%d-%s.svg" % (n, slug)
        write_svg(os.path.join(a.out, fname), document(64, 64, body, -32, -32))
        rows.append("| %d | %s | %s | %s |" % (n, name, fname, what))
    rows.append("")
    with open(os.path.join(a.out, "ITEMS.md"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(rows))
    print("wrote %d items to %s" % (len(ITEMS), a.out))


if __name__ == "__main__":
    main()
