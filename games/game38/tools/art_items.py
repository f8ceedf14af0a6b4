"""The 43 item pictures, 64 x 64 around their centre: clay, boxes, symbols, tools, keys, coins."""
from lodge import (BRASS, CLAY, INK, IRON, PAPER, Pic, RED, SAND, SEA_D, SEA_M, WOOD_D, WOOD_L, WOOD_M, circle,
                   darker, ellipse, g, lighter, line, path, poly, rect)

# item number -> picture name
NAMES = {}


def item(n, slug):
    NAMES[n] = "item-%d-%s" % (n, slug)
    return Pic(NAMES[n], 64, 64, -32, -32)


def clay(n, shade):
    p = item(n, "clay")
    c = lighter(CLAY, shade)
    p.add(path("M-22,12 C-26,-4 -14,-18 0,-18 C16,-18 26,-6 22,10 C18,20 -16,22 -22,12 Z", c),
          path("M-12,-8 C-6,-12 4,-12 8,-8", "none", stroke=lighter(c, 0.4), sw=3))
    p.save()


def box(n, tone, band, slug="box"):
    p = item(n, slug)
    p.add(rect(-24, -10, 48, 32, tone, rx=3), rect(-27, -20, 54, 14, lighter(tone, 0.25), rx=3),
          rect(-4, -20, 8, 42, band, stroke=darker(band)), circle(0, 2, 4, BRASS, sw=1.5))
    p.save()


# The symbols: a carved glyph on a round wooden token, each its own sign and colour.
GLYPHS = {
    "sun": lambda c: [circle(0, 0, 8, c, sw=1.5)] + [
        line(11 * dx, 11 * dy, 16 * dx, 16 * dy, c, 3) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7), (-.7, -.7))],
    "fish": lambda c: [path("M-14,0 C-6,-10 8,-10 12,0 C8,10 -6,10 -14,0 Z M12,0 L18,-7 L18,7 Z", c, sw=1.5)],
    "leaf": lambda c: [path("M0,-16 C12,-6 12,8 0,16 C-12,8 -12,-6 0,-16 Z", c, sw=1.5), line(0, -12, 0, 12, INK, 1.5)],
    "moon": lambda c: [path("M6,-15 A16,16 0 1,0 6,15 A11,11 0 1,1 6,-15 Z", c, sw=1.5)],
    "wave": lambda c: [path("M-16,-4 q4,-7 8,0 t8,0 t8,0 t8,0 M-16,7 q4,-7 8,0 t8,0 t8,0 t8,0", "none", stroke=c, sw=4)],
    "star": lambda c: [poly([(0, -16), (4, -5), (15, -5), (6, 2), (10, 14), (0, 7), (-10, 14), (-6, 2), (-15, -5), (-4, -5)], c, sw=1.5)],
    "drop": lambda c: [path("M0,-16 C8,-4 12,2 12,7 A12,12 0 0,1 -12,7 C-12,2 -8,-4 0,-16 Z", c, sw=1.5)],
    "tree": lambda c: [poly([(0, -16), (12, 6), (-12, 6)], c, sw=1.5), rect(-3, 6, 6, 9, WOOD_D, sw=1)],
    "ring": lambda c: [circle(0, 0, 13, "none", stroke=c, sw=5), circle(0, 0, 4, c, sw=1)],
}


def token(n, glyph, color, rim=WOOD_L):
    p = item(n, "symbol-" + glyph)
    p.add(circle(0, 0, 27, rim), circle(0, 0, 21, lighter(rim, 0.45), stroke=darker(rim), sw=1.5), *GLYPHS[glyph](color))
    p.save()


def coin(n, glyph, color):
    p = item(n, "coin-" + glyph)
    p.add(circle(0, 0, 26, BRASS, stroke=darker(BRASS, 0.55)), circle(0, 0, 20, lighter(BRASS, 0.35), stroke=darker(BRASS), sw=1.5),
          *GLYPHS[glyph](color))
    p.save()


def key(n, tone, slug):
    p = item(n, slug)
    p.add(circle(-14, 0, 12, tone), circle(-14, 0, 5, lighter(SAND, 0.2)),
          rect(-3, -4, 30, 8, tone, rx=2), rect(16, 4, 5, 9, tone, sw=1.5), rect(23, 4, 4, 6, tone, sw=1.5))
    p.save()


def draw_all():
    for n, shade in zip(range(1, 6), (0.0, 0.12, 0.24, 0.06, 0.18)):
        clay(n, shade)
    box(6, WOOD_M, RED)
    token(7, "sun", RED)
    token(8, "fish", SEA_D)
    token(9, "leaf", "#4f6b3e")
    token(10, "moon", BRASS)
    token(11, "wave", SEA_M)
    p = item(12, "book")
    p.add(rect(-22, -26, 44, 52, "#7a3b2e", rx=3), rect(-18, -22, 38, 44, PAPER, stroke=darker(PAPER), sw=1),
          rect(-24, -26, 10, 52, darker("#7a3b2e"), rx=2), rect(-8, -8, 24, 14, BRASS, sw=1.5))
    p.save()
    box(13, "#7b8a5a", BRASS, "box-green")
    box(14, SEA_M, WOOD_D, "box-blue")
    p = item(15, "hammer")
    p.add(rect(-4, -6, 8, 34, WOOD_L, rx=2), rect(-18, -24, 36, 16, IRON, rx=3), rect(-18, -24, 10, 16, lighter(IRON, 0.3), rx=2))
    p.save()
    p = item(16, "bag")
    p.add(path("M-20,-4 C-24,20 24,20 20,-4 C16,-14 -16,-14 -20,-4 Z", SAND),
          path("M-12,-12 C-8,-22 8,-22 12,-12", "none", stroke=WOOD_D, sw=3), line(-14, -6, 14, -6, WOOD_D, 3))
    p.save()
    p = item(17, "rod")
    p.add(line(-26, 26, 24, -24, darker(WOOD_D), 6), line(-26, 26, 24, -24, WOOD_L, 3), circle(-14, 14, 6, IRON, sw=1.5),
          path("M24,-24 C30,-10 28,6 26,14", "none", stroke=PAPER, sw=1.2))
    p.save()
    for n, (w, h, tone) in zip(range(18, 23), ((52, 14, WOOD_L), (50, 16, WOOD_M), (54, 13, lighter(WOOD_M, 0.2)),
                                              (48, 15, WOOD_L), (52, 14, WOOD_M))):
        p = item(n, "wood")
        p.add(rect(-w / 2, -h / 2, w, h, tone, rx=2), line(-w / 2 + 6, -2, w / 2 - 8, -2, darker(tone, 0.8), 1.2),
              ellipse(w / 4, 2, 3, 2, darker(tone, 0.6), stroke=None))
        p.save()
    key(23, IRON, "key-iron")
    key(24, "#9a6b3a", "key-bronze")
    box(25, WOOD_D, BRASS, "box-dark")
    box(26, "#a85a3a", SAND, "box-red")
    p = item(27, "knife-pouch")
    p.add(path("M-10,-26 L10,-26 L12,22 L0,28 L-12,22 Z", "#7a4a2e"), rect(-6, -30, 12, 10, WOOD_D, rx=2),
          path("M-6,-10 L6,-10", "none", stroke=lighter("#7a4a2e"), sw=2))
    p.save()
    p = item(28, "ornament")
    p.add(line(0, -28, 0, -14, WOOD_D, 2), circle(0, 2, 16, RED), circle(0, 2, 9, BRASS, sw=1.5),
          path("M-16,2 L16,2 M0,-14 L0,18", "none", stroke=lighter(RED, 0.4), sw=1.5))
    p.save()
    token(29, "star", RED, rim="#b59a6a")
    token(30, "drop", SEA_M, rim="#b59a6a")
    token(31, "tree", "#4f6b3e", rim="#b59a6a")
    p = item(32, "chain")
    for i in range(4):
        p.add(ellipse(-18 + i * 12, (-1) ** i * 3, 9, 6, "none", stroke=IRON, sw=4))
    p.add(rect(16, -10, 14, 16, BRASS, rx=3, sw=1.5), path("M19,-10 a4,5 0 0,1 8,0", "none", stroke=IRON, sw=2.5))
    p.save()
    p = item(33, "net")
    p.add(path("M-24,-20 L24,-20 L16,24 L-16,24 Z", "none", stroke=SAND, sw=2.5))
    for i in range(1, 4):
        p.add(line(-24 + 12 * i, -20, -16 + 8 * i, 24, SAND, 1.5), line(-22 + 2 * i, -20 + 11 * i, 22 - 2 * i, -20 + 11 * i, SAND, 1.5))
    p.add(line(-24, -20, 24, -20, WOOD_D, 3))
    p.save()
    p = item(34, "net-fish")
    p.add(path("M-16,2 C-6,-12 10,-12 16,2 C10,14 -6,14 -16,2 Z M16,2 L24,-6 L24,10 Z", "#8fb3c4"),
          circle(-8, -1, 2, INK, stroke=None),
          path("M-24,-20 L24,-20 L16,24 L-16,24 Z", "none", stroke=SAND, sw=2.5),
          line(-12, -20, -8, 24, SAND, 1.5), line(0, -20, 0, 24, SAND, 1.5), line(12, -20, 8, 24, SAND, 1.5),
          line(-22, 2, 22, 2, SAND, 1.5), line(-24, -20, 24, -20, WOOD_D, 3))
    p.save()
    p = item(35, "nails")
    for dx, rot in ((-12, -10), (0, 0), (12, 12)):
        p.add(g(rect(-2, -18, 4, 38, IRON, sw=1) + rect(-6, -22, 12, 5, lighter(IRON, 0.3), sw=1),
                transform="translate(%d,0) rotate(%d)" % (dx, rot)))
    p.save()
    coin(36, "sun", RED)
    coin(37, "fish", SEA_D)
    coin(38, "leaf", "#4f6b3e")
    coin(39, "moon", INK)
    key(40, BRASS, "key-brass")
    p = item(41, "knife")
    p.add(path("M-6,-6 L20,-6 C26,-4 28,0 28,2 L-6,6 Z", "#c8cdd2"), rect(-30, -6, 24, 12, WOOD_D, rx=4),
          circle(-24, 0, 1.8, BRASS, stroke=None), circle(-12, 0, 1.8, BRASS, stroke=None))
    p.save()
    p = item(42, "clue-paper")
    p.add(path("M-22,-26 L18,-26 L24,-20 L24,26 L-22,26 Z", PAPER), line(-14, -12, 14, -12, "#b9a98a", 2),
          line(-14, 0, 14, 0, "#b9a98a", 2), line(-14, 12, 6, 12, "#b9a98a", 2))
    p.save()
    key(43, "#7f8a94", "key-steel")
    return NAMES
