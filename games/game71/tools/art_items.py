"""Game 71's forty inventory items, each drawn around its centre in a 64 x 64 box."""
import math

from mvkit import svg as s
from mvkit.palette import BRASS, INK_D, PAPER, RED, SEA_M, WOOD_D, WOOD_L, WOOD_M

IRON, IRON_L = "#6d7378", "#a4abb0"
STONE, STONE_L = "#8d8a83", "#b9b5ab"
IVORY, IVORY_D = "#f3ead2", "#cbbd97"
ROPE, ROPE_D = "#c9a66b", "#8f6d3c"
# The two kinds of Wheel: red rims (items 5, 6, 8, 10) and blue rims (items 4, 7, 9, 11).
WHEEL_KIND = {5: RED, 6: RED, 8: RED, 10: RED, 4: SEA_M, 7: SEA_M, 9: SEA_M, 11: SEA_M}


def hammer_head():
    return (s.rrect(-26, -12, 52, 22, 4, IRON) + s.rect(-26, -12, 8, 22, IRON_L, stroke=None)
            + s.rect(-6, -4, 12, 8, "#3b3f42", stroke=None))


def hammer_stick():
    return s.g(s.rrect(-5, -28, 10, 56, 4, WOOD_M) + s.line(0, -22, 0, 22, WOOD_L, 2), "rotate(30)")


def hammer():
    return s.g(s.rrect(-4, -8, 9, 38, 4, WOOD_M) + s.rrect(-22, -26, 44, 18, 4, IRON)
               + s.rect(-22, -26, 7, 18, IRON_L, stroke=None), "rotate(25)")


def key(bow):
    return s.g(s.circle(-16, 0, 11, bow) + s.circle(-16, 0, 4.5, INK_D, stroke=None)
               + s.rect(-6, -3.5, 34, 7, bow) + s.rect(18, 3, 5, 8, bow) + s.rect(25, 3, 4, 6, bow)
               + s.circle(-20, -4, 2, "#fff7d8", stroke=None, opacity=0.7), "rotate(-20)")


def wheel(n):
    rim = WHEEL_KIND[n]
    teeth = ""
    for i in range(12):
        a = math.radians(i * 30)
        teeth += s.g(s.rect(-4, -29, 8, 8, rim), "rotate(%d)" % (i * 30))
    spokes = "".join(s.line(0, 0, 16 * math.cos(math.radians(a)), 16 * math.sin(math.radians(a)), s.darker(rim), 4)
                     for a in (0, 60, 120, 180, 240, 300))
    # Wheels of one kind look alike; the rim colour tells the kind.
    return teeth + s.circle(0, 0, 23, rim) + s.circle(0, 0, 17, s.lighter(rim, 0.55)) + spokes + s.circle(0, 0, 6, BRASS)


def bowl(full):
    body = s.path("M-26 -4 Q-24 22 0 22 Q24 22 26 -4 Z", WOOD_M) + s.ellipse(0, -4, 26, 7, WOOD_L)
    if full:
        body += s.ellipse(0, -4, 21, 5, SEA_M, stroke=None) + s.ellipse(-6, -5, 7, 1.6, "#d7eef7", stroke=None)
    else:
        body += s.ellipse(0, -3, 21, 5, WOOD_D, stroke=None, opacity=0.6)
    return body


def stone(seed):
    pts = [(-24, 4), (-18, -12), (-2, -18), (16, -14), (25, 0), (18, 14), (-4, 18), (-20, 14)]
    if seed:
        pts = [(x * 0.92 + (3 if i % 2 else -2), y * 1.05) for i, (x, y) in enumerate(pts)]
    return s.poly(pts, STONE) + s.path("M-12 -8 Q-2 -14 10 -10", "none", stroke=STONE_L, sw=3)


def broom():
    bristles = "".join(s.line(-12 + i * 3, 14, -16 + i * 4, 30, "#b58d3d", 2) for i in range(9))
    return s.g(s.rrect(-3, -30, 6, 46, 3, WOOD_M) + s.rrect(-13, 10, 26, 8, 2, RED) + bristles, "rotate(-25)")


def rope(coils):
    out = ""
    for i in range(coils):
        out += s.ellipse(0, -8 + i * 6, 24 - i * 2, 9, "none", stroke=ROPE_D, sw=6)
        out += s.ellipse(0, -8 + i * 6, 24 - i * 2, 9, "none", stroke=ROPE, sw=3.5)
    return out + s.path("M20 6 Q28 18 20 26", "none", stroke=ROPE, sw=4)


STICK_TINTS = ["#b07a4f", "#a46f45", "#bd8857", "#9d6a41", "#b5804f", "#a87449", "#c08c5a", "#a06b43",
               "#b98452", "#a97548"]


def stick(k):
    tint = STICK_TINTS[k - 1]
    return s.g(s.rrect(-29, -4, 58, 8, 4, tint) + s.line(-22, -1, 22, -1, s.lighter(tint, 0.35), 1.5)
               + s.circle(-18 + k * 3.5, 0, 1.6, s.darker(tint), stroke=None), "rotate(-35)")


def screwdriver():
    return s.g(s.rrect(-6, -30, 12, 26, 5, RED) + s.rect(-2, -4, 4, 30, IRON_L) + s.rect(-3, 24, 6, 4, IRON),
               "rotate(35)")


def ivory(k):
    # Six pieces of one mosaic: each its own shape, the same pale ivory.
    shapes = [
        [(-20, -20), (20, -20), (20, 20)], [(-20, -20), (20, 20), (-20, 20)], [(-22, -14), (22, -14), (14, 16), (-14, 16)],
        [(-16, -22), (16, -22), (22, 22), (-22, 22)], [(0, -24), (24, 0), (0, 24), (-24, 0)], [(-22, -10), (0, -24), (22, -10), (14, 20), (-14, 20)],
    ]
    pts = shapes[k - 1]
    return s.poly(pts, IVORY, stroke=IVORY_D) + s.circle(0, 0, 3, IVORY_D, stroke=None)


def magnet():
    return s.g(s.path("M-20 -18 L-20 4 A20 20 0 0 0 20 4 L20 -18 L8 -18 L8 4 A8 8 0 0 1 -8 4 L-8 -18 Z", RED)
               + s.rect(-20, -26, 12, 9, IRON_L) + s.rect(8, -26, 12, 9, IRON_L), "rotate(-15)")


def clue_paper():
    return s.g(s.path("M-20 -26 L16 -26 L22 -20 L22 26 L-20 26 Z", PAPER)
               + "".join(s.line(-14, -16 + i * 9, 16, -16 + i * 9, "#8c7a5c", 2) for i in range(5))
               + s.circle(14, 18, 4, RED, stroke=None), "rotate(-8)")


def ladder():
    rungs = "".join(s.line(-12, -24 + i * 10, 12, -24 + i * 10, WOOD_L, 3) for i in range(6))
    return s.g(s.path("M-14 -30 L-14 30", "none", stroke=ROPE_D, sw=4) + s.path("M14 -30 L14 30", "none", stroke=ROPE_D, sw=4)
               + rungs, "rotate(-20)")


def pictures():
    out = {1: hammer_head(), 2: hammer_stick(), 3: key(BRASS), 12: bowl(False), 13: stone(0), 14: stone(1),
           15: bowl(True), 16: broom(), 17: rope(3), 18: rope(2), 29: screwdriver(), 36: magnet(),
           37: key(IRON_L), 38: clue_paper(), 39: hammer(), 40: ladder()}
    for n in range(4, 12):
        out[n] = wheel(n)
    for k in range(1, 11):
        out[18 + k] = stick(k)
    for k in range(1, 7):
        out[29 + k] = ivory(k)
    return out


def write(book):
    for n, body in sorted(pictures().items()):
        book.add("item-%d" % n, 64, 64, body, ox=-32, oy=-32, shows="item %d" % n, use="slot, fly-in, pick-up")
