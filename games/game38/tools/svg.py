"""A small SVG writer for game 38's pictures: shapes with the house outline, gradients, text."""
import os
import sys

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools")))
from mvkit.palette import BRASS, PAPER, RED, SAND, SEA_D, SEA_M, WOOD_D, WOOD_L, WOOD_M  # noqa: E402,F401
from mvkit.palette import SEA_L as SKY  # noqa: E402,F401

# The lodge's own tones beside the house palette: its outline, leaves, stones, clay and iron.
LINE = "#3b2618"
INK = "#2b1d14"
LEAF_D, LEAF_M, LEAF_L = "#4f6b3e", "#6f8f52", "#93ad6a"
STONE_D, STONE_M, STONE_L = "#6f675d", "#8c8479", "#aaa295"
CLAY = "#b5653f"
IRON = "#5a5f66"


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    A, B = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(A[i] + (B[i] - A[i]) * t) for i in range(3))


def dark(c, f=0.75):
    return "#%02x%02x%02x" % tuple(max(0, round(v * f)) for v in _rgb(c))


def light(c, t=0.3):
    return mix(c, "#fff8e8", t)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), v))
    return " ".join(out)


class Pic:
    """One picture: its viewBox in stage units, its gradients and its shapes in drawing order."""

    def __init__(self, name, w, h, x=0, y=0):
        self.name, self.box = name, (x, y, w, h)
        self.defs, self.parts, self.ids = [], [], 0

    def add(self, *parts):
        self.parts.extend(parts)
        return self

    def grad(self, c1, c2, vertical=True):
        self.ids += 1
        gid = "%s-g%d" % (self.name.replace(".", ""), self.ids)
        x2, y2 = (0, 1) if vertical else (1, 0)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%d" y2="%d"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, x2, y2, c1, c2))
        return "url(#%s)" % gid

    def save(self):
        x, y, w, h = self.box
        defs = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        body = "\n".join(self.parts)
        with open(os.path.join(ART, self.name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="%g %g %g %g">\n%s%s\n</svg>\n'
                    % (w, h, x, y, w, h, defs, body))


def el(tag, **kw):
    return "<%s %s/>" % (tag, _attrs(kw))


def rect(x, y, w, h, fill, rx=0, line=LINE, sw=2, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=line, stroke_width=sw if line else None,
              stroke_linejoin="round", **kw)


def circle(cx, cy, r, fill, line=LINE, sw=2, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=line, stroke_width=sw if line else None, **kw)


def ellipse(cx, cy, rx, ry, fill, line=LINE, sw=2, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=line, stroke_width=sw if line else None, **kw)


def poly(points, fill, line=LINE, sw=2, **kw):
    pts = " ".join("%g,%g" % p for p in points)
    return el("polygon", points=pts, fill=fill, stroke=line, stroke_width=sw if line else None, stroke_linejoin="round", **kw)


def path(d, fill="none", line=LINE, sw=2, **kw):
    return el("path", d=d, fill=fill, stroke=line, stroke_width=sw if line else None, stroke_linejoin="round",
              stroke_linecap="round", **kw)


def line(x1, y1, x2, y2, color=LINE, sw=2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=color, stroke_width=sw, stroke_linecap="round", **kw)


def text(x, y, s, size, fill=INK, anchor="middle", weight="bold", **kw):
    return '<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="%s" font-size="%g" text-anchor="%s" fill="%s"%s>%s</text>' % (
        x, y, weight, size, anchor, fill, "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in kw.items()), s)


def group(parts, transform=None, **kw):
    return "<g %s>%s</g>" % (_attrs(dict(transform=transform, **kw)), "".join(parts))


def planks(x, y, w, h, tone, n, vertical=True):
    """A surface of boards: alternating tones, dark seams, a few knots."""
    out = []
    for i in range(n):
        if vertical:
            bw = w / n
            out.append(rect(x + i * bw, y, bw, h, mix(tone, dark(tone), 0.25 * (i % 2)), line=dark(tone, 0.6), sw=1.5))
            if i % 3 == 1:
                out.append(ellipse(x + i * bw + bw / 2, y + h * (0.3 + 0.15 * (i % 4)), 4, 7, dark(tone, 0.7), line=None))
        else:
            bh = h / n
            out.append(rect(x, y + i * bh, w, bh, mix(tone, dark(tone), 0.25 * (i % 2)), line=dark(tone, 0.6), sw=1.5))
            if i % 3 == 1:
                out.append(ellipse(x + w * (0.25 + 0.2 * (i % 3)), y + i * bh + bh / 2, 7, 4, dark(tone, 0.7), line=None))
    return out


def stones(x, y, w, h, rows, seed=1):
    """A wall of rough stones in three greys."""
    out = [rect(x, y, w, h, STONE_D, line=None)]
    rh = h / rows
    s = seed
    for r in range(rows):
        cx = x - (r % 2) * 30
        while cx < x + w:
            s = (s * 1103515245 + 12345) & 0x7FFFFFFF
            sw = 48 + s % 40
            tone = (STONE_M, STONE_L, mix(STONE_M, STONE_D, 0.4))[s % 3]
            out.append(rect(max(x, cx + 2), y + r * rh + 2, min(sw - 4, x + w - cx - 4), rh - 4, tone, rx=6,
                            line=dark(STONE_D, 0.8), sw=1.5))
            cx += sw
    return out
