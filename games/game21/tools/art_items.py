"""The eighteen items, each drawn around its centre in a 64 x 64 box (the slot, the fly-in and the
scenery all show these pictures)."""
import math
from kit import BLUE, BRASS, C, EL, G, GREEN, IRON, L, P, PAPER, R, RED, T, dk, draw, lt, rad

ITEM_NAMES = {1: "lever", 2: "note-pad", 3: "cup-red", 4: "chain", 5: "cup-blue", 6: "cup-green", 7: "cup-yellow",
              8: "key-iron", 9: "clue-paper", 10: "puzzle-green", 11: "puzzle-blue", 12: "knob", 13: "hand-glove",
              14: "clip", 15: "key-brass", 16: "puzzle-disc", 17: "jewel-box", 18: "hand-wooden"}
CUP_COLOURS = {3: RED, 5: BLUE[1], 6: GREEN[1], 7: "#e0b23a"}


def item_picture(n):
    return "item-%d-%s" % (n, ITEM_NAMES[n])


def cup(col):
    return [P("M-20 -18 L20 -18 L15 20 Q0 26 -15 20 Z", col, sw=2),
            EL(0, -18, 20, 5, lt(col, 0.3), sw=1.5), P("M18 -8 Q30 -6 27 6 Q24 14 15 12", "none", stroke=dk(col), sw=3.5),
            R(-12, -10, 5, 22, lt(col, 0.45), stroke=None, rx=2)]


def key(col, bits):
    return [C(-16, 0, 11, col, sw=2), C(-16, 0, 4.5, "#00000000", stroke=dk(col), sw=2), R(-6, -3.5, 34, 7, col, sw=1.8, rx=2),
            *[R(14 + 7 * i, 3, 5, 6 + 3 * b, col, sw=1.3) for i, b in enumerate(bits)]]


def puzzle(col):
    return [P("M-20 -20 L-5 -20 Q-6 -28 0 -28 Q6 -28 5 -20 L20 -20 L20 -5 Q28 -6 28 0 Q28 6 20 5 L20 20 L-20 20 Z", col, sw=2),
            P("M-14 -14 L14 -14", "none", stroke=lt(col, 0.35), sw=3)]


def hand(col, fingers_open=True):
    palm = [R(-14, -4, 28, 26, col, sw=2, rx=8)]
    fingers = []
    for i, (fx, l) in enumerate([(-11, 18), (-4, 22), (3, 22), (10, 18)]):
        fingers.append(R(fx - 3.2, -4 - (l if fingers_open else 8), 6.4, (l if fingers_open else 8) + 4, col, sw=1.6, rx=3.2))
    thumb = [P("M-14 8 Q-26 0 -24 -8 Q-20 -12 -16 -4", col, sw=1.6)]
    return fingers + thumb + palm


ITEM_ART = {
    1: lambda: [R(-26, -5, 44, 10, IRON[1], sw=2, rx=4), R(14, -9, 14, 18, RED, sw=2, rx=5), C(-24, 0, 7, IRON[2], sw=2)],
    2: lambda: [R(-20, -26, 40, 52, PAPER[1], sw=2, rx=3), R(-20, -26, 40, 10, BLUE[0], sw=2, rx=3),
                *[L(-13, -6 + 8 * i, 13, -6 + 8 * i, "#9aa7b0", 1.5) for i in range(4)]],
    4: lambda: [EL(-18 + 9 * i, 6 * (-1) ** i, 7, 4.5, "none", stroke=IRON[2 - i % 2], sw=3.2) for i in range(5)],
    8: lambda: key(IRON[1], [1, 0, 1]),
    9: lambda: [P("M-22 -24 L16 -24 L24 -16 L24 26 L-22 26 Z", PAPER[1], sw=2), P("M16 -24 L16 -16 L24 -16", "none", stroke=dk(PAPER[0], 0.7), sw=1.5),
                T(0, 6, "3152", 13), *[L(-15, 14 + 5 * i, 15, 14 + 5 * i, "#b9a987", 1.2) for i in range(2)]],
    10: lambda: puzzle(GREEN[1]),
    11: lambda: puzzle(BLUE[1]),
    12: lambda: [C(0, 0, 20, "#3f4a4f", sw=2), C(0, 0, 13, "#55626a", sw=1.5), R(-4, -20, 8, 14, BRASS, sw=1.5, rx=2)],
    13: lambda: [G(hand("#8a5a3b", False), tr="scale(1.1)")],
    14: lambda: [P("M-8 24 L-8 -16 Q-8 -26 2 -26 Q12 -26 12 -16 L12 16 Q12 22 6 22 Q0 22 0 16 L0 -12", "none", stroke=IRON[2], sw=4),
                 P("M-8 24 L-8 -16 Q-8 -26 2 -26 Q12 -26 12 -16 L12 16 Q12 22 6 22 Q0 22 0 16 L0 -12", "none", stroke=dk(IRON[2]), sw=1)],
    15: lambda: key(BRASS, [1, 1, 0, 1]),
    16: lambda: [C(0, 0, 24, "#b5563a", sw=2), C(0, 0, 14, lt("#b5563a", 0.2), sw=1.5),
                 *[C(20 * math.cos(rad(a)), 20 * math.sin(rad(a)), 2.2, PAPER[1], stroke=None) for a in range(0, 360, 30)]],
    17: lambda: [R(-24, -6, 48, 28, "#7a4a6a", sw=2, rx=3), P("M-24 -4 Q0 -26 24 -4 Z", lt("#7a4a6a", 0.15), sw=2),
                 R(-5, -2, 10, 10, BRASS, sw=1.2, rx=2)],
    18: lambda: [G(hand("#d9a66b", True), tr="translate(0 6) scale(1.05)")],
}


def make_items():
    for n in ITEM_NAMES:
        art = (lambda n=n: cup(CUP_COLOURS[n])) if n in CUP_COLOURS else ITEM_ART[n]
        draw(item_picture(n), 64, 64, -32, -32)(art)()
