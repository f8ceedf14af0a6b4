"""Game 71's four rooms and its three hub views (cottage, lighthouse floor, lamp room)."""
from mvkit import svg as s
from mvkit.palette import BRASS, INK_D, PAPER, RED, SAND, SEA_D, SEA_M, WOOD_D, WOOD_L, WOOD_M

import art_common as c


def landing(book):
    d = s.Defs("m1")
    b = c.sky(d, 300) + c.sun(130, 96) + c.cloud(300, 90) + c.cloud(470, 130, 0.7) + c.gull(230, 70) + c.gull(262, 84, 0.8)
    b += c.sea(d, 250)
    # the island: grass over a rock edge, sloping down to the jetty at the left
    b += s.path("M170 480 L170 300 Q260 270 420 276 Q600 266 800 262 L800 480 Z", c.GRASS, stroke=c.GRASS_D)
    b += s.path("M170 300 Q150 360 180 420 L170 480 L140 480 Q120 400 170 300 Z", c.ROCK, stroke=c.ROCK_D)
    b += c.lighthouse(521, 62, 110, 340)
    b += c.cottage(200, 212)
    # porch bench under the left window
    b += s.rect(214, 350, 70, 10, WOOD_M) + s.rect(218, 360, 6, 22, WOOD_D) + s.rect(274, 360, 6, 22, WOOD_D)
    # path and helipad
    b += s.path("M322 382 Q380 420 460 430", "none", stroke=SAND, sw=16)
    b += s.ellipse(543, 437, 90, 26, "#9aa0a3") + s.ellipse(543, 437, 76, 20, "none", stroke=PAPER, sw=3)
    b += s.text(543, 446, "H", 26, PAPER)
    # the jetty: planks on posts over the water, pots stacked at its root
    b += s.poly([(0, 398), (210, 412), (210, 440), (0, 440)], WOOD_L)
    for x in range(20, 210, 26):
        b += s.line(x, 400 + x * 0.066, x, 440, WOOD_D, 1.5)
        b += s.rect(x - 3, 440, 6, 30, WOOD_D)
    for (x, y) in [(30, 350), (70, 350), (50, 322)]:
        b += s.rrect(x - 20, y, 40, 40, 6, "#7b5b3d") + s.line(x - 20, y + 13, x + 20, y + 13, WOOD_L, 1.5) \
            + s.line(x - 20, y + 26, x + 20, y + 26, WOOD_L, 1.5) + s.line(x, y, x, y + 40, WOOD_L, 1.5)
    b += s.rect(200, 380, 8, 60, WOOD_D)
    for x, y in [(440, 300), (650, 420), (360, 470), (690, 300)]:
        b += c.tuft(x, y)
    book.add("g71-landing", 800, 480, b, defs=d, shows="main1: the landing")


def beach(book):
    d = s.Defs("m2")
    b = c.sky(d, 210) + c.cloud(160, 80) + c.cloud(560, 110, 0.8) + c.gull(420, 70)
    b += c.sea(d, 190, 300) + s.path("M0 300 Q200 280 400 292 T800 286 L800 480 L0 480 Z", SAND, stroke="#d2bd92")
    b += s.path("M0 300 Q200 280 400 292 T800 286", "none", stroke=PAPER, sw=5, opacity=0.8)
    # the wreck: half a rowing boat on its side
    b += s.path("M24 330 Q40 250 190 246 L196 276 Q80 290 60 340 Z", "#8a5a3b") \
        + s.path("M40 320 Q70 270 186 262", "none", stroke=WOOD_L, sw=3) + s.rect(120, 244, 8, 70, WOOD_D)
    # (the Stone scale is its twin clip, placed over the sand)
    # driftwood and the dune
    b += s.path("M232 420 Q300 396 370 414 L366 428 Q300 412 236 432 Z", "#a58a66")
    b += s.path("M474 320 Q520 226 626 250 Q650 290 640 320 Z", "#e6d3a8", stroke="#d2bd92")
    b += c.tuft(540, 262) + c.tuft(600, 266, 0.8)
    # rock pool
    b += s.ellipse(540, 392, 86, 32, c.ROCK) + s.ellipse(540, 392, 68, 20, SEA_M, stroke=None)
    b += s.ellipse(516, 386, 14, 4, "#cfe8f2", stroke=None, opacity=0.8)
    book.add("g71-beach", 800, 480, b, defs=d, shows="main2: the beach")


def cliff_path(book):
    d = s.Defs("m3")
    b = c.sky(d, 300, top="#9fcbe0") + c.cloud(420, 70) + c.gull(600, 100)
    b += s.path("M0 140 Q90 100 190 130 L350 120 Q360 260 340 320 L0 320 Z", c.ROCK, stroke=c.ROCK_D)
    for y in (170, 220, 270):
        b += s.path("M20 %d Q120 %d 320 %d" % (y, y - 10, y + 4), "none", stroke=c.ROCK_D, sw=2, opacity=0.6)
    b += c.grass_ground(300)
    # the lighthouse's foot with its outside stair
    b += c.lighthouse(560, -120, 150, 520, door=False)
    b += s.path("M540 402 L560 300 L620 290", "none", stroke=WOOD_D, sw=6)
    for i in range(6):
        b += s.line(544 + i * 4, 390 - i * 18, 572 + i * 4, 388 - i * 18, WOOD_L, 4)
    # gull's nest on the ledge
    b += s.ellipse(116, 136, 38, 14, "#9b7b4f") + s.ellipse(116, 130, 26, 8, "#7a5f3b")
    # the old well
    b += s.rect(392, 330, 86, 60, c.STONE_WALL) + s.ellipse(435, 330, 43, 10, "#3b3530")
    b += s.rect(392, 290, 6, 42, WOOD_D) + s.rect(472, 290, 6, 42, WOOD_D) + s.rect(386, 284, 98, 8, RED)
    # gorse, bench, the path down to the beach
    b += s.path("M20 420 Q40 330 80 350 Q110 320 136 380 Q150 420 130 420 Z", "#5f7a3c") \
        + "".join(s.circle(x, y, 4, "#e8c547", stroke=None) for x, y in [(50, 360), (80, 356), (110, 370), (64, 390)])
    b += s.rect(212, 396, 146, 12, WOOD_M) + s.rect(222, 408, 8, 30, WOOD_D) + s.rect(340, 408, 8, 30, WOOD_D) \
        + s.rect(212, 376, 146, 8, WOOD_M)
    b += s.path("M640 480 Q620 440 700 420", "none", stroke=SAND, sw=22)
    book.add("g71-cliff", 800, 480, b, defs=d, shows="main3: the cliff path")


def hilltop(book):
    d = s.Defs("m4")
    b = c.sky(d, 480, top="#7fb6d6", bottom="#f0efe0") + c.cloud(160, 100) + c.cloud(640, 80, 0.8)
    b += c.sea(d, 300, 340) + c.lighthouse(660, 210, 36, 110, door=False)
    b += s.path("M0 330 Q300 290 800 320 L800 480 L0 480 Z", c.GRASS, stroke=c.GRASS_D)
    b += s.path("M200 480 Q260 400 380 372 T560 330", "none", stroke=SAND, sw=18)
    for x in range(20, 240, 44):
        b += s.rect(x, 300 + (x % 3), 6, 44, WOOD_D)
    b += s.line(20, 312, 240, 316, WOOD_M, 4) + s.line(20, 328, 240, 332, WOOD_M, 4)
    for x, y in ((300, 470), (520, 460), (680, 440), (60, 460)):
        b += c.tuft(x, y)
    b += c.dish(460, 170, 90, 0)
    b += s.rect(440, 270, 70, 80, "#8d949a") + s.rect(452, 284, 46, 30, "#2f3b44") \
        + s.circle(475, 330, 8, BRASS)
    # the weather vane
    b += s.rect(126, 90, 8, 214, "#59606a") + s.poly([(100, 110), (160, 110), (170, 104), (160, 98), (100, 98)], BRASS)
    b += s.poly([(96, 96), (96, 112), (86, 104)], BRASS) + s.line(110, 130, 150, 130, "#59606a", 3)
    b += s.text(104, 136, "W", 12, INK_D) + s.text(156, 136, "E", 12, INK_D)
    # leaves, marker stone, crate, chest
    b += "".join(s.ellipse(60 + i * 17, 420 - (i % 3) * 8, 22, 10, col) for i, col in
                 enumerate(["#b5651d", "#c98b2b", "#a0522d", "#d2a03c", "#b5651d", "#c98b2b", "#a0522d", "#d2a03c"]))
    b += s.path("M246 420 L252 350 Q276 334 300 350 L306 420 Z", c.ROCK)
    b += s.rect(564, 344, 104, 74, WOOD_M) + s.line(564, 344, 668, 418, WOOD_D, 3) + s.line(668, 344, 564, 418, WOOD_D, 3)
    b += s.rect(326, 374, 120, 70, "#7b4a2b") + s.rrect(320, 346, 132, 32, 8, "#8f5a35") \
        + s.rect(374, 380, 24, 26, BRASS)
    book.add("g71-hilltop", 800, 480, b, defs=d, shows="main4: the hilltop")


def cottage_inside(book):
    d = s.Defs("z1")
    b = c.planks(0, 0, 800, 300, "#c99d6d", vertical=True, n=16) + c.planks(0, 300, 800, 180, "#8a5a3b", False, 6)
    # fireplace with the stove gap
    b += s.rect(20, 150, 150, 180, c.STONE_WALL) + s.rect(50, 210, 90, 100, "#2d241f") + s.rect(10, 140, 170, 14, WOOD_D)
    b += s.rect(110, 300, 64, 46, "#3a3a3a")
    # bookshelf, cupboard, window, coat hooks, calendar, safe
    b += s.rect(186, 70, 110, 180, WOOD_D) + "".join(
        s.rect(192 + (i % 6) * 17, 84 + (i // 6) * 54, 12, 40, ["#8e3b2e", "#375a7f", "#6b8e23", "#b8860b"][i % 4])
        for i in range(18))
    b += s.rect(186, 262, 100, 120, WOOD_M) + s.line(236, 262, 236, 382, WOOD_D, 2)
    b += s.rect(330, 90, 120, 110, "#a9d3e6") + s.line(390, 90, 390, 200, "#efe6d2", 6) + s.line(330, 145, 450, 145, "#efe6d2", 6)
    b += s.rect(480, 100, 90, 8, WOOD_D) + s.circle(500, 118, 5, BRASS) + s.circle(550, 118, 5, BRASS)
    b += s.rect(604, 94, 62, 82, PAPER) + s.rect(604, 94, 62, 16, RED)
    b += s.rrect(596, 206, 70, 70, 6, "#5a6168") + s.circle(631, 241, 16, "#9aa0a3")
    # table, bed, drawers
    b += s.rect(300, 320, 170, 14, WOOD_L) + s.rect(312, 334, 10, 56, WOOD_D) + s.rect(448, 334, 10, 56, WOOD_D)
    b += s.rect(500, 330, 190, 60, "#3f6e8f") + s.rect(500, 300, 24, 110, WOOD_D) + s.rect(520, 318, 60, 22, PAPER)
    b += s.rect(20, 346, 130, 110, WOOD_M) + s.line(20, 383, 150, 383, WOOD_D, 2) + s.line(20, 420, 150, 420, WOOD_D, 2)
    book.add("g71-cottage", 800, 480, b, defs=d, shows="zoom1: inside the cottage")


def lighthouse_floor(book):
    d = s.Defs("z2")
    b = c.stone_wall(0, 0, 800, 330, rows=9) + c.planks(0, 330, 800, 150, "#7d6450", False, 5)
    b += s.rect(40, 150, 110, 160, "#a9d3e6", opacity=0.6) + s.rect(40, 300, 110, 14, WOOD_D)
    b += s.path("M312 310 L312 150 A48 48 0 0 1 408 150 L408 310 Z", WOOD_D) + s.circle(396, 236, 5, BRASS)
    b += "".join(s.ellipse(70 + i * 42, 420, 22, 36, "#8a5a3b") for i in range(2))
    b += s.rect(480, 350, 190, 16, WOOD_L) + s.rect(490, 366, 10, 50, WOOD_D) + s.rect(650, 366, 10, 50, WOOD_D)
    b += s.rect(176, 120, 110, 10, WOOD_D) + s.rect(176, 180, 110, 10, WOOD_D) + s.rect(196, 140, 18, 40, "#c08c3c")
    b += s.rect(176, 340, 110, 60, WOOD_M) + s.rect(190, 330, 60, 14, PAPER)
    b += s.rect(440, 100, 110, 90, "#e8dcc0") + s.rect(446, 106, 98, 78, "#6f98b5")
    b += s.rect(570, 120, 110, 150, WOOD_D) + "".join(s.rect(584 + i * 14, 134, 8, 60 + i * 8, BRASS) for i in range(6))
    b += s.path("M440 290 L440 220 A50 30 0 0 1 540 220 L540 290 Z", "#3e5566")
    b += s.rect(300, 360, 130, 64, "#3b2a20") + s.rect(306, 366, 118, 52, "#52402f")
    book.add("g71-lighthouse-floor", 800, 480, b, defs=d, shows="zoom2: the lighthouse's ground floor")


def lamp_room(book):
    d = s.Defs("z3")
    b = s.rect(0, 0, 800, 260, d.linear([(0, "#7fb6d6"), (1, "#cfe4ec")]), stroke=None)
    for x in range(0, 800, 100):
        b += s.rect(x, 0, 10, 260, "#3e3a36", stroke=None)
    b += c.planks(0, 260, 800, 220, "#6e5a48", False, 5) + s.rect(0, 252, 800, 14, RED)
    b += s.ellipse(360, 150, 70, 80, "#f3e6a6") + s.rect(300, 220, 120, 20, "#3e3a36")
    b += s.rect(40, 80, 110, 100, "#e8dcc0")
    b += s.rect(30, 290, 170, 140, "#59606a") + s.circle(115, 360, 40, "#3e444a")
    b += s.rect(560, 80, 120, 10, WOOD_D) + s.rect(560, 150, 120, 10, WOOD_D)
    b += s.rect(460, 290, 110, 70, "#4a5560") + s.rect(472, 300, 60, 30, "#1f2a33")
    b += s.rect(250, 350, 170, 14, WOOD_L) + s.rect(280, 296, 110, 60, "#2b3036") + s.rect(290, 304, 90, 44, "#1d3a4a")
    b += s.rect(612, 240, 66, 190, WOOD_D) + s.rect(622, 252, 46, 90, "#a9d3e6")
    book.add("g71-lamp-room", 800, 480, b, defs=d, shows="zoom3: the lamp room")


def write(book):
    landing(book)
    beach(book)
    cliff_path(book)
    hilltop(book)
    cottage_inside(book)
    lighthouse_floor(book)
    lamp_room(book)
    start_screen(book)


def start_screen(book):
    """The start, instructions and end screens' backdrop: the island at dusk, the lamp lit; the title
    stands in the sky above it and Play on the open sea to the left of the tower."""
    d = s.Defs("st")
    b = c.sky(d, 330, top="#3b4a6b", bottom="#e9a86b") + s.circle(150, 300, 40, "#f6d28b", stroke=None)
    b += c.sea(d, 300) + s.path("M360 480 L420 370 Q560 340 700 360 L780 480 Z", "#4f5e3a", stroke=None)
    b += c.lighthouse(560, 190, 80, 200, door=False, lit=True)
    b += s.path("M600 216 L800 180 L800 260 Z", "#fff3b0", stroke=None, opacity=0.35)
    b += s.path("M600 216 L380 170 L380 250 Z", "#fff3b0", stroke=None, opacity=0.25)
    b += s.path("M470 250 q12 -10 24 0 q12 -10 24 0", "none", stroke=INK_D, sw=3)
    book.add("g71-start", 800, 480, b, defs=d, shows="start, inst and cong backdrop")
    book.add("g71-title-band", 600, 90, s.rrect(0, 0, 600, 90, 16, INK_D, stroke=None, opacity=0.55),
             shows="behind the start screen's title")
