"""SVG fragments in the house look: every shape helper returns a string; a Book writes whole pictures.

Fills get an outline a soft darker tone of themselves (stroke="auto"); pass stroke=None for none.
Numbers are written with at most two decimals, so the output is stable from run to run.
"""
import math
import os

from mvkit.palette import FONT


def _clamp(v):
    return max(0, min(255, int(round(v))))


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g_, b):
    return "#%02x%02x%02x" % (_clamp(r), _clamp(g_), _clamp(b))


def darker(h, k=0.68):
    r, g_, b = rgb(h)
    return hexc(r * k, g_ * k, b * k)


def lighter(h, k=0.35):
    r, g_, b = rgb(h)
    return hexc(r + (255 - r) * k, g_ + (255 - g_) * k, b + (255 - b) * k)


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def outline(fill):
    return darker(fill, 0.62)


def f(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def _auto(fill, stroke):
    if stroke == "auto":
        return outline(fill) if fill != "none" and not fill.startswith("url") else None
    return stroke


def rect(x, y, w, h, fill, rx=0, stroke="auto", sw=2, **kw):
    stroke = _auto(fill, stroke)
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke,
                               stroke_width=sw if stroke else None, **kw)


def circle(cx, cy, r, fill, stroke="auto", sw=2, **kw):
    stroke = _auto(fill, stroke)
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                 stroke_width=sw if stroke else None, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke="auto", sw=2, **kw):
    stroke = _auto(fill, stroke)
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                  stroke_width=sw if stroke else None, **kw)


def path(d, fill, stroke="auto", sw=2, **kw):
    stroke = _auto(fill, stroke)
    kw.setdefault("stroke_linejoin", "round" if stroke else None)
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw if stroke else None, **kw)


def line(x1, y1, x2, y2, stroke, sw=2, **kw):
    kw.setdefault("stroke_linecap", "round")
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, **kw)


def poly_d(pts):
    """The path data of a closed polygon through pts."""
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"


def poly(pts, fill, stroke="auto", sw=2, **kw):
    return path(poly_d(pts), fill, stroke, sw, **kw)


def g(content, transform=None, **kw):
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), content)


def text(x, y, s, size, fill, weight="bold", anchor="middle", **kw):
    return "<text %s>%s</text>" % (attrs(x=x, y=y, font_family=FONT, font_size=size, font_weight=weight,
                                         text_anchor=anchor, fill=fill, **kw), s)


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rrect_path(x, y, w, h, r, clamp=True):
    """clamp: a radius over half the width or height is cut down to it."""
    if clamp:
        r = min(r, w / 2.0, h / 2.0)
    return ("M{x0} {y} H{x1} A{r} {r} 0 0 1 {xe} {y0} V{y1} A{r} {r} 0 0 1 {x1} {ye} H{x0} "
            "A{r} {r} 0 0 1 {x} {y1} V{y0} A{r} {r} 0 0 1 {x0} {y} Z").format(
        x=f(x), y=f(y), x0=f(x + r), x1=f(x + w - r), xe=f(x + w), ye=f(y + h), y0=f(y + r),
        y1=f(y + h - r), r=f(r))


def rrect(x, y, w, h, r, fill, stroke="auto", sw=2, **kw):
    return path(rrect_path(x, y, w, h, r), fill, stroke, sw, **kw)


def shadow(d, dx=1.5, dy=2.5, op=0.25):
    return "<path %s/>" % attrs(d=d, fill="#000000", opacity=op, transform="translate(%s %s)" % (f(dx), f(dy)))


def _stops(stops):
    """stops: (offset, colour) or (offset, colour, opacity)."""
    out = ""
    for stop in stops:
        op = ' stop-opacity="%s"' % f(stop[2]) if len(stop) > 2 else ""
        out += '<stop offset="%s" stop-color="%s"%s/>' % (f(stop[0]), stop[1], op)
    return out


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient with the id gid (top to bottom unless told); fill with url(#gid)."""
    return '<linearGradient %s>%s</linearGradient>' % (attrs(id=gid, x1=x1, y1=y1, x2=x2, y2=y2),
                                                        _stops(stops))


class Defs:
    """Gradients and clip paths of one picture, with ids unique within it (prefix + counter)."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.parts = []

    def _id(self):
        return "%s%d" % (self.prefix, len(self.parts) + 1)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        i = self._id()
        self.parts.append(linear_gradient(i, stops, x1, y1, x2, y2))
        return "url(#%s)" % i

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        i = self._id()
        self.parts.append('<radialGradient %s>%s</radialGradient>' % (
            attrs(id=i, cx=cx, cy=cy, r=r, fx=fx, fy=fy), _stops(stops)))
        return "url(#%s)" % i

    def clip(self, shape):
        i = self._id()
        self.parts.append('<clipPath id="%s">%s</clipPath>' % (i, shape))
        return "url(#%s)" % i

    def __str__(self):
        return "".join(self.parts)


def document(w, h, body, ox=0, oy=0, defs=""):
    """A whole SVG file: the picture's size, its viewBox (ox, oy, w, h), its defs and its body."""
    defs = str(defs)
    vb = "%s %s %s %s" % (f(ox), f(oy), f(w), f(h))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n'
            '%s%s\n</svg>\n') % (f(w), f(h), vb, ("<defs>%s</defs>\n" % defs) if defs else "", body)


def write_svg(path_, text_):
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(text_)


class Book:
    """Writes pictures into one folder and remembers them (for a table or a mock-up of the screen)."""

    def __init__(self, outdir):
        self.outdir = outdir
        self.items = []
        os.makedirs(outdir, exist_ok=True)

    def add(self, name, w, h, body, ox=0, oy=0, defs="", shows="", use="", at="", place=None):
        """One picture <name>.svg with viewBox (ox, oy, w, h); defs: a string or a Defs.
        place: (x, y) of the registration point on the stage, for the mock-up (None: not shown there)."""
        defs = str(defs)
        write_svg(os.path.join(self.outdir, name + ".svg"), document(w, h, body, ox, oy, defs))
        self.items.append(dict(name=name, w=w, h=h, ox=ox, oy=oy, shows=shows, use=use, at=at, place=place,
                               body=body, defs=defs))

    def table(self, use_title):
        """The picture table (PICTURES.md) as lines: a row per picture in the order added."""
        rows = ["| file | size | origin | what it shows | %s | at (x, y) |" % use_title, "|---|---|---|---|---|---|"]
        for it in self.items:
            rows.append("| %s.svg | %s x %s | %s, %s | %s | %s | %s |" % (
                it["name"], f(it["w"]), f(it["h"]), f(it["ox"]), f(it["oy"]), it["shows"], it["use"], it["at"]))
        return rows
