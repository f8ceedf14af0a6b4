"""Game 71's close-ups: each a surface of its place (stone, timber, sand, grass, hill, sea, the lamp
room) with the thing it looks at. Pick-ups, locks and doors are clips drawn over these."""
from mvkit import svg as s
from mvkit.palette import BRASS, INK_D, PAPER, RED, SAND, SEA_D, SEA_M, WOOD_D, WOOD_L, WOOD_M

import math

import art_common as c
import layout as L


def surface(kind, d):
    if kind == "stone":
        return c.stone_wall(0, 0, 800, 360, rows=8) + c.planks(0, 360, 800, 120, "#7d6450", False, 4)
    if kind == "wood":
        return c.planks(0, 0, 800, 340, "#c99d6d", True, 14) + c.planks(0, 340, 800, 140, "#8a5a3b", False, 4)
    if kind == "sand":
        return c.sky(d, 120) + c.sea(d, 100, 160) + s.rect(0, 150, 800, 330, SAND, stroke=None) \
            + s.path("M0 160 Q200 148 400 156 T800 152", "none", stroke=PAPER, sw=4, opacity=0.8)
    if kind == "grass":
        return c.sky(d, 200) + c.cloud(600, 80, 0.8) + s.rect(0, 180, 800, 300, c.GRASS, stroke=None) \
            + c.tuft(120, 440) + c.tuft(620, 450)
    if kind == "hill":
        return c.sky(d, 300, top="#7fb6d6", bottom="#f0efe0") + c.cloud(200, 90) \
            + s.path("M0 300 Q400 270 800 300 L800 480 L0 480 Z", c.GRASS, stroke=c.GRASS_D)
    if kind == "sea":
        return c.sky(d, 200) + c.sea(d, 180, 480)
    # the lamp room: glazing above a red rail, boards below
    out = s.rect(0, 0, 800, 250, d.linear([(0, "#7fb6d6"), (1, "#cfe4ec")]), stroke=None)
    for x in range(0, 800, 120):
        out += s.rect(x, 0, 12, 250, "#3e3a36", stroke=None)
    return out + s.rect(0, 244, 800, 14, RED) + c.planks(0, 258, 800, 222, "#6e5a48", False, 4)


def shelf(y, x=150, w=420):
    return s.rect(x, y, w, 16, WOOD_D) + s.rect(x + 20, y + 16, 10, 30, WOOD_D) + s.rect(x + w - 30, y + 16, 10, 30, WOOD_D)


def table_top(y=330):
    return s.rect(120, y, 480, 22, WOOD_L) + s.rect(150, y + 22, 18, 130, WOOD_D) + s.rect(552, y + 22, 18, 130, WOOD_D)


def digit_tile(place, digit):
    """A painted tile: its place in the code as dots, the digit large."""
    out = s.rrect(250, 110, 220, 250, 14, PAPER) + s.rrect(262, 122, 196, 226, 10, "none", stroke=RED, sw=4)
    for i in range(place):
        out += s.circle(360 - (place - 1) * 14 + i * 28, 160, 9, RED)
    return out + s.text(360, 320, str(digit), 130, INK_D)


def lobster_pot(x, y, w, h):
    """A slatted wooden pot with its net mouth and a float tied on."""
    out = s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (x, y + h, x, y + h * 0.35, x + w / 2, y - h * 0.25,
                                                         x + w, y + h * 0.35, x + w, y + h), "#7b5b3d")
    for i in range(1, 5):
        xx = x + i * w / 5
        out += s.line(xx, y + h * 0.1, xx, y + h, WOOD_L, 3)
    out += s.line(x, y + h * 0.62, x + w, y + h * 0.62, WOOD_D, 4)
    out += s.ellipse(x + w / 2, y + h * 0.45, w * 0.16, h * 0.14, "#3b2a20")
    out += "".join(s.line(x + w / 2 - w * 0.16 + j * w * 0.08, y + h * 0.32, x + w / 2, y + h * 0.45, "#c9b894", 1.5)
                   for j in range(5))
    return out


def barrel(cx, cy, rx, ry):
    out = s.ellipse(cx, cy, rx, ry, "#8a5a3b")
    for k in (-0.6, 0, 0.6):
        out += s.path("M%s %s Q%s %s %s %s" % (cx - rx * 0.98, cy + ry * k, cx, cy + ry * k + 12, cx + rx * 0.98, cy + ry * k),
                      "none", stroke="#555555", sw=6)
    for k in (-0.5, 0, 0.5):
        out += s.line(cx + rx * k, cy - ry * 0.95, cx + rx * k, cy + ry * 0.95, WOOD_D, 2)
    return out


def rope_coil(cx, cy, r):
    out = ""
    for i in range(4):
        out += s.ellipse(cx, cy - i * 8, r - i * 10, (r - i * 10) * 0.4, "none", stroke="#8f6d3c", sw=9)
        out += s.ellipse(cx, cy - i * 8, r - i * 10, (r - i * 10) * 0.4, "none", stroke="#c9a66b", sw=5)
    return out


def open_book(x, y, w, h):
    out = s.rect(x, y, w, h, PAPER) + s.line(x + w / 2, y, x + w / 2, y + h, "#8c7a5c", 2)
    for i in range(1, 6):
        yy = y + i * h / 6.5
        out += s.line(x + 10, yy, x + w / 2 - 10, yy, "#b7a57f", 2) + s.line(x + w / 2 + 10, yy, x + w - 10, yy, "#b7a57f", 2)
    return out


def ink_and_quill(x, y):
    return s.rect(x, y, 34, 30, "#2b2f3a") + s.rect(x + 8, y - 6, 18, 8, "#2b2f3a") \
        + s.path("M%s %s Q%s %s %s %s" % (x + 17, y - 4, x + 40, y - 60, x + 70, y - 90), "none", stroke=PAPER, sw=4)


def oil_lamp(x, y):
    return s.ellipse(x, y, 30, 12, BRASS) + s.rect(x - 8, y - 40, 16, 30, BRASS) + s.ellipse(x, y - 60, 18, 26, "#f6e7b0",
                                                                                                 stroke="#c9a227")


def porthole(cx, cy, r):
    return s.circle(cx, cy, r + 10, BRASS) + s.circle(cx, cy, r, "#9cc7de") + s.path(
        "M%s %s Q%s %s %s %s" % (cx - r * 0.6, cy - r * 0.2, cx, cy - r * 0.7, cx + r * 0.5, cy - r * 0.4), "none",
        stroke="#ffffff", sw=4, opacity=0.7)


def rock(cx, cy, rx, ry, seed):
    """An irregular rounded stone, lit from the upper left."""
    pts = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        k = 1 + 0.16 * math.sin(seed * 1.7 + i * 2.3)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return s.poly(pts, c.ROCK) + s.path("M%s %s Q%s %s %s %s" % (cx - rx * 0.6, cy - ry * 0.3, cx - rx * 0.2, cy - ry * 0.8,
                                                                 cx + rx * 0.3, cy - ry * 0.6), "none", stroke=c.ROCK_L, sw=4)


def starfish(cx, cy, r):
    return s.poly(s.star_pts(cx, cy, r, r * 0.42), "#e07a3f") + s.circle(cx, cy, r * 0.15, "#f2a66a", stroke=None)


def seaweed(x, y, h):
    return s.path("M%s %s q-12 %s 0 %s q12 %s 0 %s" % (x, y, -h / 4, -h / 2, -h / 4, -h / 2), "none", stroke="#4f7a3c", sw=5)


def log(x, y, w, h):
    out = s.rrect(x, y, w, h, h / 2, "#a58a66") + s.ellipse(x + w - h / 2, y + h / 2, h / 2.4, h / 2, "#c9b08a")
    out += s.ellipse(x + w - h / 2, y + h / 2, h / 5, h / 4, "none", stroke="#8a6f4d", sw=2)
    for i in range(3):
        out += s.path("M%s %s q%s %s %s 0" % (x + 40 + i * w / 4, y + h * 0.3, w / 10, -8, w / 5), "none", stroke="#8a6f4d", sw=3)
    return out + s.ellipse(x + w * 0.3, y + h * 0.65, 10, 6, "#6f583c")


PROPS = {
    "zoom4": lambda: s.rect(420, 0, 380, 480, c.WHITE) + s.rect(420, 120, 380, 60, RED) + s.rect(420, 0, 14, 480, "#d8d0bf")
    + s.path("M160 480 L300 120 L340 120 L220 480 Z", WOOD_D) + "".join(
        s.line(200 + i * 20, 440 - i * 54, 262 + i * 16, 440 - i * 54, WOOD_L, 9) for i in range(7))
    + s.line(300, 120, 420, 100, "#555555", 5) + s.rect(300, 90, 120, 10, "#555555"),
    "zoom5": lambda: log(120, 300, 520, 80) + s.path("M560 300 L640 230", "none", stroke="#a58a66", sw=16)
    + seaweed(300, 390, 40) + rock(690, 400, 50, 30, 2) + starfish(150, 420, 20),
    "zoom9": lambda: barrel(160, 330, 100, 130) + barrel(600, 330, 100, 130) + barrel(380, 320, 100, 130),
    "zoom10": lambda: s.rect(200, 120, 400, 300, c.STONE_WALL) + c.stone_wall(200, 120, 400, 300, rows=6)
    + s.path("M260 420 L260 240 A140 60 0 0 1 540 240 L540 420 Z", "#2d241f") + s.rect(180, 100, 440, 24, WOOD_D)
    + "".join(s.line(300 + i * 40, 410, 310 + i * 40, 380, "#6d7378", 5) for i in range(6))
    + s.rect(290, 404, 220, 10, "#6d7378") + s.path("M340 400 q20 -40 40 0 q20 -30 40 0", "#c98b2b", stroke=None, opacity=0.5),
    "zoom11": lambda: s.rect(170, 60, 460, 380, WOOD_D) + shelf(220, 170, 460) + "".join(
        s.rect(190 + i * 36, 90, 26, 130, ["#8e3b2e", "#375a7f", "#6b8e23", "#b8860b"][i % 4])
        + s.line(194 + i * 36, 110, 212 + i * 36, 110, "#efe0c0", 2) for i in range(8))
    + "".join(s.rect(190 + i * 50, 250 + (i % 2) * 6, 40, 110 - (i % 2) * 6, ["#375a7f", "#8e3b2e", "#b8860b"][i % 3])
              for i in range(3)) + s.circle(560, 320, 40, BRASS) + s.circle(560, 320, 30, "#efe6d2")
    + s.line(560, 320, 560, 298, INK_D, 3) + s.line(560, 320, 576, 326, INK_D, 3),
    "zoom12": lambda: s.path("M0 300 Q200 260 420 290 L800 330 L800 480 L0 480 Z", c.ROCK, stroke=c.ROCK_D)
    + s.ellipse(360, 280, 160, 54, "#9b7b4f") + "".join(
        s.line(220 + i * 28, 250 + (i % 3) * 12, 300 + i * 24, 300 - (i % 2) * 20, "#7a5f3b", 4) for i in range(10))
    + s.ellipse(360, 266, 110, 30, "#6b5233") + s.ellipse(300, 262, 16, 20, "#f3ead2") + s.ellipse(420, 264, 15, 19, "#e8dcc0"),
    "zoom13": lambda: s.poly([(100, 480), (260, 260), (560, 260), (720, 480)], WOOD_L) + "".join(
        s.line(260 - i * 16, 260 + i * 22, 560 + i * 16, 260 + i * 22, WOOD_D, 2) for i in range(1, 10))
    + s.rect(560, 180, 26, 140, WOOD_D) + s.rect(236, 180, 26, 140, WOOD_D)
    + s.path("M586 200 Q640 240 700 220", "none", stroke="#c9b894", sw=5) + s.circle(706, 224, 14, RED),
    "zoom16": lambda: table_top(320) + s.path("M130 322 L590 322 L570 360 L150 360 Z", "#c0392b", opacity=0.85)
    + "".join(s.line(170 + i * 40, 330, 160 + i * 40, 356, "#efe0c0", 3) for i in range(11))
    + s.rect(640, 250, 16, 200, WOOD_D) + s.rect(640, 340, 90, 14, WOOD_M) + s.rect(716, 340, 14, 110, WOOD_D),
    "zoom17": lambda: s.rect(80, 260, 640, 140, "#3f6e8f") + "".join(
        s.rect(140 + (i % 6) * 96, 270 + (i // 6) * 60, 90, 56, ["#4f8fb3", "#c0392b", "#efe0c0"][i % 3], opacity=0.7)
        for i in range(12)) + s.rect(80, 200, 40, 240, WOOD_D) + s.rect(700, 240, 30, 200, WOOD_D)
    + s.rrect(140, 230, 160, 60, 20, PAPER),
    "zoom18": lambda: table_top(300) + s.rect(520, 200, 60, 100, "#59606a") + s.rect(506, 190, 88, 16, "#6d7378")
    + s.rect(190, 270, 90, 30, WOOD_L) + s.line(200, 276, 270, 276, WOOD_D, 2) + "".join(
        s.rect(160 + i * 40, 120, 10, 60, ["#6d7378", WOOD_M, RED][i % 3]) for i in range(6))
    + s.rect(140, 110, 260, 10, WOOD_D),
    "zoom19": lambda: s.poly([(0, 410), (800, 390), (800, 480), (0, 480)], WOOD_L)
    + "".join(s.line(x, 410 - x * 0.025, x, 480, WOOD_D, 2) for x in range(60, 800, 90))
    + lobster_pot(60, 270, 180, 150) + lobster_pot(500, 260, 180, 150) + lobster_pot(250, 290, 200, 120)
    + s.circle(720, 380, 22, RED) + s.line(700, 380, 640, 330, "#c9b894", 3),
    "zoom20": lambda: s.rect(0, 0, 800, 380, "#efe6d2", stroke=None) + c.planks(0, 380, 800, 100, WOOD_L, False, 3)
    + s.rect(410, 90, 220, 310, WOOD_D) + s.rect(440, 120, 160, 280, "#2d3a2d") + s.rect(440, 120, 30, 280, "#4f7a52")
    + s.rect(120, 300, 240, 20, WOOD_M) + s.rect(130, 320, 14, 60, WOOD_D) + s.rect(336, 320, 14, 60, WOOD_D)
    + s.rect(120, 120, 180, 140, "#9cc7de") + s.line(210, 120, 210, 260, "#efe6d2", 6) + s.circle(660, 200, 30, "#c0392b")
    + s.circle(660, 200, 16, "#efe6d2"),
    "zoom21": lambda: s.path("M60 420 Q120 180 560 200 L580 260 Q200 280 160 440 Z", "#8a5a3b")
    + "".join(s.path("M%d %d Q%d %d %d %d" % (90 + i * 20, 420 - i * 20, 160 + i * 30, 220 + i * 8, 560, 206 + i * 12),
                     "none", stroke=WOOD_L, sw=3) for i in range(4))
    + s.rect(380, 150, 16, 220, WOOD_D) + s.path("M396 160 L470 200 L396 240 Z", "#efe0c0", opacity=0.8)
    + seaweed(620, 440, 50) + rock(700, 430, 60, 30, 5),
    "zoom22": lambda: "".join(rock(400 + 300 * math.cos(a), 300 + 110 * math.sin(a), 70, 44, k)
                              for k, a in enumerate([i * math.pi / 5 for i in range(10)]))
    + s.ellipse(400, 300, 270, 90, SEA_M, stroke=None) + s.ellipse(360, 290, 120, 20, "#7fb3cf", stroke=None, opacity=0.6)
    + seaweed(220, 330, 60) + seaweed(560, 320, 50) + starfish(520, 330, 26)
    + "".join(rock(400 + 330 * math.cos(a), 300 + 120 * math.sin(a), 60, 36, k + 3)
              for k, a in enumerate([i * math.pi / 5 + 0.3 for i in range(5)])),
    "zoom23": lambda: s.path("M100 480 Q150 200 400 220 Q650 200 700 480 Z", "#5f7a3c") + "".join(
        s.path("M%d %d l-10 -26 l10 8 l10 -8 Z" % (x, y), "#4f6a35", stroke=None)
        for x, y in [(200, 380), (260, 320), (330, 290), (420, 280), (500, 300), (580, 360), (640, 420), (160, 440)])
    + "".join(s.circle(x, y, 9, "#e8c547", stroke=None) + s.circle(x, y, 3, "#c98b2b", stroke=None)
              for x, y in [(220, 300), (300, 250), (480, 260), (560, 320), (380, 300), (250, 400), (600, 400), (450, 350)]),
    "zoom24": lambda: s.rect(180, 60, 440, 400, WOOD_M) + s.rect(196, 76, 408, 368, "#6b4a30") + shelf(300, 180, 440)
    + shelf(180, 180, 440) + "".join(s.circle(240 + i * 60, 150, 26, "#efe6d2") + s.circle(240 + i * 60, 150, 14, "#4f8fb3",
                                                                                        stroke=None) for i in range(6))
    + "".join(s.path("M%d 300 l-14 -60 l48 0 l-14 60 Z" % (230 + i * 90), "#c9a227") for i in range(4)),
    "zoom25": lambda: s.rect(160, 60, 480, 240, "#a9d3e6") + s.path("M160 230 Q300 200 400 220 T640 210 L640 300 L160 300 Z",
                                                                      "#4f8fb3", stroke=None)
    + s.line(400, 60, 400, 300, "#efe6d2", 14) + s.line(160, 180, 640, 180, "#efe6d2", 10)
    + s.path("M120 40 Q170 180 140 330 L100 330 L100 40 Z", "#c0392b") + s.path("M680 40 Q630 180 660 330 L700 330 L700 40 Z", "#c0392b")
    + s.rect(90, 30, 620, 14, WOOD_D) + s.rect(130, 300, 540, 30, WOOD_L),
    "zoom26": lambda: shelf(150) + shelf(260) + s.rect(200, 80, 60, 70, "#c08c3c") + s.rect(212, 70, 36, 12, "#6d7378")
    + s.rect(460, 200, 50, 60, "#7a8a50") + s.rect(520, 210, 40, 50, "#c08c3c") + oil_lamp(300, 150)
    + s.rect(600, 250, 100, 220, WOOD_D),
    "zoom27": lambda: porthole(620, 120, 60) + table_top(290) + open_book(200, 226, 220, 64) + ink_and_quill(480, 260)
    + oil_lamp(180, 290),
    "zoom28": lambda: s.ellipse(400, 200, 180, 190, "#f3e6a6") + "".join(
        s.line(220 + i * 45, 60, 220 + i * 45, 340, "#d9c77a", 3) for i in range(9)) + "".join(
        s.path("M220 %d Q400 %d 580 %d" % (120 + i * 50, 100 + i * 50, 120 + i * 50), "none", stroke="#d9c77a", sw=3)
        for i in range(5)) + s.ellipse(400, 200, 60, 70, "#fffbe0", stroke=None)
    + s.rect(260, 370, 280, 40, "#3e3a36") + s.rect(300, 410, 200, 70, "#59606a"),
    "zoom29": lambda: s.path("M0 0 L800 0 L800 480 L0 480 Z", c.ROCK, stroke=None) + "".join(
        s.path("M0 %d Q400 %d 800 %d" % (y, y - 20, y + 10), "none", stroke=c.ROCK_D, sw=3) for y in (100, 200, 320))
    + s.rect(300, 40, 200, 30, c.GRASS),
    "zoom31": lambda: s.path("M200 440 L230 120 Q360 60 490 120 L520 440 Z", c.ROCK) + digit_tile(*L.CLUE_DIGITS["zoom31"]),
    "zoom32": lambda: s.rect(220, 90, 280, 290, WOOD_D) + digit_tile(*L.CLUE_DIGITS["zoom32"]),
    "zoom33": lambda: s.rect(90, 40, 16, 440, "#59606a") + digit_tile(*L.CLUE_DIGITS["zoom33"]),
    "zoom34": lambda: digit_tile(*L.CLUE_DIGITS["zoom34"]),
    "zoom36": lambda: s.path("M0 420 Q300 220 800 300 L800 480 L0 480 Z", "#e6d3a8", stroke="#d2bd92") + c.tuft(300, 300, 2)
    + c.tuft(560, 320, 1.6) + c.tuft(160, 380, 1.4) + "".join(
        s.path("M%d %d q40 -10 80 0" % (100 + i * 140, 440 - (i % 2) * 30), "none", stroke="#d2bd92", sw=3) for i in range(5)),
    "zoom37": lambda: s.rect(80, 320, 640, 30, WOOD_M) + s.rect(80, 260, 640, 24, WOOD_M) + s.rect(110, 350, 20, 100, WOOD_D)
    + s.rect(670, 350, 20, 100, WOOD_D) + rope_coil(540, 312, 90),
    "zoom39": lambda: s.rect(160, 100, 480, 360, WOOD_M) + s.rect(150, 90, 500, 16, WOOD_D) + "".join(
        s.rrect(180, 116 + i * 112, 440, 96, 6, "#c0915f") + s.circle(330, 164 + i * 112, 10, BRASS)
        + s.circle(470, 164 + i * 112, 10, BRASS) for i in range(3))
    + s.rrect(200, 40, 120, 56, 6, "#efe6d2") + s.rect(480, 30, 40, 66, "#4f8fb3"),
    "zoom41": lambda: s.rect(380, 220, 40, 260, "#8d949a"),
    "zoom42": lambda: s.rect(200, 180, 400, 260, WOOD_M) + "".join(s.line(200, 180 + i * 52, 600, 180 + i * 52, WOOD_D, 2)
                                                                  for i in range(1, 5))
    + s.rect(200, 180, 400, 260, "none", stroke=WOOD_D, sw=10) + s.text(400, 330, "⚓", 60, WOOD_D)
    + s.rect(190, 160, 420, 24, WOOD_L),
    "zoom43": lambda: s.rect(140, 90, 520, 20, WOOD_D) + "".join(s.circle(220 + i * 120, 122, 10, BRASS) for i in range(4))
    + s.path("M460 122 L420 150 L400 420 L540 420 L520 150 Z", "#e0b040") + s.line(470, 160, 470, 400, "#b08a20", 3)
    + s.path("M580 122 Q600 200 590 300", "none", stroke="#c0392b", sw=14),
    "zoom45": lambda: s.path("M160 380 L160 160 A240 120 0 0 1 640 160 L640 380 Z", "#3e5566")
    + s.path("M190 370 L190 170 A210 100 0 0 1 610 170 L610 370 Z", "#9cc7de") + s.line(400, 80, 400, 370, "#3e5566", 8)
    + s.rect(140, 380, 520, 30, c.STONE_WALL) + s.rect(640, 80, 60, 200, WOOD_D, opacity=0.9),
    "zoom46": lambda: shelf(160) + shelf(300) + s.rect(180, 100, 50, 60, "#c0392b") + s.rect(240, 110, 40, 50, "#4f8fb3")
    + s.rect(470, 240, 60, 60, "#c9a227") + s.rect(180, 250, 90, 50, WOOD_L) + s.circle(520, 120, 30, "#efe6d2"),
    "zoom51": lambda: s.rect(240, 50, 320, 380, PAPER) + s.rect(240, 50, 320, 60, RED) + calendar(),
    "zoom53": lambda: s.rect(0, 250, 800, 230, c.GRASS, stroke=None) + s.ellipse(400, 380, 360, 90, "#9aa0a3")
    + s.ellipse(400, 380, 300, 70, "none", stroke=PAPER, sw=6) + s.text(400, 410, "H", 80, PAPER) + "".join(
        s.circle(400 + 340 * math.cos(a), 380 + 84 * math.sin(a), 8, "#e8c547") for a in [i * math.pi / 4 for i in range(8)]),
}


def calendar():
    out = ""
    colours = {L.WHEEL_CODE[0]: RED, L.WHEEL_CODE[1]: SEA_M, L.WHEEL_CODE[2]: BRASS}
    for day in range(1, 29):
        col, row = (day - 1) % 7, (day - 1) // 7
        x, y = 270 + col * 40, 150 + row * 60
        if day in colours:
            out += s.circle(x + 10, y + 8, 22, "none", stroke=colours[day], sw=5)
        out += s.text(x + 10, y + 18, str(day), 24, INK_D)
    return out


def write(book):
    for label, (kind, _title) in sorted(L.PLACES.items()):
        d = s.Defs(label.replace("zoom", "z"))
        body = surface(kind, d) + (PROPS[label]() if label in PROPS else "")
        book.add("g71-" + label, 800, 480, body, defs=d, shows=label)
    for name, kind in (("inner-hammer", "wood"), ("inner-rope", "wood"), ("inner-paper", "wood")):
        d = s.Defs(name)
        book.add("g71-" + name, 800, 480, surface(kind, d) + s.rect(0, 0, 800, 480, INK_D, stroke=None, opacity=0.45),
                 defs=d, shows=name)
