"""Pictures of game 71's scene clips: the doors, the glass case, the hammer's swing."""
from mvkit import svg as s
from mvkit.cards import card
from mvkit.palette import BRASS, PAPER, RED, WOOD_D, WOOD_L, WOOD_M

import art_common as c
from layout import DISH_STEPS, LOGIN_CODE, MAIL_ADDRESS, MAIL_CODE, TUNE

IRON, IRON_L = "#6d7378", "#a4abb0"


def add_centred(book, name, w, h, body, **kw):
    """A picture drawn from its top-left corner but registered at its centre."""
    book.add(name, w, h, s.g(body, "translate(%s %s)" % (-w / 2, -h / 2)), ox=-w / 2, oy=-h / 2, **kw)


def door_leaf(w=200, h=300, tint="#6b4a30"):
    out = s.rect(0, 0, w, h, tint)
    for i in range(1, 4):
        out += s.line(i * w / 4, 6, i * w / 4, h - 6, s.darker(tint, 0.8), 2)
    out += s.rect(8, 40, w - 16, 16, s.darker(tint, 0.85)) + s.rect(8, h - 60, w - 16, 16, s.darker(tint, 0.85))
    return out


def write(book):
    # zoom6: the lighthouse door and its padlock; the open doorway shows the floor inside
    book.add("g71-doorway", 220, 320, s.rect(0, 0, 220, 320, "#2d241f") + s.rect(0, 250, 220, 70, "#5a4636")
             + s.rect(20, 60, 60, 190, c.STONE_WALL, opacity=0.5), shows="zoom6: the open doorway")
    book.add("g71-door-leaf", 200, 300, door_leaf() + s.rect(150, 130, 40, 40, IRON) + s.circle(170, 150, 8, "#3b3f42"),
             shows="zoom6: the door leaf, hinged on its left edge")
    add_centred(book, "g71-padlock", 70, 90, s.path("M14 40 L14 22 Q35 -6 56 22 L56 40", "none", stroke=IRON_L, sw=9)
             + s.rrect(4, 38, 62, 48, 8, BRASS) + s.circle(35, 58, 6, "#3b2a10") + s.rect(32, 60, 6, 14, "#3b2a10"), shows="zoom6: the padlock (centre origin)")
    add_centred(book, "g71-padlock-broken", 70, 90, s.rrect(4, 38, 62, 48, 8, BRASS) + s.path("M14 40 L10 24", "none", stroke=IRON_L, sw=9)
             + s.path("M56 40 L64 30", "none", stroke=IRON_L, sw=9), shows="zoom6: the broken padlock")
    book.add("g71-swing-hammer", 60, 170, s.rrect(-8, -10, 16, 150, 6, WOOD_M) + s.rrect(-34, -40, 68, 36, 6, IRON)
             + s.rect(-34, -40, 12, 36, IRON_L, stroke=None), ox=-34, oy=-40, shows="the Hammer swung (head at the origin)")
    # zoom7: the glass case on the wall with the Key inside
    book.add("g71-glass-case", 260, 260, s.rect(0, 0, 260, 260, WOOD_D) + s.rect(18, 18, 224, 224, "#3e2c21")
             + s.rect(60, 90, 140, 10, BRASS), shows="zoom7: the case's frame and back")
    book.add("g71-glass-pane", 224, 224, s.rect(0, 0, 224, 224, "#cfe8f2", stroke="#9cc7de", opacity=0.55)
             + s.path("M20 30 L70 20 L40 80 Z", "#ffffff", stroke=None, opacity=0.6), shows="zoom7: the pane")
    book.add("g71-glass-shards", 224, 224, "".join(
        s.poly(pts, "#cfe8f2", stroke="#9cc7de", opacity=0.7) for pts in
        [[(0, 0), (60, 0), (20, 50)], [(224, 0), (180, 0), (210, 70)], [(0, 224), (0, 150), (50, 224)],
         [(224, 224), (150, 224), (224, 170)]]), shows="zoom7: what is left of the pane")
    # zoom8: the stair door with its keyhole plate, the stair behind
    book.add("g71-stairs", 220, 320, s.rect(0, 0, 220, 320, "#2d241f") + "".join(
        s.rect(20 + i * 10, 280 - i * 40, 180 - i * 20, 40, s.lighter(WOOD_D, 0.1 * i)) for i in range(6)),
        shows="zoom8: the stair behind the door")
    book.add("g71-stair-door", 200, 300, door_leaf(tint="#4f6a78") + s.rect(146, 120, 40, 64, BRASS)
             + s.circle(166, 140, 6, "#2b1d14") + s.rect(163, 140, 6, 18, "#2b1d14"),
             shows="zoom8: the stair door, hinged on its left edge")
    # iner1: the Hammer Head laid out large
    book.add("g71-iner-board", 520, 320, s.rrect(0, 0, 520, 320, 18, WOOD_L) + s.rrect(16, 16, 488, 288, 12, PAPER),
             shows="inner views: the board the item lies on")


def write_mechanisms(book):
    """The pictures of the boards, locks, reactions and the escape."""
    # the Stone scale (origin at the foot of its post)
    book.add("g71-scale", 320, 260, s.rect(-10, -200, 20, 200, c.ROCK_D) + s.rect(-150, -210, 300, 14, WOOD_D)
             + s.line(-130, -196, -150, -130, "#555555", 2) + s.line(-130, -196, -110, -130, "#555555", 2)
             + s.line(130, -196, 110, -130, "#555555", 2) + s.line(130, -196, 150, -130, "#555555", 2)
             + s.ellipse(-130, -128, 46, 10, BRASS) + s.ellipse(130, -128, 46, 10, BRASS)
             + s.rect(-40, -236, 80, 20, c.ROCK) + s.rect(-60, 0, 120, 20, c.ROCK),
             ox=-160, oy=-240, shows="zoom14: the Stone scale")
    # well: a bucket rising with water, then the Wheel on it
    book.add("g71-well", 300, 260, s.rect(0, 80, 300, 180, c.STONE_WALL) + s.ellipse(150, 80, 150, 30, "#3b3530")
             + s.rect(10, -40, 16, 124, WOOD_D) + s.rect(274, -40, 16, 124, WOOD_D) + s.rect(0, -52, 300, 16, "#c0392b"),
             ox=0, oy=-60, shows="zoom15: the old well")
    book.add("g71-bucket", 90, 70, s.path("M0 0 L90 0 L76 70 L14 70 Z", WOOD_M) + s.ellipse(45, 0, 45, 8, "#4f8fb3"),
             shows="zoom15: the bucket")
    book.add("g71-leaves", 360, 120, "".join(
        s.ellipse(30 + (i % 8) * 42, 40 + (i // 8) * 28, 34, 16, ["#b5651d", "#c98b2b", "#a0522d", "#d2a03c"][i % 4])
        for i in range(24)), shows="zoom30: the leaf heap")
    book.add("g71-hatch", 260, 140, s.rect(0, 0, 260, 140, WOOD_D) + s.rect(12, 12, 236, 116, "#3e2c21"),
             shows="zoom30: the hatch under the leaves")
    book.add("g71-swing-broom", 80, 240, s.rrect(-6, -200, 12, 190, 5, WOOD_M) + s.rrect(-40, -14, 80, 30, 4, RED),
             ox=-40, oy=-200, shows="the Broom sweeping")
    book.add("g71-lamp-glow", 240, 240, s.circle(120, 120, 118, "#fff3b0", stroke=None, opacity=0.7)
             + s.circle(120, 120, 70, "#fffbe0", stroke=None), shows="zoom3: the lamp alight")
    book.add("g71-ladder-set", 120, 360, s.line(20, 0, 20, 360, WOOD_D, 10) + s.line(100, 0, 100, 360, WOOD_D, 10)
             + "".join(s.line(20, 20 + i * 40, 100, 20 + i * 40, WOOD_L, 8) for i in range(9)), shows="zoom29: the ladder")
    book.add("g71-stove", 260, 200, s.rect(0, 0, 260, 200, "#3a3a3a") + s.rect(20, 20, 220, 100, "#2a2a2a")
             + s.rect(0, 170, 260, 30, "#222222"), shows="zoom49: the stove and the gap under it")
    book.add("g71-receiver", 360, 240, s.rrect(0, 0, 360, 240, 14, "#4a5560") + s.rect(24, 24, 200, 120, "#1f2a33")
             + s.circle(290, 70, 30, "#9aa0a3") + s.rect(250, 170, 80, 40, BRASS),
             shows="zoom50: the receiver")
    book.add("g71-receiver-lid", 360, 240, s.rrect(0, 0, 360, 240, 14, "#59606a") + s.rect(150, 100, 60, 40, BRASS)
             + s.circle(180, 120, 8, "#2b1d14"), shows="zoom50: the receiver's locked lid")
    for name, col, wave in (("bad", "#c0392b", "M0 60 L30 20 L50 90 L70 10 L90 80 L120 40 L150 70 L200 30"),
                            ("good", "#7bc96f", "M0 60 Q25 10 50 60 T100 60 T150 60 T200 60")):
        book.add("g71-signal-" + name, 200, 120, s.rect(0, 0, 200, 120, "#1f2a33", stroke=None)
                 + s.path(wave, "none", stroke=col, sw=5), shows="zoom50: the %s signal" % name)
    book.add("g71-ivory-board", 420, 300, s.rrect(0, 0, 420, 300, 16, "#3b2a20") + s.rrect(14, 14, 392, 272, 10, "#52402f"),
             shows="zoom47: the ivory board")
    add_centred(book, "g71-socket", 90, 90, s.rect(0, 0, 90, 90, "#2b1d14", opacity=0.6),
             shows="an empty socket (centre origin)")
    staff = s.rect(40, 180, 340, 100, PAPER) + "".join(s.line(50, 196 + i * 16, 370, 196 + i * 16, "#2b1d14", 2)
                                                      for i in range(5))

    for i, h in enumerate(TUNE):
        staff += s.ellipse(90 + i * 52, 262 - (h - 1) * 16, 12, 9, "#2b1d14") + s.line(101 + i * 52, 262 - (h - 1) * 16,
                                                                                       101 + i * 52, 212 - (h - 1) * 16,
                                                                                       "#2b1d14", 3)
    book.add("g71-ivory-done", 420, 300, s.rrect(0, 0, 420, 300, 16, "#f3ead2", stroke="#cbbd97") + staff
             + s.text(210, 120, "♪", 80, "#8a5a3b"), shows="zoom47: the finished mosaic with the tune")
    book.add("g71-generator", 460, 340, s.rrect(0, 0, 460, 340, 16, "#59606a") + s.rrect(20, 20, 420, 300, 10, "#3e444a"),
             shows="zoom40: the generator's open box")
    book.add("g71-generator-cover", 460, 340, s.rrect(0, 0, 460, 340, 16, "#7a8088") + "".join(
        s.circle(x, y, 8, IRON_L) for x, y in [(24, 24), (436, 24), (24, 316), (436, 316)]),
        shows="zoom40: the generator's screwed cover")
    for kind, col in (("red", RED), ("blue", "#4f8fb3")):
        book.add("g71-peg-" + kind, 80, 80, s.circle(0, 0, 34, "none", stroke=col, sw=6) + s.circle(0, 0, 8, BRASS),
                 ox=-40, oy=-40, shows="an empty wheel peg for a %s Wheel" % kind)
    book.add("g71-chime-wall", 560, 380, s.rrect(0, 0, 560, 380, 14, WOOD_D) + s.rrect(16, 16, 528, 348, 10, "#52402f"),
             shows="zoom44: the chime board's wall panel")
    book.add("g71-chime-cover", 420, 260, s.rrect(0, 0, 420, 260, 12, WOOD_M) + "".join(
        s.rect(40 + i * 60, 40, 24, 180, BRASS) for i in range(6)), shows="zoom44: the board's cover")
    book.add("g71-chime-open", 420, 260, s.rrect(0, 0, 420, 260, 12, PAPER) + "".join(
        s.line(20, 60 + i * 40, 400, 60 + i * 40, "#2b1d14", 2) for i in range(4)), shows="zoom44: the stave behind")
    book.add("g71-chime-button", 60, 60, s.circle(30, 30, 26, RED) + s.circle(30, 30, 12, s.lighter(RED)),
             shows="zoom44: the cover's button")
    book.add("g71-note", 50, 50, s.ellipse(25, 25, 16, 12, "#2b1d14") + s.line(40, 25, 40, -20, "#2b1d14", 4),
             ox=0, oy=-20, shows="a note on the stave")

    panel = s.rrect(0, 0, 420, 260, 12, PAPER)
    panel += c.dish(110, 170, 60, 60) + s.text(110, 240, DISH_STEPS[3], 34, RED)
    panel += card(220, 100, 170, 110, LOGIN_CODE, 44, SCREEN_BG, GLOW, r=10, base=170)
    book.add("g71-allclues", 420, 260, panel, shows="zoom44: the hidden panel with the dish setting and the login code")
    book.add("g71-panel-door", 420, 260, s.rrect(0, 0, 420, 260, 12, WOOD_M) + s.circle(390, 130, 10, BRASS),
             shows="zoom44: the door in front of the hidden panel")
    book.add("g71-safe", 420, 320, s.rrect(0, 0, 420, 320, 16, "#5a6168") + s.rrect(20, 20, 380, 280, 10, "#6d757c")
             + s.circle(210, 250, 22, "#9aa0a3"), shows="zoom35: the cottage safe")
    book.add("g71-safe-open", 420, 320, s.rrect(0, 0, 420, 320, 16, "#5a6168") + s.rrect(20, 20, 380, 280, 10, "#2b2f33"),
             shows="zoom35: the open safe")
    add_centred(book, "g71-dial-window", 90, 110, s.rrect(0, 0, 90, 110, 10, "#2b1d14"),
             shows="the window behind a dial")
    for d in range(10):
        add_centred(book, "g71-digit-%d" % d, 70, 90, card(0, 0, 70, 90, str(d), 62, base=70), shows="a dial digit")
    for n in range(1, 13):
        add_centred(book, "g71-number-%d" % n, 70, 90, card(0, 0, 70, 90, str(n), 46, "#f3ead2", base=66), shows="a wheel number")
    for i, deg in enumerate(DISH_STEPS):
        add_centred(book, "g71-dish-step-%d" % (i + 1), 120, 90, card(0, 0, 120, 90, deg, 40, base=62), shows="the dish dial's setting")
    for h in range(1, 5):
        add_centred(book, "g71-tune-%d" % h, 60, 200, s.rect(0, 0, 60, 200, PAPER) + "".join(
            s.line(0, 40 + i * 40, 60, 40 + i * 40, "#8c7a5c", 2) for i in range(4))
            + s.ellipse(30, 200 - h * 40, 16, 12, "#2b1d14"), shows="a tune dial's note height")
    book.add("g71-chest", 420, 260, s.rect(0, 60, 420, 200, "#7b4a2b") + s.rrect(-10, 0, 440, 80, 16, "#8f5a35")
             + s.rect(180, 120, 60, 70, BRASS), shows="zoom52: the chest")
    book.add("g71-chest-open", 420, 260, s.rect(0, 60, 420, 200, "#7b4a2b") + s.rect(20, 70, 380, 60, "#3b2a20"),
             shows="zoom52: the open chest")
    for k, col in enumerate((RED, "#4f8fb3", BRASS)):
        add_centred(book, "g71-wheel-button-%d" % (k + 1), 70, 70, s.circle(35, 35, 30, col) + s.circle(35, 35, 14, s.lighter(col)), shows="a wheel's step button")
        add_centred(book, "g71-wheel-ring-%d" % (k + 1), 110, 130, s.rrect(0, 0, 110, 130, 14, col),
                 shows="a wheel's coloured ring")
    book.add("g71-dish-box", 360, 260, s.rrect(0, 0, 360, 260, 14, "#8d949a") + s.rect(30, 30, 300, 140, "#2f3b44"),
             shows="zoom38: the dish control box")
    book.add("g71-dish-turning", 300, 220, c.dish(150, 120, 90, 60), shows="zoom38: the dish turning in the window")
    book.add("g71-dish-turned", 300, 220, c.dish(150, 120, 90, 90), shows="zoom38: the dish at 90°")
    book.add("g71-dish-big", 500, 300, c.dish(250, 200, 200, 0), shows="zoom41: the dish as it was set up")
    book.add("g71-dish-big-turned", 500, 300, c.dish(250, 200, 200, 90), shows="zoom41: the dish turned to 90°")
    book.add("g71-heli", 260, 120, s.ellipse(120, 70, 80, 36, RED) + s.rect(190, 60, 70, 14, RED)
             + s.ellipse(110, 62, 34, 20, "#a9d3e6") + s.rect(116, 30, 8, 10, "#2b1d14")
             + s.line(80, 110, 160, 110, "#2b1d14", 5) + s.line(100, 100, 96, 110, "#2b1d14", 4)
             + s.line(140, 100, 144, 110, "#2b1d14", 4), ox=0, oy=0, shows="zoom55: the rescue helicopter")
    book.add("g71-rope-side", 20, 300, s.rect(4, 0, 12, 300, "#8f6d3c", stroke=None) + "".join(
        s.line(4, y, 16, y + 8, "#c9a66b", 3) for y in range(0, 300, 10)), ox=-10, oy=0,
        shows="iner2: one of the two ropes of the rack, hanging from the top")
    book.add("g71-rotor", 180, 10, s.rrect(-90, -5, 180, 10, 5, "#2b1d14", stroke=None), ox=-90, oy=-5,
             shows="zoom55: the rotor blade (centre origin)")
    book.add("g71-keeper", 60, 110, s.circle(30, 20, 16, "#e0b48c") + s.rect(10, 36, 40, 60, "#2f5d7c")
             + s.rect(14, 96, 12, 14, "#3a2a20") + s.rect(34, 96, 12, 14, "#3a2a20"), shows="zoom55: the player waving")


SCREEN_BG = "#1d3a4a"
GLOW = "#7bc96f"


def option_picture(kind):
    """The mail form's four choices: a rowing boat, the helicopter, a sea plane, the ferry."""
    if kind == "boat":
        return s.path("M-40 4 L40 4 L28 22 L-28 22 Z", WOOD_M) + s.line(0, 4, 0, -30, WOOD_D, 3) \
            + s.poly([(2, -28), (26, 0), (2, 0)], PAPER)
    if kind == "helicopter":
        return s.ellipse(-4, 6, 28, 14, RED) + s.rect(20, 2, 26, 6, RED) + s.ellipse(-8, 2, 12, 8, "#a9d3e6") \
            + s.line(-36, -14, 28, -14, "#2b1d14", 4) + s.line(-4, -14, -4, -8, "#2b1d14", 3) \
            + s.line(-24, 24, 16, 24, "#2b1d14", 3)
    if kind == "plane":
        return s.ellipse(0, 0, 36, 8, PAPER) + s.poly([(-6, -2), (6, -2), (0, -26)], PAPER) \
            + s.poly([(-6, 2), (6, 2), (0, 24)], PAPER) + s.poly([(-36, 0), (-28, -12), (-24, 0)], PAPER)
    return s.rect(-40, 0, 80, 18, "#4f8fb3") + s.rect(-24, -16, 44, 16, PAPER) + s.rect(-4, -28, 10, 12, RED)


OPTIONS = ("boat", "helicopter", "plane", "ferry")


def write_computer(book):
    book.add("g71-monitor", 560, 420, s.rrect(0, 0, 560, 360, 24, "#d9d3c4") + s.rrect(24, 24, 512, 300, 10, "#111a20")
             + s.rect(240, 360, 80, 30, "#bdb6a6") + s.rrect(170, 388, 220, 24, 8, "#bdb6a6"),
             shows="zoom54: the computer's case")
    book.add("g71-power-button", 60, 60, s.circle(30, 30, 26, "#4a5560") + s.path("M30 14 L30 30", "none", stroke=GLOW, sw=5)
             + s.path("M19 20 A15 15 0 1 0 41 20", "none", stroke=GLOW, sw=4), shows="the power button")
    book.add("g71-screen-boot", 512, 300, s.rect(0, 0, 512, 300, SCREEN_BG, stroke=None)
             + c.lighthouse(226, 60, 60, 170, door=False, lit=True), shows="the computer booting")
    book.add("g71-screen-desk", 512, 300, s.rect(0, 0, 512, 300, "#2f5d7c", stroke=None)
             + c.lighthouse(30, 40, 40, 120, door=False, lit=True)
             + "".join(s.rrect(120 + i * 90, 120, 60, 50, 6, PAPER, opacity=0.8) for i in range(4)),
             shows="the booted screen")
    book.add("g71-screen-wait", 512, 300, s.rect(0, 0, 512, 300, SCREEN_BG, stroke=None) + c.dish(256, 120, 60, 0)
             + "".join(s.circle(196 + i * 40, 250, 8, GLOW, stroke=None, opacity=0.4 + 0.2 * i) for i in range(4)),
             shows="waiting for the signal")
    key_icon = s.circle(0, 0, 16, "none", stroke=BRASS, sw=6) + s.rect(14, -4, 40, 8, BRASS) + s.rect(42, 4, 6, 10, BRASS)
    book.add("g71-screen-login", 512, 300, s.rect(0, 0, 512, 300, SCREEN_BG, stroke=None)
             + s.g(key_icon, "translate(90 80)") + s.rrect(150, 56, 260, 50, 8, PAPER),
             shows="the login form: the key, the code field")
    book.add("g71-screen-mail", 512, 300, s.rect(0, 0, 512, 300, "#2f5d7c", stroke=None), shows="the mail screen")
    book.add("g71-mail-icon", 120, 90, s.rect(0, 0, 120, 90, PAPER) + s.path("M0 0 L60 50 L120 0", "none", stroke="#8c7a5c", sw=4)
             + s.circle(108, 12, 12, RED), shows="the new mail's envelope")
    book.add("g71-screen-form", 512, 300, s.rect(0, 0, 512, 300, "#f2efe6", stroke=None)
             + s.g(key_icon, "translate(36 36) scale(0.6)") + s.text(34, 98, "@", 34, "#2f5d7c")
             + s.rrect(70, 16, 180, 40, 6, "#ffffff", stroke="#8c7a5c") + s.rrect(70, 70, 420, 40, 6, "#ffffff", stroke="#8c7a5c"),
             shows="the mail form: code, address, four choices")
    book.add("g71-screen-wrong", 512, 300, s.rect(0, 0, 512, 300, "#5a1d1d", stroke=None)
             + s.line(196, 90, 316, 210, "#ff8a80", 18) + s.line(316, 90, 196, 210, "#ff8a80", 18), shows="the wrong choice")
    book.add("g71-submit", 120, 40, s.rrect(0, 0, 120, 40, 8, "#3c7a3c"), shows="a submit button (its label is text)")
    for k, kind in enumerate(OPTIONS, start=1):
        book.add("g71-option-%d" % k, 100, 70, s.rrect(-50, -35, 100, 70, 8, "#ffffff", stroke="#8c7a5c")
                 + option_picture(kind), ox=-50, oy=-35, shows="mail choice N%d: %s" % (k, kind))
        book.add("g71-option-%d-marked" % k, 100, 70, s.rrect(-50, -35, 100, 70, 8, "#fff3b0", stroke=RED, sw=5)
                 + option_picture(kind), ox=-50, oy=-35, shows="mail choice N%d chosen" % k)
    # the Clue Paper (iner3): the mail code, the address and the choice, as the keeper wrote them

    paper = s.path("M0 0 L420 0 L440 20 L440 300 L0 300 Z", PAPER) + s.text(220, 70, MAIL_CODE, 56, "#2b1d14")
    paper += s.text(220, 140, MAIL_ADDRESS, 26, "#2f5d7c") + s.g(option_picture("helicopter"), "translate(220 220) scale(1.6)")
    paper += s.circle(220, 220, 70, "none", stroke=RED, sw=5)
    book.add("g71-clue-paper", 440, 300, paper, shows="iner3: the Clue Paper")
    # the escape: the sea and the helipad below, the helicopter lifting off
    d = s.Defs("esc")
    sky = c.sky(d, 480, top="#7fb6d6", bottom="#f0efe0") + c.cloud(160, 90) + c.cloud(600, 140, 0.7)
    sky += c.sea(d, 330) + s.path("M0 480 L0 380 Q300 350 800 380 L800 480 Z", c.GRASS, stroke=c.GRASS_D)
    sky += s.ellipse(400, 420, 180, 40, "#9aa0a3") + s.text(400, 436, "H", 40, PAPER)
    book.add("g71-escape-sky", 800, 480, sky, defs=d, shows="zoom55: the helipad from the air")


def write_hints(book):
    """Small pictures on the hint cards: an arrow from the item to its place, and the codes."""
    from layout import CLUE_DIGITS, WHEEL_CODE
    book.add("g71-hint-arrow", 50, 30, s.path("M0 10 L32 10 L32 0 L50 15 L32 30 L32 20 L0 20 Z", RED),
             ox=0, oy=0, shows="hint cards: the arrow")
    safe = "".join(str(d) for _p, d in sorted(CLUE_DIGITS.values()))
    for name, text_ in (("safe", safe), ("chest", " ".join(str(n) for n in WHEEL_CODE)),
                        ("mail", MAIL_CODE + "  @")):
        book.add("g71-hint-code-" + name, 250, 64, card(0, 0, 250, 64, text_, 36, SCREEN_BG, GLOW, base=46),
                 shows="hint card: a code")
