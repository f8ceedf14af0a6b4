"""Game 38's pictures on the kit: one Book for the game's art folder, the lodge's own tones beside the
house palette, and how its rooms' surfaces (boards, stones) look."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.palette import BRASS, PAPER, RED, SAND, SEA_D, SEA_M, WOOD_D, WOOD_L, WOOD_M  # noqa: E402,F401
from mvkit.palette import SEA_L as SKY  # noqa: E402,F401
from mvkit.palette import INK_D as INK  # noqa: E402,F401
from mvkit import surfaces  # noqa: E402
from mvkit.cards import card  # noqa: E402,F401
from mvkit.picture import pictures  # noqa: E402
from mvkit.svg import Book, circle, darker, ellipse, g, lighter, line, mix, path, poly, rect, text  # noqa: E402,F401

# A picture of the game's art folder, its viewBox in stage units; save() writes it there.
Pic = pictures(Book(os.path.join(HERE, "..", "assets", "art")))

LINE = "#3b2618"  # the floor line and seams drawn as lines
LEAF_D, LEAF_M, LEAF_L = "#4f6b3e", "#6f8f52", "#93ad6a"
STONE_D, STONE_M, STONE_L = "#6f675d", "#8c8479", "#aaa295"
CLAY = "#b5653f"
IRON = "#5a5f66"


def planks(x, y, w, h, tone, n, vertical=True):
    """The lodge's boards: alternating shades of one tone, dark seams, a few knots."""
    return surfaces.planks(x, y, w, h, tone, n, vertical, knots=True)


def stones(x, y, w, h, rows, seed=1):
    """A wall of rough stones in three greys."""
    return surfaces.stones(x, y, w, h, rows, (STONE_M, STONE_L, mix(STONE_M, STONE_D, 0.4)), STONE_D, seed=seed)
