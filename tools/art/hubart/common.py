"""Shared palette, outline rules and drawing helpers for the hub's pictures.

Every picture is an SVG in stage units; helpers return SVG fragments as strings.
Light comes from the upper left: highlights sit up-left, shade down-right.
"""
import math
import os

from mvkit.palette import (BRASS, FONT, GREEN, INK, PAPER, RED, SAND, SEA_D, SEA_L, SEA_M, WOOD_D,  # noqa: F401
                           WOOD_L, WOOD_M)
# The kit's shapes; the hub keeps its own ellipse (unstroked by default) and unclamped rounded rectangles.
from mvkit.svg import (attrs, circle, darker, f, g, hexc, lighter, line, mix, outline, path, poly,  # noqa: F401
                       rect, rgb, text)

# Derived tones of the hub
NIGHT = "#1c2a38"
NIGHT_M = "#263a4d"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=2, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                  stroke_width=sw if stroke else None, **kw)


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rrect_path(x, y, w, h, r):
    return ("M{x0} {y} H{x1} A{r} {r} 0 0 1 {xe} {y0} V{y1} A{r} {r} 0 0 1 {x1} {ye} H{x0} "
            "A{r} {r} 0 0 1 {x} {y1} V{y0} A{r} {r} 0 0 1 {x0} {y} Z").format(
        x=f(x), y=f(y), x0=f(x + r), x1=f(x + w - r), xe=f(x + w), ye=f(y + h), y0=f(y + r),
        y1=f(y + h - r), r=f(r))


# ---------------------------------------------------------------- furniture pieces

def coin(cx, cy, r, shine=True):
    """A brass coin with a raised rim and an engraved vault keyhole."""
    s = circle(cx, cy, r, BRASS, stroke="#7d6410", sw=max(1.5, r * 0.12))
    s += circle(cx, cy, r * 0.74, "#dcb73a", stroke="#a4851a", sw=max(1, r * 0.07))
    s += path("M{a} {b} a{k} {k} 0 1 1 {k2} 0 l{w} {h} h-{w2} Z".format(
        a=f(cx - r * 0.16), b=f(cy - r * 0.08), k=f(r * 0.16), k2=f(r * 0.32), w=f(r * 0.1),
        h=f(r * 0.42), w2=f(r * 0.52)), "#a4851a", stroke=None)
    if shine:
        s += path("M{a} {b} A{r} {r} 0 0 1 {c} {d}".format(a=f(cx - r * 0.62), b=f(cy - r * 0.05),
                                                        r=f(r * 0.62), c=f(cx - r * 0.05), d=f(cy - r * 0.62)),
                  "none", stroke="#f6e39a", sw=max(1, r * 0.1), stroke_linecap="round")
    return s


def round_button(cx, cy, r, face=SEA_D, ring=BRASS):
    """Round house button: brass ring, sea-blue face, highlight upper left, shade lower right."""
    s = circle(cx + 1.5, cy + 2.5, r, "#000000", stroke=None, opacity=0.25)
    s += circle(cx, cy, r, ring, stroke=darker(ring, 0.6), sw=2)
    s += circle(cx, cy, r * 0.8, face, stroke=darker(face, 0.6), sw=1.5)
    s += path("M{a} {b} A{rr} {rr} 0 0 1 {c} {d}".format(a=f(cx - r * 0.62), b=f(cy + r * 0.12),
                                                       rr=f(r * 0.64), c=f(cx + r * 0.12), d=f(cy - r * 0.62)),
              "none", stroke=lighter(face, 0.3), sw=max(1.5, r * 0.09), stroke_linecap="round", opacity=0.8)
    s += path("M{a} {b} A{rr} {rr} 0 0 1 {c} {d}".format(a=f(cx + r * 0.886), b=f(cy - r * 0.156),
                                                       rr=f(r * 0.9), c=f(cx - r * 0.156), d=f(cy + r * 0.886)),
              "none", stroke=darker(ring, 0.75), sw=max(1.5, r * 0.08), stroke_linecap="round", opacity=0.7)
    return s


def pill_button(x, y, w, h, face=SEA_D, ring=BRASS):
    """Wide house button (for labelled buttons): brass rim, face, highlight strip."""
    r = h / 2
    s = path(rrect_path(x + 1.5, y + 3, w, h, r), "#000000", stroke=None, opacity=0.25)
    s += path(rrect_path(x, y, w, h, r), ring, stroke=darker(ring, 0.6), sw=2)
    s += path(rrect_path(x + 4, y + 4, w - 8, h - 8, r - 4), face, stroke=darker(face, 0.6), sw=1.5)
    s += path("M{a} {b} H{c}".format(a=f(x + r), b=f(y + 9), c=f(x + w - r)), "none",
              stroke=lighter(face, 0.28), sw=3, stroke_linecap="round", opacity=0.75)
    return s


def panel(x, y, w, h, paper=PAPER, wood=WOOD_M, r=14, rivets=True):
    """The hub panel: a wooden frame with a paper inlay and brass corner rivets."""
    s = path(rrect_path(x + 3, y + 5, w, h, r), "#000000", stroke=None, opacity=0.3)
    s += path(rrect_path(x, y, w, h, r), wood, stroke=darker(wood, 0.55), sw=2.5)
    s += path(rrect_path(x + 3, y + 3, w - 6, h - 6, r - 2), "none", stroke=lighter(wood, 0.3), sw=2,
              opacity=0.7)
    s += path(rrect_path(x + 12, y + 12, w - 24, h - 24, r - 8 if r > 10 else 3), paper,
              stroke=darker(wood, 0.55), sw=2)
    # soft shade along the inlay's lower-right edge
    s += path("M{a} {b} H{c} V{d}".format(a=f(x + 20), b=f(y + h - 15), c=f(x + w - 15), d=f(y + 20)),
              "none", stroke=darker(paper, 0.9), sw=3, opacity=0.7)
    if rivets:
        for (px, py) in ((x + 7, y + 7), (x + w - 7, y + 7), (x + 7, y + h - 7), (x + w - 7, y + h - 7)):
            s += circle(px, py, 3.2, BRASS, stroke="#7d6410", sw=1)
    return s


def header_band(x, y, w, h=38, fill=SEA_D):
    """A ribbon band for a panel's title (the title itself is a baked text)."""
    s = path("M{x} {y} H{x2} L{x3} {ym} L{x2} {yb} H{x} L{x4} {ym} Z".format(
        x=f(x), y=f(y), x2=f(x + w), x3=f(x + w - 12), ym=f(y + h / 2), yb=f(y + h), x4=f(x + 12)),
        fill, sw=2)
    s += line(x + 16, y + 6, x + w - 16, y + 6, lighter(fill, 0.25), sw=2, opacity=0.7)
    return s


def text_well(x, y, w, h, fill=None):
    """A recessed paper field where a baked or dynamic text sits."""
    fill = fill or darker(PAPER, 0.95)
    s = path(rrect_path(x, y, w, h, 6), fill, stroke=darker(PAPER, 0.72), sw=1.5)
    s += line(x + 6, y + 2.5, x + w - 6, y + 2.5, darker(PAPER, 0.82), sw=2, opacity=0.8)
    return s


def close_icon(cx, cy, s, col=PAPER, sw=5):
    return (line(cx - s, cy - s, cx + s, cy + s, col, sw) + line(cx - s, cy + s, cx + s, cy - s, col, sw))


def check_icon(cx, cy, s, col=PAPER, sw=5):
    return path("M{a} {b} L{c} {d} L{e} {h}".format(a=f(cx - s), b=f(cy), c=f(cx - s * 0.3),
                                                   d=f(cy + s * 0.7), e=f(cx + s), h=f(cy - s * 0.8)),
                "none", stroke=col, sw=sw, stroke_linecap="round", stroke_linejoin="round")


def play_icon(cx, cy, s, col=PAPER):
    return poly([(cx - s * 0.55, cy - s), (cx + s, cy), (cx - s * 0.55, cy + s)], col,
                stroke=darker(col, 0.75), sw=1.5)


def arrow_icon(cx, cy, s, direction=-1, col=PAPER, sw=None):
    """A bold arrow pointing left (direction -1) or right (+1)."""
    d = direction
    pts = [(cx + d * s, cy), (cx + d * 0.05 * s, cy - s * 0.85), (cx + d * 0.05 * s, cy - s * 0.38),
           (cx - d * s, cy - s * 0.38), (cx - d * s, cy + s * 0.38), (cx + d * 0.05 * s, cy + s * 0.38),
           (cx + d * 0.05 * s, cy + s * 0.85)]
    return poly(pts, col, stroke=darker(col, 0.7), sw=sw or 1.5)


def shadow_ellipse(cx, cy, rx, ry, op=0.25):
    return ellipse(cx, cy, rx, ry, "#000000", opacity=op)


# ---------------------------------------------------------------- writing

class Book:
    """Collects pictures and writes them as files; remembers sizes for the picture table."""

    def __init__(self, outdir):
        self.outdir = outdir
        self.items = []
        os.makedirs(outdir, exist_ok=True)

    def add(self, name, w, h, body, ox=0, oy=0, defs="", shows="", use="", at="", pivot=None):
        """Writes one picture. The viewBox's origin is the registration point: 0, 0 for pictures placed by
        their top-left corner; ox, oy (negative) for pictures drawn around their pivot (they turn or scale).
        `pivot` gives the pivot of a picture drawn from its top-left corner instead."""
        if pivot:
            body = '<g transform="translate(%s %s)">%s</g>' % (f(-pivot[0]), f(-pivot[1]), body)
            ox, oy = -pivot[0], -pivot[1]
        vb = "%s %s %s %s" % (f(ox), f(oy), f(w), f(h))
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n'
               '%s%s\n</svg>\n') % (f(w), f(h), vb, ("<defs>%s</defs>\n" % defs) if defs else "", body)
        with open(os.path.join(self.outdir, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(svg)
        self.items.append(dict(name=name, w=w, h=h, ox=ox, oy=oy, shows=shows, use=use, at=at))
