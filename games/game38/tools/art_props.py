"""Pictures of game 38's scene clips: locks and dials, the press and the plate, the boards, the
targets, the click-open props, the clues, the bear and the boat. Clue digits are at least 24 high."""
from lodge import (LEAF_D, BRASS, CLAY, INK, card, IRON, LEAF_L, LEAF_M, PAPER, Pic, RED, SAND, SEA_D, SEA_M, SKY, STONE_D,
                   STONE_L, STONE_M, WOOD_D, WOOD_L, WOOD_M, circle, darker, ellipse, g, lighter, line, mix, path,
                   planks, poly, rect, text)
import art_items


def glyph_shadow(glyph, x, y, opacity):
    """The pale outline of a token's sign carved where the token belongs."""
    return g("".join(art_items.GLYPHS[glyph](PAPER)), transform="translate(%g,%g)" % (x, y), opacity=opacity)


def digits_plate(name, code, w=None, tone=PAPER, ink=INK, size=40):
    """A code on a plate, centred at 0, 0."""
    w = w or 40 + 44 * len(code)
    p = Pic(name, w, 70, -w / 2, -35)
    p.add(rect(-w / 2 + 2, -33, w - 4, 66, tone, rx=8, stroke=darker(tone, 0.6), sw=2.5))
    for i, d in enumerate(code):
        p.add(text(-w / 2 + 42 + i * 44, 15, d, size, ink))
    p.save()


def dials():
    for k in range(1, 11):
        p = Pic("dial-%d" % k, 48, 62)
        p.add(rect(1.5, 1.5, 45, 59, p.grad(lighter(BRASS, 0.2), darker(BRASS, 0.8), vertical=False), rx=8, stroke=darker(BRASS, 0.5), sw=2.5),
              rect(7, 7, 34, 48, PAPER, rx=4, stroke=darker(BRASS), sw=1.5),
              text(24, 45, str(k), 30 if k < 10 else 24, INK))
        p.save()


LOCK_TONES = {"cupboard": WOOD_M, "chest": "#6d4a36", "drawer": WOOD_L, "cabinet": mix(WOOD_M, SEA_D, 0.2),
              "lockbox": "#6d4a36", "iron": IRON, "strongbox": "#5a5f66", "netchest": "#5a6b4a", "casket": "#7b8a5a"}


def lock_art():
    """Each lock: its closed front (a door with a dial window) and its open inside, 360 x 260 around
    their top-left corner; the dials and the reward are placed over them by the clips."""
    for style, tone in LOCK_TONES.items():
        p = Pic("lock-%s-inside" % style, 360, 260)
        p.add(rect(2, 2, 356, 256, darker(tone, 0.55), rx=10), rect(22, 22, 316, 216, darker(tone, 0.35), rx=6, stroke=darker(tone, 0.3)),
              rect(22, 170, 316, 14, darker(tone, 0.7), sw=1.5))
        p.save()
        p = Pic("lock-%s-door" % style, 360, 260)
        p.add(rect(2, 2, 356, 256, tone, rx=10))
        if style not in ("iron", "strongbox"):
            p.add(*planks(14, 14, 332, 232, tone, 6))
        p.add(rect(40, 80, 280, 100, darker(tone, 0.55), rx=10, stroke=darker(tone, 0.4), sw=2.5),
              rect(14, 14, 332, 232, "none", rx=6, stroke=BRASS, sw=3))
        p.save()


def press():
    p = Pic("press-body", 360, 240)
    p.add(rect(2, 2, 356, 236, "#7b8a5a", rx=12), rect(20, 20, 320, 200, lighter("#7b8a5a", 0.2), rx=8, sw=1.5))
    p.save()
    for state, tone, dy in (("up", RED, 0), ("down", darker(RED, 0.6), 8)):
        p = Pic("press-button-%s" % state, 80, 80, -40, -40)
        p.add(circle(0, 0, 34, IRON), circle(0, dy - 4, 24, tone), circle(-6, dy - 10, 7, lighter(tone, 0.4), stroke=None))
        p.save()
    p = Pic("press-open", 360, 240)
    p.add(rect(2, 2, 356, 236, darker("#7b8a5a", 0.5), rx=12), rect(60, 60, 240, 120, darker("#7b8a5a", 0.3), rx=8))
    p.save()


def plate():
    """The rotating plate: a disc of five painted sectors behind a frame with a window at the top; at
    its fifth position lock 7's code shows in the window."""
    p = Pic("plate-disc", 300, 300, -150, -150)
    tones = [WOOD_L, SAND, lighter(WOOD_M, 0.2), SAND, PAPER]
    import math
    for k in range(5):
        a0 = math.radians(-90 - 36 + 72 * k)
        a1 = math.radians(-90 + 36 + 72 * k)
        p.add(path("M0,0 L%g,%g A140,140 0 0,1 %g,%g Z" % (140 * math.cos(a0), 140 * math.sin(a0), 140 * math.cos(a1), 140 * math.sin(a1)),
                   tones[k], sw=2))
    # sector k faces the window at position k; position 1 up, the disc turns back 72 degrees per stop
    for k, mark in enumerate(["&#x25CF;", "&#x25CF;&#x25CF;", "&#x25B2;", "&#x25A0;"]):
        p.add(g(text(0, -92, mark, 26, WOOD_D), transform="rotate(%d)" % (72 * k)))
    p.add(g(text(0, -90, "1 3 4 2", 30, RED), transform="rotate(%d)" % (72 * 4)))
    p.add(circle(0, 0, 22, BRASS), circle(0, 0, 8, darker(BRASS)))
    p.save()
    p = Pic("plate-frame", 340, 340, -170, -170)
    p.add(path("M-170,-170 H170 V170 H-170 Z M-75,-130 H75 V-62 H-75 Z", STONE_M, stroke=STONE_D, sw=2, fill_rule="evenodd"),
          circle(0, 0, 146, "none", stroke=darker(STONE_D, 0.8), sw=4), rect(-79, -134, 158, 76, "none", rx=6, stroke=BRASS, sw=4))
    # the frame is drawn over the disc except inside a ring: the disc's rim shows around
    p.save()


def boards():
    # symbol board: five carved hollows, each showing the shadow of its token
    p = Pic("board-symbols", 520, 200)
    p.add(rect(2, 2, 516, 196, WOOD_D, rx=14), rect(16, 16, 488, 168, WOOD_M, rx=10, sw=1.5))
    for k, glyph in enumerate(("sun", "moon", "wave", "fish", "leaf")):
        cx = 60 + k * 100
        p.add(circle(cx, 100, 36, darker(WOOD_D, 0.7)),
              glyph_shadow(glyph, cx, 100, 0.45))
    p.save()
    p = Pic("board-symbols-glow", 520, 200)
    p.add(rect(2, 2, 516, 196, "#f7d76b", rx=14, stroke=None, opacity="0.45"))
    p.save()
    # key board: a cabinet of three drawers with a keyhole plate each
    p = Pic("board-keys", 420, 330)
    p.add(rect(2, 2, 416, 326, WOOD_D, rx=10))
    for i in range(3):
        p.add(rect(20, 20 + i * 102, 240, 92, darker(WOOD_D, 0.6), rx=4, sw=1.5))
    p.save()
    for i, (digit, tone) in enumerate(zip("231", (mix(IRON, PAPER, 0.3), BRASS, "#9a6b3a"))):
        p = Pic("drawer-%d" % (i + 1), 240, 92)
        p.add(rect(2, 2, 236, 88, WOOD_L, rx=4), rect(14, 14, 212, 64, darker(WOOD_L, 0.8), rx=3, sw=1.5),
              text(120, 62, digit, 40, INK), rect(96, 4, 48, 10, BRASS, rx=3, sw=1))
        p.save()
        p = Pic("keyhole-%d" % (i + 1), 90, 80, -45, -40)
        p.add(rect(-40, -36, 80, 72, tone, rx=10, stroke=darker(tone, 0.5), sw=2.5), circle(0, -6, 9, INK, stroke=None),
              poly([(-6, 0), (6, 0), (4, 22), (-4, 22)], INK, stroke=None))
        p.save()
    # clay box
    p = Pic("claybox-base", 420, 280)
    p.add(rect(2, 40, 416, 238, WOOD_M, rx=10), rect(24, 62, 372, 196, darker(WOOD_M, 0.6), rx=6))
    p.save()
    p = Pic("claybox-lid", 420, 90)
    p.add(rect(2, 2, 416, 86, WOOD_L, rx=10), rect(180, 36, 60, 20, BRASS, rx=4, sw=1.5))
    p.save()
    p = Pic("clay-hollow", 60, 60, -30, -30)
    p.add(circle(0, 0, 27, darker(WOOD_M, 0.45), stroke=darker(WOOD_M, 0.3), sw=2))
    p.save()
    p = Pic("clay-filled", 60, 60, -30, -30)
    p.add(circle(0, 0, 27, CLAY), path("M-14,-10 C-6,-18 8,-18 14,-10", "none", stroke=lighter(CLAY, 0.4), sw=3))
    p.save()
    digits_plate("clue-claybox", "42531", tone=SAND)
    # coin board
    p = Pic("board-coins", 460, 280)
    p.add(rect(2, 2, 456, 276, "#a85a3a", rx=12), rect(20, 20, 420, 160, darker("#a85a3a", 0.6), rx=8),
          rect(20, 196, 420, 66, darker("#a85a3a", 0.8), rx=6, sw=1.5))
    for k, glyph in enumerate(("sun", "fish", "leaf", "moon")):
        cx = 80 + k * 100
        p.add(circle(cx, 100, 34, darker(BRASS, 0.5)),
              glyph_shadow(glyph, cx, 100, 0.5))
    p.save()
    p = Pic("board-coins-drawer", 420, 66)
    p.add(rect(2, 2, 416, 62, lighter("#a85a3a", 0.2), rx=6), rect(170, 8, 80, 10, BRASS, rx=3, sw=1))
    p.save()


def targets():
    # the footbridge: the creek between two banks, posts, five planks, the rail
    p = Pic("bridge-creek", 710, 440, 0, 40)
    p.add(rect(0, 40, 710, 440, p.grad(lighter(LEAF_L, 0.1), LEAF_M), stroke=None))
    p.add(path("M180,40 C230,200 200,330 240,480 L470,480 C430,330 470,200 420,40 Z", SEA_M, stroke=darker(SEA_M), sw=2))
    for i in range(7):
        y = 80 + i * 58
        x = 250 + (i * 37) % 120
        p.add(path("M%g,%g q14,-5 28,0 t28,0" % (x, y), "none", stroke=lighter(SEA_M, 0.45), sw=2))
    for x, y in ((120, 120), (560, 160), (110, 420), (590, 400), (520, 90)):
        p.add(ellipse(x, y, 26, 12, STONE_M))
    for x in (150, 175, 495, 520, 545):
        p.add(path("M%g,470 C%g,430 %g,400 %g,370" % (x, x - 6, x + 4, x - 8), "none", stroke=LEAF_D, sw=4))
    for x in (160, 460):
        for y in (180, 330):
            p.add(rect(x, y, 22, 90, WOOD_D, sw=1.5))
    p.save()
    p = Pic("bridge-plank", 330, 34)
    p.add(rect(2, 2, 326, 30, WOOD_L, rx=3), line(20, 12, 300, 12, darker(WOOD_L, 0.8), 1.5))
    p.save()
    p = Pic("bridge-rail", 340, 120)
    p.add(rect(2, 6, 336, 14, WOOD_D, rx=4), rect(10, 6, 12, 110, WOOD_D, sw=1.5), rect(318, 6, 12, 110, WOOD_D, sw=1.5),
          rect(164, 6, 12, 110, WOOD_D, sw=1.5))
    p.save()
    p = Pic("nail-heads", 330, 200)
    for i in range(5):
        for x in (30, 300):
            p.add(circle(x, 17 + i * 30, 4, IRON, sw=1))
    p.save()
    # rod rack
    p = Pic("rack-wall", 710, 440, 0, 40)
    p.add(*planks(0, 40, 710, 440, lighter(WOOD_M, 0.15), 9))
    # the rod's outline painted on the wall, where it hangs
    p.add(g(line(356, 130, 356, 396, darker(WOOD_M, 0.55), 10) + circle(356, 330, 20, "none", stroke=darker(WOOD_M, 0.55), sw=5),
            opacity=0.35))
    p.add(rect(120, 120, 470, 24, WOOD_D), rect(120, 380, 470, 24, WOOD_D))
    for x in (200, 355, 510):
        p.add(path("M%g,144 c0,20 20,20 20,0" % x, "none", stroke=IRON, sw=5))
    p.save()
    p = Pic("rod-big", 60, 330, -30, 0)
    p.add(line(0, 0, 0, 320, darker(WOOD_D), 9), line(0, 0, 0, 320, WOOD_L, 5), circle(0, 230, 14, IRON),
          path("M0,2 C30,60 20,200 10,300", "none", stroke=PAPER, sw=1.5))
    p.save()
    # river bank (net target) and the fish
    p = Pic("fish-swim", 120, 60, -60, -30)
    p.add(path("M-50,0 C-20,-26 30,-26 40,0 C30,26 -20,26 -50,0 Z M40,0 L58,-18 L58,18 Z", "#8fb3c4"),
          circle(-30, -4, 4, INK, stroke=None))
    p.save()
    # the bear's rock and den
    p = Pic("rock-den", 710, 440, 0, 40)
    p.add(rect(0, 40, 710, 440, p.grad(SKY, lighter(SKY, 0.2)), stroke=None), rect(0, 300, 710, 180, p.grad(SEA_M, SEA_D), stroke=None),
          path("M60,330 C80,160 240,110 380,120 C560,130 660,220 680,330 Z", STONE_M),
          path("M250,330 C250,230 380,230 380,330 Z", INK), rect(330, 300, 180, 24, STONE_L, rx=10))
    p.save()
    bear_pic("bear", 1.0)
    p = Pic("bear-eyes", 80, 30, -40, -15)
    p.add(circle(-16, 0, 6, "#f7d76b", stroke=None), circle(16, 0, 6, "#f7d76b", stroke=None))
    p.save()
    # the boat and its mooring
    p = Pic("boat-mooring", 710, 440, 0, 40)
    p.add(rect(0, 40, 710, 440, p.grad(SKY, lighter(SKY, 0.3)), stroke=None), rect(0, 240, 710, 240, p.grad(SEA_M, SEA_D), stroke=None),
          poly([(0, 300), (250, 300), (250, 480), (0, 480)], WOOD_L))
    p.add(*planks(0, 300, 250, 180, WOOD_L, 6))
    p.save()
    p = Pic("boat", 460, 290, 0, -130)
    p.add(path("M10,40 L450,40 L400,150 L60,150 Z", WOOD_M), rect(10, 30, 440, 16, WOOD_D, rx=4),
          line(230, 30, 230, -120, WOOD_D, 6), poly([(236, -110), (340, 20), (236, 20)], PAPER))
    p.save()
    p = Pic("cleat", 60, 50, -30, -25)
    p.add(rect(-26, -8, 52, 16, IRON, rx=6), rect(-8, -20, 16, 40, darker(IRON, 0.8), rx=4))
    p.save()
    p = Pic("rope", 200, 20)
    p.add(rect(0, 6, 200, 8, SAND, rx=4, stroke=darker(SAND, 0.6), sw=1.5))
    p.save()
    # ornament on its cord
    p = Pic("cord", 10, 200, -5, 0)
    p.add(rect(-2, 0, 4, 200, WOOD_D, stroke=None))
    p.save()
    p = Pic("ornament-big", 200, 200, -100, -100)
    p.add(circle(0, 0, 90, RED, sw=3), circle(0, 0, 56, BRASS, sw=2.5), path("M-90,0 L90,0 M0,-90 L0,90", "none", stroke=lighter(RED, 0.4), sw=4))
    p.save()
    # cellar door
    p = Pic("cellar-door", 300, 360)
    p.add(rect(2, 2, 296, 356, STONE_M, rx=6))
    p.add(*planks(26, 26, 248, 334, "#6b4a33", 5))
    p.add(rect(130, 150, 40, 52, IRON, rx=6, sw=2), circle(150, 170, 7, INK, stroke=None))
    p.save()
    p = Pic("cellar-stairs", 248, 334)
    p.add(rect(0, 0, 248, 334, INK, stroke=None))
    for i in range(6):
        p.add(rect(20 + i * 8, 60 + i * 44, 208 - i * 16, 30, mix(WOOD_D, INK, 0.2 + i * 0.1), sw=1.5))
    p.save()
    # socket holder
    p = Pic("holder-stone", 420, 320)
    p.add(rect(2, 2, 416, 316, STONE_L, rx=20), rect(30, 30, 360, 260, STONE_M, rx=14, sw=1.5))
    p.save()
    p = Pic("holder-door", 360, 260)
    p.add(rect(2, 2, 356, 256, STONE_M, rx=14))
    p.save()
    p = Pic("holder-socket", 260, 240, -130, -120)
    p.add(circle(0, 0, 112, STONE_D), circle(0, 0, 100, darker(STONE_D, 0.8), sw=1.5))
    for (x, y), glyph in zip(((0, -52), (-50, 36), (50, 36)), ("star", "tree", "drop")):
        p.add(circle(x, y, 30, darker(STONE_D, 0.6)), glyph_shadow(glyph, x, y, 0.4))
    p.save()


def bear_pic(name, s):
    p = Pic(name, 220, 200, -110, -100)
    brown, dk = "#6b4429", "#4a2e1c"
    p.add(ellipse(0, 30, 90, 62, brown), circle(-50, -50, 22, brown), circle(50, -50, 22, brown), circle(0, -30, 58, brown),
          ellipse(0, -10, 26, 18, "#a8805a"), ellipse(0, -18, 9, 6, INK, stroke=None), circle(-22, -42, 5, INK, stroke=None),
          circle(22, -42, 5, INK, stroke=None), ellipse(-52, 80, 26, 14, dk), ellipse(52, 80, 26, 14, dk))
    p.save()


def props():
    """Click-open props and their open states, the clues, the pick-ups' surroundings."""
    digits_plate("clue-mantel", "321", tone=WOOD_D, ink=SAND, size=48)
    p = Pic("clue-tally", 240, 150, -120, -75)
    p.add(rect(-118, -73, 236, 146, SAND, rx=8, stroke=darker(SAND, 0.6), sw=2.5))
    for k, gx in enumerate((-80, -10, 40)):
        for i in range((2, 1, 3)[k]):
            p.add(line(gx + i * 14, -58, gx + i * 14, -8, INK, 5))
    p.add(text(-62, 52, "2", 44, INK), text(-10, 52, "1", 44, INK), text(56, 52, "3", 44, INK))
    p.save()
    digits_plate("clue-post", "4123", tone=darker(WOOD_D, 0.8), ink=PAPER, size=44)
    digits_plate("clue-shutter", "2341", tone=lighter(WOOD_L, 0.3), size=40)
    digits_plate("clue-hearth", "1432", tone=STONE_L, size=40)
    digits_plate("clue-plate", "1342", tone=PAPER, ink=RED, size=40)
    digits_plate("clue-drawers", "231", tone=WOOD_L, size=40)
    p = Pic("title-board", 420, 84)
    p.add(rect(2, 2, 416, 80, WOOD_D, rx=12), rect(10, 10, 400, 64, WOOD_M, rx=8, stroke=darker(WOOD_D), sw=2),
          circle(22, 42, 5, BRASS), circle(398, 42, 5, BRASS))
    p.save()
    p = Pic("clue-chest", 300, 80, -150, -40)
    p.add(card(-148, -38, 296, 76, "3 · 5 · 10 · 5", 40, ink=RED, stroke=darker(PAPER, 0.6), sw=2.5))
    p.save()
    p = Pic("inner-book", 520, 340)
    p.add(rect(2, 2, 516, 336, "#7a3b2e", rx=12), rect(22, 16, 234, 308, PAPER, stroke=darker(PAPER, 0.6)),
          rect(262, 16, 234, 308, PAPER, stroke=darker(PAPER, 0.6)))
    for i in range(6):
        p.add(line(44, 50 + i * 24, 230, 50 + i * 24, "#c9b999", 2))
    p.add(text(380, 120, "1 4 3 2", 46, INK), path("M300,170 C340,150 420,150 460,170", "none", stroke=RED, sw=3),
          rect(330, 200, 100, 80, "none", rx=6, stroke=WOOD_D, sw=3), circle(380, 240, 10, BRASS, sw=1.5))
    p.save()
    p = Pic("inner-paper", 440, 320)
    p.add(path("M2,2 L400,2 L438,40 L438,318 L2,318 Z", PAPER, stroke=darker(PAPER, 0.6), sw=2.5),
          text(220, 150, "3 · 5 · 10 · 5", 48, RED), rect(120, 200, 200, 80, "none", stroke=IRON, sw=3, rx=8))
    p.save()
    # small props: shutter, hearth stone, chest lid, barrel lid, jar lid, bag flap, pouch, padlock
    simple = {
        "shutter": (220, 300, WOOD_M), "chest-lid": (420, 120, "#8a5a3b"),
        "barrel-lid": (240, 70, WOOD_L), "jar-lid": (150, 40, "#a8805a"), "bag-flap": (300, 140, mix(SAND, WOOD_L, 0.3)),
    }
    for name, (w, h, tone) in simple.items():
        p = Pic(name, w, h)
        p.add(rect(2, 2, w - 4, h - 4, tone, rx=8))
        if name in ("shutter", "chest-lid", "barrel-lid"):
            p.add(*planks(8, 8, w - 16, h - 16, tone, 4, vertical=name == "shutter"))
        if name == "chest-lid":
            p.add(rect(w / 2 - 20, h - 40, 40, 30, BRASS, rx=4, sw=1.5))
        p.save()
    # the loose hearth stone: warmer than the wall, standing proud of it, cracked round its edge
    p = Pic("hearth-stone", 200, 120)
    p.add(rect(6, 8, 194, 112, "#000000", rx=10, stroke=None, opacity="0.3"),
          rect(2, 2, 194, 112, "#c9a27a", rx=10, stroke=darker("#c9a27a", 0.55), sw=3),
          rect(12, 12, 174, 92, lighter("#c9a27a", 0.2), rx=8, stroke=None),
          path("M30,20 l18,14 l-6,16 M160,90 l-14,-10 l4,-14", "none", stroke=darker("#c9a27a", 0.5), sw=2),
          rect(86, 96, 28, 10, darker("#c9a27a", 0.6), rx=4, stroke=None))
    p.save()
    p = Pic("window-view", 220, 300)
    p.add(rect(2, 2, 216, 296, SKY, sw=3), ellipse(70, 200, 80, 110, LEAF_M, stroke=None), rect(0, 230, 220, 70, SEA_M, stroke=None))
    p.save()
    p = Pic("barrel-open", 260, 300)
    p.add(path("M20,20 C0,150 0,150 20,290 L240,290 C260,150 260,150 240,20 Z", WOOD_M),
          ellipse(130, 24, 110, 22, INK), line(6, 100, 254, 100, IRON, 6), line(6, 220, 254, 220, IRON, 6))
    p.save()
    p = Pic("chest-inside", 420, 220)
    p.add(rect(2, 2, 416, 216, "#7a4a33", rx=10), rect(22, 22, 376, 176, darker("#7a4a33", 0.5), rx=6))
    p.save()
    p = Pic("jar", 170, 200)
    p.add(path("M30,20 L140,20 C170,60 170,170 130,196 L40,196 C0,170 0,60 30,20 Z", "#b5653f"),
          rect(30, 10, 110, 20, lighter("#b5653f", 0.2), rx=6))
    p.save()
    p = Pic("bag-big", 340, 300)
    p.add(path("M20,100 C0,300 340,300 320,100 C300,40 40,40 20,100 Z", SAND), line(40, 96, 300, 96, WOOD_D, 5))
    p.save()
    p = Pic("pouch-big", 200, 360)
    p.add(path("M20,40 L180,40 L190,300 L100,356 L10,300 Z", "#7a4a2e"), rect(40, 2, 120, 50, WOOD_D, rx=8))
    p.save()
    p = Pic("padlock", 200, 240)
    p.add(path("M50,110 L50,60 A50,50 0 0,1 150,60 L150,110", "none", stroke=IRON, sw=16), rect(20, 100, 160, 130, BRASS, rx=16),
          circle(100, 150, 12, INK, stroke=None), rect(94, 156, 12, 36, INK, stroke=None))
    p.save()
    p = Pic("padlock-open", 200, 240)
    p.add(path("M50,70 L50,20 A50,50 0 0,1 150,20 L150,40", "none", stroke=IRON, sw=16), rect(20, 100, 160, 130, BRASS, rx=16),
          circle(100, 150, 12, INK, stroke=None))
    p.save()
    for name, tone in (("shelf-plank", WOOD_D), ("crate-top", WOOD_L), ("bin", WOOD_D), ("rack-bar", WOOD_D), ("post-top", WOOD_D)):
        p = Pic(name, 500, 40)
        p.add(rect(2, 2, 496, 36, tone, rx=6))
        p.save()


def draw_all():
    dials()
    lock_art()
    press()
    plate()
    boards()
    targets()
    props()
    extras()
    closeups()
    yard_bridge()


def extras():
    p = Pic("socket-ring", 80, 80, -40, -40)
    p.add(circle(0, 0, 34, "none", stroke=lighter(BRASS, 0.3), sw=2, opacity="0.5"))
    p.save()
    p = Pic("drawer-face", 240, 92)
    p.add(rect(2, 2, 236, 88, WOOD_L, rx=4), rect(96, 36, 48, 14, BRASS, rx=4, sw=1.5))
    p.save()
    p = Pic("river-glints", 380, 110)
    for i in range(9):
        p.add(path("M%g,%g q10,-4 20,0" % (20 + (i * 83) % 340, 12 + i * 11), "none", stroke=PAPER, sw=2.5, opacity="0.7"))
    p.save()
    p = Pic("mist", 220, 80)
    for i in range(3):
        p.add(ellipse(50 + i * 60, 40 - 8 * (i % 2), 60, 16, PAPER, stroke=None, opacity="0.25"))
    p.save()


def yard_bridge():
    """The finished footbridge seen from the yard: planks and a rail over the stumps of the old one."""
    p = Pic("yard-footbridge", 170, 150, 0, -30)
    # placed at the crossing's top-left (398, 312): it spans the river from bank to bank
    p.add(rect(52, -24, 60, 136, WOOD_L))
    for i in range(1, 6):
        p.add(line(54, -24 + i * 22, 110, -24 + i * 22, darker(WOOD_L, 0.75), 1.5))
    p.add(rect(46, -30, 8, 146, WOOD_D, sw=1.5), rect(110, -30, 8, 146, WOOD_D, sw=1.5))
    p.save()


def closeups():
    """The surfaces the close-ups' pick-ups stand on, drawn in stage units (viewBox 0 40 710 440)."""
    def view(name):
        return Pic(name, 710, 440, 0, 40)

    p = view("closeup-workbench")
    p.add(rect(60, 330, 590, 34, WOOD_L), rect(60, 322, 590, 12, lighter(WOOD_L, 0.25), stroke=None),
          rect(90, 364, 40, 120, WOOD_D), rect(580, 364, 40, 120, WOOD_D), rect(130, 430, 450, 22, WOOD_D, sw=1.5),
          rect(560, 270, 70, 52, IRON), rect(575, 250, 40, 22, lighter(IRON, 0.3)), line(610, 296, 660, 296, IRON, 6))
    p.save()
    p = view("closeup-shelf")
    p.add(rect(60, 320, 590, 22, WOOD_D), poly([(90, 342), (130, 342), (90, 400)], darker(WOOD_D)),
          poly([(620, 342), (580, 342), (620, 400)], darker(WOOD_D)),
          path("M360,320 c-10,-40 50,-40 40,0 Z", CLAY), ellipse(380, 286, 16, 8, lighter(CLAY, 0.3)))
    p.save()
    p = view("closeup-bookshelf")
    p.add(rect(40, 60, 630, 420, WOOD_D))
    for row, y in enumerate((90, 330)):
        p.add(rect(60, y, 590, 200 if row == 0 else 140, darker(WOOD_D, 0.6), stroke=None))
        p.add(rect(60, y + (200 if row == 0 else 140) - 10, 590, 14, WOOD_M, sw=1.5))
    for k in range(14):
        tone = ("#7a3b2e", SEA_D, LEAF_D, BRASS, "#8a5a6b")[k % 5]
        if 4 <= k <= 9:
            continue  # the gap where the Book and the Box stand
        p.add(rect(70 + k * 41, 190 + (k % 3) * 10, 34, 90 - (k % 3) * 10, tone, sw=1.5))
    p.save()
    p = view("closeup-rack")
    p.add(rect(80, 140, 550, 24, WOOD_D))
    for x in (180, 300, 420, 540):
        p.add(rect(x, 164, 10, 30, WOOD_M, sw=1.5))
    p.add(rect(80, 330, 550, 26, WOOD_D), rect(100, 356, 20, 40, darker(WOOD_D), sw=1.5), rect(590, 356, 20, 40, darker(WOOD_D), sw=1.5))
    p.save()
    p = view("closeup-crate")
    p.add(rect(110, 320, 490, 150, WOOD_L))
    p.add(*planks(110, 320, 490, 150, WOOD_L, 4, vertical=False))
    p.add(poly([(110, 320), (160, 280), (650, 280), (600, 320)], lighter(WOOD_L, 0.2)),
          poly([(600, 320), (650, 280), (650, 430), (600, 470)], darker(WOOD_L, 0.85)))
    p.save()
    p = view("closeup-bin")
    p.add(rect(90, 350, 380, 120, WOOD_D), ellipse(280, 352, 190, 30, CLAY), ellipse(280, 350, 150, 18, lighter(CLAY, 0.2), stroke=None),
          rect(480, 420, 200, 20, WOOD_M, sw=1.5))
    p.save()
    p = view("closeup-niche")
    p.add(rect(90, 120, 530, 260, darker(STONE_D, 0.6), rx=40), rect(90, 330, 530, 30, WOOD_D, sw=1.5))
    p.save()
    p = view("closeup-riverbank")
    p.add(rect(80, 220, 16, 150, WOOD_D), ellipse(88, 220, 10, 4, WOOD_L),
          path("M96,250 C150,240 180,250 210,300", "none", stroke=SAND, sw=3))
    for x in (420, 450, 640, 670, 300):
        p.add(path("M%g,480 C%g,420 %g,380 %g,340" % (x, x - 6, x + 4, x - 8), "none", stroke=LEAF_D, sw=4))
    p.add(ellipse(600, 470, 110, 26, LEAF_M, stroke=None), ellipse(560, 250, 70, 18, STONE_M))
    p.save()
    p = view("closeup-post")
    p.add(rect(150, 120, 70, 360, WOOD_D), ellipse(185, 120, 35, 10, WOOD_L),
          path("M220,300 c40,20 40,60 0,80", "none", stroke=SAND, sw=6))
    p.save()
