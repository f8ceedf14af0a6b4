"""The house pieces of the game-screen furniture: coin, buttons, panels, wells and icons.

The same house look as the hub's pictures: flat shapes, soft darker outlines, light from the upper left,
brass rims, sea-blue, red and green faces, paper-cream icons. Every helper returns an SVG fragment; the
shapes, the palette and the pieces the hub shares come from the kit (tools/mvkit).
"""
import math
from functools import partial

from mvkit import house
from mvkit.house import (arrow_icon, check_icon, close_icon, header_band, paper_well, play_icon,  # noqa: F401
                         round_button, waves)
from mvkit.palette import BRASS, PAPER, SEA_D, WELL, WOOD_M
from mvkit.svg import circle, darker, f, lighter, line, path, poly, rrect, rrect_path, shadow

# The game screen's coins and speaker are small: thinner outlines than the hub's.
coin = partial(house.coin, rims=(1.2, 0.8))
speaker = partial(house.speaker, sw=1.3)


# ---------------------------------------------------------------- house pieces

def sq_button(x, y, w, h, face=SEA_D, ring=BRASS, r=9):
    """Square house button: soft drop shadow, brass rim, coloured face, a light strip along the top."""
    s = shadow(rrect_path(x, y, w, h, r), 1.2, 2, 0.28)
    s += rrect(x, y, w, h, r, ring, stroke=darker(ring, 0.6), sw=1.8)
    s += rrect(x + 3.5, y + 3.5, w - 7, h - 7, r - 3, face, stroke=darker(face, 0.6), sw=1.4)
    s += line(x + 9, y + 7.5, x + w - 11, y + 7.5, lighter(face, 0.3), sw=2, opacity=0.7)
    return s


def pill_button(x, y, w, h, face=SEA_D, ring=BRASS):
    r = h / 2.0
    s = shadow(rrect_path(x, y, w, h, r), 1.5, 3, 0.25)
    s += rrect(x, y, w, h, r, ring, stroke=darker(ring, 0.6), sw=2)
    s += rrect(x + 4, y + 4, w - 8, h - 8, r - 4, face, stroke=darker(face, 0.6), sw=1.5)
    s += line(x + r, y + 9, x + w - r, y + 9, lighter(face, 0.28), sw=3, opacity=0.75)
    return s


def panel(x, y, w, h, paper=PAPER, wood=WOOD_M, r=14, rivets=True, inset=12):
    s = shadow(rrect_path(x, y, w, h, r), 3, 5, 0.3)
    s += rrect(x, y, w, h, r, wood, stroke=darker(wood, 0.55), sw=2.5)
    s += rrect(x + 3, y + 3, w - 6, h - 6, r - 2, "none", stroke=lighter(wood, 0.3), sw=2, opacity=0.7)
    s += rrect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(3, r - 8), paper, stroke=darker(wood, 0.55), sw=2)
    s += path("M{a} {b} H{c} V{d}".format(a=f(x + inset + 8), b=f(y + h - inset - 3), c=f(x + w - inset - 3),
                                          d=f(y + inset + 8)), "none", stroke=darker(paper, 0.9), sw=3, opacity=0.7)
    if rivets:
        for (px, py) in ((x + 7, y + 7), (x + w - 7, y + 7), (x + 7, y + h - 7), (x + w - 7, y + h - 7)):
            s += circle(px, py, 3.2, BRASS, stroke="#7d6410", sw=1)
    return s


def dark_well(x, y, w, h, r=7):
    s = rrect(x, y, w, h, r, WELL, stroke="#1a120d", sw=1.5)
    s += line(x + 5, y + 3, x + w - 5, y + 3, "#120c08", sw=2, opacity=0.8)
    s += line(x + 6, y + h - 1.5, x + w - 6, y + h - 1.5, "#6e5443", sw=1, opacity=0.7)
    return s


def restart_icon(cx, cy, r, col=PAPER, sw=4):
    """A circular arrow, open at the top right, head pointing clockwise."""
    a0, a1 = math.radians(-60), math.radians(230)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    s = path("M{a} {b} A{r} {r} 0 1 0 {c} {d}".format(a=f(x1), b=f(y1), r=f(r), c=f(x0), d=f(y0)), "none",
             stroke=col, sw=sw, stroke_linecap="round")
    # head at (x0, y0), tangent direction going clockwise
    hx, hy = math.sin(a0), -math.cos(a0)          # direction of travel at the arc's end
    nx, ny = math.cos(a0), math.sin(a0)
    k = r * 0.62
    tip = (x0 + hx * k * 1.1, y0 + hy * k * 1.1)
    s += poly([tip, (x0 + nx * k * 0.8 - hx * 1, y0 + ny * k * 0.8 - hy * 1),
               (x0 - nx * k * 0.8 - hx * 1, y0 - ny * k * 0.8 - hy * 1)], col, stroke=col, sw=1.2)
    return s


def house_icon(cx, cy, s, col=PAPER):
    pts = [(cx, cy - s), (cx + s, cy - s * 0.05), (cx + s * 0.7, cy - s * 0.05), (cx + s * 0.7, cy + s * 0.85),
           (cx + s * 0.2, cy + s * 0.85), (cx + s * 0.2, cy + s * 0.3), (cx - s * 0.2, cy + s * 0.3),
           (cx - s * 0.2, cy + s * 0.85), (cx - s * 0.7, cy + s * 0.85), (cx - s * 0.7, cy - s * 0.05),
           (cx - s, cy - s * 0.05)]
    return poly(pts, col, stroke=darker(col, 0.7), sw=1.4)


def bulb(cx, cy, s, lit=False):
    """A light bulb: glass globe, brass screw base. Lit: warm yellow glass and rays."""
    o = ""
    if lit:
        for k in range(8):
            a = math.radians(-90 + (k - 3.5) * 32)
            if k in (0, 7):
                continue
            o += line(cx + math.cos(a) * s * 1.05, cy - s * 0.2 + math.sin(a) * s * 1.05,
                      cx + math.cos(a) * s * 1.45, cy - s * 0.2 + math.sin(a) * s * 1.45, "#ffe38a", sw=s * 0.16)
    glass = "#ffd84a" if lit else "#dfe9ee"
    d = ("M{a} {b} C{c} {d} {e} {h} {i} {j} C{k} {l} {m} {n} {o_} {p} Z").format(
        a=f(cx - s * 0.32), b=f(cy + s * 0.42),
        c=f(cx - s * 0.36), d=f(cy + s * 0.1), e=f(cx - s * 0.85), h=f(cy - s * 0.05), i=f(cx), j=f(cy - s * 0.95),
        k=f(cx + s * 0.85), l=f(cy - s * 0.05), m=f(cx + s * 0.36), n=f(cy + s * 0.1), o_=f(cx + s * 0.32),
        p=f(cy + s * 0.42))
    o += path(d, glass, stroke=darker(glass, 0.55), sw=max(1.2, s * 0.09))
    o += path("M{a} {b} Q{c} {d} {e} {h}".format(a=f(cx - s * 0.42), b=f(cy - s * 0.2), c=f(cx - s * 0.4),
                                                 d=f(cy - s * 0.6), e=f(cx - s * 0.05), h=f(cy - s * 0.72)),
              "none", stroke="#ffffff", sw=max(1.2, s * 0.1), stroke_linecap="round", opacity=0.8)
    if lit:
        o += path("M{a} {b} L{c} {d} L{e} {h} L{i} {j}".format(a=f(cx - s * 0.2), b=f(cy + s * 0.3), c=f(cx - s * 0.12),
                                                             d=f(cy - s * 0.1), e=f(cx + s * 0.12), h=f(cy - s * 0.1),
                                                             i=f(cx + s * 0.2), j=f(cy + s * 0.3)),
                  "none", stroke="#c97a12", sw=max(1, s * 0.08))
    o += rrect(cx - s * 0.34, cy + s * 0.4, s * 0.68, s * 0.42, s * 0.08, "#b9bcbf", stroke="#6f7275", sw=max(1, s * 0.07))
    o += line(cx - s * 0.32, cy + s * 0.54, cx + s * 0.32, cy + s * 0.54, "#7f8285", sw=max(0.8, s * 0.05))
    o += line(cx - s * 0.32, cy + s * 0.68, cx + s * 0.32, cy + s * 0.68, "#7f8285", sw=max(0.8, s * 0.05))
    o += path("M{a} {b} Q{c} {d} {e} {b}".format(a=f(cx - s * 0.16), b=f(cy + s * 0.82), c=f(cx), d=f(cy + s * 1.02),
                                                 e=f(cx + s * 0.16)), "#5d6063", stroke="#3d3f41", sw=1)
    return o
