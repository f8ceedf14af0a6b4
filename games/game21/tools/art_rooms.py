"""The four rooms of the old house; every hotspot of layout.HOTSPOTS lies over the thing it names."""
from kit import (BLUE, BRASS, C, DARKWOOD, INK, IRON, L, P, PAPER, R, RED, WOOD, dk, draw, floor, light, lt,
                 room_wall, vignette, wallpaper)
from art_furniture import (bookshelf, casket, chest_of_drawers, cupboard, desk, door, hatch, jar, locker,
                           panel, picture_frame, plant, shelf, stove, strongbox, table, toolwall, trunk,
                           wall_safe, window, workbench)
from layout import HOTSPOTS

def box(room, name):
    return HOTSPOTS[room][name]


@draw("room-study", 800, 480)
def study():
    H = lambda n: box("main1", n)  # noqa: E731
    out = room_wall("study", 412, 120, seed=11)
    out += door(*H("zoom22"))
    out.append(R(30, 230, 124, 18, IRON[0], stroke=dk(IRON[0]), sw=2, rx=3))  # the bar across the front door
    x, y, w, h = H("zoom3")
    out += [R(x - 10, y - 10, w + 20, h + 20, WOOD[0], stroke=dk(WOOD[0]), sw=2)] + wall_safe(x, y, w, h)
    x, y, w, h = H("zoom1")
    out += desk(x, y + 24, w, 412 - y - 24)
    out += [R(x + 130, y + 2, 40, 22, PAPER[1], stroke=dk(PAPER[0], 0.7), sw=1.2),  # papers and an ink pot
            C(x + 30, y + 14, 9, INK, stroke=dk(BLUE[0]), sw=1.5)]
    out += bookshelf(404, 96, 120, 196)
    x, y, w, h = H("zoom5")
    out += casket(x + 14, y + 8, w - 28, h - 14)
    out += chest_of_drawers(*H("zoom23"))
    out += picture_frame(*H("zoom25"))
    x, y, w, h = H("zoom10")
    out += strongbox(x, y + 10, w, h - 10)
    x, y, w, h = H("main4")
    out += hatch(x, y, w, h)
    out.append(R(543, 191, 100, 112, DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=2, rx=3))  # the panel's recess in the wall
    out += [light(), vignette()]
    return out


@draw("room-kitchen", 800, 480)
def kitchen():
    H = lambda n: box("main2", n)  # noqa: E731
    out = room_wall("kitchen", 408, 0, seed=12)
    out.append(R(0, 40, 800, 14, WOOD[1], stroke=dk(WOOD[1]), sw=1.5))
    out += window(*H("zoom6"))
    x, y, w, h = H("zoom4")
    out += cupboard(x, y, w, h)
    x, y, w, h = H("zoom19")
    out += shelf(x - 10, y + h - 8, w + 20) + [R(x + 12, y + 8, w - 24, h - 18, "#6d8f5a", stroke=dk("#6d8f5a"), sw=2, rx=3)]
    x, y, w, h = H("zoom26")
    out += shelf(x - 14, y + h - 6, w + 28) + plant(x, y, w, h, 3)
    out += plant(*H("zoom24"), 4)
    x, y, w, h = H("zoom2")
    out += [R(x, y, w, h, IRON[1], stroke=dk(IRON[0]), sw=2.5, rx=4), C(x + w * 0.3, y + h * 0.5, 12, INK, stroke=IRON[0], sw=2),
            *[R(x + w * (0.52 + 0.14 * i), y + h * 0.35, w * 0.11, h * 0.3, PAPER[1], stroke=INK, sw=1) for i in range(3)]]
    out += stove(*H("zoom15"))
    x, y, w, h = H("zoom11")
    out += [R(x, y, w, h, WOOD[1], stroke=dk(WOOD[1]), sw=2.5, rx=3), R(x + 6, y + 6, w - 12, h - 12, lt(WOOD[1], 0.1), stroke=dk(WOOD[1], 0.8), sw=1.5),
            C(x + w * 0.8, y + h / 2, 4, BRASS, stroke=dk(BRASS), sw=1)]
    x, y, w, h = H("zoom28")
    out += [R(x, y, w, h, DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=2.5), R(x + 6, y + 6, w - 12, h - 12, "#3a4a50", stroke=None),
            R(x + w * 0.3, y + h * 0.35, w * 0.4, h * 0.45, "#4d6a73", stroke=dk("#4d6a73"), sw=1.2)]
    # the dresser: bread bin on its top, lock 4's drawer, the pantry below
    out += [R(392, 296, 290, 112, WOOD[0], stroke=dk(WOOD[0]), sw=2.5), R(392, 288, 290, 10, WOOD[2], stroke=dk(WOOD[1]), sw=2)]
    x, y, w, h = H("zoom13")
    out += [R(x, y + 10, w, h - 10, "#c0392b", stroke=dk(RED), sw=2, rx=10), R(x + w * 0.25, y + h * 0.5, w * 0.5, 8, PAPER[1], stroke=None, rx=3)]
    x, y, w, h = H("zoom7")
    out += [R(x, y, w, h, WOOD[1], stroke=dk(WOOD[1]), sw=2, rx=2), C(x + w / 2, y + h / 2, 4, BRASS, stroke=dk(BRASS), sw=1),
            R(x, y + h + 8, w, h, WOOD[1], stroke=dk(WOOD[1]), sw=2, rx=2), C(x + w / 2, y + h * 1.5 + 8, 4, BRASS, stroke=dk(BRASS), sw=1)]
    x, y, w, h = H("zoom21")
    out += cupboard(x, y + 6, w, h - 6, WOOD[1], 2)
    out += table(230, 360, 170, 60)
    out += [light(), vignette()]
    return out


@draw("room-workshop", 800, 480)
def workshop():
    H = lambda n: box("main3", n)  # noqa: E731
    out = room_wall("workshop", 400, 0, seed=13)
    out += toolwall(*H("zoom12"))
    out.append(R(258, 82, 80, 80, DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=2, rx=3))
    out += panel(262, 86, 72, 72)
    x, y, w, h = H("zoom27")
    out += shelf(x, y + h - 8, w)
    for i, col in enumerate(["#6d8f5a", "#4f8fb3", "#c0392b", "#d9a66b"]):
        out += jar(x + 14 + i * 48, y + 10, 32, h - 22, col)
    out += locker(*H("zoom16"))
    out += workbench(40, 330, 440, 70)
    x, y, w, h = H("zoom8")
    out += [R(x, y + 10, w, h - 10, "#c0392b", stroke=dk(RED), sw=2, rx=3), R(x + w * 0.35, y, w * 0.3, 14, IRON[1], stroke=dk(IRON[1]), sw=2, rx=4)]
    x, y, w, h = H("zoom20")
    out += [R(x + 10, y + 28, w - 20, 38, IRON[0], stroke=dk(IRON[0]), sw=2), L(x + 20, y + 28, x + 40, y + 6, IRON[1], 3)]  # a vice
    x, y, w, h = H("zoom14")
    out += cupboard(x, y, w, h, "#7b6a52", 1)
    out += [light(), vignette()]
    return out


@draw("room-attic", 800, 480)
def attic():
    out = wallpaper("attic", 0, 392)
    out += floor("attic", 392, 14)
    # roof beams slanting from the ridge
    out += [P("M0 40 L340 40 L0 260 Z", DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=2, opacity=0.9),
            P("M800 40 L420 40 L800 260 Z", DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=2, opacity=0.9)]
    for x in (110, 230, 560, 680):
        out.append(R(x, 40, 18, 352, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=2))
    out += window(354, 70, 84, 70)
    out += trunk(360, 250, 240, 150)
    out += [R(60, 300, 90, 100, WOOD[1], stroke=dk(WOOD[1]), sw=2), R(70, 250, 70, 50, WOOD[2], stroke=dk(WOOD[1]), sw=2)]  # crates
    x, y, w, h = HOTSPOTS["main4"]["main1"]
    out += [R(x, y + 10, w, h - 20, INK, stroke=DARKWOOD[0], sw=4), L(x + 30, y + 10, x + 30, y + h - 10, WOOD[0], 5),
            L(x + w - 30, y + 10, x + w - 30, y + h - 10, WOOD[0], 5)]
    out += [light(), vignette()]
    return out


def all_rooms():
    study()
    kitchen()
    workshop()
    attic()
