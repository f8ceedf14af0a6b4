"""Game 21's drawing kit: its pen on the kit (mvkit.pen), its tones beside the house palette,
and the old house's surfaces (wallpaper, tiles, planks, beams), each drawn over the 800 x 480 stage."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit import palette, surfaces  # noqa: E402
from mvkit.cards import tag  # noqa: E402,F401
from mvkit.pen import Pen  # noqa: E402
from mvkit.picture import drawing, lg, rg, rnd  # noqa: E402,F401
from mvkit.svg import Book, mix  # noqa: E402,F401

ART = os.path.join(HERE, "..", "assets", "art")
PEN = Pen(outline_k=0.72, ink=palette.INK)
P, R, C, EL, L, G, T, dk, lt = PEN.P, PEN.R, PEN.C, PEN.EL, PEN.L, PEN.G, PEN.T, PEN.dk, PEN.lt


# @draw(name, w, h, ox, oy): the function's parts become the picture `name` of the art folder.
draw = drawing(Book(ART), prefix="d")


WOOD = [palette.WOOD_D, palette.WOOD_M, palette.WOOD_L]
DARKWOOD = ["#5a3a26", "#6b4a33", "#7b5638"]
BLUE = [palette.SEA_D, palette.SEA_M, palette.SEA_L]
PAPER = [palette.SAND, palette.PAPER]
BRASS = palette.BRASS
RED = palette.RED
INK = palette.INK_D
IRON = ["#4a5258", "#66717a", "#8a949b"]
GREEN = ["#4f6b3a", "#6e8c4d", "#93b06a"]

# Each room's wall and floor: the close-ups of a room share its surfaces.
ROOMS = {
    "study": {"wall": "#5f6e58", "stripe": "#56644f", "wainscot": WOOD[0], "floor": DARKWOOD},
    "kitchen": {"wall": "#d8c9a3", "stripe": "#cbbb93", "wainscot": "#8fa6a0", "floor": ["#9c7a56", "#a8845e", "#8f6e4c"]},
    "workshop": {"wall": "#6d7b80", "stripe": "#637075", "wainscot": "#54606a", "floor": ["#7a6450", "#836c56", "#6f5a47"]},
    "attic": {"wall": "#7b5d45", "stripe": "#6f533d", "wainscot": "#5a4030", "floor": ["#6b4f3a", "#765842", "#614733"]},
}




def vignette(w=800, h=480):
    return surfaces.vignette(w, h, 0.62, "#140c06", 0.5)


def light(w=800, h=480):
    """The warm light from the upper left that every view shares."""
    return R(0, 0, w, h, lg([(0, "#fff4d8", 0.16), (0.6, "#fff4d8", 0), (1, "#1a0f08", 0.22)], 0, 0, 1, 1), stroke=None)


def wallpaper(room, y0=0, y1=480, stripes=True):
    c = ROOMS[room]
    out = [R(0, y0, 800, y1 - y0, c["wall"], stroke=None)]
    if stripes:
        for x in range(0, 800, 40):
            out.append(R(x, y0, 16, y1 - y0, c["stripe"], stroke=None))
    if room == "kitchen":  # tiles behind the stove and the sink
        out = [R(0, y0, 800, y1 - y0, c["wall"], stroke=None)]
        for yy in range(int(y0), int(y1), 36):
            for xx in range(0, 800, 36):
                out.append(R(xx + 1, yy + 1, 34, 34, c["stripe"] if (xx // 36 + yy // 36) % 2 else c["wall"],
                             stroke=dk(c["wall"], 0.85), sw=1))
    if room in ("workshop", "attic"):  # vertical boards; the attic's rough boards lie along the wall
        vertical = room == "workshop"
        n = 16 if vertical else math.ceil((y1 - y0) / 30)
        out = [R(0, y0, 800, y1 - y0, c["wall"], stroke=None)]
        out += surfaces.planks(0, y0, 800, y1 - y0, [c["wall"], c["stripe"]], n, vertical, seam=dk(c["wall"], 0.7),
                               sw=1.5 if vertical else 1.2)
    return out


def floor(room, y0, seed=1):
    return surfaces.planks(0, y0, 800, 480 - y0, ROOMS[room]["floor"], 6, vertical=False, seam_k=0.7, joints=3,
                           joint_span=(0.05, 0.95), seed=seed)


def wainscot(room, y0, y1):
    c = ROOMS[room]["wainscot"]
    out = [R(0, y0, 800, y1 - y0, c, stroke=dk(c), sw=2)]
    for x in range(20, 800, 110):
        out.append(R(x, y0 + 14, 86, y1 - y0 - 28, lt(c, 0.08), stroke=dk(c, 0.8), sw=1.5, rx=3))
    out.append(R(0, y0 - 6, 800, 8, lt(c, 0.15), stroke=dk(c), sw=1.5))
    return out


def room_wall(room, floor_y=360, wainscot_h=0, seed=1):
    out = wallpaper(room, 0, floor_y)
    if wainscot_h:
        out += wainscot(room, floor_y - wainscot_h, floor_y)
    out += floor(room, floor_y, seed)
    out.append(R(0, floor_y - 4, 800, 10, DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=1.5))
    return out


def closeup(room, surface=None, seed=3):
    """A close-up's ground: the room's wall, and a table top or floor where things stand."""
    out = wallpaper(room)
    if surface == "table":
        out += [R(0, 380, 800, 100, WOOD[1], stroke=dk(WOOD[1]), sw=2), R(0, 376, 800, 10, WOOD[2], stroke=dk(WOOD[1]), sw=1.5)]
    elif surface == "floor":
        out += floor(room, 390, seed)
    elif surface == "shelf":
        out += [R(0, 360, 800, 24, WOOD[1], stroke=dk(WOOD[1]), sw=2), R(0, 384, 800, 96, dk(ROOMS[room]["wall"], 0.8), stroke=None)]
    return out


def screw(x, y, r=3.2):
    return G([C(x, y, r, IRON[2], stroke=dk(IRON[1]), sw=1), L(x - r * 0.6, y, x + r * 0.6, y, dk(IRON[1]), 1)])


def rad(a):
    return math.radians(a)
