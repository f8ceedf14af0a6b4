# Game 1's scene art on the kit: its pen (outline rule, ink, highlight), the Book of its art folder,
# and the few helpers only its pictures use (blob outlines, inline copies of item pictures).
import glob
import math
import os
import re
import sys
GAME = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
OUT = os.path.join(GAME, 'assets', 'art')
ITEMS = os.path.join(OUT, 'items')
sys.path.insert(0, os.path.normpath(os.path.join(GAME, '..', '..', 'tools')))
from mvkit.pen import Pen  # noqa: E402
from mvkit.picture import clip, current, lg, pictures, rg, rnd  # noqa: E402,F401
from mvkit.svg import Book, mix, star_pts  # noqa: E402,F401
from mvkit.svg import poly_d as poly  # noqa: E402,F401

BOOK = Book(OUT)
# Gradient-filled shapes keep a dark grey outline; rectangles have round corners like the paths.
PEN = Pen(outline_k=0.72, gradient_outline='#3d3d3d', round_joins=True, ink='#2a1d14', highlight='#fff8e8')
P, R, C, EL, L, G, T, dk, lt = PEN.P, PEN.R, PEN.C, PEN.EL, PEN.L, PEN.G, PEN.T, PEN.dk, PEN.lt


Pic = pictures(BOOK)


def picture_sizes():
    """The size of every picture written so far, by name (the last one written under a name)."""
    return {it['name']: (it['w'], it['h']) for it in BOOK.items}


def blob(cx, cy, rx, ry, n=9, jit=0.18, seed=1):
    rnd_ = rnd(seed); pts = []
    for i in range(n):
        a = 2*math.pi*i/n; k = 1 + rnd_.uniform(-jit, jit)
        pts.append((cx + rx*k*math.cos(a), cy + ry*k*math.sin(a)))
    # smooth closed path through midpoints
    m = [((pts[i][0]+pts[(i+1) % n][0])/2, (pts[i][1]+pts[(i+1) % n][1])/2) for i in range(n)]
    d = 'M%g %g' % m[-1]
    for i in range(n):
        d += ' Q%g %g %g %g' % (pts[i][0], pts[i][1], m[i][0], m[i][1])
    return d + ' Z'


_icount = [0]
def item_art(num, s=1.0, tx=0, ty=0, rot=0):
    """Inline copy of an inventory item's artwork (drawn around its centre in a 64 x 64 box)."""
    fn = glob.glob(os.path.join(ITEMS, 'item-%d-*.svg' % num))[0]
    src = open(fn).read()
    body = src[src.index('>', src.index('<svg')) + 1: src.rindex('</svg>')]
    _icount[0] += 1
    pre = 'i%d%s' % (_icount[0], current().prefix)
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (pre, m.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (pre, m.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (pre, m.group(1)), body)
    return G(body, tr='translate(%g %g) rotate(%g) scale(%g)' % (tx, ty, rot, s))
