"""Game 38's pictures on the kit (mvkit.svg): one Book for the game's art folder, the lodge's own tones
beside the house palette, and the surfaces its rooms are built of (boards, stones)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.palette import BRASS, PAPER, RED, SAND, SEA_D, SEA_M, WOOD_D, WOOD_L, WOOD_M  # noqa: E402,F401
from mvkit.palette import SEA_L as SKY  # noqa: E402,F401
from mvkit.svg import Book, Defs, circle, darker, ellipse, g, lighter, line, path, poly, rect, rgb, text  # noqa: E402,F401

BOOK = Book(os.path.join(HERE, "..", "assets", "art"))

INK = "#2b1d14"
LINE = "#3b2618"  # the floor line and seams drawn as lines
LEAF_D, LEAF_M, LEAF_L = "#4f6b3e", "#6f8f52", "#93ad6a"
STONE_D, STONE_M, STONE_L = "#6f675d", "#8c8479", "#aaa295"
CLAY = "#b5653f"
IRON = "#5a5f66"


def mix(a, b, t):
    A, B = rgb(a), rgb(b)
    return "#%02x%02x%02x" % tuple(round(A[i] + (B[i] - A[i]) * t) for i in range(3))


class Pic:
    """One picture being drawn: its viewBox in stage units, its gradients and shapes in order."""

    def __init__(self, name, w, h, x=0, y=0):
        self.name, self.box = name, (x, y, w, h)
        self.defs = Defs(name.replace("-", "")[:12])
        self.parts = []

    def add(self, *parts):
        self.parts.extend(parts)
        return self

    def grad(self, c1, c2, vertical=True):
        return self.defs.linear([(0, c1), (1, c2)], x2=0 if vertical else 1, y2=1 if vertical else 0)

    def save(self):
        x, y, w, h = self.box
        BOOK.add(self.name, w, h, "\n".join(self.parts), ox=x, oy=y, defs=self.defs)


def planks(x, y, w, h, tone, n, vertical=True):
    """A surface of boards: alternating tones, dark seams, a few knots."""
    out = []
    for i in range(n):
        shade = mix(tone, darker(tone), 0.25 * (i % 2))
        if vertical:
            bw = w / n
            out.append(rect(x + i * bw, y, bw, h, shade, stroke=darker(tone, 0.6), sw=1.5))
            if i % 3 == 1:
                out.append(ellipse(x + i * bw + bw / 2, y + h * (0.3 + 0.15 * (i % 4)), 4, 7, darker(tone, 0.7), stroke=None))
        else:
            bh = h / n
            out.append(rect(x, y + i * bh, w, bh, shade, stroke=darker(tone, 0.6), sw=1.5))
            if i % 3 == 1:
                out.append(ellipse(x + w * (0.25 + 0.2 * (i % 3)), y + i * bh + bh / 2, 7, 4, darker(tone, 0.7), stroke=None))
    return out


def stones(x, y, w, h, rows, seed=1):
    """A wall of rough stones in three greys."""
    out = [rect(x, y, w, h, STONE_D, stroke=None)]
    rh = h / rows
    s = seed
    for r in range(rows):
        cx = x - (r % 2) * 30
        while cx < x + w:
            s = (s * 1103515245 + 12345) & 0x7FFFFFFF
            sw = 48 + s % 40
            tone = (STONE_M, STONE_L, mix(STONE_M, STONE_D, 0.4))[s % 3]
            out.append(rect(max(x, cx + 2), y + r * rh + 2, min(sw - 4, x + w - cx - 4), rh - 4, tone, rx=6,
                            stroke=darker(STONE_D, 0.8), sw=1.5))
            cx += sw
    return out
