"""The old house's furniture, drawn into boxes (x, y, w, h) in stage units, so that a room and its
close-ups draw the same thing at two sizes."""
import math
from kit import BLUE, BRASS, C, DARKWOOD, G, GREEN, INK, IRON, L, P, PAPER, R, RED, WOOD, dk, lg, lt, rad, rnd


def door(x, y, w, h, col=WOOD[0], keyhole=True):
    out = [R(x - 8, y - 8, w + 16, h + 8, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=2.5),
           R(x, y, w, h, col, stroke=dk(col), sw=2.5)]
    pw, ph = w * 0.34, h * 0.36
    for (px, py) in [(x + w * 0.1, y + h * 0.07), (x + w * 0.56, y + h * 0.07), (x + w * 0.1, y + h * 0.55),
                     (x + w * 0.56, y + h * 0.55)]:
        out.append(R(px, py, pw, ph, lt(col, 0.1), stroke=dk(col, 0.8), sw=1.8, rx=2))
    kx, ky = x + w * 0.84, y + h * 0.5
    out.append(C(kx, ky, max(4, w * 0.05), BRASS, stroke=dk(BRASS), sw=1.5))
    if keyhole:
        out.append(R(kx - w * 0.035, ky + h * 0.03, w * 0.07, h * 0.08, BRASS, stroke=dk(BRASS), sw=1.2, rx=2))
        out.append(C(kx, ky + h * 0.055, max(1.5, w * 0.012), INK, stroke=None))
    return out


def wall_safe(x, y, w, h):
    return [R(x, y, w, h, IRON[1], stroke=dk(IRON[0]), sw=2.5, rx=4),
            R(x + w * 0.1, y + h * 0.12, w * 0.8, h * 0.76, IRON[2], stroke=dk(IRON[1]), sw=1.8, rx=3),
            *[R(x + w * (0.2 + 0.22 * i), y + h * 0.34, w * 0.16, h * 0.3, PAPER[1], stroke=INK, sw=1) for i in range(3)],
            C(x + w * 0.8, y + h * 0.5, w * 0.05, BRASS, stroke=dk(BRASS), sw=1)]


def desk(x, y, w, h):
    top = WOOD[1]
    return [R(x, y, w, 16, WOOD[2], stroke=dk(top), sw=2),
            R(x + 8, y + 16, w * 0.36, h - 16, top, stroke=dk(top), sw=2),
            R(x + 16, y + 26, w * 0.36 - 16, (h - 36) / 2 - 4, lt(top, 0.1), stroke=dk(top, 0.8), sw=1.5),
            R(x + 16, y + 26 + (h - 36) / 2, w * 0.36 - 16, (h - 36) / 2 - 4, lt(top, 0.1), stroke=dk(top, 0.8), sw=1.5),
            R(x + w - 22, y + 16, 14, h - 16, top, stroke=dk(top), sw=2)]


def bookshelf(x, y, w, h, seed=4):
    out = [R(x, y, w, h, WOOD[0], stroke=dk(WOOD[0]), sw=2.5)]
    r = rnd(seed)
    rows = 4
    for i in range(rows):
        sy = y + 8 + i * (h - 8) / rows
        out.append(R(x + 6, sy, w - 12, (h - 8) / rows - 8, DARKWOOD[0], stroke=None))
        out.append(R(x + 4, sy + (h - 8) / rows - 8, w - 8, 6, WOOD[1], stroke=dk(WOOD[1]), sw=1.2))
        bx = x + 8
        while bx < x + w - 18 and i != 2:
            bw = r.uniform(7, 13)
            bh = r.uniform(0.6, 0.9) * ((h - 8) / rows - 10)
            col = r.choice([RED, BLUE[0], GREEN[0], "#7a4a6a", WOOD[2], "#3d5c5a"])
            out.append(R(bx, sy + (h - 8) / rows - 8 - bh, bw, bh, col, stroke=dk(col), sw=1))
            bx += bw + 1.5
    return out


def casket(x, y, w, h, col="#7a4a6a"):
    return [R(x, y + h * 0.3, w, h * 0.7, col, stroke=dk(col), sw=2, rx=3),
            P("M%g %g Q%g %g %g %g L%g %g Z" % (x, y + h * 0.32, x + w / 2, y - h * 0.1, x + w, y + h * 0.32, x, y + h * 0.32),
              lt(col, 0.12), sw=2),
            R(x + w * 0.35, y + h * 0.42, w * 0.3, h * 0.3, BRASS, stroke=dk(BRASS), sw=1.2, rx=2)]


def chest_of_drawers(x, y, w, h, col=WOOD[1]):
    out = [R(x, y, w, h, col, stroke=dk(col), sw=2.5), R(x - 4, y - 8, w + 8, 10, WOOD[2], stroke=dk(col), sw=2)]
    dh = (h - 12) / 3
    for i in range(3):
        dy = y + 4 + i * dh
        out.append(R(x + 6, dy, w - 12, dh - 4, lt(col, 0.1), stroke=dk(col, 0.8), sw=1.8, rx=2))
        out.append(C(x + w / 2, dy + dh / 2 - 2, max(3, w * 0.035), BRASS, stroke=dk(BRASS), sw=1.2))
    return out


def picture_frame(x, y, w, h, stickers=True):
    out = [R(x, y, w, h, BRASS, stroke=dk(BRASS), sw=2.5), R(x + 8, y + 8, w - 16, h - 16, BLUE[2], stroke=dk(BRASS, 0.8), sw=1.5),
           P("M%g %g L%g %g L%g %g L%g %g Z" % (x + 8, y + h - 8, x + w * 0.38, y + h * 0.45, x + w * 0.6, y + h * 0.7,
                                              x + w - 8, y + h - 8), GREEN[1], stroke=dk(GREEN[1]), sw=1.2),
           C(x + w * 0.72, y + h * 0.32, w * 0.08, "#f3d690", stroke=None)]
    if stickers:
        out += [R(x + w * 0.14, y + h * 0.2, w * 0.22, h * 0.2, "#e8c84a", stroke=dk("#e8c84a"), sw=1, rx=2),
                R(x + w * 0.62, y + h * 0.62, w * 0.22, h * 0.2, "#e59bb0", stroke=dk("#e59bb0"), sw=1, rx=2)]
    return out


def strongbox(x, y, w, h, col=IRON[0]):
    return [R(x, y, w, h, col, stroke=dk(col), sw=2.5, rx=3), R(x + 6, y + 6, w - 12, h - 12, IRON[1], stroke=dk(col), sw=1.5, rx=2),
            *[R(x + w * (0.22 + 0.15 * i), y + h * 0.36, w * 0.11, h * 0.28, PAPER[1], stroke=INK, sw=1) for i in range(4)]]


def hatch(x, y, w, h):
    out = [R(x, y, w, 22, DARKWOOD[0], stroke=dk(DARKWOOD[0]), sw=2), R(x + 6, y + 3, w - 12, 16, INK, stroke=None)]
    # a folding ladder down from the hatch
    lx0, lx1 = x + w * 0.22, x + w * 0.78
    out += [L(lx0, y + 20, lx0 - 6, y + h, WOOD[0], 5), L(lx1, y + 20, lx1 + 6, y + h, WOOD[0], 5)]
    for k in range(1, 6):
        yy = y + 20 + k * (h - 24) / 5.5
        t = (yy - y - 20) / (h - 20)
        out.append(L(lx0 - 6 * t, yy, lx1 + 6 * t, yy, WOOD[1], 4))
    return out


def window(x, y, w, h, garden=True):
    out = [R(x - 8, y - 8, w + 16, h + 16, WOOD[2], stroke=dk(WOOD[1]), sw=2.5)]
    if garden:
        out += [R(x, y, w, h, lg([(0, "#8fc0d8"), (1, "#d4e8e4")]), stroke=None),
                P("M%g %g Q%g %g %g %g L%g %g L%g %g Z" % (x, y + h * 0.7, x + w * 0.4, y + h * 0.5, x + w, y + h * 0.66,
                                                         x + w, y + h, x, y + h), GREEN[1], stroke=None),
                C(x + w * 0.25, y + h * 0.55, w * 0.14, GREEN[0], stroke=dk(GREEN[0]), sw=1.2)]
    out += [L(x + w / 2, y, x + w / 2, y + h, WOOD[2], 6), L(x, y + h / 2, x + w, y + h / 2, WOOD[2], 6),
            R(x - 12, y + h + 4, w + 24, 10, WOOD[1], stroke=dk(WOOD[1]), sw=1.5)]
    return out


def cupboard(x, y, w, h, col="#8fa6a0", doors=2):
    out = [R(x, y, w, h, col, stroke=dk(col), sw=2.5, rx=2)]
    dw = (w - 12) / doors
    for i in range(doors):
        out.append(R(x + 6 + i * dw, y + 6, dw - 4, h - 12, lt(col, 0.1), stroke=dk(col, 0.8), sw=1.8, rx=2))
        out.append(C(x + 6 + i * dw + (dw - 4) * (0.85 if i == 0 else 0.15), y + h / 2, 3.5, BRASS, stroke=dk(BRASS), sw=1))
    return out


def stove(x, y, w, h):
    col = "#3f4a4f"
    return [R(x, y, w, h, col, stroke=dk(col), sw=2.5, rx=4), R(x + 8, y + h * 0.34, w - 16, h * 0.56, "#2d3538", stroke=dk(col), sw=2, rx=3),
            R(x + w * 0.25, y + h * 0.44, w * 0.5, h * 0.22, "#22282a", stroke=BRASS, sw=1.5, rx=3),
            R(x - 4, y - 8, w + 8, 12, "#55626a", stroke=dk(col), sw=2),
            *[C(x + w * (0.2 + 0.2 * i), y + h * 0.18, 6, BRASS if i != 1 else INK, stroke=dk(BRASS), sw=1.2) for i in range(4)]]


def table(x, y, w, h, col=WOOD[1]):
    return [R(x, y, w, 14, WOOD[2], stroke=dk(col), sw=2), R(x + 10, y + 14, 12, h - 14, col, stroke=dk(col), sw=2),
            R(x + w - 22, y + 14, 12, h - 14, col, stroke=dk(col), sw=2)]


def plant(x, y, w, h, leaves=4, seed=5):
    out = [P("M%g %g L%g %g L%g %g L%g %g Z" % (x + w * 0.25, y + h * 0.7, x + w * 0.75, y + h * 0.7, x + w * 0.68, y + h,
                                              x + w * 0.32, y + h), "#b5563a", sw=2)]
    for i in range(leaves):
        a = -150 + i * (120 / max(1, leaves - 1))
        cx, cy = x + w / 2, y + h * 0.7
        tx, ty = cx + w * 0.45 * math.cos(rad(a)), cy + h * 0.6 * math.sin(rad(a))
        out.append(P("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx, cy, (cx + tx) / 2 - 10, (cy + ty) / 2 - 10, tx, ty,
                                                           (cx + tx) / 2 + 10, (cy + ty) / 2 + 10, cx, cy), GREEN[1], sw=1.5))
    return out


def workbench(x, y, w, h):
    return [R(x, y, w, 18, WOOD[2], stroke=dk(WOOD[1]), sw=2), R(x + 10, y + 18, 16, h - 18, WOOD[0], stroke=dk(WOOD[0]), sw=2),
            R(x + w - 26, y + 18, 16, h - 18, WOOD[0], stroke=dk(WOOD[0]), sw=2),
            R(x + 26, y + h * 0.7, w - 52, 10, WOOD[0], stroke=dk(WOOD[0]), sw=1.5)]


def toolwall(x, y, w, h):
    out = [R(x, y, w, h, "#a88b64", stroke=dk("#a88b64"), sw=2)]
    for i in range(6):
        for j in range(4):
            out.append(C(x + 12 + i * (w - 24) / 5, y + 12 + j * (h - 24) / 3, 1.8, dk("#a88b64", 0.6), stroke=None))
    # hammer, saw, wrench, pliers, as large as the board they hang on
    s = w / 190.0
    out += [G([R(-4, 0, 8, 46, WOOD[1], sw=1.2), R(-14, -8, 28, 12, IRON[1], sw=1.2)], tr="translate(%g %g) scale(%g)" % (x + w * 0.16, y + h * 0.25, s)),
            G([P("M0 0 L46 0 L46 14 L0 30 Z", IRON[2], sw=1.2), R(-14, -4, 16, 26, WOOD[0], sw=1.2, rx=4)],
              tr="translate(%g %g) scale(%g)" % (x + w * 0.36, y + h * 0.3, s)),
            G([R(-3, 0, 6, 44, IRON[1], sw=1.2), C(0, 0, 8, "none", stroke=IRON[1], sw=4)], tr="translate(%g %g) scale(%g)" % (x + w * 0.72, y + h * 0.3, s)),
            G([L(0, 0, -8, 40, IRON[0], 4), L(0, 0, 8, 40, IRON[0], 4)], tr="translate(%g %g) scale(%g)" % (x + w * 0.88, y + h * 0.28, s))]
    return out


def shelf(x, y, w, col=WOOD[1]):
    return [R(x, y, w, 10, col, stroke=dk(col), sw=1.8), P("M%g %g l10 0 l-10 16 Z" % (x + 8, y + 10), dk(col), sw=1),
            P("M%g %g l-10 0 l10 16 Z" % (x + w - 8, y + 10), dk(col), sw=1)]


def jar(x, y, w, h, col, lid=True):
    out = [R(x, y + h * 0.2, w, h * 0.8, col, stroke=dk(col), sw=1.8, rx=w * 0.2),
           R(x + w * 0.15, y + h * 0.35, w * 0.2, h * 0.45, lt(col, 0.4), stroke=None, rx=3)]
    if lid:
        out.append(R(x - 2, y + h * 0.05, w + 4, h * 0.18, BRASS, stroke=dk(BRASS), sw=1.5, rx=2))
    return out


def locker(x, y, w, h, col="#4d6a73"):
    out = [R(x, y, w, h, col, stroke=dk(col), sw=2.5, rx=2)]
    for i in range(5):
        out.append(R(x + w * 0.2, y + 14 + i * 9, w * 0.6, 4, dk(col, 0.7), stroke=None, rx=2))
    out.append(R(x + w * 0.2, y + h * 0.45, w * 0.6, h * 0.12, PAPER[1], stroke=INK, sw=1))
    return out


def panel(x, y, w, h):
    """The four-button panel with its hand-shaped recess, seen from afar."""
    col = WOOD[0]
    out = [R(x, y, w, h, col, stroke=dk(col), sw=2, rx=4), R(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.4, DARKWOOD[0], stroke=None, rx=4)]
    for i in range(4):
        out.append(C(x + w * (0.2 + 0.2 * i), y + h * 0.7, w * 0.07, RED, stroke=dk(RED), sw=1))
    return out


def trunk(x, y, w, h, col=WOOD[0]):
    return [R(x, y + h * 0.3, w, h * 0.7, col, stroke=dk(col), sw=2.5, rx=3),
            P("M%g %g Q%g %g %g %g Z" % (x, y + h * 0.32, x + w / 2, y - h * 0.05, x + w, y + h * 0.32), lt(col, 0.1), sw=2.5),
            R(x + w * 0.12, y + h * 0.28, 12, h * 0.72, IRON[1], stroke=dk(IRON[1]), sw=1.5),
            R(x + w * 0.88 - 12, y + h * 0.28, 12, h * 0.72, IRON[1], stroke=dk(IRON[1]), sw=1.5)]
