"""Shared palette, outline rules and drawing helpers for the hub's pictures.

Every picture is an SVG in stage units; helpers return SVG fragments as strings.
Light comes from the upper left: highlights sit up-left, shade down-right.
"""
from functools import partial

from mvkit.palette import (BRASS, FONT, GREEN, INK, PAPER, RED, SAND, SEA_D, SEA_L, SEA_M, WOOD_D,  # noqa: F401
                           WOOD_L, WOOD_M)
# The kit's shapes and the house pieces the game screen shares.
from mvkit import svg
from mvkit.house import (arrow_icon, check_icon, close_icon, coin, header_band, paper_well, play_icon,  # noqa: F401
                         round_button, speaker, waves)
from mvkit.svg import (Book, attrs, circle, darker, f, g, hexc, lighter, line, mix, outline, path, poly,  # noqa: F401
                       linear_gradient, rect, rgb, star_pts, text)

# Derived tones of the hub
NIGHT = "#1c2a38"
NIGHT_M = "#263a4d"

# The hub's ellipses have no outline unless given one.
ellipse = partial(svg.ellipse, stroke=None)

# Some hub shadows give a radius over half the height, and their corners are drawn so.
rrect_path = partial(svg.rrect_path, clamp=False)


# ---------------------------------------------------------------- furniture pieces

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


def shadow_ellipse(cx, cy, rx, ry, op=0.25):
    return ellipse(cx, cy, rx, ry, "#000000", opacity=op)
