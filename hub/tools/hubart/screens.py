"""Screen backgrounds: title, language screen, section choice, section pages, game page."""
import math
from .common import (BRASS, INK, PAPER, RED, SAND, SEA_D, SEA_L, SEA_M, WOOD_D, WOOD_M, circle, darker,
                     ellipse, f, g, header_band, lighter, line, panel, path, play_icon, poly, rect,
                     linear_gradient, round_button, text)
from .common import rrect_path


def glow_def(gid, col, op=0.8):
    return ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>') % (gid, col, op, col)


def vault_door(cx, cy, r, ajar=True):
    """The Mirevault door: a round brass-rimmed vault door set in stone."""
    s = circle(cx, cy, r + 16, "#6d5a4e", stroke="#3e302a", sw=2.5)            # stone arch
    for i in range(14):                                                      # arch stones
        a = math.radians(i * 360 / 14 - 90)
        s += line(cx + (r + 2) * math.cos(a), cy + (r + 2) * math.sin(a), cx + (r + 16) * math.cos(a),
                  cy + (r + 16) * math.sin(a), "#4a3b33", sw=2)
    s += path("M{a} {b} A{rr} {rr} 0 0 1 {c} {d}".format(a=f(cx - r - 12), b=f(cy), rr=f(r + 12),
                                                       c=f(cx), d=f(cy - r - 12)), "none",
              stroke="#8c7667", sw=4, opacity=0.8)
    if ajar:  # warm light leaking from the seam on the left
        s += circle(cx - 4, cy, r + 2, "url(#seam)", stroke=None)
    s += circle(cx, cy, r, BRASS, stroke="#6e560c", sw=2.5)
    s += circle(cx, cy, r * 0.88, "#7a6a4c", stroke="#4e432f", sw=2)
    s += circle(cx, cy, r * 0.72, "#8c7b57", stroke="#5a4d35", sw=1.5)
    s += path("M{a} {b} A{rr} {rr} 0 0 1 {c} {d}".format(a=f(cx - r * 0.8), b=f(cy + r * 0.1),
                                                       rr=f(r * 0.8), c=f(cx + r * 0.1), d=f(cy - r * 0.8)),
              "none", stroke="#b7a47a", sw=3, opacity=0.7)
    for i in range(12):                                                      # bolts on the rim
        a = math.radians(i * 30 + 15)
        s += circle(cx + r * 0.94 * math.cos(a), cy + r * 0.94 * math.sin(a), r * 0.045, "#e7cf73",
                    stroke="#6e560c", sw=1)
    # wheel handle
    for i in range(3):
        a = math.radians(i * 60 + 20)
        s += line(cx - r * 0.5 * math.cos(a), cy - r * 0.5 * math.sin(a), cx + r * 0.5 * math.cos(a),
                  cy + r * 0.5 * math.sin(a), "#5a4d35", sw=r * 0.09)
        s += line(cx - r * 0.5 * math.cos(a), cy - r * 0.5 * math.sin(a), cx + r * 0.5 * math.cos(a),
                  cy + r * 0.5 * math.sin(a), BRASS, sw=r * 0.05)
    s += circle(cx, cy, r * 0.5, "none", stroke="#5a4d35", sw=r * 0.1)
    s += circle(cx, cy, r * 0.5, "none", stroke=BRASS, sw=r * 0.055)
    for i in range(6):
        a = math.radians(i * 60 + 20)
        s += circle(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), r * 0.06, "#e7cf73",
                    stroke="#6e560c", sw=1)
    s += circle(cx, cy, r * 0.15, "#e0c25a", stroke="#6e560c", sw=2)
    # keyhole
    s += path("M{a} {b} a{k} {k} 0 1 1 {k2} 0 l{w} {h} h-{w2} Z".format(
        a=f(cx - r * 0.05), b=f(cy - r * 0.02), k=f(r * 0.05), k2=f(r * 0.1), w=f(r * 0.03),
        h=f(r * 0.12), w2=f(r * 0.16)), "#3a2a14", stroke=None)
    if ajar:
        s += path("M{a} {b} A{rr} {rr} 0 0 0 {c} {d}".format(a=f(cx - r * 0.42), b=f(cy - r * 0.92),
                                                           rr=f(r * 1.0), c=f(cx - r * 0.42), d=f(cy + r * 0.92)),
                  "none", stroke="#ffd98a", sw=3, opacity=0.9)
    return s


def lighthouse(x, base, hgt, lit=True):
    w = hgt * 0.22
    s = poly([(x - w / 2, base), (x - w * 0.32, base - hgt), (x + w * 0.32, base - hgt), (x + w / 2, base)],
             PAPER, stroke="#4a3b3b", sw=1.5)
    for k in (0.25, 0.55):
        yb = base - hgt * k
        s += poly([(x - w * (0.5 - 0.18 * k) - 0.2, yb), (x - w * (0.5 - 0.18 * (k + 0.12)), yb - hgt * 0.12),
                   (x + w * (0.5 - 0.18 * (k + 0.12)), yb - hgt * 0.12), (x + w * (0.5 - 0.18 * k) + 0.2, yb)],
                  RED, stroke=None)
    s += rect(x - w * 0.36, base - hgt - hgt * 0.16, w * 0.72, hgt * 0.16, "#ffe6a0" if lit else SEA_L,
              stroke="#4a3b3b", sw=1.2)
    s += poly([(x - w * 0.45, base - hgt * 1.16), (x, base - hgt * 1.32), (x + w * 0.45, base - hgt * 1.16)],
              RED, stroke="#4a3b3b", sw=1.2)
    return s


def title_background(book):
    W, H = 800, 480
    defs = linear_gradient("sky", [(0, "#1b2638"), (0.38, "#3d3f58"), (0.58, "#8a5a5a"), (0.66, "#d9895a")])
    defs += linear_gradient("sea", [(0, "#3e6a82"), (0.25, "#2f5d7c"), (1, "#162f42")])
    defs += glow_def("sun", "#ffc877", 0.85)
    defs += glow_def("lamp", "#ffd27a", 0.9)
    defs += glow_def("seam", "#ffc46a", 0.95)
    b = rect(0, 0, W, 320, "url(#sky)", stroke=None)
    # stars
    rnd = [(37, 22), (92, 58), (151, 30), (233, 15), (281, 64), (343, 28), (404, 52), (455, 18), (520, 40),
           (577, 12), (640, 48), (700, 22), (760, 58), (20, 90), (190, 84), (480, 88)]
    for i, (x, y) in enumerate(rnd):
        b += circle(x, y, 1.2 + (i % 3) * 0.4, "#f7efdc", stroke=None, opacity=0.5 + (i % 4) * 0.1)
    # setting sun low on the left, its glow
    b += circle(330, 312, 150, "url(#sun)", stroke=None)
    b += circle(330, 314, 30, "#ffd58f", stroke=None)
    # clouds: flat puffs, their undersides lit by the low sun
    for (x, y, w, c) in ((40, 206, 200, "#a86a66"), (300, 238, 230, "#b9766a"), (250, 122, 160, "#54495f"),
                         (520, 162, 150, "#66506a"), (20, 254, 110, "#c98a6c")):
        h = w * 0.09
        s_ = ellipse(x + w * 0.5, y + h * 0.55, w * 0.5, h * 0.55, c)
        s_ += ellipse(x + w * 0.34, y + h * 0.1, w * 0.2, h * 0.8, c)
        s_ += ellipse(x + w * 0.6, y - h * 0.1, w * 0.16, h * 0.9, c)
        s_ += path("M{a} {b} H{c}".format(a=f(x + w * 0.12), b=f(y + h * 1.05), c=f(x + w * 0.8)), "none",
                   stroke="#f0b27a", sw=2, opacity=0.55, stroke_linecap="round")
        b += g(s_, opacity=0.9)
    # far headland with a small lighthouse
    b += path("M0 300 L0 268 C30 262 60 250 92 252 C120 254 140 270 170 280 L230 300 Z", "#3b3547",
              stroke=None)
    b += lighthouse(70, 256, 34)
    b += path("M58 238 L-30 226 L-30 250 Z", "#ffe6a0", stroke=None, opacity=0.25)
    # sea
    b += rect(0, 300, W, 180, "url(#sea)", stroke=None)
    b += line(0, 300, W, 300, "#e8a870", sw=1.5, opacity=0.6)
    for i in range(9):  # sun's reflection
        y = 306 + i * 9
        w = 70 - i * 6
        b += line(330 - w / 2 + (i % 2) * 8, y, 330 + w / 2 + (i % 2) * 8, y, "#f2b36e", sw=2.5,
                  opacity=0.75 - i * 0.06)
    for (x, y, w) in ((330, 330, 40), (60, 360, 50), (400, 400, 60), (250, 440, 70), (40, 420, 40),
                      (300, 372, 30)):
        b += line(x, y, x + w, y, "#6f9cb5", sw=2, opacity=0.5)
    # the cliff on the right
    b += path("M430 480 L440 420 L455 360 L470 300 L500 230 L520 170 L560 120 L600 96 L650 80 L700 86 "
              "L760 70 L800 66 L800 480 Z", "#5e4a43", stroke="#3a2d28", sw=2.5)
    b += path("M470 300 L500 230 L520 170 L560 120 L600 96 L610 130 L560 180 L530 250 L505 320 L490 400 "
              "L470 480 L440 480 L440 420 L455 360 Z", "#7d625a", stroke=None, opacity=0.9)  # lit face
    b += path("M700 86 L760 70 L800 66 L800 480 L740 480 L760 360 L780 220 Z", "#47362f", stroke=None)
    for (x1, y1, x2, y2) in ((520, 200, 560, 190), (700, 140, 760, 150), (480, 380, 520, 372),
                             (740, 300, 780, 290), (540, 420, 600, 430), (650, 120, 690, 112)):
        b += line(x1, y1, x2, y2, "#3a2d28", sw=2, opacity=0.7)
    # grass tufts on the cliff top
    b += path("M560 120 L600 96 L650 80 L700 86 L760 70 L800 66 L800 74 L760 80 L700 96 L650 90 L600 106 Z",
              "#5c6b3a", stroke=None)
    # the vault door and its glow
    b += circle(615, 262, 140, "url(#lamp)", stroke=None, opacity=0.35)
    b += vault_door(615, 262, 86)
    # stone steps down to the jetty
    for i in range(5):
        y = 364 + i * 10
        b += rect(560 - i * 16, y, 110 - i * 2, 10, "#8c7667" if i % 2 == 0 else "#7d6a5c",
                  stroke="#3e302a", sw=1.5)
    # jetty
    b += rect(380, 410, 200, 12, WOOD_M, stroke="#5e3b25", sw=2)
    for x in range(384, 580, 22):
        b += line(x, 411, x, 421, "#8a5a3b", sw=1.5)
    for x in (392, 452, 512, 566):
        b += rect(x, 420, 9, 60, WOOD_D, stroke="#4d3120", sw=1.5)
        b += line(x - 4, 450, x + 13, 450, "#6f9cb5", sw=2, opacity=0.6)
    # lantern post with warm glow
    b += circle(402, 356, 60, "url(#lamp)", stroke=None, opacity=0.8)
    b += rect(398, 362, 7, 50, WOOD_D, stroke="#4d3120", sw=1.5)
    b += rect(391, 340, 21, 24, "#ffe3a0", stroke="#5a4a1a", sw=2, rx=2)
    b += path("M389 340 L401.5 330 L414 340 Z", INK, stroke=None)
    b += line(401.5, 340, 401.5, 364, "#5a4a1a", sw=1.5)
    b += ellipse(402, 470, 40, 4, "#ffd27a", opacity=0.35)
    # a rowing boat moored by the jetty
    b += path("M300 428 L372 428 L362 444 L310 444 Z", RED, stroke="#7e241b", sw=2)
    b += path("M300 428 L372 428 L370 432 L302 432 Z", "#e4d2b0", stroke=None)
    b += line(372, 430, 392, 416, "#d9c9a8", sw=1.2)
    b += line(296, 448, 380, 448, "#6f9cb5", sw=2, opacity=0.6)
    # drifting mist
    b += ellipse(600, 462, 220, 10, "#c8d8e0", opacity=0.1)
    b += ellipse(140, 392, 160, 7, "#c8d8e0", opacity=0.08)
    # foreground rocks, bottom left
    b += path("M0 480 L0 430 C20 420 40 424 60 436 C80 420 110 426 128 446 C150 444 168 460 176 480 Z",
              "#3a2f2c", stroke="#231c1a", sw=2)
    b += path("M10 434 C24 426 38 428 52 438", "none", stroke="#5a4a44", sw=3, opacity=0.8)
    # birds
    for (x, y, s_) in ((300, 150, 7), (322, 140, 5), (340, 160, 6)):
        b += path("M{a} {b} q{c} -{c} {d} 0 q{c} -{c} {d} 0".format(a=f(x - s_), b=f(y), c=f(s_ / 2), d=f(s_)),
                  "none", stroke="#1d2230", sw=1.5, stroke_linecap="round")
    book.add("title-background", W, H, b, defs=defs,
             shows="Dusk by the sea: the sun setting into the sea left of centre, a round brass vault door glowing in the cliff, "
                   "steps to a jetty with a lantern, a moored boat, a far lighthouse",
             use="title screen (frame 1), bottom layer", at="0, 0")


def title_logo(book):
    W, H = 420, 130
    b = ""
    # keyhole emblem left of the word is in the word's O? keep a plaque ribbon under it
    b += path("M40 100 H380 L392 108 L380 116 H40 L28 108 Z", SEA_D, stroke="#1d3c52", sw=2)
    b += line(46, 103, 374, 103, SEA_M, sw=1.5, opacity=0.8)
    for x in (60, 110, 310, 360):
        b += circle(x, 108, 2.6, BRASS, stroke="#7d6410", sw=1)
    b += circle(210, 108, 14, BRASS, stroke="#6e560c", sw=2)
    b += circle(210, 108, 10, "#dcb73a", stroke="#a4851a", sw=1)
    b += text(212, 84, "MIREVAULT", 60, "#3a2410", letter_spacing=2, opacity=0.5)
    b += text(210, 80, "MIREVAULT", 60, BRASS, letter_spacing=2, stroke="#5a4208", stroke_width=2.5,
              paint_order="stroke")
    b += text(210, 80, "MIREVAULT", 60, "url(#logo)", letter_spacing=2)
    # keyhole on the ribbon
    b += path("M207 106 a3 3 0 1 1 6 0 l1.6 7 h-9.2 Z", "#5a4208", stroke=None)
    defs = linear_gradient("logo", [(0.2, "#f6e39a"), (0.55, "#d9b13a"), (0.9, "#a47e18")])
    book.add("title-logo", W, H, b, defs=defs,
             shows="The word MIREVAULT in brass capitals over a sea-blue ribbon with a keyhole",
             use="title screen, over the background", at="24, 30")


def play_button(book):
    r = 52
    b = round_button(0, 0, r, face=RED)
    b += play_icon(5, 0, 24)
    book.add("button-play", 2 * r + 6, 2 * r + 6, b, ox=-r - 3, oy=-r - 3,
             shows="Round brass-rimmed red button with a play triangle (drawn around its centre, may pulse)",
             use="Titlecontinue34 on the title screen; the words 'title_tap' are baked under it",
             at="centre 214, 300 (label title_tap centred at 214, 372)")


def wood_wall(W, H, base=WOOD_D, plank=46):
    b = rect(0, 0, W, H, base, stroke=None)
    i = 0
    for y in range(0, H, plank):
        tone = (darker(base, 0.92), base, darker(base, 0.86))[i % 3]
        b += rect(0, y, W, plank, tone, stroke=None)
        b += line(0, y, W, y, darker(base, 0.6), sw=2)
        off = (i * 137) % 260
        for x in range(off - 260, W, 260):
            b += line(x, y, x, y + plank, darker(base, 0.6), sw=1.5)
        i += 1
    return b


def vignette_defs():
    return ('<radialGradient id="vig" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" stop-color="#000" '
            'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.45"/></radialGradient>')


def language_background(book):
    W, H = 800, 480
    b = wood_wall(W, H, "#6e4a33")
    # a chart pinned to the wall and a porthole: the room the panel hangs in
    # two lamps on brackets either side of the language display, warm pools of light
    for x in (150, 650):
        b += circle(x, 40, 90, "url(#llamp)", stroke=None)
        b += rect(x - 20, 22, 28, 5, WOOD_D, stroke="#4d3120", sw=1.5)
        b += rect(x - 9, 26, 18, 24, "#ffe3a0", stroke="#5a4a1a", sw=2, rx=2)
        b += path("M%d 26 L%d 17 L%d 26 Z" % (x - 11, x, x + 11), INK, stroke=None)
    b += rect(0, 0, W, H, "url(#vig)", stroke=None)
    defs = vignette_defs() + glow_def("llamp", "#ffd27a", 0.45)
    book.add("language-background", W, H, b, defs=defs,
             shows="Dark wooden cabin wall with two small lamps at the top, vignetted",
             use='first-run language screen "lang", bottom layer', at="0, 0")


def quay_background(book):
    """Background of the section choice: a night harbour wall of stone."""
    W, H = 800, 480
    defs = linear_gradient("qsky", [(0, "#1b2638"), (0.7, "#3a4560"), (1, "#6a5a66")])
    defs += glow_def("qlamp", "#ffd27a", 0.7)
    b = rect(0, 0, W, 140, "url(#qsky)", stroke=None)
    b += circle(90, 52, 20, "#f3e7c4", stroke=None)
    b += circle(98, 46, 17, "#2a3550", stroke=None, opacity=0.0)
    for (x, y) in ((200, 30), (300, 60), (430, 24), (520, 70), (640, 30), (740, 56), (30, 100)):
        b += circle(x, y, 1.4, PAPER, stroke=None, opacity=0.6)
    b += rect(0, 120, W, 40, "#2f5d7c", stroke=None)
    b += line(0, 121, W, 121, "#6f9cb5", sw=1.5, opacity=0.6)
    # stone wall
    b += rect(0, 150, W, 330, "#5d5560", stroke=None)
    row = 0
    for y in range(150, 480, 33):
        off = 0 if row % 2 == 0 else 40
        for x in range(-off, W, 80):
            tone = ("#625a66", "#585060", "#6a6270", "#544c5a")[(x // 80 + row) % 4]
            b += rect(x + 2, y + 2, 76, 29, tone, stroke="#3b3540", sw=1.5, rx=3)
        row += 1
    b += rect(0, 146, W, 12, "#7a7080", stroke="#3b3540", sw=2)
    # lanterns on the wall, between the doors' places
    for x in (18, 782):
        b += circle(x, 250, 70, "url(#qlamp)", stroke=None)
    b += rect(0, 0, W, H, "url(#vig)", stroke=None)
    b += header_band(214, 12, 290, 44, SEA_D)
    defs += vignette_defs()
    book.add("levelselect-background", W, H, b, defs=defs,
             shows="A harbour wall of stone under a night sky with the moon, sea beyond, lantern glow",
             use='section choice "levelselect", bottom layer (title levelselect_title on the ribbon, centre 359, 34)', at="0, 0")


SECTION_THEMES = {
    1: dict(name="harbour", wall="#5a6f7d", accent=SEA_M),
    2: dict(name="lighthouse", wall="#7a5f56", accent=RED),
    3: dict(name="archive", wall="#3f6863", accent="#6fa89a"),
    4: dict(name="vault", wall="#6b5a44", accent=BRASS),
}


def section_page_background(book, k):
    W, H = 800, 480
    th = SECTION_THEMES[k]
    base = darker(th["wall"], 0.72)
    b = wood_wall(W, H, base, plank=60)
    # a board the game buttons hang on
    b += path(rrect_path(52, 80, 696, 352, 18), darker(base, 0.7), stroke=darker(base, 0.45), sw=2.5,
              opacity=0.85)
    b += path(rrect_path(56, 84, 688, 344, 15), "none", stroke=lighter(base, 0.15), sw=2, opacity=0.5)
    # caption ribbon at the top centre (the caption is a baked text)
    b += header_band(230, 16, 280, 44, th["accent"] if k != 4 else "#a4851a")
    b += rect(0, 0, W, H, "url(#vig)", stroke=None)
    book.add("section-page-background-%d" % k, W, H, b, defs=vignette_defs(),
             shows="Section %d page: planked wall tinted for the %s, a dark board behind the 4 x 2 game "
                   "buttons, a caption ribbon at the top" % (k, th["name"]),
             use='section screen "g%d", bottom layer (caption section_%d on the ribbon, centre 370, 38)' % (k, k), at="0, 0")


def gamepage_background(book):
    W, H = 800, 480
    b = wood_wall(W, H, "#4a3a30", plank=40)
    b += rect(0, 0, W, H, "url(#vig)", stroke=None)
    # a framed plate in the middle for the loader and its texts
    b += panel(200, 150, 400, 180, paper="#efe0c0", wood="#8a5a3b")
    b += circle(400, 200, 26, "none", stroke=darker(SAND, 0.85), sw=3)
    b += vault_door_small(400, 200, 22)
    book.add("gamepage-background", W, H, b, defs=vignette_defs(),
             shows="Game page: dark planked wall, a framed paper plate with a small vault-door emblem, "
                   "where the loader bars and texts sit (covered by the game once it is loaded)",
             use='game page "gamepage", below MC', at="0, 0")


def vault_door_small(cx, cy, r):
    s = circle(cx, cy, r, BRASS, stroke="#6e560c", sw=2)
    s += circle(cx, cy, r * 0.78, "#8c7b57", stroke="#5a4d35", sw=1.5)
    for i in range(3):
        a = math.radians(i * 60 + 20)
        s += line(cx - r * 0.5 * math.cos(a), cy - r * 0.5 * math.sin(a), cx + r * 0.5 * math.cos(a),
                  cy + r * 0.5 * math.sin(a), BRASS, sw=r * 0.1)
    s += circle(cx, cy, r * 0.5, "none", stroke=BRASS, sw=r * 0.1)
    s += circle(cx, cy, r * 0.14, "#e0c25a", stroke="#6e560c", sw=1)
    return s


def build(book):
    title_background(book)
    title_logo(book)
    play_button(book)
    language_background(book)
    quay_background(book)
    for k in range(1, 5):
        section_page_background(book, k)
    gamepage_background(book)
