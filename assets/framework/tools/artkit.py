"""The house pieces of the game-screen furniture: coin, buttons, panels, wells and icons.

The same house look as the hub's pictures: flat shapes, soft darker outlines, light from the upper left,
brass rims, sea-blue, red and green faces, paper-cream icons. Every helper returns an SVG fragment; the
shapes and the palette come from the shared kit (tools/mvkit).
"""
import math

from mvkit.palette import BRASS, PAPER, SEA_D, WELL, WOOD_M
from mvkit.svg import circle, darker, f, lighter, line, path, poly, rrect, rrect_path, shadow


# ---------------------------------------------------------------- house pieces

def coin(cx, cy, r, shine=True):
    """The house coin: brass, raised rim, an engraved keyhole (as on the hub's counter)."""
    s = circle(cx, cy, r, BRASS, stroke="#7d6410", sw=max(1.2, r * 0.12))
    s += circle(cx, cy, r * 0.74, "#dcb73a", stroke="#a4851a", sw=max(0.8, r * 0.07))
    s += path("M{a} {b} a{k} {k} 0 1 1 {k2} 0 l{w} {h} h-{w2} Z".format(
        a=f(cx - r * 0.16), b=f(cy - r * 0.08), k=f(r * 0.16), k2=f(r * 0.32), w=f(r * 0.1),
        h=f(r * 0.42), w2=f(r * 0.52)), "#a4851a", stroke=None)
    if shine:
        s += path("M{a} {b} A{r} {r} 0 0 1 {c} {d}".format(a=f(cx - r * 0.62), b=f(cy - r * 0.05), r=f(r * 0.62),
                                                        c=f(cx - r * 0.05), d=f(cy - r * 0.62)),
                  "none", stroke="#f6e39a", sw=max(1, r * 0.1), stroke_linecap="round")
    return s


def sq_button(x, y, w, h, face=SEA_D, ring=BRASS, r=9):
    """Square house button: soft drop shadow, brass rim, coloured face, a light strip along the top."""
    s = shadow(rrect_path(x, y, w, h, r), 1.2, 2, 0.28)
    s += rrect(x, y, w, h, r, ring, stroke=darker(ring, 0.6), sw=1.8)
    s += rrect(x + 3.5, y + 3.5, w - 7, h - 7, r - 3, face, stroke=darker(face, 0.6), sw=1.4)
    s += line(x + 9, y + 7.5, x + w - 11, y + 7.5, lighter(face, 0.3), sw=2, opacity=0.7)
    return s


def round_button(cx, cy, r, face=SEA_D, ring=BRASS):
    s = circle(cx + 1.5, cy + 2.5, r, "#000000", stroke=None, opacity=0.25)
    s += circle(cx, cy, r, ring, stroke=darker(ring, 0.6), sw=2)
    s += circle(cx, cy, r * 0.8, face, stroke=darker(face, 0.6), sw=1.5)
    s += path("M{a} {b} A{rr} {rr} 0 0 1 {c} {d}".format(a=f(cx - r * 0.62), b=f(cy + r * 0.12), rr=f(r * 0.64),
                                                       c=f(cx + r * 0.12), d=f(cy - r * 0.62)),
              "none", stroke=lighter(face, 0.3), sw=max(1.5, r * 0.09), stroke_linecap="round", opacity=0.8)
    s += path("M{a} {b} A{rr} {rr} 0 0 1 {c} {d}".format(a=f(cx + r * 0.886), b=f(cy - r * 0.156), rr=f(r * 0.9),
                                                       c=f(cx - r * 0.156), d=f(cy + r * 0.886)),
              "none", stroke=darker(ring, 0.75), sw=max(1.5, r * 0.08), stroke_linecap="round", opacity=0.7)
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


def header_band(x, y, w, h=36, fill=SEA_D):
    s = path("M{x} {y} H{x2} L{x3} {ym} L{x2} {yb} H{x} L{x4} {ym} Z".format(
        x=f(x), y=f(y), x2=f(x + w), x3=f(x + w - 12), ym=f(y + h / 2.0), yb=f(y + h), x4=f(x + 12)), fill, sw=2)
    s += line(x + 16, y + 6, x + w - 16, y + 6, lighter(fill, 0.25), sw=2, opacity=0.7)
    return s


def dark_well(x, y, w, h, r=7):
    s = rrect(x, y, w, h, r, WELL, stroke="#1a120d", sw=1.5)
    s += line(x + 5, y + 3, x + w - 5, y + 3, "#120c08", sw=2, opacity=0.8)
    s += line(x + 6, y + h - 1.5, x + w - 6, y + h - 1.5, "#6e5443", sw=1, opacity=0.7)
    return s


def paper_well(x, y, w, h, r=6):
    fill = darker(PAPER, 0.95)
    s = rrect(x, y, w, h, r, fill, stroke=darker(PAPER, 0.72), sw=1.5)
    s += line(x + 6, y + 2.5, x + w - 6, y + 2.5, darker(PAPER, 0.82), sw=2, opacity=0.8)
    return s


def play_icon(cx, cy, s, col=PAPER):
    return poly([(cx - s * 0.55, cy - s), (cx + s, cy), (cx - s * 0.55, cy + s)], col, stroke=darker(col, 0.75), sw=1.5)


def arrow_icon(cx, cy, s, direction=-1, col=PAPER, sw=1.5):
    d = direction
    pts = [(cx + d * s, cy), (cx + d * 0.05 * s, cy - s * 0.85), (cx + d * 0.05 * s, cy - s * 0.38),
           (cx - d * s, cy - s * 0.38), (cx - d * s, cy + s * 0.38), (cx + d * 0.05 * s, cy + s * 0.38),
           (cx + d * 0.05 * s, cy + s * 0.85)]
    return poly(pts, col, stroke=darker(col, 0.7), sw=sw)


def close_icon(cx, cy, s, col=PAPER, sw=5):
    return line(cx - s, cy - s, cx + s, cy + s, col, sw) + line(cx - s, cy + s, cx + s, cy - s, col, sw)


def check_icon(cx, cy, s, col=PAPER, sw=5):
    return path("M{a} {b} L{c} {d} L{e} {h}".format(a=f(cx - s), b=f(cy), c=f(cx - s * 0.3), d=f(cy + s * 0.7),
                                                   e=f(cx + s), h=f(cy - s * 0.8)),
                "none", stroke=col, sw=sw, stroke_linecap="round", stroke_linejoin="round")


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


def speaker(cx, cy, s, col=PAPER):
    return poly([(cx - s, cy - s * 0.35), (cx - s * 0.45, cy - s * 0.35), (cx + s * 0.15, cy - s * 0.9),
                 (cx + s * 0.15, cy + s * 0.9), (cx - s * 0.45, cy + s * 0.35), (cx - s, cy + s * 0.35)],
                col, stroke=darker(col, 0.7), sw=1.3)


def waves(cx, cy, s, col=PAPER):
    o = ""
    for r in (0.45, 0.85):
        o += path("M{a} {b} A{r} {r} 0 0 1 {a} {c}".format(a=f(cx + s * 0.35), b=f(cy - s * r), r=f(s * r),
                                                         c=f(cy + s * r)),
                  "none", stroke=col, sw=s * 0.2, stroke_linecap="round")
    return o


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
