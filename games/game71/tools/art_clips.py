"""Pictures of game 71's scene clips: the doors, the glass case, the hammer's swing."""
from mvkit import svg as s
from mvkit.palette import BRASS, PAPER, WOOD_D, WOOD_L, WOOD_M

import art_common as c

IRON, IRON_L = "#6d7378", "#a4abb0"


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
    book.add("g71-padlock", 70, 90, s.path("M14 40 L14 22 Q35 -6 56 22 L56 40", "none", stroke=IRON_L, sw=9)
             + s.rrect(4, 38, 62, 48, 8, BRASS) + s.circle(35, 58, 6, "#3b2a10") + s.rect(32, 60, 6, 14, "#3b2a10"),
             ox=-35, oy=-45, shows="zoom6: the padlock (centre origin)")
    book.add("g71-padlock-broken", 70, 90, s.rrect(4, 38, 62, 48, 8, BRASS) + s.path("M14 40 L10 24", "none", stroke=IRON_L, sw=9)
             + s.path("M56 40 L64 30", "none", stroke=IRON_L, sw=9), ox=-35, oy=-45, shows="zoom6: the broken padlock")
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
