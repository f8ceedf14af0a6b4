"""The rooms of the lodge, the jetty, the close-up and inner-view backgrounds and the screens.
Rooms are drawn in stage units (viewBox 0 40 710 440) around the rectangles of layout.py."""
from layout import MAIN1, MAIN2, MAIN3, MAIN4, ZOOM1
from lodge import (LINE, BRASS, INK, IRON, LEAF_D, LEAF_L, LEAF_M, PAPER, Pic, SAND, SEA_D, SEA_M, SKY, STONE_D, STONE_L,
                   STONE_M, WOOD_D, WOOD_L, WOOD_M, circle, darker, ellipse, g, lighter, line, mix, path, planks,
                   poly, rect, stones, text)


def room(name):
    return Pic(name, 710, 440, 0, 40)


def sky_and_trees(p, horizon):
    p.add(rect(0, 40, 710, horizon - 40, p.grad(lighter(SKY, 0.2), SKY), stroke=None))
    for i, x in enumerate(range(-20, 740, 70)):
        h = 60 + (i * 37) % 50
        p.add(ellipse(x, horizon - h / 3, 52, h, mix(LEAF_D, SKY, 0.35), stroke=None))
    p.add(rect(0, horizon - 10, 710, 14, mix(LEAF_D, SKY, 0.25), stroke=None))


def water(p, y, h, x=0, w=710):
    p.add(rect(x, y, w, h, p.grad(SEA_M, SEA_D), stroke=None))
    for i in range(8):
        yy = y + 12 + i * (h - 20) / 8
        xx = x + (i * 97) % (w - 120)
        p.add(path("M%g,%g q15,-5 30,0 t30,0" % (xx, yy), "none", stroke=lighter(SEA_M, 0.45), sw=2))


def door(p, r, tone=WOOD_M, knob=BRASS):
    x, y, w, h = r
    p.add(rect(x - 8, y - 10, w + 16, h + 10, darker(tone, 0.6), stroke="auto"))
    p.add(*planks(x, y, w, h, tone, 4))
    p.add(rect(x + 6, y + h * 0.25, w - 12, 8, darker(tone, 0.7), sw=1.5), rect(x + 6, y + h * 0.7, w - 12, 8, darker(tone, 0.7), sw=1.5),
          circle(x + w - 14, y + h * 0.52, 5, knob, sw=1.5))


def main1():
    p = room("room-yard")
    sky_and_trees(p, 230)
    p.add(rect(0, 230, 710, 250, p.grad(LEAF_L, LEAF_M), stroke=None))
    water(p, 300, 110, 330, 380)
    # the creek's banks and the stumps of the old footbridge
    p.add(path("M330,300 C360,318 350,400 330,410 L330,480 L0,480 L0,300 Z", LEAF_M, stroke=None))
    # the stumps of the old footbridge on both banks of the creek's mouth
    x, y, w, h = MAIN1["bmain3"]
    for py in (y - 26, y + 86):
        p.add(rect(x + 36, py, 12, 30, WOOD_D, sw=1.5), rect(x + 100, py, 12, 30, WOOD_D, sw=1.5))
    p.add(rect(x + 44, y - 14, 60, 12, WOOD_M, sw=1.5), rect(x + 44, y + 92, 60, 12, WOOD_M, sw=1.5))
    # the far bank and the path to the jetty
    x, y, w, h = MAIN1["zoom1"]
    p.add(path("M560,300 C600,270 640,250 710,236 L710,300 Z", LEAF_L, stroke=None),
          path("M%g,%g C%g,%g %g,%g %g,%g" % (x + 10, y + h, x + 40, y + 60, x + 70, y + 40, x + w, y + 20),
               "none", stroke=SAND, sw=14), rect(x + w - 46, y + 8, 8, 44, WOOD_D, sw=1.5),
          rect(x + w - 70, y + 8, 54, 18, WOOD_L, rx=3, sw=1.5), text(x + w - 43, y + 22, "&#x2192;", 14, INK))
    # the lodge
    p.add(rect(20, 130, 290, 250, WOOD_M, stroke="auto"))
    p.add(*planks(20, 130, 290, 250, WOOD_M, 12, vertical=False))
    p.add(poly([(0, 140), (165, 50), (330, 140)], "#7a4a33"), poly([(14, 134), (165, 62), (316, 134)], "#9a5f3f", stroke=None))
    p.add(rect(40, 170, 70, 60, SKY, sw=2.5), line(75, 170, 75, 230, WOOD_D, 3), line(40, 200, 110, 200, WOOD_D, 3))
    p.add(rect(270, 60, 26, 60, STONE_M, sw=2))
    door(p, MAIN1["main2"])
    p.add(rect(150, 370, 120, 12, WOOD_D, sw=1.5))
    # the woodpile
    x, y, w, h = MAIN1["woodpile"]
    for i in range(3):
        for j in range(4 - i):
            cx = x + 22 + j * 28 + i * 14
            cy = y + h - 14 - i * 22
            p.add(circle(cx, cy, 12, WOOD_L, sw=1.5), circle(cx, cy, 5, "none", stroke=darker(WOOD_L, 0.7), sw=1.2))
    p.save()


def shelf(p, x, y, w):
    p.add(rect(x, y, w, 10, WOOD_D, sw=1.5), poly([(x + 8, y + 10), (x + 20, y + 10), (x + 8, y + 26)], darker(WOOD_D)),
          poly([(x + w - 8, y + 10), (x + w - 20, y + 10), (x + w - 8, y + 26)], darker(WOOD_D)))


def cabinet(p, r, tone=WOOD_M, lockbox=True):
    x, y, w, h = r
    p.add(rect(x, y, w, h, darker(tone, 0.85)), rect(x + 6, y + 6, w / 2 - 8, h - 12, tone, sw=1.5),
          rect(x + w / 2 + 2, y + 6, w / 2 - 8, h - 12, tone, sw=1.5))
    if lockbox:
        p.add(rect(x + w / 2 - 12, y + h / 2 - 10, 24, 20, BRASS, rx=3, sw=1.5), circle(x + w / 2, y + h / 2, 3, INK, stroke=None))


def main2():
    p = room("room-workshop")
    p.add(*planks(0, 40, 710, 380, lighter(WOOD_M, 0.1), 14))
    p.add(rect(0, 420, 710, 60, p.grad(WOOD_D, darker(WOOD_D)), stroke=None), line(0, 420, 710, 420, LINE, 2.5))
    r = MAIN2
    # pottery shelf with the clay jar
    x, y, w, h = r["zoom3"]
    shelf(p, x, y + h - 14, w)
    p.add(path("M%g,%g c-8,-22 22,-22 14,0 Z" % (x + 92, y + h - 14), "#b5653f"),
          ellipse(x + 110, y + h - 26, 12, 12, lighter("#b5653f", 0.2)))
    # bookshelf
    x, y, w, h = r["zoom11"]
    p.add(rect(x, y, w, h, WOOD_D))
    for i in range(3):
        sy = y + 10 + i * 60
        p.add(rect(x + 6, sy + 48, w - 12, 6, darker(WOOD_D), sw=1))
        for j in range(5):
            tone = ("#7a3b2e", SEA_D, "#4f6b3e", BRASS, "#8a5a6b")[(i + j) % 5]
            p.add(rect(x + 12 + j * 20, sy + 8 + (j % 2) * 6, 14, 40 - (j % 2) * 6, tone, sw=1.2))
    # rod rack
    x, y, w, h = r["zoom14"]
    p.add(rect(x, y + h - 20, w, 14, WOOD_D, sw=1.5), rect(x, y + 10, w, 10, WOOD_D, sw=1.5))
    for i in range(3):
        p.add(line(x + 20 + i * 36, y + h - 12, x + 30 + i * 36, y + 14, IRON, 3), circle(x + 22 + i * 36, y + h - 40, 5, "none", stroke=IRON, sw=2))
    cabinet(p, r["zoom4"])
    x, y, w, h = r["bzoom3"]
    p.add(rect(x, y, w, h, BRASS, sw=1.5), rect(x + 5, y + 5, w - 10, h - 10, SKY, sw=1),
          path("M%g,%g l14,-14 l10,8 l14,-16 l18,22 Z" % (x + 6, y + h - 6), LEAF_M, sw=1))
    # workbench with its vice
    x, y, w, h = r["zoom2"]
    p.add(rect(x, y, w, 20, WOOD_L), rect(x + 10, y + 20, 14, h - 20, WOOD_D, sw=1.5), rect(x + w - 24, y + 20, 14, h - 20, WOOD_D, sw=1.5),
          rect(x + 24, y + h - 30, w - 48, 10, WOOD_D, sw=1.5), rect(x + w - 60, y - 18, 30, 18, IRON, sw=1.5))
    # mantel beam and hearth
    x, y, w, h = r["zoom5"]
    p.add(rect(x, y, w, h, WOOD_D), line(x + 20, y + 12, x + 50, y + 12, darker(WOOD_D, 0.6), 2), line(x + 90, y + 20, x + 130, y + 20, darker(WOOD_D, 0.6), 2))
    x, y, w, h = r["zoom7"]
    p.add(*stones(x, y, w, h, 5, seed=7))
    p.add(rect(x + 30, y + 60, w - 60, h - 60, INK, rx=4, stroke=STONE_D), ellipse(x + w / 2, y + h - 16, 34, 12, "#e07a2e", stroke=None),
          poly([(x + w / 2 - 20, y + h - 16), (x + w / 2, y + h - 60), (x + w / 2 + 20, y + h - 16)], "#f0b23a", stroke=None))
    # tool chest
    x, y, w, h = r["zoom6"]
    p.add(rect(x, y, w, h, "#6d4a36"), rect(x - 4, y - 8, w + 8, 16, darker("#6d4a36", 0.9)), rect(x + w / 2 - 10, y + 8, 20, 18, BRASS, rx=3, sw=1.5))
    cabinet(p, r["zoom12"], tone=mix(WOOD_M, SEA_D, 0.2))
    x, y, w, h = r["bzoom9"]
    p.add(rect(x, y, w, h, SAND, sw=1.5))
    # the tally of lock 10's code: two strokes, one, three
    for k, gx in enumerate((x + 14, x + 40, x + 58)):
        for i in range((2, 1, 3)[k]):
            p.add(line(gx + i * 7, y + 12, gx + i * 7, y + h - 12, INK, 2.5))
    # the symbol board's room copy stands here (a clip); its niche
    x, y, w, h = r["zoom13"]
    p.add(rect(x - 4, y - 4, w + 8, h + 8, darker(WOOD_D, 0.8), sw=1.5))
    x, y, w, h = r["zoom8"]
    p.add(rect(x, y, w, h, WOOD_M), rect(x + 8, y + 10, w - 16, h / 2 - 14, WOOD_L, sw=1.5),
          rect(x + 8, y + h / 2 + 4, w - 16, h / 2 - 14, WOOD_L, sw=1.5), rect(x + w / 2 - 10, y + 16, 20, 12, BRASS, rx=2, sw=1.2))
    x, y, w, h = r["zoom10"]
    p.add(rect(x, y, w, h, SKY, sw=3), ellipse(x + 20, y + 60, 30, 40, LEAF_M, stroke=None), line(x + w / 2, y, x + w / 2, y + h, WOOD_D, 4),
          line(x, y + h / 2, x + w, y + h / 2, WOOD_D, 4), rect(x - 6, y + h, w + 12, 8, WOOD_D, sw=1.5))
    door(p, r["main3"], tone=WOOD_D)
    p.save()


def main3():
    p = room("room-shed-bank")
    sky_and_trees(p, 200)
    p.add(rect(0, 200, 710, 280, p.grad(LEAF_L, LEAF_M), stroke=None))
    water(p, 326, 154, 520, 190)
    # the creek winding down from the shed to the river, under the footbridge's place
    x, y, w, h = MAIN3["zoom15"]
    p.add(path("M%g,%g C%g,%g %g,%g %g,%g L%g,%g C%g,%g %g,%g %g,%g Z" % (
        x + 40, y - 30, x + 70, y + 10, x + 50, y + 60, x + 70, y + h + 4, x + w - 40, y + h + 4,
        x + w - 60, y + 60, x + w - 30, y + 10, x + w - 50, y - 30), SEA_M, stroke=darker(SEA_M), sw=2))
    for i in range(3):
        p.add(path("M%g,%g q10,-4 20,0 t20,0" % (x + 80 + i * 20, y + 20 + i * 30), "none", stroke=lighter(SEA_M, 0.45), sw=2))
    for px in (x + 50, x + w - 62):
        p.add(rect(px, y + 8, 12, 40, WOOD_D, sw=1.5))
    # the lodge's back wall and door
    p.add(rect(0, 90, 126, 300, WOOD_M))
    p.add(*planks(0, 90, 126, 300, WOOD_M, 8, vertical=False))
    door(p, MAIN3["bmain2"], tone=WOOD_D)
    # the boat shed
    p.add(rect(300, 140, 240, 250, "#7a5a44"))
    p.add(*planks(300, 140, 240, 250, "#8a6a50", 8))
    p.add(poly([(284, 150), (420, 70), (556, 150)], "#5a3f30"))
    x, y, w, h = MAIN3["zoom17"]
    p.add(rect(x, y, w, h, "#6d4a36", rx=4), rect(x + w / 2 - 10, y + 18, 20, 22, BRASS, rx=3, sw=1.5))
    x, y, w, h = MAIN3["zoom18"]
    p.add(rect(x - 6, y - 6, w + 12, h + 6, STONE_M))
    p.add(*planks(x, y, w, h, "#6b4a33", 4))
    p.add(rect(x + w / 2 - 12, y + h / 2 - 14, 24, 28, IRON, rx=4, sw=1.5), circle(x + w / 2, y + h / 2 - 2, 4, INK, stroke=None))
    # the river bank with its post
    x, y, w, h = MAIN3["zoom31"]
    p.add(rect(x + 20, y - 20, 12, 90, WOOD_D, sw=1.5), path("M%g,%g C%g,%g %g,%g %g,%g" % (x + 26, y - 18, x + 60, y + 10, x + 90, y + 40, x + 110, y + 70),
                                                              "none", stroke=SAND, sw=1.5))
    p.save()


def main4():
    p = room("room-cellar")
    p.add(*stones(0, 40, 710, 400, 8, seed=38))
    p.add(rect(0, 440, 710, 40, p.grad(STONE_D, darker(STONE_D)), stroke=None), line(0, 440, 710, 440, LINE, 2.5))
    r = MAIN4
    x, y, w, h = r["main1"]
    for i in range(7):
        p.add(rect(x + i * 12, y + h - (i + 1) * 30, w - i * 12, 30, WOOD_M if i % 2 else WOOD_L, sw=1.5))
    p.add(rect(x + 60, y, 50, 40, lighter(SKY, 0.3), sw=2))
    x, y, w, h = r["zoom19"]
    p.add(circle(x + w / 2, y + h / 2, 44, BRASS, stroke=darker(BRASS, 0.5)), circle(x + w / 2, y + h / 2, 30, lighter(BRASS, 0.3)),
          line(x + w / 2, y + h / 2, x + w / 2, y + h / 2 - 26, INK, 4))
    for key in ("zoom20", "zoom25"):
        x, y, w, h = r[key]
        p.add(rect(x, y, w, h, IRON, rx=6), rect(x + 10, y + 14, w - 20, 22, INK, rx=3, sw=1), rect(x + w / 2 - 6, y + h - 30, 12, 16, BRASS, sw=1))
    x, y, w, h = r["zoom21"]
    p.add(rect(x, y + 20, w, 20, WOOD_D))
    x, y, w, h = r["zoom26"]
    p.add(rect(x, y, w, h, darker(STONE_D, 0.7), rx=8), rect(x, y + h - 12, w, 12, WOOD_D, sw=1.5))
    x, y, w, h = r["zoom28"]
    p.add(rect(x, y, w, h, STONE_L, rx=10), circle(x + w / 2, y + h / 2, 28, STONE_M), circle(x + w / 2, y + h / 2, 16, STONE_D))
    x, y, w, h = r["zoom29"]
    p.add(rect(x, y, w, h, WOOD_M))
    for i in range(3):
        p.add(rect(x + 8, y + 8 + i * 34, w - 16, 28, WOOD_L, sw=1.5), circle(x + w / 2, y + 22 + i * 34, 4, BRASS, sw=1))
    x, y, w, h = r["zoom23"]
    p.add(rect(x, y + 20, w, h - 20, WOOD_D), ellipse(x + w / 2, y + 24, w / 2, 14, "#b5653f"))
    x, y, w, h = r["zoom22"]
    p.add(rect(x, y + 40, w, h - 40, WOOD_L))
    p.add(*planks(x, y + 40, w, h - 40, WOOD_L, 3, vertical=False))
    x, y, w, h = r["zoom27"]
    p.add(ellipse(x + w / 2, y + h / 2, w / 2, h / 2, WOOD_M), line(x + 4, y + h * 0.3, x + w - 4, y + h * 0.3, IRON, 4),
          line(x + 4, y + h * 0.7, x + w - 4, y + h * 0.7, IRON, 4))
    x, y, w, h = r["zoom30"]
    p.add(rect(x, y + 20, w, h - 20, "#5a6b4a"), rect(x - 4, y + 10, w + 8, 20, darker("#5a6b4a", 0.9)),
          rect(x + w / 2 - 10, y + 34, 20, 16, BRASS, sw=1.2))
    x, y, w, h = r["zoom24"]
    p.add(rect(x, y + 30, w, h - 30, "#7a4a33"), path("M%g,%g a%g,30 0 0,1 %g,0 Z" % (x, y + 32, w / 2, w), "#8a5a3b"),
          rect(x + w / 2 - 12, y + 40, 24, 22, BRASS, rx=3, sw=1.5))
    p.save()


def jetty():
    p = room("room-jetty")
    sky_and_trees(p, 190)
    water(p, 190, 290)
    x, y, w, h = ZOOM1["zoom16"]
    p.add(poly([(0, 480), (0, 360), (260, 300), (330, 330), (120, 480)], WOOD_L))
    for i in range(6):
        p.add(line(30 + i * 40, 470 - i * 10, 60 + i * 44, 330 - i * 4, darker(WOOD_L, 0.7), 1.5))
    p.add(rect(x + 18, y, 36, h, WOOD_D), ellipse(x + 36, y, 18, 6, WOOD_L), path("M%g,%g c20,10 20,30 0,40" % (x + 54, y + 60), "none", stroke=SAND, sw=4))
    p.save()


def backgrounds():
    """Close-up and inner-view backgrounds, one per family of places."""
    p = room("bg-workshop")
    p.add(*planks(0, 40, 710, 340, lighter(WOOD_M, 0.15), 9))
    p.add(rect(0, 380, 710, 100, p.grad(WOOD_D, darker(WOOD_D)), stroke=None), line(0, 380, 710, 380, LINE, 2.5))
    p.save()
    p = room("bg-cellar")
    p.add(*stones(0, 40, 710, 350, 6, seed=5))
    p.add(rect(0, 390, 710, 90, p.grad(STONE_D, darker(STONE_D)), stroke=None), line(0, 390, 710, 390, LINE, 2.5))
    p.save()
    p = room("bg-bank")
    sky_and_trees(p, 170)
    p.add(rect(0, 170, 710, 310, p.grad(LEAF_L, LEAF_M), stroke=None))
    water(p, 300, 180, 0, 710)
    p.save()
    p = room("bg-shed")
    p.add(*planks(0, 40, 710, 440, "#8a6a50", 10))
    p.save()
    p = room("bg-inner")
    p.add(rect(0, 40, 710, 440, darker(INK, 0.9), stroke=None, opacity="0.88"),
          rect(70, 70, 570, 380, p.grad(lighter(WOOD_L, 0.35), WOOD_L), rx=18, stroke=WOOD_D, sw=3))
    p.save()


def screens():
    p = Pic("screen-start-38", 800, 480)
    p.add(rect(0, 0, 800, 480, p.grad(lighter(SKY, 0.2), SKY), stroke=None))
    for i, x in enumerate(range(-40, 840, 80)):
        p.add(ellipse(x, 250, 60, 80 + (i * 29) % 40, mix(LEAF_D, SKY, 0.3), stroke=None))
    p.add(rect(0, 300, 800, 180, p.grad(SEA_M, SEA_D), stroke=None))
    p.add(rect(470, 150, 260, 170, WOOD_M), poly([(450, 160), (600, 80), (750, 160)], "#7a4a33"),
          rect(575, 220, 50, 100, WOOD_D), rect(500, 190, 50, 40, SKY, sw=2))
    p.add(rect(440, 320, 330, 16, WOOD_L), *(rect(460 + i * 60, 336, 10, 60, WOOD_D, sw=1.5) for i in range(6)))
    p.save()
    p = Pic("screen-cong-38", 800, 480)
    p.add(rect(0, 0, 800, 480, p.grad("#f0c27a", "#e08a4f"), stroke=None), circle(600, 330, 70, "#f7d76b", stroke=None))
    p.add(rect(0, 330, 800, 150, p.grad(SEA_M, SEA_D), stroke=None))
    p.add(path("M420,372 L640,372 L610,410 L450,410 Z", WOOD_M), line(530, 372, 530, 300, WOOD_D, 4),
          poly([(534, 304), (590, 350), (534, 350)], PAPER))
    p.save()


def draw_all():
    main1()
    main2()
    main3()
    main4()
    jetty()
    backgrounds()
    screens()
