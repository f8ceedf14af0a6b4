"""Short names for a scene's shapes (P, R, C, EL, L, G, T) with one game's outline rule.

A game makes one Pen and binds its methods: `P, R, C = PEN.P, PEN.R, PEN.C`. Every shape is a kit
shape (mvkit.svg); the pen only decides the defaults a game's art was drawn with.
"""
from mvkit import svg
from mvkit.palette import INK


class Pen:
    """outline_k: how much darker an automatic outline is than its fill; gradient_outline: the
    outline of a gradient-filled shape (None: none); round_joins: rectangles get round corners on
    their outline as paths do; ink: the default text colour; highlight: what lt() mixes towards."""

    def __init__(self, outline_k=0.72, gradient_outline=None, round_joins=False, ink=INK, highlight="#ffffff"):
        self.outline_k = outline_k
        self.gradient_outline = gradient_outline
        self.round_joins = round_joins
        self.ink = ink
        self.highlight = highlight

    def dk(self, c, k=None):
        return svg.darker(c, self.outline_k if k is None else k)

    def lt(self, c, t=0.3):
        return svg.mix(c, self.highlight, t)

    def stroke(self, fill, stroke):
        """The outline drawn for `fill` when the caller asked for stroke `stroke` ("auto": the pen's)."""
        if stroke != "auto":
            return stroke
        if fill.startswith("#"):
            return self.dk(fill)
        return self.gradient_outline if fill.startswith("url") else None

    def P(self, d, fill="none", stroke="auto", sw=2, **k):
        kw = dict(stroke_linecap="round")
        kw.update(k)
        return svg.path(d, fill, self.stroke(fill, stroke), sw, **kw)

    def R(self, x, y, w, h, fill, stroke="auto", sw=2, rx=0, **k):
        stroke = self.stroke(fill, stroke)
        if self.round_joins and stroke:
            k.setdefault("stroke_linejoin", "round")
        return svg.rect(x, y, w, h, fill, rx=rx, stroke=stroke, sw=sw, **k)

    def C(self, cx, cy, r, fill, stroke="auto", sw=2, **k):
        return svg.circle(cx, cy, r, fill, stroke=self.stroke(fill, stroke), sw=sw, **k)

    def EL(self, cx, cy, rx, ry, fill, stroke="auto", sw=2, **k):
        return svg.ellipse(cx, cy, rx, ry, fill, stroke=self.stroke(fill, stroke), sw=sw, **k)

    @staticmethod
    def L(x1, y1, x2, y2, stroke, sw=2, **k):
        return svg.line(x1, y1, x2, y2, stroke, sw, **k)

    @staticmethod
    def G(body, tr=None, **k):
        return svg.g("".join(body) if isinstance(body, (list, tuple)) else body, transform=tr, **k)

    def T(self, x, y, s, size, fill=None, anchor="middle", stroke=None, sw=0, **k):
        """A bold text; a stroke is drawn under the fill (paint-order), as an outline around letters."""
        return svg.text(x, y, s, size, self.ink if fill is None else fill, anchor=anchor, stroke=stroke,
                        stroke_width=sw or None, paint_order="stroke" if stroke else None, **k)
