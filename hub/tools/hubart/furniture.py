"""Level-screen controls, section buttons, language screen pieces, spinner, pause popup, loaders."""
import math
from .common import (BRASS, GREEN, INK, NIGHT_M, PAPER, RED, SAND, SEA_D, SEA_L, SEA_M, WOOD_D, WOOD_L,
                     WOOD_M, arrow_icon, check_icon, circle, close_icon, coin, darker, f, g, header_band,
                     lighter, line, panel, paper_well, path, pill_button, play_icon, poly, rect, round_button,
                     speaker, text, waves)
from .common import rrect_path, star_pts
from . import screens


# ---------------------------------------------------------------- icons

def hand(scale=1.0):
    """A pointing hand, fingertip at 0,0, the hand below-right of it."""
    skin, sk_o = "#f1c9a0", "#9a6a48"
    d = ("M0 0 C4 -2 8 0 8 6 L8 30 C12 27 18 28 19 33 C23 30 29 31 30 36 C34 34 40 35 40 42 L40 62 "
         "C40 76 32 86 18 86 L6 86 C-4 86 -10 78 -14 70 L-24 50 C-27 44 -22 38 -16 42 L-8 50 L-8 6 "
         "C-8 0 -4 -2 0 0 Z")
    s = path(d, skin, stroke=sk_o, sw=2.2)
    s += path("M8 30 L8 44 M19 33 L19 46 M30 36 L30 48", "none", stroke=sk_o, sw=1.6, stroke_linecap="round")
    s += path("M-3 4 C-3 2 3 2 3 4 L3 9 C3 11 -3 11 -3 9 Z", "#f8e2c8", stroke=None)
    s += path("M-6 76 C0 82 22 84 34 72", "none", stroke="#d9a882", sw=3, stroke_linecap="round")
    s += rect(-6, 84, 44, 18, SEA_D, stroke="#1d3c52", sw=2, rx=3)  # cuff
    return g(s, transform="scale(%s)" % f(scale)) if scale != 1 else s


def key_item(cx, cy, s):
    o = circle(cx - s * 0.55, cy, s * 0.38, BRASS, stroke="#7d6410", sw=2)
    o += circle(cx - s * 0.55, cy, s * 0.16, "none", stroke="#7d6410", sw=2.5)
    o += rect(cx - s * 0.2, cy - s * 0.09, s * 1.1, s * 0.18, BRASS, stroke="#7d6410", sw=1.8)
    o += rect(cx + s * 0.55, cy + s * 0.05, s * 0.12, s * 0.28, BRASS, stroke="#7d6410", sw=1.5)
    o += rect(cx + s * 0.75, cy + s * 0.05, s * 0.12, s * 0.22, BRASS, stroke="#7d6410", sw=1.5)
    o += line(cx - s * 0.78, cy - s * 0.18, cx - s * 0.6, cy - s * 0.3, "#f6e39a", sw=2)
    return o


def sq_button(w, h, face=SEA_D, ring=BRASS, r=12):
    s = path(rrect_path(1.5, 3, w - 3, h - 4, r), "#000", stroke=None, opacity=0.25)
    s += path(rrect_path(1, 1, w - 4, h - 5, r), ring, stroke=darker(ring, 0.6), sw=2)
    s += path(rrect_path(5, 5, w - 12, h - 13, r - 4), face, stroke=darker(face, 0.6), sw=1.5)
    s += line(12, 10, w - 18, 10, lighter(face, 0.3), sw=2.5, opacity=0.7)
    return s


# ---------------------------------------------------------------- level-screen controls

def level_controls(book):
    # coin counter
    w, h = 150, 48
    b = path(rrect_path(1, 3, w - 2, h - 4, 22), "#000", stroke=None, opacity=0.25)
    b += path(rrect_path(1, 1, w - 3, h - 5, 21), WOOD_D, stroke="#4d3120", sw=2)
    b += path(rrect_path(40, 8, w - 50, h - 19, 12), "#2a1d15", stroke="#4d3120", sw=1.5)
    b += line(48, 11, w - 20, 11, "#4a3527", sw=2)
    b += coin(23, 22, 19)
    book.add("coin-counter", w, h, b,
             shows="Wooden counter with a brass coin at the left and a dark well for the balance",
             use="under coinTxt on levelselect and g1..g4 (coinTxt: light text in the well, x 44..142, "
                 "y 10..38 of the counter)", at="520, 8")
    b = coin(18, 18, 16)
    book.add("coin-icon", 36, 36, b, shows="A brass coin with a keyhole", use="coin beside any balance text "
             "(earn-coins and payment panels)", at="in its panel")
    # earn-coins button: a coin stack with a plus badge
    b = sq_button(52, 52, face=GREEN)
    b += coin(22, 30, 11, shine=False) + coin(22, 24, 11, shine=False) + coin(22, 18, 11)
    b += circle(37, 34, 9, RED, stroke="#7e241b", sw=1.5)
    b += line(33, 34, 41, 34, PAPER, sw=3) + line(37, 30, 37, 38, PAPER, sw=3)
    book.add("button-earn-coins", 52, 52, b, shows="Green square button: coin stack with a red plus",
             use="earnbtn on levelselect and g1..g4", at="676, 4")
    # sound switch
    for state in ("on", "off"):
        b = sq_button(52, 52)
        b += speaker(21, 23, 11)
        if state == "on":
            b += waves(25, 23, 12)
        else:
            b += circle(36, 31, 10, RED, stroke="#7e241b", sw=1.5) + close_icon(36, 31, 4.5, sw=3)
        book.add("button-sound-%s" % state, 52, 52, b,
                 shows="Blue square button: speaker %s" % ("with sound waves" if state == "on"
                                                            else "with a red cross badge"),
                 use="btnMute frame %d (effects %s)" % (1 if state == "on" else 2, state),
                 at="738, 4")
    # how to play
    b = sq_button(52, 52, face=WOOD_M)
    b += circle(24, 22, 13, PAPER, stroke="#7d6a45", sw=1.5)
    b += text(24, 29, "?", 20, WOOD_D)
    b += g(hand(0.22), transform="translate(33 27) rotate(-15)")
    book.add("button-how-to-play", 52, 52, b, shows="Wooden square button: a question mark and a tapping hand",
             use="playbtn1 on levelselect and g1..g4", at="10, 418")
    # back button (MainMeneumc)
    b = sq_button(60, 52, face=RED)
    b += arrow_icon(28, 23, 15, -1)
    book.add("button-back", 60, 52, b, shows="Red square button with a left arrow",
             use="back button of g1..g4 (its tap child MainMeneumc)", at="10, 6")
    # previous / next page
    for name, d in (("prev", -1), ("next", 1)):
        w, h = 44, 84
        b = path(rrect_path(2, 3, w - 3, h - 4, 14), "#000", stroke=None, opacity=0.25)
        b += path(rrect_path(1, 1, w - 4, h - 5, 14), BRASS, stroke="#6e560c", sw=2)
        b += path(rrect_path(5, 5, w - 12, h - 13, 10), SEA_D, stroke="#1d3c52", sw=1.5)
        b += poly([(20 + d * 10, 40), (20 - d * 7, 24), (20 - d * 7, 56)], PAPER, stroke="#b8a27a", sw=1.5)
        book.add("button-%s" % name, w, h, b,
                 shows="Tall brass tab with a %s-pointing triangle" % ("left" if d < 0 else "right"),
                 use="%sBtn of g1..g4" % name, at="4, 214" if d < 0 else "752, 214")
    # completed mark: a red wax seal with a check
    pts = star_pts(22, 22, 21, 18, n=12, rot=0)
    b = poly([(x + 1.5, y + 2) for x, y in pts], "#000", stroke=None, opacity=0.25)
    b += poly(pts, RED, stroke="#7e241b", sw=2)
    b += circle(22, 22, 13.5, "#d5503f", stroke="#8e2a1f", sw=1.5)
    b += check_icon(22, 23, 7.5, sw=4)
    b += path("M12 14 A13 13 0 0 1 22 9", "none", stroke="#f08a7a", sw=2, stroke_linecap="round")
    book.add("completed-mark", 44, 44, b, shows="Red wax seal with a paper-white check",
             use="Mc frame 2 of a game button (frame 1 shows nothing)", at="inside the game button at 104, 2")


# ---------------------------------------------------------------- section buttons

def arch_path(x, y, w, h):
    r = w / 2
    return "M{x} {yb} V{yr} A{r} {r} 0 0 1 {xr} {yr} V{yb} Z".format(x=f(x), yb=f(y + h), yr=f(y + r), r=f(r),
                                                                  xr=f(x + w))


def scene_harbour():
    s = rect(0, 0, 176, 220, "#f0c58e", stroke=None)
    s += rect(0, 0, 176, 70, "#e9a77a", stroke=None)
    s += circle(50, 104, 18, "#fff1c9", stroke=None)
    s += rect(0, 120, 176, 100, SEA_M, stroke=None)
    s += line(0, 121, 176, 121, SEA_L, sw=2)
    for y in (140, 160, 184):
        s += line(20, y, 70, y, SEA_L, sw=2, opacity=0.6) + line(100, y + 8, 150, y + 8, SEA_L, sw=2, opacity=0.6)
    # boathouse on stilts
    s += rect(92, 86, 60, 44, WOOD_L, stroke="#8a5a3b", sw=2)
    s += poly([(86, 88), (122, 62), (158, 88)], RED, stroke="#7e241b", sw=2)
    s += rect(112, 102, 20, 28, WOOD_D, stroke="#5e3b25", sw=1.5)
    s += rect(98, 94, 10, 10, SEA_L, stroke="#8a5a3b", sw=1.5)
    for x in (96, 120, 146):
        s += rect(x, 130, 5, 24, WOOD_D, stroke="#5e3b25", sw=1)
    # boat
    s += path("M30 160 L86 160 L78 174 L38 174 Z", RED, stroke="#7e241b", sw=2)
    s += line(58, 160, 58, 128, WOOD_D, sw=2.5)
    s += poly([(60, 130), (60, 156), (80, 156)], PAPER, stroke="#b8a27a", sw=1.5)
    # gulls
    s += path("M120 40 q4 -4 8 0 q4 -4 8 0 M96 56 q3 -3 6 0 q3 -3 6 0", "none", stroke="#5a4a44", sw=1.5)
    return s


def scene_lighthouse():
    s = rect(0, 0, 176, 220, "#4b4a6a", stroke=None)
    s += rect(0, 70, 176, 60, "#b36a5f", stroke=None, opacity=0.8)
    s += rect(0, 110, 176, 30, "#e49a63", stroke=None, opacity=0.85)
    s += poly([(88, 44), (0, 14), (0, 60)], "#ffe6a0", stroke=None, opacity=0.35)
    s += poly([(88, 44), (176, 24), (176, 66)], "#ffe6a0", stroke=None, opacity=0.25)
    s += rect(0, 140, 176, 80, SEA_D, stroke=None)
    s += line(0, 141, 176, 141, "#e8a870", sw=1.5)
    s += path("M30 220 L40 160 C60 146 110 144 140 160 L156 220 Z", "#4e3f3a", stroke="#2e2420", sw=2)
    s += path("M44 166 C60 154 90 152 108 156", "none", stroke="#6e5a50", sw=3)
    s += screens.lighthouse(88, 158, 96)
    for y in (176, 196):
        s += line(10, y, 40, y, SEA_L, sw=2, opacity=0.5) + line(150, y + 6, 172, y + 6, SEA_L, sw=2, opacity=0.5)
    return s


def scene_archive():
    s = rect(0, 0, 176, 220, "#2f6f73", stroke=None)
    s += rect(0, 0, 176, 50, "#4e9a94", stroke=None, opacity=0.7)
    for x in (30, 80, 130):
        s += poly([(x, 0), (x + 14, 0), (x + 34, 160), (x + 4, 160)], "#bfe6dc", stroke=None, opacity=0.12)
    s += rect(0, 190, 176, 30, "#c9b98a", stroke=None)
    # a tilted sunken bookcase
    bk = rect(0, 0, 96, 120, WOOD_D, stroke="#4d3120", sw=2)
    for i, y in enumerate((8, 44, 80)):
        bk += rect(6, y, 84, 32, "#3a271b", stroke=None)
        xx = 8
        for j in range(7):
            w = 9 + (i * 3 + j * 5) % 5
            col = (RED, SEA_M, BRASS, GREEN, "#8a5a8a", SAND)[(i + j * 2) % 6]
            hh = 24 + (j * 7 + i) % 6
            bk += rect(xx, y + 32 - hh, w, hh, col, stroke=darker(col, 0.6), sw=1)
            xx += w + 1.5
            if xx > 80:
                break
    s += g(bk, transform="translate(40 70) rotate(-8)")
    # scroll, fish, bubbles, weed
    s += path("M18 196 C18 180 30 170 28 150 M26 196 C32 182 40 176 36 160", "none", stroke="#5b8a3c", sw=4)
    s += path("M140 60 q14 -10 26 0 q-12 10 -26 0 Z M166 60 l8 -6 v12 Z", "#e07b39", stroke="#8a4a20", sw=1.5)
    s += circle(146, 58, 1.6, INK, stroke=None)
    for (x, y, r) in ((150, 110, 4), (156, 92, 3), (148, 80, 2.5), (30, 60, 3), (36, 44, 2)):
        s += circle(x, y, r, "none", stroke="#d8f2ee", sw=1.5, opacity=0.8)
    s += rect(110, 184, 40, 12, PAPER, stroke="#b8a27a", sw=1.5, rx=5)
    return s


def scene_vault():
    s = rect(0, 0, 176, 220, "#2a2430", stroke=None)
    row = 0
    for y in range(0, 220, 22):
        off = 0 if row % 2 == 0 else 22
        for x in range(-off, 176, 44):
            s += rect(x + 1, y + 1, 42, 20, ("#3a3240", "#342c3a", "#40384a")[(x // 44 + row) % 3],
                      stroke="#231d28", sw=1)
        row += 1
    s += ('<radialGradient id="vg"><stop offset="0" stop-color="#ffc46a" stop-opacity="0.55"/>'
          '<stop offset="1" stop-color="#ffc46a" stop-opacity="0"/></radialGradient>')
    s += screens.glow_def("seam", "#ffc46a", 0.95)
    s += circle(88, 112, 90, "url(#vg)", stroke=None)
    s += screens.vault_door(88, 112, 52)
    for x in (24, 152):
        s += rect(x - 3, 176, 6, 20, WOOD_D, stroke="#4d3120", sw=1)
        s += path("M{a} 176 C{b} 166 {c} 160 {x} 152 C{d} 160 {e} 166 {f_} 176 Z".format(
            a=f(x - 6), b=f(x - 6), c=f(x - 2), x=f(x), d=f(x + 2), e=f(x + 6), f_=f(x + 6)), "#ffb347",
            stroke="#c0392b", sw=1.2)
    s += rect(0, 196, 176, 24, "#4a4050", stroke="#231d28", sw=1.5)
    return s


SECTION_SCENES = [scene_harbour, scene_lighthouse, scene_archive, scene_vault]
SECTION_RANGES = ["1-20", "21-37", "38-70", "71-100"]


def section_buttons(book):
    W, H = 176, 290
    for k in range(4):
        clip = '<clipPath id="arch"><path d="%s"/></clipPath>' % arch_path(12, 12, 152, 196)
        b = path(arch_path(3, 6, W - 4, 212), "#000", stroke=None, opacity=0.3)
        b += path(arch_path(2, 2, W - 6, 212), "#7d6a5c", stroke="#3e302a", sw=2.5)  # stone arch
        for i in range(9):
            a = math.radians(180 + i * 180 / 8)
            cx, cy, r = 87, 87, 85
            b += line(cx + 75 * math.cos(a), cy + 75 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a),
                      "#4e3f36", sw=2)
        b += path("M10 210 V88 A77 77 0 0 1 88 10", "none", stroke="#a08a7a", sw=3, opacity=0.7)
        b += g(SECTION_SCENES[k](), transform="translate(0 0)", clip_path="url(#arch)")
        b += path(arch_path(12, 12, 152, 196), "none", stroke="#3e302a", sw=2.5)
        # name ribbon (baked text section_name_k) and the number plaque
        b += path("M4 216 H172 L164 232 L172 248 H4 L12 232 Z", SEA_D, stroke="#1d3c52", sw=2)
        b += line(14, 220, 162, 220, SEA_M, sw=2, opacity=0.8)
        b += path(rrect_path(34, 252, 108, 34, 8), BRASS, stroke="#6e560c", sw=2)
        b += path(rrect_path(39, 257, 98, 24, 5), "#e3c45a", stroke="#a4851a", sw=1)
        b += text(88, 276, SECTION_RANGES[k].replace("-", "\u2013"), 20, "#4a3608")
        book.add("section-button-%d" % (k + 1), W, H, b, defs=clip,
                 shows="Stone archway onto the %s, a blue name ribbon and a brass plaque reading %s"
                       % (screens.SECTION_THEMES[k + 1]["name"], SECTION_RANGES[k]),
                 use="b%d on levelselect (name section_name_%d on the ribbon, centre 88, 232 of the button)"
                     % (k + 1, k + 1),
                 at="%d, 108" % (24 + k * 192))


# ---------------------------------------------------------------- language screen

def language_pieces(book):
    w, h = 132, 48
    for sel in (False, True):
        b = path(rrect_path(1.5, 3, w - 3, h - 4, 10), "#000", stroke=None, opacity=0.25)
        if sel:
            b += path(rrect_path(1, 1, w - 4, h - 5, 10), RED, stroke="#7e241b", sw=2)
            b += path(rrect_path(5, 5, w - 12, h - 13, 7), "#f3d77a", stroke="#a4851a", sw=1.5)
            b += line(12, 9, w - 18, 9, "#fff0b8", sw=2.5)
            b += circle(w - 12, 11, 9, GREEN, stroke="#3b5a27", sw=1.5) + check_icon(w - 12, 11.5, 4.5, sw=2.5)
        else:
            b += path(rrect_path(1, 1, w - 4, h - 5, 10), WOOD_M, stroke="#5e3b25", sw=2)
            b += path(rrect_path(5, 5, w - 12, h - 13, 7), PAPER, stroke="#b8a27a", sw=1.5)
            b += line(12, h - 12, w - 16, h - 12, "#e3d3b0", sw=2)
        book.add("language-button%s" % ("-selected" if sel else ""), w, h, b,
                 shows="Language button, %s" % ("selected: gold face, red rim, green check" if sel
                                                else "normal: paper face in a wooden rim"),
                 use="l1..l20 frame %d, in both language panels (label lang_name_<language> centred at "
                     "64, 22, dark ink)" % (2 if sel else 1),
                 at="in the panel: x 16 + 144 c, y 62 + 60 r (c 0..4, r 0..3, l1..l5 first row)")
    # the panel
    W, H = 740, 316
    b = panel(0, 0, W, H)
    b += header_band(220, 14, 300, 36)
    book.add("language-panel", W, H, b,
             shows="Wooden panel with paper inlay and a title ribbon for the 20 language buttons",
             use="first-run language panel on \"lang\" and languagePanel on gamepage (title lang_title on the "
                 "ribbon, centre 370, 32 of the panel)", at="30, 66")
    # language display (lang_btn)
    w, h = 260, 46
    b = path(rrect_path(2, 4, w - 3, h - 4, 12), "#000", stroke=None, opacity=0.25)
    b += path(rrect_path(1, 1, w - 4, h - 5, 12), BRASS, stroke="#6e560c", sw=2)
    b += path(rrect_path(6, 6, w - 14, h - 15, 8), SEA_D, stroke="#1d3c52", sw=1.5)
    b += circle(26, 20, 10, SEA_M, stroke="#1d3c52", sw=1.5)  # a small globe
    b += path("M16 20 H36 M26 10 V30 M19 13 C24 18 24 24 19 27 M33 13 C28 18 28 24 33 27", "none",
              stroke=PAPER, sw=1.3)
    book.add("language-display", w, h, b, shows="Brass plate with a globe and a blue field for the language name",
             use="lang_btn on \"lang\" and in languagePanel (text lang_name_<language>, light, centred at "
                 "140, 21)", at="270, 12 (in languagePanel: the same screen place)")
    # continue button
    w, h = 220, 56
    b = pill_button(0, 0, w, h - 4, face=RED)
    b += circle(w - 28, 26, 15, PAPER, stroke="#b8a27a", sw=1.5) + play_icon(w - 26, 26, 8, col=RED)
    book.add("button-continue", w, h, b, shows="Red pill button with a play disc on the right",
             use="Titlecontinue (lang) and Titlecontinue5 (gamepage); label continue centred at 96, 26",
             at="290, 408")
    # close button
    b = round_button(0, 0, 21, face=RED)
    b += close_icon(0, 0, 7, sw=4)
    book.add("button-close", 48, 48, b, ox=-24, oy=-24, shows="Round red button with a white cross",
             use="mcClose of the language panels and btnClose / closeBtn / mcClose of every panel",
             at="centre at the panel's top-right corner less 6, 6 (language panel: 764, 72)")


# ---------------------------------------------------------------- spinner, pause popup, loaders

def spinner(book):
    b = ""
    for i in range(12):
        a = math.radians(i * 30 - 90)
        op = 0.25 + 0.75 * (i / 11.0)
        r = 3 + 2.5 * (i / 11.0)
        b += circle(22 * math.cos(a), 22 * math.sin(a), r, BRASS, stroke="#6e560c", sw=1, opacity=op)
    book.add("spinner-dots", 64, 64, b, ox=-32, oy=-32,
             shows="A ring of 12 brass dots growing and brightening clockwise (rotate it)",
             use="Mc of LoaderAnim, rotated by its keyframes (e.g. 30 degrees per 2 frames)",
             at="centre 400, 216")
    w, h = 220, 120
    b = path(rrect_path(3, 5, w - 4, h - 4, 16), "#000", stroke=None, opacity=0.35)
    b += path(rrect_path(1, 1, w - 4, h - 5, 16), NIGHT_M, stroke="#121c26", sw=2)
    b += path(rrect_path(5, 5, w - 12, h - 13, 12), "none", stroke="#3f5870", sw=1.5)
    book.add("spinner-panel", w, h, b, shows="Dark rounded plate behind the spinner",
             use="LoaderAnim backdrop (text txt = please_wait, light, centred at 110, 96)", at="290, 168")


def pause_popup(book):
    b = rect(0, 0, 800, 480, "#0d141c", stroke=None, opacity=0.62)
    book.add("overlay-dim", 800, 480, b, shows="Translucent dark veil over the whole stage",
             use="under the pause popup, the payment and earn panels, the ad stand-ins", at="0, 0")
    W, H = 380, 250
    b = panel(0, 0, W, H)
    b += header_band(70, 14, 240, 36)
    b += paper_well(34, 66, 312, 84)
    book.add("pause-panel", W, H, b,
             shows="Wooden panel with a title ribbon and a paper well for the message",
             use="popupMc: title pause_title on the ribbon (centre 190, 32); lanMc = pause_text in the well "
                 "(centre 190, 108)", at="210, 110")
    for name, face, icon in (("quit", RED, "door"), ("resume", GREEN, "play")):
        w, h = 156, 56
        b = pill_button(0, 0, w, h - 4, face=face)
        b += circle(28, 26, 16, PAPER, stroke="#b8a27a", sw=1.5)
        if icon == "play":
            b += play_icon(30, 26, 8, col=GREEN)
        else:
            b += rect(21, 15, 12, 22, WOOD_M, stroke="#5e3b25", sw=1.5)
            b += circle(30, 27, 1.6, BRASS, stroke=None)
            b += arrow_icon(36, 26, 7, 1, col=RED, sw=1)
        book.add("button-%s" % name, w, h, b,
                 shows="%s pill button with a %s disc at the left" % ("Red" if face == RED else "Green",
                                                                  "door-and-arrow" if icon == "door" else "play"),
                 use="%s of popupMc (label %s centred at 96, 26)" % (("quit", "pause_quit") if name == "quit"
                                                                   else ("continu", "pause_continue")),
                 at="224, 278" if name == "quit" else "420, 278")


def loaders(book):
    # LoaderBar1: frame + fill strip scaled in x
    w, h = 320, 36
    b = path(rrect_path(1, 2, w - 2, h - 3, 17), "#000", stroke=None, opacity=0.25)
    b += path(rrect_path(1, 1, w - 3, h - 4, 16), WOOD_D, stroke="#4d3120", sw=2)
    b += path(rrect_path(9, 8, w - 19, h - 18, 9), "#2a1d15", stroke="#4d3120", sw=1.5)
    book.add("loaderbar1-frame", w, h, b, shows="Wooden bar frame with a dark groove",
             use="LoaderBar1, under its fill", at="240, 262")
    fw, fh = 300, 18
    b = path(rrect_path(0, 0, fw, fh, 9), BRASS, stroke="#7d6410", sw=1.5)
    for x in range(-10, fw, 18):
        b += poly([(x, fh - 2), (x + 9, 2), (x + 15, 2), (x + 6, fh - 2)], "#dcb73a", stroke=None)
    b += line(8, 4.5, fw - 8, 4.5, "#f6e39a", sw=2, opacity=0.8)
    clip = '<clipPath id="fc"><path d="%s"/></clipPath>' % rrect_path(0, 0, fw, fh, 9)
    b = g(b, clip_path="url(#fc)") + path(rrect_path(0, 0, fw, fh, 9), "none", stroke="#7d6410", sw=1.5)
    book.add("loaderbar1-fill", fw, fh, b, defs=clip,
             shows="Striped brass fill strip, drawn from its left end",
             use="fill of LoaderBar1 (scaleX 0 at frame 2 to 1 at frame 110; also LoaderBar's fill at "
                 "scaleX k/100 for frame k)", at="250, 271 (LoaderBar: 250, 271 too)")
    # LoaderBar: bar with a room for the percentage
    w, h = 320, 36
    b = path(rrect_path(1, 2, w - 2, h - 3, 17), "#000", stroke=None, opacity=0.25)
    b += path(rrect_path(1, 1, w - 3, h - 4, 16), SEA_D, stroke="#1d3c52", sw=2)
    b += path(rrect_path(9, 8, 240, h - 18, 9), "#14283a", stroke="#1d3c52", sw=1.5)
    b += path(rrect_path(256, 6, 56, h - 14, 8), PAPER, stroke="#b8a27a", sw=1.5)
    book.add("loaderbar-frame", w, h, b,
             shows="Blue bar frame: a groove for the fill and a paper box at the right for the percentage",
             use="LoaderBar (fill: loaderbar-fill; the percentage digits, dark, centred at 284, 17 of the bar)",
             at="240, 262")
    fw, fh = 240, 18
    b = path(rrect_path(0, 0, fw, fh, 9), SEA_M, stroke="#1d3c52", sw=1.5)
    b += line(8, 4.5, fw - 8, 4.5, SEA_L, sw=2, opacity=0.9)
    book.add("loaderbar-fill", fw, fh, b, shows="Sea-blue fill strip with a light edge, drawn from its left end",
             use="fill of LoaderBar, scaleX = k / 100 at frame k", at="249, 270")
    # error panel and retry button
    w, h = 360, 76
    b = path(rrect_path(2, 4, w - 3, h - 4, 12), "#000", stroke=None, opacity=0.25)
    b += path(rrect_path(1, 1, w - 4, h - 5, 12), RED, stroke="#7e241b", sw=2)
    b += path(rrect_path(6, 6, w - 14, h - 15, 8), "#f6e2d6", stroke="#a4483b", sw=1.5)
    b += poly([(30, 18), (48, 50), (12, 50)], BRASS, stroke="#7d6410", sw=2)
    b += line(30, 28, 30, 40, INK, sw=3.5) + circle(30, 45.5, 2, INK, stroke=None)
    book.add("error-panel", w, h, b, shows="Red-rimmed note with a warning sign at the left",
             use="txtInfo1 on gamepage (text load_error, dark, centred at 196, 35)", at="220, 222")
    b = round_button(0, 0, 26, face=SEA_D)
    b += path("M-11 -3 A12 12 0 1 1 -4 10", "none", stroke=PAPER, sw=5, stroke_linecap="round")
    b += poly([(-18, -6), (-4, -8), (-12, 4)], PAPER, stroke=None)
    book.add("button-retry", 58, 58, b, ox=-29, oy=-29, shows="Round blue button with a circular retry arrow",
             use="refresBtn on gamepage", at="centre 400, 322")


def howto(book):
    W, H = 400, 300
    b = panel(0, 0, W, H, paper="#e9dcc0")
    # a tiny room: wall, floor, a window, a shelf with a key, and an inventory column on the right
    b += rect(16, 16, 304, 130, "#8fa7b4", stroke="#5a6f7d", sw=1.5)
    b += rect(16, 146, 304, 56, WOOD_M, stroke="#6a4a30", sw=1.5)
    for x in (66, 136, 206, 276):
        b += line(x, 146, x - 10, 202, "#8a5a3b", sw=1.5)
    b += rect(50, 36, 80, 64, SEA_L, stroke="#5e3b25", sw=3)  # window
    b += line(90, 36, 90, 100, "#5e3b25", sw=2) + line(50, 68, 130, 68, "#5e3b25", sw=2)
    b += rect(190, 112, 110, 9, WOOD_D, stroke="#4d3120", sw=1.5)  # shelf
    b += rect(196, 121, 6, 12, WOOD_D, stroke=None) + rect(288, 121, 6, 12, WOOD_D, stroke=None)
    b += rect(270, 84, 26, 28, RED, stroke="#7e241b", sw=1.5)  # a box on the shelf
    b += rect(328, 16, 56, 186, WOOD_D, stroke="#4d3120", sw=2)  # inventory
    for i in range(3):
        b += rect(334, 22 + i * 60, 44, 54, "#f3e6c8", stroke="#8a6d4a", sw=1.5, rx=5)
    b += paper_well(16, 212, 368, 72)
    book.add("howto-panel", W, H, b,
             shows="How-to-play stage: a small room with a window and a shelf, an inventory column of three "
                   "slots on the right, a paper strip for the caption",
             use="playpanel background (frames 2..end; caption how_to_play centred at 200, 248 of the panel). "
                 "Keyframes: hand enters from 330, 300 to the key (fingertip 238, 106) in 20 frames, taps "
                 "(scale 0.9 and back, tap ring grows), the key flies to slot 1 (centre 356, 49) in 15 frames, "
                 "slot glow flashes, the hand moves off; loop", at="200, 90")
    book.add("howto-hand", 70, 110, hand(), ox=-26, oy=-4,
             shows="A pointing hand, fingertip at the origin", use="playpanel: moves to the key (fingertip at "
             "238, 106 of the panel), taps (scale 0.9), then leaves", at="in playpanel")
    b = circle(0, 0, 20, "none", stroke=PAPER, sw=4, opacity=0.9) + circle(0, 0, 12, "none", stroke=BRASS, sw=3)
    book.add("howto-tap-ring", 50, 50, b, ox=-25, oy=-25, shows="A double ring for the tap ripple (scale 0.3 -> 1.4, "
             "alpha 1 -> 0)", use="playpanel, centred on the tap point", at="in playpanel")
    book.add("howto-key", 56, 40, key_item(0, 0, 24), ox=-28, oy=-20, shows="A brass key (the item that is picked up)",
             use="playpanel: lies on the shelf (centre 238, 100), flies to slot 1 (centre 356, 49), scale 1 -> 0.8",
             at="in playpanel")
    b = path(rrect_path(-25, -29, 50, 58, 8), "none", stroke="#ffe27a", sw=4, opacity=0.9)
    book.add("howto-slot-glow", 56, 64, b, ox=-28, oy=-32, shows="A gold glow ring around an inventory slot",
             use="playpanel: flashes on slot 1 when the key arrives", at="in playpanel, centre 356, 49")
    b = round_button(0, 0, 21, face=WOOD_M)
    b += poly([(-9, -7), (0, 0), (-9, 7)], PAPER, stroke=None) + poly([(0, -7), (9, 0), (0, 7)], PAPER, stroke=None)
    b += line(10, -7, 10, 7, PAPER, sw=3)
    book.add("button-skip", 48, 48, b, ox=-24, oy=-24, shows="Round wooden button with a skip-to-end mark",
             use="skipbtn (closes the how-to-play animation)", at="centre 594, 96")


def build(book):
    level_controls(book)
    section_buttons(book)
    language_pieces(book)
    spinner(book)
    pause_popup(book)
    loaders(book)
    howto(book)
