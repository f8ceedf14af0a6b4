"""The 100 game buttons: each a framed little room with its own main piece, wall, floor and props.

Deterministic composition: game n gets main piece (n-1) % 20 and a wall tone that differs for every
game sharing that piece; patterns, floors, props and wall decor follow fixed permutations of n.
"""
import math
from .common import (BRASS, GREEN, INK, PAPER, RED, SAND, SEA_D, SEA_L, SEA_M, WOOD_D, WOOD_L, WOOD_M, circle,
                     darker, ellipse, f, g, line, outline, path, poly, rect, shadow_ellipse)
from .common import rrect_path
from . import screens

FY = 76  # floor line inside the picture window (window 130 x 98)

WALLS = ["#8fa7b4", "#b58a6a", "#7f9a7a", "#a88fa6", "#c2a878", "#6f8c9e", "#a0705a", "#8a9a8a",
         "#b9a08a", "#7a7f9f", "#9c8a5e", "#6f9a94"]
FLOORS = [WOOD_M, "#9a6a45", "#8c7b6a", "#a87f52", "#7a6a5a", "#b58a5a"]


# ---------------------------------------------------------------- main pieces (centre cx, floor FY)

def m_door(cx):
    s = rect(cx - 20, FY - 62, 40, 62, WOOD_D, sw=2)
    s += rect(cx - 15, FY - 57, 30, 24, WOOD_M, stroke=outline(WOOD_M), sw=1.5)
    s += rect(cx - 15, FY - 29, 30, 24, WOOD_M, stroke=outline(WOOD_M), sw=1.5)
    s += circle(cx + 11, FY - 31, 2.6, BRASS, sw=1)
    s += path("M{a} {b} h8".format(a=f(cx - 4), b=f(FY - 45)), "none", stroke=BRASS, sw=2)
    return s


def m_porthole(cx):
    s = circle(cx, FY - 38, 25, BRASS, sw=2)
    s += circle(cx, FY - 38, 19, SEA_L, stroke="#6e560c", sw=1.5)
    s += path("M{a} {b} q10 -5 19 0 t19 0 v12 h-38 Z".format(a=f(cx - 19), b=f(FY - 36)), SEA_M, stroke=None)
    s += path("M{a} {b} a17 17 0 0 1 14 -11".format(a=f(cx - 14), b=f(FY - 44)), "none", stroke=PAPER, sw=2.5,
              opacity=0.7)
    for i in range(8):
        a = math.radians(i * 45 + 22)
        s += circle(cx + 22 * math.cos(a), FY - 38 + 22 * math.sin(a), 1.6, "#f6e39a", stroke=None)
    return s


def m_chest(cx):
    s = rect(cx - 24, FY - 24, 48, 24, WOOD_M, sw=2)
    s += path("M{a} {b} V{c} A24 12 0 0 1 {d} {c} V{b} Z".format(a=f(cx - 24), b=f(FY - 24), c=f(FY - 30),
                                                                 d=f(cx + 24)), WOOD_D, sw=2)
    s += rect(cx - 26, FY - 26, 52, 5, BRASS, sw=1.2)
    s += rect(cx - 5, FY - 28, 10, 12, BRASS, sw=1.2) + circle(cx, FY - 22, 1.6, INK, stroke=None)
    for x in (cx - 18, cx + 14):
        s += rect(x, FY - 40, 4, 40, BRASS, sw=1)
    return s


def m_clock(cx):
    s = rect(cx - 13, FY - 68, 26, 68, WOOD_D, sw=2)
    s += path("M{a} {b} q13 -10 26 0".format(a=f(cx - 13), b=f(FY - 68)), WOOD_D, sw=2)
    s += circle(cx, FY - 54, 10, PAPER, stroke="#7d6a45", sw=1.5)
    s += line(cx, FY - 54, cx, FY - 61, INK, sw=1.5) + line(cx, FY - 54, cx + 5, FY - 52, INK, sw=1.5)
    s += rect(cx - 7, FY - 38, 14, 30, "#3a271b", stroke=outline(WOOD_D), sw=1)
    s += line(cx, FY - 38, cx + 3, FY - 16, BRASS, sw=1.5) + circle(cx + 3, FY - 14, 4, BRASS, sw=1)
    return s


def m_bookshelf(cx):
    s = rect(cx - 26, FY - 62, 52, 62, WOOD_D, sw=2)
    cols = [RED, SEA_M, BRASS, GREEN, "#8a5a8a", SAND]
    for i, y in enumerate((FY - 58, FY - 39, FY - 20)):
        s += rect(cx - 22, y, 44, 16, "#3a271b", stroke=None)
        x = cx - 21
        for j in range(6):
            w = 5 + (i + j) % 3
            col = cols[(i * 2 + j) % 6]
            hh = 11 + (i + 2 * j) % 5
            s += rect(x, y + 16 - hh, w, hh, col, stroke=outline(col), sw=0.8)
            x += w + 1.2
    return s


def m_safe(cx):
    s = rect(cx - 24, FY - 48, 48, 48, "#6b7280", sw=2)
    s += rect(cx - 19, FY - 43, 38, 38, "#7d8491", stroke="#4a5060", sw=1.5)
    s += circle(cx - 2, FY - 24, 11, "#c9ccd4", stroke="#4a5060", sw=1.5)
    for i in range(12):
        a = math.radians(i * 30)
        s += line(cx - 2 + 8 * math.cos(a), FY - 24 + 8 * math.sin(a), cx - 2 + 10.5 * math.cos(a),
                  FY - 24 + 10.5 * math.sin(a), "#4a5060", sw=1)
    s += circle(cx - 2, FY - 24, 3, "#4a5060", stroke=None)
    s += rect(cx + 12, FY - 32, 4, 16, BRASS, sw=1)
    return s


def m_wheel(cx):
    s = ""
    y = FY - 40
    for i in range(8):
        a = math.radians(i * 45)
        s += line(cx + 10 * math.cos(a), y + 10 * math.sin(a), cx + 29 * math.cos(a), y + 29 * math.sin(a),
                  WOOD_D, sw=4)
    s += circle(cx, y, 21, "none", stroke=outline(WOOD_M), sw=7)
    s += circle(cx, y, 21, "none", stroke=WOOD_M, sw=4)
    s += circle(cx, y, 8, WOOD_L, sw=1.5) + circle(cx, y, 3, BRASS, stroke=None)
    return s


def m_fireplace(cx):
    s = rect(cx - 30, FY - 50, 60, 50, "#9a8a80", sw=2)
    s += rect(cx - 34, FY - 54, 68, 7, WOOD_D, sw=1.5)
    s += path("M{a} {b} V{c} A16 16 0 0 1 {d} {c} V{b} Z".format(a=f(cx - 17), b=f(FY), c=f(FY - 26),
                                                                 d=f(cx + 17)), "#2a1d15", stroke="#4d3a30", sw=1.5)
    s += path("M{a} {b} C{c} {d} {e} {g_} {x} {h} C{i} {g_} {j} {d} {k} {b} Z".format(
        a=f(cx - 10), b=f(FY - 3), c=f(cx - 12), d=f(FY - 14), e=f(cx - 4), g_=f(FY - 20), x=f(cx),
        h=f(FY - 32), i=f(cx + 4), j=f(cx + 12), k=f(cx + 10)), "#f0932b", stroke=RED, sw=1.2)
    s += path("M{a} {b} C{a} {c} {x} {d} {x} {e} C{x} {d} {f_} {c} {f_} {b} Z".format(
        a=f(cx - 4), b=f(FY - 3), c=f(FY - 10), x=f(cx), d=f(FY - 14), e=f(FY - 20), f_=f(cx + 4)), "#ffd86b",
        stroke=None)
    return s


def m_telescope(cx):
    s = line(cx, FY - 30, cx - 12, FY, WOOD_D, sw=3) + line(cx, FY - 30, cx + 12, FY, WOOD_D, sw=3)
    s += line(cx, FY - 30, cx, FY, WOOD_D, sw=2.5)
    s += g(rect(-26, -6, 34, 12, BRASS, sw=1.5, rx=2) + rect(8, -7.5, 12, 15, "#a4851a", sw=1.5, rx=2)
           + rect(-32, -4, 7, 8, "#a4851a", sw=1.2) + line(-22, -3, 4, -3, "#f6e39a", sw=1.5),
           transform="translate(%s %s) rotate(-25)" % (f(cx), f(FY - 33)))
    return s


def m_anchor(cx):
    y = FY - 38
    s = circle(cx, y - 22, 5, "none", stroke="#4a5060", sw=3)
    s += line(cx, y - 17, cx, y + 20, "#4a5060", sw=5) + line(cx - 13, y - 10, cx + 13, y - 10, "#4a5060", sw=4)
    s += path("M{a} {b} A21 21 0 0 0 {c} {b}".format(a=f(cx - 21), b=f(y + 6), c=f(cx + 21)), "none",
              stroke="#4a5060", sw=5)
    s += poly([(cx - 25, y + 4), (cx - 17, y + 4), (cx - 21, y - 3)], "#4a5060", stroke=None)
    s += poly([(cx + 25, y + 4), (cx + 17, y + 4), (cx + 21, y - 3)], "#4a5060", stroke=None)
    s += line(cx - 1.5, y - 14, cx - 1.5, y + 14, "#8a90a0", sw=1.2)
    return s


def m_stairs(cx):
    s = ""
    for i in range(6):
        x = cx - 30 + i * 10
        y = FY - (i + 1) * 10
        s += rect(x, y, 60 - i * 10, 10, WOOD_L if i % 2 else WOOD_M, sw=1.5)
    s += line(cx - 30, FY - 16, cx + 28, FY - 66, WOOD_D, sw=3)
    return s


def m_desk(cx):
    s = rect(cx - 28, FY - 30, 56, 6, WOOD_D, sw=1.5)
    s += rect(cx - 26, FY - 24, 10, 24, WOOD_M, sw=1.5) + rect(cx + 16, FY - 24, 10, 24, WOOD_M, sw=1.5)
    s += rect(cx - 24, FY - 20, 6, 3, BRASS, stroke=None)
    s += line(cx + 12, FY - 30, cx + 6, FY - 46, "#4a5060", sw=2.5)
    s += poly([(cx - 2, FY - 44), (cx + 14, FY - 52), (cx + 12, FY - 42)], GREEN, sw=1.5)
    s += ellipse(cx + 2, FY - 33, 10, 3, "#fff2b0", opacity=0.8)
    s += rect(cx - 20, FY - 34, 16, 4, PAPER, stroke="#b8a27a", sw=1)
    return s


def m_plant(cx):
    s = path("M{a} {b} L{c} {b} L{d} {e} L{g_} {e} Z".format(a=f(cx - 13), b=f(FY - 22), c=f(cx + 13),
                                                               d=f(cx + 9), e=f(FY), g_=f(cx - 9)), RED, sw=1.5)
    for (dx, dy, rot) in ((-14, -40, -40), (12, -44, 35), (0, -54, 0), (-20, -28, -70), (20, -30, 70)):
        s += g(ellipse(0, -11, 6, 14, GREEN, stroke="#3b5a27", sw=1.5) + line(0, 0, 0, -20, "#3b5a27", sw=1),
               transform="translate(%s %s) rotate(%s)" % (f(cx + dx * 0.3), f(FY - 22), f(rot)))
    return s


def m_painting(cx):
    s = rect(cx - 26, FY - 62, 52, 40, "#a4851a", sw=2)
    s += rect(cx - 21, FY - 57, 42, 30, "#e9a77a", stroke="#6e560c", sw=1)
    s += rect(cx - 21, FY - 40, 42, 13, SEA_M, stroke=None)
    s += screens.lighthouse(cx + 6, FY - 38, 14)
    s += rect(cx - 16, FY - 14, 32, 14, WOOD_D, sw=1.5)  # a low cabinet below
    s += circle(cx, FY - 7, 1.6, BRASS, stroke=None)
    return s


def m_barrels(cx):
    s = rect(cx - 2, FY - 26, 28, 26, WOOD_L, sw=1.5)
    s += line(cx - 2, FY - 13, cx + 26, FY - 13, outline(WOOD_L), sw=1.2)
    s += line(cx + 12, FY - 26, cx + 12, FY, outline(WOOD_L), sw=1.2)
    s += rect(cx + 2, FY - 44, 20, 18, WOOD_M, sw=1.5)
    s += path("M{a} {b} C{c} {d} {c} {e} {a} {g_} H{h} C{i} {e} {i} {d} {h} {b} Z".format(
        a=f(cx - 24), b=f(FY - 38), c=f(cx - 28), d=f(FY - 26), e=f(FY - 12), g_=f(FY), h=f(cx - 4),
        i=f(cx)), WOOD_M, sw=1.5)
    for y in (FY - 31, FY - 7):
        s += line(cx - 25, y, cx - 3, y, "#4a5060", sw=2)
    return s


def m_lantern(cx):
    s = line(cx, 0, cx, FY - 58, "#4a5060", sw=1.5)
    s += circle(cx, FY - 44, 22, "#ffd27a", stroke=None, opacity=0.25)
    s += rect(cx - 9, FY - 54, 18, 22, "#ffe3a0", stroke="#5a4a1a", sw=1.8, rx=2)
    s += path("M{a} {b} L{x} {c} L{d} {b} Z".format(a=f(cx - 11), b=f(FY - 54), x=f(cx), c=f(FY - 62),
                                                  d=f(cx + 11)), INK, stroke=None)
    s += rect(cx - 10, FY - 33, 20, 4, INK, stroke=None)
    s += line(cx, FY - 54, cx, FY - 33, "#5a4a1a", sw=1.2)
    s += rect(cx - 22, FY - 16, 44, 16, WOOD_D, sw=1.5)  # a trunk below
    s += line(cx - 22, FY - 10, cx + 22, FY - 10, BRASS, sw=2)
    return s


def m_globe(cx):
    s = line(cx, FY - 14, cx, FY - 2, WOOD_D, sw=3) + rect(cx - 12, FY - 4, 24, 4, WOOD_D, sw=1)
    s += circle(cx, FY - 36, 20, SEA_M, sw=1.8)
    s += path("M{a} {b} q6 -4 10 2 q4 8 -2 12 q-8 0 -8 -14 Z".format(a=f(cx - 12), b=f(FY - 44)), GREEN,
              stroke=None)
    s += path("M{a} {b} q6 2 8 8 q-6 4 -10 -2 Z".format(a=f(cx + 4), b=f(FY - 34)), GREEN, stroke=None)
    s += path("M{a} {b} A22 22 0 0 1 {c} {d}".format(a=f(cx - 22), b=f(FY - 30), c=f(cx + 6), d=f(FY - 58)),
              "none", stroke=BRASS, sw=2.5)
    return s


def m_mirror(cx):
    s = ellipse(cx, FY - 38, 18, 26, "#a4851a", stroke="#6e560c", sw=2)
    s += ellipse(cx, FY - 38, 13, 21, "#cfe6ee", stroke="#6e560c", sw=1)
    s += line(cx - 6, FY - 48, cx + 2, FY - 56, "#ffffff", sw=2.5, opacity=0.8)
    s += line(cx - 8, FY - 38, cx - 2, FY - 44, "#ffffff", sw=2, opacity=0.6)
    s += rect(cx - 20, FY - 10, 40, 10, WOOD_D, sw=1.5)
    return s


def m_wardrobe(cx):
    s = rect(cx - 24, FY - 64, 48, 64, WOOD_M, sw=2)
    s += rect(cx - 27, FY - 68, 54, 6, WOOD_D, sw=1.5)
    s += line(cx, FY - 62, cx, FY - 4, outline(WOOD_M), sw=1.5)
    s += rect(cx - 20, FY - 58, 16, 50, WOOD_L, stroke=outline(WOOD_L), sw=1) + rect(cx + 4, FY - 58, 16, 50, WOOD_L,
                                                                                stroke=outline(WOOD_L), sw=1)
    s += circle(cx - 3, FY - 32, 1.8, BRASS, sw=0.8) + circle(cx + 3, FY - 32, 1.8, BRASS, sw=0.8)
    return s


def m_vault(cx):
    return screens.vault_door(cx, FY - 34, 19, ajar=False)


MAIN = [m_door, m_porthole, m_chest, m_clock, m_bookshelf, m_safe, m_wheel, m_fireplace, m_telescope, m_anchor,
        m_stairs, m_desk, m_plant, m_painting, m_barrels, m_lantern, m_globe, m_mirror, m_wardrobe, m_vault]
MAIN_NAMES = ["door", "porthole", "chest", "grandfather clock", "bookshelf", "safe", "ship's wheel", "fireplace",
              "telescope", "anchor", "stairs", "desk with lamp", "potted plant", "painting", "barrels and crates",
              "lantern over a trunk", "globe", "mirror", "wardrobe", "vault door"]


# ---------------------------------------------------------------- small props and wall decor

def p_candle(x):
    return (rect(x - 3, FY - 12, 6, 12, PAPER, stroke="#b8a27a", sw=1)
            + path("M{a} {b} q3 -4 0 -8 q-3 4 0 8 Z".format(a=f(x), b=f(FY - 12)), "#f0932b", stroke=None))


def p_crate(x):
    return rect(x - 9, FY - 16, 18, 16, WOOD_L, sw=1.5) + line(x - 9, FY - 16, x + 9, FY, outline(WOOD_L), sw=1.2)


def p_vase(x):
    return path("M{a} {b} q-6 -8 0 -14 h6 q6 6 0 14 Z".format(a=f(x - 3), b=f(FY)), SEA_M, sw=1.5)


def p_books(x):
    return (rect(x - 10, FY - 5, 20, 5, RED, sw=1) + rect(x - 8, FY - 10, 16, 5, GREEN, sw=1)
            + rect(x - 9, FY - 15, 18, 5, BRASS, sw=1))


def p_bucket(x):
    return path("M{a} {b} h16 l-2 14 h-12 Z".format(a=f(x - 8), b=f(FY - 14)), "#8a90a0", sw=1.5)


def p_stool(x):
    return (rect(x - 9, FY - 14, 18, 4, WOOD_M, sw=1.2) + line(x - 6, FY - 10, x - 8, FY, WOOD_D, sw=2)
            + line(x + 6, FY - 10, x + 8, FY, WOOD_D, sw=2))


def p_rope(x):
    return (ellipse(x, FY - 4, 10, 4, "#c8a46a", stroke="#7d6a45", sw=1.2)
            + ellipse(x, FY - 8, 8, 3.5, "#d6b47a", stroke="#7d6a45", sw=1.2))


def p_shell(x):
    return path("M{a} {b} a8 8 0 0 1 16 0 Z".format(a=f(x - 8), b=f(FY)), "#f2b8a0", sw=1.2)


def p_bottle(x):
    return (rect(x - 4, FY - 14, 8, 14, GREEN, sw=1.2, rx=2) + rect(x - 1.5, FY - 19, 3, 5, GREEN, sw=1))


def p_cat(x):
    return (ellipse(x, FY - 6, 9, 6, "#4a4050", stroke=None) + circle(x + 7, FY - 12, 4.5, "#4a4050", stroke=None)
            + poly([(x + 4, FY - 15), (x + 5, FY - 19), (x + 7, FY - 16)], "#4a4050", stroke=None)
            + poly([(x + 8, FY - 16), (x + 10, FY - 19), (x + 11, FY - 14)], "#4a4050", stroke=None)
            + path("M{a} {b} q-8 -2 -6 -10".format(a=f(x - 8), b=f(FY - 4)), "none", stroke="#4a4050", sw=2.5))


PROPS = [p_candle, p_crate, p_vase, p_books, p_bucket, p_stool, p_rope, p_shell, p_bottle, p_cat]


def d_window(x):
    return (rect(x - 12, 12, 24, 26, SEA_L, stroke="#5e3b25", sw=2) + line(x, 12, x, 38, "#5e3b25", sw=1.5)
            + line(x - 12, 25, x + 12, 25, "#5e3b25", sw=1.5))


def d_frame(x):
    return rect(x - 10, 14, 20, 16, "#a4851a", sw=1.5) + rect(x - 7, 17, 14, 10, "#d9a66b", stroke=None)


def d_shelf(x):
    return (rect(x - 14, 34, 28, 3, WOOD_D, sw=1) + rect(x - 10, 26, 6, 8, SEA_M, sw=1)
            + circle(x + 6, 30, 4, BRASS, sw=1))


def d_map(x):
    return (rect(x - 13, 12, 26, 20, SAND, stroke="#b8a27a", sw=1.5)
            + path("M{a} 26 q5 -8 10 -2 t10 -4".format(a=f(x - 10)), "none", stroke=RED, sw=1.2,
                   stroke_dasharray="2 2"))


def d_hooks(x):
    return (line(x - 12, 16, x + 12, 16, WOOD_D, sw=3) + line(x - 6, 16, x - 6, 22, "#4a5060", sw=1.5)
            + line(x + 6, 16, x + 6, 22, "#4a5060", sw=1.5) + rect(x - 10, 22, 8, 14, RED, sw=1))


def d_none(x):
    return ""


DECOR = [d_window, d_frame, d_shelf, d_map, d_hooks, d_none]


# ---------------------------------------------------------------- walls and floors

def wall(style, col, w=130):
    s = rect(0, 0, w, FY, col, stroke=None)
    dk = darker(col, 0.88)
    if style == 0:      # vertical planks
        for x in range(0, w, 13):
            s += line(x, 0, x, FY, dk, sw=1.2)
    elif style == 1:    # wallpaper dots
        for y in range(6, FY, 12):
            for x in range(6 + (y // 12 % 2) * 6, w, 12):
                s += circle(x, y, 1.4, dk, stroke=None)
    elif style == 2:    # stone blocks
        for r, y in enumerate(range(0, FY, 15)):
            off = 0 if r % 2 == 0 else 11
            for x in range(-off, w, 22):
                s += rect(x + 1, y + 1, 20, 13, col, stroke=dk, sw=1, rx=2)
    elif style == 3:    # stripes
        for x in range(0, w, 16):
            s += rect(x, 0, 8, FY, dk, stroke=None, opacity=0.5)
    # a wainscot rail
    s += rect(0, FY - 20, w, 3, darker(col, 0.75), stroke=None)
    return s


def floor(style, col, w=130):
    s = rect(0, FY, w, 98 - FY, col, stroke=None)
    s += line(0, FY, w, FY, darker(col, 0.6), sw=2)
    dk = darker(col, 0.8)
    if style == 0:
        for y in (FY + 7, FY + 15):
            s += line(0, y, w, y, dk, sw=1)
    elif style == 1:
        for x in range(0, w + 20, 16):
            s += line(x, FY, x - 10, 98, dk, sw=1)
    else:
        s += ellipse(w / 2, FY + 11, 46, 7, RED if style == 2 else SEA_D, opacity=0.8)
        s += ellipse(w / 2, FY + 11, 38, 4.5, "none", stroke=BRASS, sw=1.2, opacity=0.8)
    return s


SECTION_RIM = {1: SEA_D, 2: "#8e3a2e", 3: "#2f6b66", 4: "#8a6d12"}


def section_of(n):
    return 1 if n <= 20 else 2 if n <= 37 else 3 if n <= 70 else 4


def room(n):
    i = n - 1
    k = i // 20
    m = (i % 20 + k * 7) % 20
    wall_col = WALLS[(k * 5 + m) % 12]
    wstyle = (i * 3 + k) % 4
    fcol = FLOORS[(i * 5 + 1) % 6]
    fstyle = (i * 7 + k) % 4
    prop = PROPS[(i * 3 + k * 2) % 10]
    decor = DECOR[(i * 5 + k) % 6]
    side = 1 if (i * 7 + k) % 2 == 0 else -1
    s = wall(wstyle, wall_col) + floor(fstyle, fcol)
    if MAIN[m] not in (m_painting, m_porthole, m_mirror, m_lantern) or decor is d_none:
        s += decor(65 - side * 40)
    elif decor is not d_none:
        s += decor(65 - side * 42)
    s += shadow_ellipse(65, FY + 1, 30, 3.5, 0.2)
    s += MAIN[m](65 + side * 4)
    s += prop(65 + side * 44)
    # light from the upper left and a little shade to the lower right
    s += poly([(0, 0), (60, 0), (0, 70)], "#fff6dc", stroke=None, opacity=0.16)
    s += poly([(130, 98), (130, 40), (70, 98)], "#000", stroke=None, opacity=0.12)
    return s, "%s (%s wall)" % (MAIN_NAMES[m], ["planked", "papered", "stone", "striped"][wstyle])


def game_button(n):
    W = H = 150
    rim = SECTION_RIM[section_of(n)]
    clip = '<clipPath id="win"><path d="%s"/></clipPath>' % rrect_path(10, 10, 130, 98, 8)
    b = path(rrect_path(2, 4, W - 3, H - 4, 16), "#000", stroke=None, opacity=0.3)
    b += path(rrect_path(1, 1, W - 4, H - 5, 16), WOOD_M, stroke="#5e3b25", sw=2.2)
    b += path(rrect_path(4, 4, W - 10, H - 11, 13), "none", stroke=WOOD_L, sw=2, opacity=0.7)
    b += path(rrect_path(7, 7, 136, 104, 10), rim, stroke=darker(rim, 0.55), sw=1.5)
    pic, desc = room(n)
    b += g(g(pic, transform="translate(10 10)"), clip_path="url(#win)")
    b += path(rrect_path(10, 10, 130, 98, 8), "none", stroke=darker(rim, 0.55), sw=1.5)
    # caption plate for Txt
    b += path(rrect_path(43, 112, 64, 30, 8), BRASS, stroke="#6e560c", sw=2)
    b += path(rrect_path(47, 116, 56, 22, 5), PAPER, stroke="#a4851a", sw=1.2)
    for x in (37, 113):
        b += circle(x, 127, 2.6, BRASS, stroke="#6e560c", sw=1)
    return W, H, b, clip, desc


def build(book):
    for n in range(1, 101):
        W, H, b, clip, desc = game_button(n)
        sec = section_of(n)
        first = {1: 1, 2: 21, 3: 38, 4: 71}[sec]
        per = n - first
        page, slot = per // 8 + 1, per % 8
        book.add("game-button-%03d" % n, W, H, b, defs=clip,
                 shows="Game %d: wooden frame, a little room with a %s; paper plate for the caption" % (n, desc),
                 use="L%d frame %d on g%d page %d (Txt = caption %d, dark, 20 units, centred at 75, 134; "
                     "Mc at 104, 2)" % (n, n, sec, page, per + 1),
                 at="%d, %d" % (67 + (slot % 4) * 172, 96 + (slot // 4) * 170))
