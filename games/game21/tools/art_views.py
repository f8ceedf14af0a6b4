"""The grounds of the close-ups and the inner views, and the start, instructions and end screens.
A close-up shows its room's wall and surface; the things one taps there are scene clips."""
from kit import *  # noqa: F401,F403
import art_furniture as F
from art_items import ITEM_ART, hand, puzzle
from layout import ZOOMS

# What a close-up's ground shows beyond the wall and surface (drawn in stage units).
EXTRA = {
    1: lambda: F.desk(120, 300, 560, 180) + [R(470, 316, 120, 60, PAPER[1], stroke=dk(PAPER[0], 0.7), sw=2),
                                              C(200, 340, 26, INK, stroke=dk(BLUE[0]), sw=2)],
    6: lambda: F.window(120, 70, 460, 300),
    9: lambda: F.toolwall(60, 60, 240, 160),
    12: lambda: F.toolwall(60, 60, 580, 300) + [digit_card(350, 400, "1  2  3  4", 34, w=300),
                                                T(350, 448, "press in order", 18, fill=PAPER[1])],
    20: lambda: [R(300, 300, 220, 80, IRON[0], stroke=dk(IRON[0]), sw=3), L(330, 300, 380, 230, IRON[1], 6)],
    22: lambda: [R(180, 26, 340, 440, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=3)],
    25: lambda: [],
    28: lambda: [R(170, 70, 380, 300, DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=4), R(186, 86, 348, 268, "#566a72", stroke=None)],
}


def closeup_ground(k):
    room, surface = ZOOMS[k]
    out = closeup(room, surface, seed=k)
    out += EXTRA.get(k, lambda: [])()
    return out + [light(), vignette()]


def inner_ground():
    return [R(0, 0, 800, 480, rg([(0, "#5a4030"), (1, "#24170f")], 0.45, 0.5, 0.75), stroke=None),
            R(0, 420, 800, 60, "#1d130c", stroke=None, opacity=0.5)]


def clue_paper():
    out = inner_ground() + [P("M150 50 L560 50 L600 90 L600 440 L150 440 Z", PAPER[1], stroke=dk(PAPER[0], 0.6), sw=3),
                            T(375, 150, "3  1  5  2", 64)]
    # the two plants of the kitchen, with the leaves to turn marked
    for (ox, n, marks) in ((240, 4, (1, 4)), (470, 3, (5, 6))):
        cx, cy = ox, 360
        out.append(P("M%g %g l-22 0 l6 40 l32 0 l6 -40 Z" % (cx + 14, cy), "#b5563a", sw=2))
        for i in range(n):
            a = -150 + i * (120 / max(1, n - 1))
            tx, ty = cx + 74 * math.cos(rad(a)), cy + 90 * math.sin(rad(a))
            num = (i + 1) if n == 4 else (i + 5)
            fill = RED if num in marks else "none"
            out.append(P("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx, cy, (cx + tx) / 2 - 8, (cy + ty) / 2 - 8, tx, ty,
                                                              (cx + tx) / 2 + 8, (cy + ty) / 2 + 8, cx, cy), fill, stroke=INK, sw=2))
    return out


def puzzle_eleven():
    return inner_ground() + [G(puzzle(BLUE[1]), tr="translate(375 230) scale(7)"), digit_card(375, 250, "3 4 2 1", 60, w=300),
                             *[G(F.jar(180 + 110 * i, 372, 36, 50, c, False)) for i, c in enumerate(["#6d8f5a", "#4f8fb3", "#c0392b", "#d9a66b"])]]


def puzzle_ten():
    return inner_ground() + [G(puzzle(GREEN[1]), tr="translate(350 250) scale(9.2)"), digit_card(350, 430, "5  4  3  7", 34, w=230)]


def screen_start():
    out = [R(0, 0, 800, 480, lg([(0, "#2b3a55"), (0.6, "#7a5a6a"), (1, "#d99a6b")]), stroke=None),
           C(640, 90, 40, "#f7efdc", stroke=None, opacity=0.9)]
    # the old house against the dusk
    out += [R(250, 200, 300, 220, WOOD[0], stroke=dk(WOOD[0]), sw=3), P("M230 205 L400 90 L570 205 Z", DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=3),
            R(470, 110, 30, 60, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=2)]
    for (x, y) in ((280, 240), (470, 240), (280, 330), (470, 330)):
        out.append(R(x, y, 50, 50, "#f3d690", stroke=dk(WOOD[0]), sw=3))
    out += F.door(370, 320, 60, 100) + [R(0, 420, 800, 60, GREEN[0], stroke=None)]
    return out


def screen_cong():
    out = screen_start()
    out += [R(370, 320, 60, 100, "#fff1c8", stroke=None), P("M0 430 Q400 400 800 430 L800 480 L0 480 Z", GREEN[1], stroke=None)]
    return out


def make_all():
    for k in ZOOMS:
        draw("closeup-zoom%d" % k, 800, 480)(closeup_ground)(k)
    draw("inner-ground", 800, 480)(inner_ground)()
    draw("inner-clue-paper", 800, 480)(clue_paper)()
    draw("inner-puzzle-eleven", 800, 480)(puzzle_eleven)()
    draw("inner-puzzle-ten", 800, 480)(puzzle_ten)()
    draw("screen-start", 800, 480)(screen_start)()
    draw("screen-cong", 800, 480)(screen_cong)()
