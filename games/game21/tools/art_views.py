"""The grounds of the close-ups and the inner views, and the start, instructions and end screens.
A close-up shows its room's wall and surface; the things one taps there are scene clips."""
from kit import (BLUE, C, DARKWOOD, G, GREEN, INK, IRON, L, P, PAPER, R, RED, T, WOOD, closeup, dk,
                 draw, lg, light, lt, rg, tag, vignette)
import art_furniture as F
from art_items import ITEM_ART, hand, puzzle
from layout import ZOOMS, LOCKS, LEAVES_POT, LEAVES_HERBS
from art_locks import lock_box
from art_scenes import LEAF_PATH

# What a close-up's ground shows beyond the wall and surface (drawn in stage units).
EXTRA = {
    1: lambda: F.desk(120, 300, 560, 180) + [R(470, 316, 120, 60, PAPER[1], stroke=dk(PAPER[0], 0.7), sw=2),
                                              C(200, 340, 26, INK, stroke=dk(BLUE[0]), sw=2)],
    6: lambda: F.window(120, 70, 460, 300),
    9: lambda: F.toolwall(60, 60, 240, 160),
    12: lambda: F.toolwall(60, 60, 580, 280) + [tag(350, 384, "1 → 2 → 3 → 4", 34, w=340)],
    20: lambda: [R(300, 300, 220, 80, IRON[0], stroke=dk(IRON[0]), sw=3), L(330, 300, 380, 230, IRON[1], 6)],
    22: lambda: [R(180, 26, 340, 440, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=3)],
    23: lambda: [R(226, 90, 348, 380, WOOD[0], stroke=dk(WOOD[0]), sw=3), R(214, 78, 372, 16, WOOD[2], stroke=dk(WOOD[1]), sw=2)],
    24: lambda: [P("M300 330 L400 330 L388 384 L312 384 Z", "#b5563a", sw=2.5)],
    26: lambda: [P("M305 320 L395 320 L385 364 L315 364 Z", "#b5563a", sw=2.5)],
    25: lambda: [],
    28: lambda: [R(170, 70, 380, 300, DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=4), R(186, 86, 348, 268, "#566a72", stroke=None)],
}


# The furniture a wall lock is set into: (padding, colour), by the lock's housing.
SURROUNDS = {"safe": (34, WOOD[0]), "cupboard": (40, "#8fa6a0"), "casket": (60, DARKWOOD[0]), "drawer": (44, WOOD[0]),
             "locker": (30, "#3a525a"), "pantry": (26, DARKWOOD[1]), "cabinet": (30, "#5e5040")}


def surround(k):
    lock = next((n for n, v in LOCKS.items() if v[0] == "zoom%d" % k), None)
    if lock is None or LOCKS[lock][1] not in SURROUNDS:
        return []
    pad, col = SURROUNDS[LOCKS[lock][1]]
    x, y, w, h = lock_box(lock)
    out = [R(x - pad, y - pad, w + 2 * pad, h + 2 * pad, col, stroke=dk(col), sw=3, rx=4),
           R(x - pad + 8, y - pad + 8, w + 2 * pad - 16, h + 2 * pad - 16, lt(col, 0.08), stroke=dk(col, 0.85), sw=2, rx=3)]
    if LOCKS[lock][1] == "casket":  # the bookshelf's books either side
        for i, bx in enumerate(list(range(int(x - pad + 12), int(x - 8), 16)) + list(range(int(x + w + 10), int(x + w + pad - 14), 16))):
            colr = (RED, BLUE[0], GREEN[0], "#7a4a6a")[i % 4]
            out.append(R(bx, y + h - 120, 13, 120 + pad - 10, colr, stroke=dk(colr), sw=1.5))
    return out


def closeup_ground(k):
    room, surface = ZOOMS[k]
    out = closeup(room, surface, seed=k)
    out += surround(k)
    out += EXTRA.get(k, lambda: [])()
    return out + [light(), vignette()]


def inner_ground():
    return [R(0, 0, 800, 480, rg([(0, "#5a4030"), (1, "#24170f")], 0.45, 0.5, 0.75), stroke=None),
            R(0, 420, 800, 60, "#1d130c", stroke=None, opacity=0.5)]


def clue_paper():
    out = inner_ground() + [P("M150 50 L560 50 L600 90 L600 440 L150 440 Z", PAPER[1], stroke=dk(PAPER[0], 0.6), sw=3),
                            T(375, 150, "3  1  5  2", 64)]
    # the two plants of the kitchen, with the leaves to turn marked
    for (cx, angles, marks) in ((260, LEAVES_POT, (0, 3)), (490, LEAVES_HERBS, (0, 1))):
        cy = 370
        for i, a in enumerate(angles):
            out.append(G([P(LEAF_PATH, RED if i in marks else PAPER[1], stroke=INK, sw=3)],
                         tr="translate(%g %g) rotate(%g) scale(0.75)" % (cx, cy, a)))
        out.append(P("M%g %g l64 0 l-8 40 l-48 0 Z" % (cx - 32, cy), "#b5563a", sw=2))
    return out


def puzzle_eleven():
    return inner_ground() + [G(puzzle(BLUE[1]), tr="translate(375 230) scale(7)"), tag(375, 250, "3 4 2 1", 60, w=300),
                             *[G(F.jar(180 + 110 * i, 372, 36, 50, c, False)) for i, c in enumerate(["#6d8f5a", "#4f8fb3", "#c0392b", "#d9a66b"])]]


def puzzle_ten():
    return inner_ground() + [G(puzzle(GREEN[1]), tr="translate(350 250) scale(9.2)"), tag(350, 430, "5  4  3  7", 34, w=230)]


HOUSE_DX = 130  # the house stands right of the Play button


def house(lit_door=False):
    out = [R(250, 200, 300, 220, WOOD[0], stroke=dk(WOOD[0]), sw=3), P("M230 205 L400 90 L570 205 Z", DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=3),
           R(470, 110, 30, 60, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=2)]
    for (x, y) in ((280, 240), (470, 240), (280, 330), (470, 330)):
        out.append(R(x, y, 50, 50, "#f3d690", stroke=dk(WOOD[0]), sw=3))
    out += F.door(370, 320, 60, 100)
    if lit_door:
        out.append(R(370, 320, 60, 100, "#fff1c8", stroke=None))
    return [G(out, tr="translate(%d 0)" % HOUSE_DX)]


def screen_start(lit_door=False):
    out = [R(0, 0, 800, 480, lg([(0, "#2b3a55"), (0.6, "#7a5a6a"), (1, "#d99a6b")]), stroke=None),
           C(640, 90, 40, "#f7efdc", stroke=None, opacity=0.9)]
    return out + house(lit_door) + [R(0, 420, 800, 60, GREEN[0], stroke=None)]


def screen_cong():
    return screen_start(True) + [P("M0 430 Q400 400 800 430 L800 480 L0 480 Z", GREEN[1], stroke=None)]


def make_all():
    for k in ZOOMS:
        draw("closeup-zoom%d" % k, 800, 480)(closeup_ground)(k)
    draw("inner-ground", 800, 480)(inner_ground)()
    draw("inner-clue-paper", 800, 480)(clue_paper)()
    draw("inner-puzzle-eleven", 800, 480)(puzzle_eleven)()
    draw("inner-puzzle-ten", 800, 480)(puzzle_ten)()
    draw("screen-start", 800, 480)(screen_start)()
    draw("screen-cong", 800, 480)(screen_cong)()
