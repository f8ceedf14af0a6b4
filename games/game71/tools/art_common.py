"""Shared pieces of game 71's scenery: sky, sea, grass, stone and timber surfaces, and the props
that appear in more than one view (lighthouse, cottage, dish)."""
from mvkit import surfaces
from mvkit import svg as s
from mvkit.palette import BRASS, RED, SEA_D, SEA_L, SEA_M, WOOD_D, WOOD_M

GRASS, GRASS_D, GRASS_L = "#7d9a52", "#5f7a3c", "#a3bd72"
ROCK, ROCK_D, ROCK_L = "#8a8178", "#6a625b", "#aaa197"
STONE_WALL, STONE_WALL_D = "#b3a48c", "#8e7f69"
WHITE = "#f4eee0"
NIGHT = "#3b4a5a"


def sky(defs, h=260, top="#8fc3df", bottom="#e7f1ec"):
    return s.rect(0, 0, 800, h, defs.linear([(0, top), (1, bottom)]), stroke=None)


def cloud(x, y, k=1.0):
    return s.g(s.ellipse(0, 0, 46, 14, "#fbf8f0", stroke=None) + s.ellipse(-18, -8, 20, 12, "#fbf8f0", stroke=None)
               + s.ellipse(14, -10, 24, 14, "#fbf8f0", stroke=None), "translate(%s %s) scale(%s)" % (x, y, k))


def gull(x, y, k=1.0):
    return s.path("M%s %s q8 -8 16 0 q8 -8 16 0" % (x, y), "none", stroke="#4a4a4a", sw=2.2 * k)


def sea(defs, y, h=480):
    out = s.rect(0, y, 800, h - y, defs.linear([(0, SEA_M), (1, SEA_D)]), stroke=None)
    for i, (x, yy) in enumerate([(60, 14), (210, 30), (390, 12), (560, 26), (700, 40), (130, 52), (470, 60)]):
        out += s.path("M%d %d q10 -5 20 0" % (x, y + yy), "none", stroke=SEA_L, sw=2, opacity=0.7)
    return out


def grass_ground(y, h=480, tint=GRASS):
    return s.path("M0 %d Q200 %d 400 %d T800 %d L800 %d L0 %d Z" % (y, y - 16, y, y - 10, h, h), tint, stroke=GRASS_D)


def tuft(x, y, k=1.0):
    return "".join(s.path("M%s %s q%s %s %s %s" % (x, y, dx * k, -14 * k, dx * 1.6 * k, -22 * k), "none",
                          stroke=GRASS_D, sw=2) for dx in (-6, -2, 3, 7))


def stone_wall(x, y, w, h, base=STONE_WALL, rows=8):
    """Cut stone in courses of blocks 80 wide, the joints a darker tone."""
    return "".join(surfaces.stones(x, y, w, h, rows, [base], base, outline=STONE_WALL_D, width=(80, 1), offset=40,
                                   gap=0, rx=0))


def planks(x, y, w, h, base=WOOD_M, vertical=True, n=8):
    """Boards of one tone with darker seams."""
    return "".join(surfaces.planks(x, y, w, h, [base], n, vertical, seam_k=0.78, sw=2))


def lighthouse(x, y, w, h, door=True, lit=False):
    """A white tower with red bands; (x, y) its top-left, the lantern on top."""
    top_w = w * 0.7
    body = s.poly([(x + (w - top_w) / 2, y + 50), (x + (w + top_w) / 2, y + 50), (x + w, y + h), (x, y + h)], WHITE)
    bands = ""
    for k in (0.35, 0.65):
        yy = y + 50 + (h - 50) * k
        inset = (w - top_w) / 2 * (1 - k)
        bands += s.poly([(x + inset, yy), (x + w - inset, yy), (x + w - inset * 0.9, yy + 26), (x + inset * 0.9, yy + 26)], RED)
    lamp = (s.rect(x + w * 0.2, y + 40, w * 0.6, 12, "#3e3a36")
            + s.rect(x + w * 0.28, y + 12, w * 0.44, 28, "#fff3b0" if lit else "#9fc3d3")
            + s.path("M%s %s L%s %s L%s %s Z" % (x + w * 0.22, y + 12, x + w * 0.5, y - 8, x + w * 0.78, y + 12), RED)
            + s.line(x + w * 0.5, y - 8, x + w * 0.5, y - 18, "#3e3a36", 2))
    out = body + bands + lamp
    if door:
        dx = x + w / 2 - 22
        out += s.path("M%s %s L%s %s A22 22 0 0 1 %s %s L%s %s Z" % (
            dx, y + h, dx, y + h - 48, dx + 44, y + h - 48, dx + 44, y + h), WOOD_D)
    out += s.rect(x + w * 0.45, y + 110, 14, 20, "#5d7f95")
    return out


def cottage(x, y):
    """The keeper's cottage, 220 x 170 from (x, y): slate roof, whitewashed walls, green door."""
    walls = s.rect(x, y + 60, 220, 110, "#efe6d2")
    roof = s.poly([(x - 14, y + 64), (x + 110, y), (x + 234, y + 64)], "#55606b")
    chimney = s.rect(x + 160, y + 4, 22, 40, "#a0705a")
    door = s.rect(x + 96, y + 78, 52, 92, "#4f7a52") + s.circle(x + 138, y + 126, 3, BRASS)
    win = s.rect(x + 24, y + 84, 48, 40, "#9cc7de") + s.line(x + 48, y + 84, x + 48, y + 124, "#efe6d2", 3)
    win2 = s.rect(x + 168, y + 84, 40, 40, "#9cc7de") + s.line(x + 188, y + 84, x + 188, y + 124, "#efe6d2", 3)
    return roof + chimney + walls + door + win + win2


def dish(cx, cy, r, angle=0):
    """The dish antenna on its mast, tipped by `angle` degrees."""
    mast = s.rect(cx - 8, cy, 16, r * 1.6, "#8d949a")
    bowl = s.g(s.path("M%s %s A%s %s 0 0 0 %s %s Z" % (-r, 0, r, r * 0.55, r, 0), "#dfe4e6")
               + s.line(0, 0, 0, -r * 0.7, "#6d7378", 3) + s.circle(0, -r * 0.7, 5, RED),
               "translate(%s %s) rotate(%s)" % (cx, cy, -30 + angle))
    return mast + bowl


def sun(x, y):
    return s.circle(x, y, 30, "#fff1b8", stroke=None) + s.circle(x, y, 44, "#fff1b8", stroke=None, opacity=0.35)
