"""The house pieces the hub and the game screen share: coin, round button, ribbon band, paper well and
the paper-cream icons. Each returns an SVG fragment; light comes from the upper left."""
from mvkit.palette import BRASS, PAPER, SEA_D
from mvkit.svg import circle, darker, f, lighter, line, path, poly, rrect


def coin(cx, cy, r, shine=True, rims=(1.5, 1)):
    """Brass, a raised rim and an engraved vault keyhole; rims: the thinnest outlines of rim and inlay."""
    s = circle(cx, cy, r, BRASS, stroke="#7d6410", sw=max(rims[0], r * 0.12))
    s += circle(cx, cy, r * 0.74, "#dcb73a", stroke="#a4851a", sw=max(rims[1], r * 0.07))
    s += path("M{a} {b} a{k} {k} 0 1 1 {k2} 0 l{w} {h} h-{w2} Z".format(
        a=f(cx - r * 0.16), b=f(cy - r * 0.08), k=f(r * 0.16), k2=f(r * 0.32), w=f(r * 0.1),
        h=f(r * 0.42), w2=f(r * 0.52)), "#a4851a", stroke=None)
    if shine:
        s += path("M{a} {b} A{r} {r} 0 0 1 {c} {d}".format(a=f(cx - r * 0.62), b=f(cy - r * 0.05), r=f(r * 0.62),
                                                        c=f(cx - r * 0.05), d=f(cy - r * 0.62)),
                  "none", stroke="#f6e39a", sw=max(1, r * 0.1), stroke_linecap="round")
    return s


def round_button(cx, cy, r, face=SEA_D, ring=BRASS):
    """Brass ring, coloured face, a highlight upper left and a shade lower right."""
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


def header_band(x, y, w, h, fill=SEA_D):
    """A ribbon band for a panel's title (the title itself is a baked text)."""
    s = path("M{x} {y} H{x2} L{x3} {ym} L{x2} {yb} H{x} L{x4} {ym} Z".format(
        x=f(x), y=f(y), x2=f(x + w), x3=f(x + w - 12), ym=f(y + h / 2), yb=f(y + h), x4=f(x + 12)), fill, sw=2)
    s += line(x + 16, y + 6, x + w - 16, y + 6, lighter(fill, 0.25), sw=2, opacity=0.7)
    return s


def paper_well(x, y, w, h, r=6):
    """A recessed paper field where a baked or dynamic text sits."""
    fill = darker(PAPER, 0.95)
    s = rrect(x, y, w, h, r, fill, stroke=darker(PAPER, 0.72), sw=1.5)
    s += line(x + 6, y + 2.5, x + w - 6, y + 2.5, darker(PAPER, 0.82), sw=2, opacity=0.8)
    return s


def play_icon(cx, cy, s, col=PAPER):
    return poly([(cx - s * 0.55, cy - s), (cx + s, cy), (cx - s * 0.55, cy + s)], col, stroke=darker(col, 0.75), sw=1.5)


def arrow_icon(cx, cy, s, direction=-1, col=PAPER, sw=1.5):
    """A bold arrow pointing left (direction -1) or right (+1)."""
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


def speaker(cx, cy, s, col=PAPER, sw=1.5):
    return poly([(cx - s, cy - s * 0.35), (cx - s * 0.45, cy - s * 0.35), (cx + s * 0.15, cy - s * 0.9),
                 (cx + s * 0.15, cy + s * 0.9), (cx - s * 0.45, cy + s * 0.35), (cx - s, cy + s * 0.35)],
                col, stroke=darker(col, 0.7), sw=sw)


def waves(cx, cy, s, col=PAPER):
    """The two sound waves in front of a speaker."""
    o = ""
    for r in (0.45, 0.85):
        o += path("M{a} {b} A{r} {r} 0 0 1 {a} {c}".format(a=f(cx + s * 0.35), b=f(cy - s * r), r=f(s * r),
                                                         c=f(cy + s * r)),
                  "none", stroke=col, sw=s * 0.2, stroke_linecap="round")
    return o
